/*
 * Lets plates be dragged from a pile to the board's slots and taken back by a touch. The slot
 * nodes are the record: a visible slot holds a plate, a hidden one is empty, and m_platesLeft
 * counts what remains in the pile. A touch starts a drag or empties a slot, and the end of a drag
 * fills one. The win is tested after each fill and at each showing, since the graphite half of the
 * goal is kept by the stage.
 */
#include "stages/chapter4/S19PCBUI.h"

#include "stages/chapter4/Stage19.h"

#include "foundation/Format.h"

#include "engine/events/Touch.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kFile = "layer_pcb_19.csb";
constexpr const char* kPlateSound = "electricity_tap.mp3";

} // namespace

S19PCBUI::~S19PCBUI() = default;

bool S19PCBUI::init(Stage19* stage)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile))
        return false;
    addEventListener();
    m_platesLeft = PLATES;
    m_stage = stage;
    m_board = findNode("Bg");
    // The touch handlers and checkResult use the board without a test, so init fails without it.
    if (m_board == nullptr)
        return false;
    m_movedPlate = m_board->getChildByName("MovedPlate");
    // Closed, the board only hides: the plates stay as placed. The hint
    // comes before the close sound.
    onRelease("CloseBT", [this](engine::ui::Widget*) {
        stopTakingTouches();
        setVisible(false);
        if (!isGraphiteUsed())
            m_stage->say("TID_S_03_01_CIRCUITBOARD_INTRO");
        play(CLOSE_SOUND);
    });
    // "Right10" gets tag 109, just below FIRST_WRONG_TAG, so both kinds form one unbroken range
    // that findSlot can walk.
    for (int n = 1; n <= PLATES; ++n)
        if (engine::Node* slot = m_board->getChildByName(format("Right%d", n)))
            slot->setTag(FIRST_RIGHT_TAG + n - 1);
    for (int n = 1; n <= LAST_TAG - FIRST_WRONG_TAG + 1; ++n)
        if (engine::Node* slot = m_board->getChildByName(format("Wrong%d", n)))
            slot->setTag(FIRST_WRONG_TAG + n - 1);
    play(OPEN_SOUND);
    return true;
}

void S19PCBUI::addEventListener()
{
    takeTouches();
}

void S19PCBUI::showAction()
{
    addEventListener();
    setVisible(true);
    replayPage();
    if (engine::Node* graphite = findNode("GraphiteInLayer"))
        graphite->setVisible(isGraphiteUsed());
    // If the right slots were filled on an earlier visit and the graphite has been used since, the
    // win comes here, with no plate touched.
    checkResult();
}

bool S19PCBUI::isGraphiteUsed() const
{
    return m_stage != nullptr && m_stage->getStepMgr().isDone("USE_GRAPHITE");
}

bool S19PCBUI::checkResult()
{
    // The wrong slots do not count.
    for (int tag = FIRST_RIGHT_TAG; tag < FIRST_RIGHT_TAG + PLATES; ++tag) {
        engine::Node* slot = m_board->getChildByTag(tag);
        // A missing slot counts as empty, so the board cannot be won without all ten.
        if (slot == nullptr || !slot->isVisible())
            return false;
    }
    // This is also false when there is no stage, which is why m_stage can be used untested below.
    if (!isGraphiteUsed())
        return false;
    play("electricity_pump.mp3");
    m_stage->pcbCompleted();
    stopTakingTouches();
    return true;
}

void S19PCBUI::refreshCountLabel()
{
    if (engine::ui::Text* label = findText("TextNum"))
        label->setString(format("%d", m_platesLeft));
}

engine::Node* S19PCBUI::findSlot(const engine::Vec2& point, bool filled) const
{
    for (int tag = FIRST_RIGHT_TAG; tag <= LAST_TAG; ++tag) {
        engine::Node* slot = m_board->getChildByTag(tag);
        if (slot != nullptr && slot->isVisible() == filled && slot->getBoundingBox().containsPoint(point))
            return slot;
    }
    return nullptr;
}

bool S19PCBUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    const engine::Vec2 point = m_board->convertToNodeSpace(touch->getLocation());
    engine::Node* pile = findNode("Plate");
    // The count does not drop when a plate is lifted, only when it lands, so a plate dropped
    // beside the slots costs nothing. With the pile empty, the touch goes on to the slots.
    if (pile != nullptr && pile->getBoundingBox().containsPoint(point) && m_platesLeft > 0) {
        if (m_movedPlate != nullptr) {
            m_movedPlate->setPosition(point + engine::Vec2(0, PLATE_ABOVE_FINGER));
            m_movedPlate->setVisible(true);
        }
        return true;
    }
    if (engine::Node* slot = findSlot(point, true)) {
        slot->setVisible(false);
        ++m_platesLeft;
        refreshCountLabel();
        play(kPlateSound);
    }
    return true;
}

void S19PCBUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    // A visible moved plate is the sign that a drag is under way; a touch that began elsewhere
    // ends here.
    if (m_movedPlate == nullptr || !m_movedPlate->isVisible())
        return;
    m_movedPlate->setPosition(m_board->convertToNodeSpace(touch->getLocation()) +
                              engine::Vec2(0, PLATE_ABOVE_FINGER));
    // The plate turns to match an empty slot under it, and keeps that.
    if (engine::Node* slot = findSlot(m_movedPlate->getPosition(), false))
        m_movedPlate->setRotation(slot->getRotation());
}

void S19PCBUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (m_movedPlate == nullptr || !m_movedPlate->isVisible())
        return;
    // The slot is looked for under the plate, not the finger: with the finger at height 300, the
    // plate and the test are at 400. onTouchMoved tests the same point, so the slot the plate
    // turned to match is the one it fills.
    if (engine::Node* slot = findSlot(m_movedPlate->getPosition(), false)) {
        slot->setVisible(true);
        --m_platesLeft;
        refreshCountLabel();
        checkResult();
        play(kPlateSound);
    }
    // Dropped anywhere else, it goes back to the pile.
    m_movedPlate->setVisible(false);
}
