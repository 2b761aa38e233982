/*
 * Joins start and end terminals with cables by pairs of taps. The first tap selects a terminal and
 * makes it bob; the next one on the other side stops the bob and hands both to refresh, which
 * keeps the partner numbers and the cable pictures in step. The selection is a pointer into the
 * terminal list, so that list must not grow after init. When each end has the start of its own
 * number, touches go off and the stage is told after a delay.
 */
#include "stages/chapter3/S15WireMachineUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"
#include "stage/DialGrip.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace {

constexpr const char* kSceneFile = "layer_wire_machine.csb";
constexpr const char* kTouchSpace = "ParentSprite";
constexpr float kBobSeconds = 0.4f;
constexpr float kBobEase = 0.8f;
// The bob rises this share of the terminal's height.
constexpr float kBobRise = 0.2f;
constexpr float kReportDelay = 1.5f;

std::string cableName(int start, int end)
{
    // The start's number comes first: start 2 with end 5 is "Cable_25", while "Cable_52" is
    // another cable.
    return format("Cable_%d%d", start, end);
}

} // namespace

bool S15WireMachineUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    m_stage = stage;
    return createUINode();
}

bool S15WireMachineUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    setWireVects();
    // setWireVects stops at the first missing terminal without a word, so a count short of 14 is
    // how the failure shows.
    if (m_wires.size() != 2 * PAIRS)
        return false;
    setCloseBTEvent();
    return true;
}

void S15WireMachineUI::setWireVects()
{
    for (int i = 0; i < PAIRS; ++i)
        for (const bool isStart : {true, false}) {
            engine::Node* node = findNode(format(isStart ? "WireStart_%d" : "WireEnd_%d", i));
            if (node == nullptr)
                return;
            // Pushed start first, then end, as getWire and refresh count on: start 3 is at index
            // 6, end 3 at 7. The home position is read here, before a bob can move the node.
            m_wires.push_back(Wire{node, node->getPosition(), isStart, false, i, NO_PARTNER});
        }
}

void S15WireMachineUI::setCloseBTEvent()
{
    closeOn("WireCloseBT", CLOSE_SOUND, [this] { return m_isTouchEnabled; });
}

void S15WireMachineUI::onEnter()
{
    PuzzleDialog::onEnter();
    takeTouches();
}

bool S15WireMachineUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    const engine::Vec2 point = touchIn(kTouchSpace, touch);
    for (Wire& wire : m_wires)
        if (DialGrip::holds(wire.node, point)) {
            doTouchWire(&wire);
            break;
        }
    return true;
}

void S15WireMachineUI::doTouchWire(Wire* wire)
{
    if (m_selectType == 0) {
        play(TAP_SOUND);
        m_selectedWire = wire;
        doFloatAction(wire->node);
        m_selectType = wire->isStart ? 1 : 2;
        return;
    }
    // A second terminal of the side chosen changes nothing.
    if (wire != m_selectedWire && wire->isStart == m_selectedWire->isStart)
        return;
    play(TAP_SOUND);
    // The bob ends where it began, at the terminal's own size.
    m_selectedWire->node->stopAllActions();
    m_selectedWire->node->setPosition(m_selectedWire->homePosition);
    m_selectedWire->node->setScale(1);
    // Only the type is cleared; the pointer is still needed below to tell a second tap on the same
    // terminal, which just lets it go, and to make the join.
    m_selectType = 0;
    if (wire == m_selectedWire)
        return;
    // refresh wants the start first, whichever side was tapped first.
    refresh(wire->isStart ? wire : m_selectedWire, wire->isStart ? m_selectedWire : wire);
    if (!isAllRight())
        return;
    play("switch_on.mp3");
    m_isTouchEnabled = false;
    reportLater(kReportDelay, [this] { m_stage->doSuccessWireMachineUI(); });
}

void S15WireMachineUI::doFloatAction(engine::Node* node)
{
    // The two moves cancel, 10 up and 10 down for a height of 50, so the endless repeat does not
    // drift. The scales swing between 0.8 and 1.2, so stopping midway leaves both place and size
    // to be reset by doTouchWire.
    const float rise = kBobRise * node->getContentSize().height;
    const auto eased = [](engine::ActionInterval* action) { return engine::EaseOut::create(action, kBobEase); };
    auto* up = engine::Spawn::create(eased(engine::MoveBy::create(kBobSeconds, engine::Vec2(0, rise))),
                                     eased(engine::ScaleTo::create(kBobSeconds, 0.8f)));
    auto* down = engine::Spawn::create(eased(engine::MoveBy::create(kBobSeconds, engine::Vec2(0, -rise))),
                                       eased(engine::ScaleTo::create(kBobSeconds, 1.2f)));
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(up, down)));
}

void S15WireMachineUI::refresh(Wire* start, Wire* end)
{
    // Each drops the cable it had, and its old partner is free again.
    if (start->isConnected) {
        setNodeVisible(cableName(start->id, start->partnerId), false);
        // The index holds only for a connected terminal: NO_PARTNER would give 201, far past the
        // end of the list.
        Wire& oldEnd = m_wires[start->partnerId * 2 + 1];
        oldEnd.partnerId = NO_PARTNER;
        oldEnd.isConnected = false;
    }
    // If the tapped pair was already joined, the block above has just freed this same end, so this
    // one is skipped and the cable is shown again below. If start 2 had end 5 and end 4 had start
    // 3, joining 2 to 4 frees end 5 above and start 3 here.
    if (end->isConnected) {
        setNodeVisible(cableName(end->partnerId, end->id), false);
        Wire& oldStart = m_wires[end->partnerId * 2];
        oldStart.partnerId = NO_PARTNER;
        oldStart.isConnected = false;
        // The start that lost its end shows its loose head again; the start being joined has its
        // own hidden below.
        setNodeVisible(format("Wire_head%d", oldStart.id), true);
    }
    start->isConnected = true;
    end->isConnected = true;
    start->partnerId = end->id;
    end->partnerId = start->id;
    setNodeVisible(cableName(start->id, end->id), true);
    setNodeVisible(format("Wire_head%d", start->id), false);
    play("gorg_move.mp3");
}

void S15WireMachineUI::setNodeVisible(const std::string& name, bool visible)
{
    if (engine::Node* node = UIHelper::getChild(this, name))
        node->setVisible(visible);
}

bool S15WireMachineUI::isAllRight() const
{
    // Looking at the ends is enough, as refresh sets both sides of a join. A free end holds 100,
    // which matches no number from 0 to 6.
    for (int i = 0; i < PAIRS; ++i)
        if (getWire(i, false).partnerId != i)
            return false;
    return true;
}
