/*
 * Adds up how far a finger has gone round the gear and swaps the page once the sum passes WOUND
 * either way. onTouchBegan sets the angle that the first move is measured from, and each move
 * leaves its own angle for the next. After the swap m_isFinished stops the winding, and the dialog
 * waits for a timeline event or its close button.
 */
#include "stages/chapter2/S10SpringUI.h"

#include "foundation/GameNames.h"
#include "stage/DialAngles.h"

#include "engine/base/StringObject.h"
#include "engine/events/Event.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"

namespace {

constexpr const char* kFile = "layer_woodpecker.csb";
constexpr const char* kCrowFile = "layer_crow.csb";
constexpr const char* kIdleAnimation = "animation0";
constexpr const char* kResultAnimation = "animation1";
constexpr const char* kBackground = "Bg";
constexpr const char* kGear = "Gear";
constexpr const char* kSpring = "SpringInLayer";
constexpr const char* kWindSound = "clock_spring.mp3";
// The ends of the woodpecker's and the crow's animations.
constexpr const char* kWoodpeckerEnd = "CodeEndCallBack";
constexpr const char* kCrowEnd = "CrowSingEndCallBack";

} // namespace

S10SpringUI::~S10SpringUI()
{
    // The observer's lambda captures this, so it must be gone before the dialog is; a later event
    // would otherwise call into a destroyed object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool S10SpringUI::init(Stage10* stage, bool springInstalled)
{
    if (!initDialog(kFile, kIdleAnimation))
        return false;
    m_stage = stage;
    takeTouches();
    m_springInstalled = springInstalled;
    showSpring();
    m_totalAngle = 0;
    m_isFinished = false;
    closeOn("BackBT");
    play(OPEN_SOUND);
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { timelineEventCallback(object); }, NOTIFACATION_TIME_LINE_EVENT);
    return true;
}

void S10SpringUI::showSpring()
{
    if (engine::Node* spring = findNode(kSpring))
        spring->setVisible(m_springInstalled);
}

float S10SpringUI::touchAngle(engine::Touch* touch)
{
    engine::Node* background = findNode(kBackground);
    engine::Node* gear = findNode(kGear);
    // With either node missing every angle is 0, so the finger's steps are 0 and nothing winds.
    if (background == nullptr || gear == nullptr)
        return 0;
    return DialAngles::angleAround(background->convertToNodeSpace(touch->getLocation()), gear->getPosition());
}

bool S10SpringUI::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    event->stopPropagation();
    m_lastAngle = touchAngle(touch);
    return true;
}

void S10SpringUI::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (m_isFinished || !m_springInstalled)
        return;
    event->stopPropagation();
    const float angle = touchAngle(touch);
    // The sum is not wrapped at 360, so it can count several turns, and going back unwinds it. At
    // 9 degrees a move at most, 120 moves reach just 1080, and it takes one more to pass WOUND.
    m_totalAngle += DialAngles::turnStep(m_lastAngle, angle, MAX_TURN_STEP);
    m_lastAngle = angle;
    // The sum grows counter-clockwise while the node's rotation grows clockwise, hence the minus
    // sign.
    if (engine::Node* gear = findNode(kGear))
        gear->setRotation(-m_totalAngle);
    if (m_totalAngle > WOUND)
        showCsb(kFile);
    else if (m_totalAngle < -WOUND)
        showCsb(kCrowFile);
    play(kWindSound);
}

void S10SpringUI::showCsb(const std::string& file)
{
    // Set before the page changes, so that further moves return early and cannot bring up a second
    // result.
    m_isFinished = true;
    if (!showPage(file, kResultAnimation)) {
        close();
        return;
    }
    // The new page has nodes of its own, so the spring's visibility has to be applied again.
    showSpring();
    // The layer can be closed before its animation ends, too.
    closeOn("BackBT");
}

void S10SpringUI::timelineEventCallback(engine::Ref* object)
{
    // Objects that are not strings, and events with other names, are ignored.
    auto* event = dynamic_cast<engine::StringObject*>(object);
    if (event == nullptr || event->getString().empty())
        return;
    if (event->getString() == kWoodpeckerEnd || event->getString() == kCrowEnd)
        close();
}
