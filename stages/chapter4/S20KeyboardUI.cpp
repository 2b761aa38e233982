#include "stages/chapter4/S20KeyboardUI.h"

#include "stages/chapter4/DialogScene.h"
#include "stages/chapter4/Stage20.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scenefile/Timeline.h"

namespace {

constexpr const char* kFile = "layer_alien_keyboard.csb";
const std::vector<int> kCode = {3, 10, 4, 8};
constexpr float kIdleDelay = 0.5f;
constexpr float kSuccessDelay = 3;

} // namespace

S20KeyboardUI::~S20KeyboardUI() = default;

bool S20KeyboardUI::init(Stage20* stage, bool clockDone)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    m_isClockDone = clockDone;
    engine::Node* root = DialogScene::add(this, kFile);
    if (!initKeypad(root, kFile))
        return false;
    runAnimation("animation0", false);
    passwordMoveAction();
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}

void S20KeyboardUI::runAnimation(const std::string& animation, bool loop)
{
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(kFile, animation, loop))
        m_root->runAction(timeline);
}

void S20KeyboardUI::passwordMoveAction()
{
    runAction(engine::Sequence::create(engine::DelayTime::create(kIdleDelay), engine::CallFunc::create([this] {
                                           runAnimation(m_isClockDone ? "animation2" : "animation1", true);
                                       })));
}

void S20KeyboardUI::showCard()
{
    runAnimation("animation3", false);
}

void S20KeyboardUI::checkResult()
{
    std::vector<int> symbols = entered();
    if (symbols.size() > kCode.size())
        symbols.resize(kCode.size());
    if (symbols != kCode) {
        removeFromParentAndCleanup(true);
        return;
    }
    SoundMgr::getInstance()->playEffect("camera_activate.mp3");
    m_isTouchEnabled = false;
    showCard();
    runAction(engine::Sequence::create(engine::DelayTime::create(kSuccessDelay), engine::CallFunc::create([this] {
                                           m_stage->keyboardCompleted();
                                           removeFromParentAndCleanup(true);
                                       })));
}
