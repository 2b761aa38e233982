#include "stages/chapter4/S20ComputerUI.h"

#include "stages/chapter4/DialogScene.h"
#include "stages/chapter4/Stage20.h"

#include "foundation/SoundMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace {

constexpr const char* kFile = "layer_spaceship_down_computer.csb";
const std::vector<int> kCode = {1, 4, 12};
constexpr float kSuccessDelay = 1;

} // namespace

S20ComputerUI::~S20ComputerUI() = default;

bool S20ComputerUI::init(Stage20* stage)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (!initKeypad(DialogScene::load(this, kFile), kFile))
        return false;
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}

void S20ComputerUI::checkResult()
{
    std::vector<int> symbols = entered();
    std::sort(symbols.begin(), symbols.end());
    if (symbols != kCode) {
        removeFromParentAndCleanup(true);
        return;
    }
    m_isTouchEnabled = false;
    runAction(engine::Sequence::create(engine::DelayTime::create(kSuccessDelay), engine::CallFunc::create([this] {
                                           m_stage->computerCompleted();
                                           removeFromParentAndCleanup(true);
                                           SoundMgr::getInstance()->playEffect("torus_frame_retract_lid_open.mp3");
                                       })));
}
