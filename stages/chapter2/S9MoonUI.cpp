/*
 * Drives a press-and-hold puzzle over turning nodes. init loads the scene before it starts the
 * rotations, because spin needs the nodes. A press goes through onStopButton, which stops the
 * motion, stores the time and starts the light if the angle is right. The release goes to
 * doStopBTTouchEnd, which tests angle and time and either ends the puzzle or starts the motion
 * again. As the orbit stands still in between, the angle test gives the same answer at press and
 * release, so the light shows whether holding on can succeed.
 */
#include "stages/chapter2/S9MoonUI.h"

#include "stages/chapter2/Stage9.h"

#include "foundation/SoundMgr.h"

#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/base/Clock.h"
#include "engine/platform/UserDefault.h"

namespace {

constexpr float kLightStartRotation = 135.53f;
constexpr float kLightTurnSeconds = 3;
constexpr float kCloseDelay = 1;

// The node turns by `degrees` every `seconds` for ever when `on`; else it
// stops where it stands.
void spin(engine::Node* node, float seconds, float degrees, bool on)
{
    if (node == nullptr)
        return;
    // Clearing first keeps a repeated call from adding a second turn on top of the running one.
    node->stopAllActions();
    if (on)
        node->runAction(engine::RepeatForever::create(engine::RotateBy::create(seconds, degrees)));
}

} // namespace

S9MoonUI::~S9MoonUI()
{
    // Closed or dropped while the button is held: the loop ends with it.
    stopLightSound();
}

bool S9MoonUI::init(Stage9* stage)
{
    m_stage = stage;
    if (!createUINode())
        return false;
    doRotatAction(true);
    return true;
}

bool S9MoonUI::createUINode()
{
    if (!initDialog(SCENE_FILE))
        return false;
    setStopBTEvent();
    setCloseBTEvent();
    return true;
}

void S9MoonUI::setStopBTEvent()
{
    onTouchEvents("StopBT",
                  [this](engine::ui::Widget*, engine::ui::Widget::TouchEventType type) { onStopButton(type); });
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
    // A cancelled press counts as a release; otherwise the motion would stay stopped and the light
    // on.
    case engine::ui::Widget::TouchEventType::CANCELED:
        doStopBTTouchEnd();
        break;
    }
}

void S9MoonUI::setCloseBTEvent()
{
    closeOn("CloseBT");
}

void S9MoonUI::doRotatAction(bool on)
{
    // Positive is clockwise on screen.
    spin(findNode("EarthRevolution"), 20, 360, on);
    spin(findNode("Earth"), 2, 360, on);
    spin(findNode("MoonRevolution"), 5, -360, on);
    spin(findNode("Moon"), 2, 360, on);
}

void S9MoonUI::doLightRotat(bool on)
{
    engine::Node* light = findNode("OrganLight");
    if (light == nullptr)
        return;
    light->setRotation(kLightStartRotation);
    light->setVisible(on);
    if (on) {
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360)));
        // An earlier loop must stop before its id is overwritten, or nothing here could stop it
        // later.
        stopLightSound();
        m_lightSoundId = SoundMgr::getInstance()->playEffect("light.mp3", true);
        return;
    }
    light->stopAllActions();
    stopLightSound();
}

void S9MoonUI::stopLightSound()
{
    // The id stays after the stop; stopping an ended sound again does nothing.
    if (m_lightSoundId > 0)
        SoundMgr::getInstance()->stopEffect(static_cast<unsigned int>(m_lightSoundId), "");
}

bool S9MoonUI::isRightAngle()
{
    // EarthRevolution turns 18 degrees a second, so 4 degrees pass in about 0.22 s.
    return Stage9::isRotateByAngle(findNode("EarthRevolution"), RIGHT_ANGLE, ANGLE_TOLERANCE);
}

void S9MoonUI::doStopBTTouchEnd()
{
    // The light and its sound end with each release, solved or not.
    doLightRotat(false);
    const auto pressed = static_cast<int64_t>(
        engine::UserDefault::getInstance()->getDoubleForKey(TOUCH_BEGIN_TIME_KEY));
    // Whole seconds are compared: a press at 100 released at 103 gives 3 and fails, at 104 it
    // gives 4 and passes.
    if (isRightAngle() && engine::Clock::nowSeconds() - pressed > HOLD_SECONDS) {
        play("new_process.mp3");
        if (m_stage != nullptr)
            m_stage->doMoonUISuccess();
        // The rotations stay stopped until it closes.
        later(kCloseDelay, [this] { close(); });
        return;
    }
    play("error.mp3");
    doRotatAction(true);
}
