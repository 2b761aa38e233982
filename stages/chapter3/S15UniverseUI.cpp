#include "stages/chapter3/S15UniverseUI.h"

#include "stages/chapter3/S15DialogKit.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

namespace {

constexpr const char* kSceneFile = "layer_universe.csb";

} // namespace

bool S15UniverseUI::init(bool solved)
{
    if (!BaseLayer::init())
        return false;
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    // The normal sky lies over the solved one.
    if (engine::Node* normal = UIHelper::getChild(this, "NormalUniverse"); normal != nullptr && solved)
        normal->setVisible(false);
    S15DialogKit::onRelease(this, "UniverseCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
