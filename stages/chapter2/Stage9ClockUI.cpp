/*
 * Runs the clock puzzle: a touch picks up or switches a hand, a drag turns it, and each touch end
 * compares both hands with a table of settings. The active hand index decides which sprite the hit
 * test and the drag use. A match is turned into a result with the stage's clock state, input is
 * shut off, and after a delay the dialog closes and hands that result to the stage.
 */
#include "stages/chapter2/Stage9ClockUI.h"

#include "stages/chapter2/Stage9.h"

#include "foundation/UIHelper.h"
#include "stage/DialAngles.h"

#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scenefile/Timeline.h"

namespace {

constexpr float kCloseDelay = 1;

// A hand's rotation at a setting and the result it gives: first for a
// clock state below 2 (moon) or of 0 or 2 (sun), second otherwise.
struct Setting {
    float hour;
    float minute;
    bool moon;
};
// Tested in this order; the first that matches wins.
constexpr Setting kSettings[] = {{-37, 90, true}, {-90, 143, true}, {-180, -58, false}, {-238, 0, false}};

void setFrame(engine::Sprite* hand, const char* frameName)
{
    if (hand == nullptr)
        return;
    // An unknown frame name leaves the hand's present picture in place.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))
        hand->setSpriteFrame(frame);
}

} // namespace

Stage9ClockUI::~Stage9ClockUI() = default;

bool Stage9ClockUI::init(Stage9* stage)
{
    if (!initDialog(SCENE_FILE, "ClockUi"))
        return false;
    m_stage = stage;
    m_touchEnabled = true;
    m_timeline = pageTimeline();
    m_minuteHand = findSprite("ClockMinute");
    m_hourHand = findSprite("ClockHour");
    setCloseBTEvent();

    m_touchListener = takeTouches();
    return true;
}

engine::Sprite* Stage9ClockUI::getTouchNode() const
{
    return m_activeHand == 1 ? m_hourHand : m_minuteHand;
}

bool Stage9ClockUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    engine::Sprite* hand = getTouchNode();
    if (hand == nullptr || hand->getParent() == nullptr)
        return true;
    // Bounding boxes are in the parent's space, so the touch is converted to it. The switch is
    // tested with the same point and so has to share that space.
    const engine::Vec2 point = hand->getParent()->convertToNodeSpace(touch->getLocation());
    m_isTouchOnHand = hand->getBoundingBox().containsPoint(point);
    engine::Node* handSwitch = UIHelper::getChild(this, "ChgSprite");
    if (handSwitch != nullptr && handSwitch->getBoundingBox().containsPoint(point))
        switchHand();
    // Claiming the touch even off the hand keeps the later move and end calls coming, and the end
    // runs the test.
    return true;
}

void Stage9ClockUI::switchHand()
{
    play("sail_switch.mp3");
    const bool toHour = m_activeHand == 0;
    if (m_timeline != nullptr)
        m_timeline->play(toHour ? "ChgToHour" : "ChgToMinute", false);
    setFrame(m_hourHand, toHour ? "stage_02_04_02_clock_05.png" : "stage_02_04_02_clock_02.png");
    setFrame(m_minuteHand, toHour ? "stage_02_04_02_clock_01.png" : "stage_02_04_02_clock_04.png");
    m_activeHand = toHour ? 1 : 0;
}

void Stage9ClockUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    engine::Sprite* hand = getTouchNode();
    // A drag that began off the hand turns nothing.
    if (!m_isTouchOnHand || hand == nullptr || hand->getParent() == nullptr)
        return;
    // The sound manager's minimum interval thins the repeats.
    play("turn_ clock.mp3");
    const engine::Vec2 offset = hand->getParent()->convertToNodeSpace(touch->getLocation()) - hand->getPosition();
    const float theta = DialAngles::degrees(offset.y, offset.x);
    // The minute hand points up at rotation 0, the hour hand down.
    hand->setRotation(m_activeHand == 1 ? -90 - theta : 90 - theta);
}

void Stage9ClockUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    checkIsRight(m_hourHand, m_minuteHand);
}

void Stage9ClockUI::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    onTouchEnded(touch, event);
}

int Stage9ClockUI::resultFor(engine::Sprite* hour, engine::Sprite* minute) const
{
    if (m_stage == nullptr)
        return 0;
    const int state = m_stage->getClockState();
    for (const Setting& setting : kSettings) {
        if (!Stage9::isRotateByAngle(hour, setting.hour, HAND_TOLERANCE) ||
            !Stage9::isRotateByAngle(minute, setting.minute, HAND_TOLERANCE))
            continue;
        // The result also records the order of the doors. Moon first gives 1, and the sun setting
        // then gives 4; sun first gives 2, and the moon setting then gives 3.
        if (setting.moon)
            return state < 2 ? 1 : 3;
        return state == 0 || state == 2 ? 2 : 4;
    }
    return 0;
}

void Stage9ClockUI::checkIsRight(engine::Sprite* hour, engine::Sprite* minute)
{
    const int result = resultFor(hour, minute);
    if (result == 0)
        return;
    // The flag blocks "CloseBT", which reads it at each press; the listener below blocks the
    // hands. Without both, the player could leave or turn a hand during the delay.
    m_touchEnabled = false;
    play("lock_open_2.mp3");
    m_touchListener->setEnabled(false);
    // The clock is gone before the stage hears the result; the stage is
    // taken first, as the dialog may go with its removal.
    later(kCloseDelay, [this, result] {
        Stage9* stage = m_stage;
        close();
        if (stage != nullptr) {
            stage->setClockState(result);
            stage->doClockSuccessCallBack();
        }
    });
}

void Stage9ClockUI::setCloseBTEvent()
{
    closeOn("CloseBT", CLOSE_SOUND, [this] { return m_touchEnabled; });
}
