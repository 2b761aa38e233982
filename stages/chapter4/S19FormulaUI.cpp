#include "stages/chapter4/S19FormulaUI.h"

#include "stages/chapter4/DialogScene.h"

#include "foundation/SoundMgr.h"

namespace {

constexpr const char* kFile = "layer_alien_formula.csb";

} // namespace

S19FormulaUI::~S19FormulaUI() = default;

bool S19FormulaUI::init(Stage19* stage)
{
    if (!BaseLayer::init() || DialogScene::load(this, kFile) == nullptr)
        return false;
    DialogScene::swallowTouches(this);
    m_stage = stage;
    DialogScene::onRelease(DialogScene::getChild(this, "BackBT", kFile), [this] { removeFromParentAndCleanup(true); });
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}
