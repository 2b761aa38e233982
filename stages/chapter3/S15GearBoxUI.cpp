/*
 * Tracks which loose gear stands on which shaft and sets finished gears turning in time with the
 * running animation. A touch picks a gear and frees its shaft, moves carry it, and the end either
 * seats it or sends it home. Seating one that completes the row up to its number only sets
 * m_chainReady; the gears start later, when a timeline event reaches timelineEventCallback. With
 * all four right, touches and closing are blocked and the stage is told after a delay.
 */
#include "stages/chapter3/S15GearBoxUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/UIHelper.h"
#include "stage/DialGrip.h"

#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scenefile/Timeline.h"

namespace {

constexpr const char* kSceneFile = "layer_gear_box.csb";
constexpr float kSuccessDelay = 2.0f;
// A gear dropped nearer than this to a free shaft it fits sits on it.
constexpr float kShaftReach = 20;
constexpr int kDraggedOpacity = 120;
// A dragged gear floats above the finger, the lower its number the higher.
constexpr float kFloat = 0.7f;
constexpr float kFloatPerNumber = 0.4f;

} // namespace

S15GearBoxUI::~S15GearBoxUI()
{
    // The observer's callback captures this dialog, so it has to go before the dialog does.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Balances the retain made as each gear entered the list. If building stopped at a missing
    // gear, the list holds just the gears already retained.
    for (engine::Node* gear : m_gears)
        gear->release();
}

bool S15GearBoxUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    m_stage = stage;
    if (!createUINode())
        return false;
    // Registered only once the interface is complete, because the callback leads to gearAction,
    // which indexes m_gears without a check.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* event) { timelineEventCallback(event); }, NOTIFACATION_TIME_LINE_EVENT);
    return true;
}

bool S15GearBoxUI::createUINode()
{
    if (!initDialog(kSceneFile, "animation0"))
        return false;
    turnGearNode("BasicGear1Node", "node_basic_gear_1");
    const bool installed = m_stage->getStepMgr().isDone("INSTALL_GEAR");
    for (int n = 1; n <= GEARS; ++n) {
        engine::Node* gear = findNode(format("Gear%dInBox", n));
        if (gear == nullptr)
            return false;
        if (installed)
            gear->setVisible(true);
        gear->retain();
        m_gears.push_back(gear);
    }
    setGearsPost();
    setCloseBTEvent();
    return true;
}

void S15GearBoxUI::setGearsPost()
{
    for (int n = 1; n <= GEARS; ++n) {
        // Homes are read before any drag can move a gear, since a failed drop returns the gear to
        // this spot.
        m_gearHomes[n - 1] = m_gears[n - 1]->getPosition();
        if (engine::Node* shaft = findNode(format("Stock%d", n)))
            m_shaftPositions[n - 1] = shaft->getPosition();
    }
}

void S15GearBoxUI::setCloseBTEvent()
{
    onRelease("GearBoxCloseBT", [this](engine::ui::Widget*) {
        // During the wait after success the button does nothing, so the dialog stays until its
        // report is made.
        if (!m_touchEnabled)
            return;
        // The stage stood still while the box was open.
        m_stage->setTouchEnable(true);
        closeWith(CLOSE_SOUND);
    });
}

void S15GearBoxUI::onEnter()
{
    PuzzleDialog::onEnter();
    // Without its gears the box can only be looked at.
    if (m_stage->getStepMgr().isDone("INSTALL_GEAR"))
        takeTouches();
}

void S15GearBoxUI::turnGearNode(const std::string& node, const std::string& file)
{
    engine::Node* target = findNode(node);
    // Absent nodes are passed over quietly. gearAction relies on this, as it asks for the fixed
    // gear after the last loose one without checking that there is one.
    if (target == nullptr)
        return;
    target->setVisible(true);
    if (engine::Timeline* turning = createActionTimeline(file + ".csb"))
        target->runAction(turning);
}

engine::Timeline* S15GearBoxUI::createActionTimeline(const std::string& file)
{
    // Made as the stage makes its own, so everyone hears its frame events.
    return m_stage->createActionTimeline(file, "", true);
}

engine::Vec2 S15GearBoxUI::getTouchPoint(engine::Touch* touch)
{
    return touchIn("TouchParent", touch);
}

bool S15GearBoxUI::isRight(int count) const
{
    // With gears 1 and 2 on their own shafts, shaft 3 empty and gear 4 on shaft 4, a count of 2 is
    // right but 3 and 4 are not.
    for (int shaft = 1; shaft <= count; ++shaft)
        if (m_shaftGears[shaft - 1] != shaft)
            return false;
    return true;
}

bool S15GearBoxUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_touchEnabled)
        return true;
    const engine::Vec2 point = getTouchPoint(touch);
    for (int n = 1; n <= GEARS; ++n) {
        // The gears of a completed row are locked.
        if (!DialGrip::holds(m_gears[n - 1], point) || isRight(n))
            continue;
        m_draggedGear = m_gears[n - 1];
        m_draggedGearNo = n;
        for (int& gear : m_shaftGears)
            if (gear == n)
                gear = EMPTY;
        break;
    }
    return true;
}

void S15GearBoxUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_draggedGear == nullptr)
        return;
    const float width = m_draggedGear->getContentSize().width;
    const engine::Vec2 point = getTouchPoint(touch);
    // For a gear 100 wide, gear 1 floats 70 + 40 * 3 = 190 above the finger and gear 4 floats 70
    // above it. The drop is judged by the gear's position, not the finger's.
    m_draggedGear->setPosition(
        engine::Vec2(point.x, point.y + kFloat * width + kFloatPerNumber * width * (GEARS - m_draggedGearNo)));
    m_draggedGear->setOpacity(kDraggedOpacity);
}

void S15GearBoxUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    doTouchEnd();
}

void S15GearBoxUI::doTouchEnd()
{
    if (m_draggedGear == nullptr)
        return;
    doTouchGearEnd();
    // Only the pointer is cleared. m_draggedGearNo has to survive the drop, because
    // timelineEventCallback starts its run from it.
    m_draggedGear = nullptr;
    if (!isRight(GEARS))
        return;
    m_touchEnabled = false;
    play("gears_ok.mp3");
    reportLater(kSuccessDelay, [this] { m_stage->doSuccessGearBox(); });
}

void S15GearBoxUI::doTouchGearEnd()
{
    const int n = m_draggedGearNo;
    engine::Node* shafts = UIHelper::getChild(this, "Stock1");
    engine::Vec2 at = m_draggedGear->getPosition();
    // The shaft positions were read in their parent's space, so the gear's position is brought
    // there through world space before distances are taken. Stock1's parent stands for that of
    // every shaft.
    if (shafts != nullptr && shafts->getParent() != nullptr && m_draggedGear->getParent() != nullptr)
        at = shafts->getParent()->convertToNodeSpace(m_draggedGear->getParent()->convertToWorldSpace(at));
    m_draggedGear->setOpacity(255);
    // Starting at n keeps a gear off lower shafts: gear 3 tries shafts 3 and 4, and goes home if
    // dropped on a free shaft 1.
    for (int s = n; s <= GEARS; ++s) {
        if (at.distance(m_shaftPositions[s - 1]) >= kShaftReach || m_shaftGears[s - 1] != EMPTY)
            continue;
        m_draggedGear->setPosition(m_shaftPositions[s - 1]);
        m_shaftGears[s - 1] = n;
        // Gear 2 dropped on shaft 2 completes the row if gear 1 is already on shaft 1. On shaft 3
        // it is seated too, but nothing starts.
        if (isRight(n))
            m_chainReady = true;
        return;
    }
    play("door_locked.mp3");
    // Its old shaft was already freed at pickup, so only the position has to be put back.
    m_draggedGear->setPosition(m_gearHomes[n - 1]);
}

void S15GearBoxUI::timelineEventCallback(engine::Ref* object)
{
    auto* name = dynamic_cast<engine::StringObject*>(object);
    if (name == nullptr || !m_chainReady)
        return;
    const std::string event = name->getString();
    if (event != "GearSpinStartCallBack")
        return;
    play("gears_move.mp3");
    // Used up by one event, so later turns do not start the same gears again. If gear 1 was
    // dropped while 2 and 3 already stood on their shafts, the run below starts 1, 2 and 3 and
    // stops at shaft 4.
    m_chainReady = false;
    // From the gear picked up last, every gear on its own shaft turns.
    for (int k = m_draggedGearNo; k >= 1 && k <= GEARS && m_shaftGears[k - 1] == k; ++k)
        gearAction(k);
}

void S15GearBoxUI::gearAction(int gear)
{
    // The loose gear gives way to an animated node in its place, and the fixed gear next in the
    // chain starts with it: gear 1 brings in BasicGear2Node.
    m_gears[gear - 1]->setVisible(false);
    turnGearNode(format("Gear%dNode", gear), format("node_gear_%d", gear));
    turnGearNode(format("BasicGear%dNode", gear + 1), format("node_basic_gear_%d", gear + 1));
}
