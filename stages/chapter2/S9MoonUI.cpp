#include "stages/chapter2/S9MoonUI.h"

#include "stages/chapter2/Stage9.h"
#include "stages/chapter2/Stage9DialogTouch.h"

#include "foundation/DialogFile.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/platform/UserDefault.h"

namespace {

struct Rotation {
    const char* node;
    float seconds;
    float degrees;
};
// Positive is clockwise on screen.
constexpr Rotation kRotations[] = {
    {"EarthRevolution", 20, 360}, {"Earth", 2, 360}, {"MoonRevolution", 5, -360}, {"Moon", 2, 360}};
constexpr float kLightStartRotation = 135.53f;
constexpr float kLightTurnSeconds = 3;
constexpr float kCloseDelay = 1;
constexpr int kNoSound = -1;

} // namespace

S9MoonUI::~S9MoonUI()
{
    // Closed or dropped while the button is held: the loop ends with it.
    stopLightSound();
}

bool S9MoonUI::init(Stage9* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    if (!createUINode())
        return false;
    doRotatAction(true);
    return true;
}

bool S9MoonUI::createUINode()
{
    m_root = DialogFile::load(SCENE_FILE);
    if (m_root == nullptr)
        return false;
    addChild(m_root);
    setStopBTEvent();
    setCloseBTEvent();
    return true;
}

void S9MoonUI::setStopBTEvent()
{
    auto* stop = DialogFile::find<engine::ui::Widget>(this, "StopBT", SCENE_FILE);
    if (stop == nullptr)
        return;
    stop->addTouchEventListener(
        [this](engine::Ref*, engine::ui::Widget::TouchEventType type) { onStopButton(type); });
}

void S9MoonUI::onStopButton(engine::ui::Widget::TouchEventType type)
{
    switch (type) {
    case engine::ui::Widget::TouchEventType::BEGAN:
        doRotatAction(false);
        engine::UserDefault::getInstance()->setDoubleForKey(TOUCH_BEGIN_TIME_KEY,
                                                            static_cast<double>(engine::Clock::nowSeconds()));
        if (isRightAngle())
            doLightRotat(true);
        break;
    case engine::ui::Widget::TouchEventType::MOVED:
        break;
    case engine::ui::Widget::TouchEventType::ENDED:
    case engine::ui::Widget::TouchEventType::CANCELED:
        doStopBTTouchEnd();
        break;
    }
}

void S9MoonUI::setCloseBTEvent()
{
    closeOnButton(this, SCENE_FILE, [] { return true; });
}

void S9MoonUI::doRotatAction(bool on)
{
    for (const Rotation& rotation : kRotations) {
        engine::Node* node = UIHelper::getChild(this, rotation.node);
        if (node == nullptr)
            continue;
        node->stopAllActions();
        if (on)
            node->runAction(
                engine::RepeatForever::create(engine::RotateBy::create(rotation.seconds, rotation.degrees)));
    }
}

void S9MoonUI::doLightRotat(bool on)
{
    engine::Node* light = UIHelper::getChild(this, "OrganLight");
    if (light == nullptr)
        return;
    light->setRotation(kLightStartRotation);
    light->setVisible(on);
    if (on) {
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360)));
        stopLightSound();
        m_lightSoundId = SoundMgr::getInstance()->playEffect("light.mp3", true);
        return;
    }
    light->stopAllActions();
    stopLightSound();
}

void S9MoonUI::stopLightSound()
{
    if (m_lightSoundId == kNoSound)
        return;
    SoundMgr::getInstance()->stopEffect(static_cast<unsigned int>(m_lightSoundId), "");
    m_lightSoundId = kNoSound;
}

bool S9MoonUI::isRightAngle()
{
    return Stage9::isRotateByAngle(UIHelper::getChild(this, "EarthRevolution"), RIGHT_ANGLE, ANGLE_TOLERANCE);
}

void S9MoonUI::doStopBTTouchEnd()
{
    doLightRotat(false);
    const auto pressed = static_cast<int64_t>(
        engine::UserDefault::getInstance()->getDoubleForKey(TOUCH_BEGIN_TIME_KEY));
    if (isRightAngle() && engine::Clock::nowSeconds() - pressed > HOLD_SECONDS) {
        SoundMgr::getInstance()->playEffect("new_process.mp3");
        if (m_stage != nullptr)
            m_stage->doMoonUISuccess();
        // The rotations stay stopped until it closes.
        runAction(engine::Sequence::create(engine::DelayTime::create(kCloseDelay),
                                           engine::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
        return;
    }
    SoundMgr::getInstance()->playEffect("error.mp3");
    doRotatAction(true);
}
