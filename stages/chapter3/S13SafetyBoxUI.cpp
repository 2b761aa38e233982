/*
 * Turns the circling of a finger into a four-digit entry. The start of a touch decides whether it
 * holds the dial, its moves turn the dial, and its end snaps the dial and records a digit; the
 * fourth digit locks the input and judges the code. m_inputEnabled gates new touches and the close
 * button, while m_touchOnSwitch and m_dialTurned describe the touch in progress.
 */
#include "stages/chapter3/S13SafetyBoxUI.h"

#include "stages/chapter3/Stage13.h"

#include "foundation/Format.h"
#include "stage/DialAngles.h"
#include "stage/DialGrip.h"

#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Touch.h"
#include "engine/ui/Text.h"

#include <iterator>

namespace {

constexpr const char* kFile = "layer_safe_box.csb";
constexpr const char* kDial = "Switch";
constexpr const char* kSlot = "Text_%d";

constexpr const char* kTurnSound = "turn_ clock.mp3";
constexpr const char* kRightSound = "password_right.mp3";
constexpr const char* kWrongSound = "password_error.mp3";

// Past this many degrees beyond a position the dial rounds up to the next.
constexpr int kRoundUpFrom = 18;
constexpr float kOpenDelay = 2.0f;
constexpr float kBlinkSeconds = 2.0f;
constexpr int kBlinks = 6;

} // namespace

bool S13SafetyBoxUI::init(Stage13* stage)
{
    m_stage = stage;
    m_inputEnabled = true;
    m_touchOnSwitch = true;
    m_dialTurned = false;
    m_entryCount = 0;
    // Without its file the dialog would take every touch with no way out.
    if (!createUINode())
        return false;
    m_touchListener = takeTouches();
    return true;
}

bool S13SafetyBoxUI::createUINode()
{
    if (!initDialog(kFile))
        return false;
    m_dialSwitch = findNode(kDial);
    setCloseBTEvent();
    return true;
}

void S13SafetyBoxUI::setCloseBTEvent()
{
    closeOn("SafetyBoxCloseBT", CLOSE_SOUND, [this] { return m_inputEnabled; });
}

bool S13SafetyBoxUI::isTouchSwitch(engine::Touch* touch) const
{
    if (m_dialSwitch == nullptr || m_dialSwitch->getParent() == nullptr)
        return false;
    return DialGrip::holds(m_dialSwitch, m_dialSwitch->getParent()->convertToNodeSpace(touch->getLocation()));
}

bool S13SafetyBoxUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    // Decided once for the whole touch: one that begins beside the dial or while input is off
    // stays without effect until it ends, even if input comes back meanwhile.
    m_touchOnSwitch = m_inputEnabled && isTouchSwitch(touch);
    return true;
}

void S13SafetyBoxUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_touchOnSwitch || m_dialSwitch == nullptr || m_dialSwitch->getParent() == nullptr)
        return;
    // At every move; the sound's minimum interval thins the repeats.
    play(kTurnSound);
    m_dialTurned = true;
    // The dial's top points at the finger, angles growing clockwise.
    const engine::Vec2 point = m_dialSwitch->getParent()->convertToNodeSpace(touch->getLocation());
    const engine::Vec2 centre = m_dialSwitch->getPosition();
    // The quarter turn moves zero from the right-hand side to the top: a finger straight above the
    // centre gives 0, one to its right gives 90.
    m_dialSwitch->setRotation(DialAngles::clockwiseDegrees(point.y - centre.y, point.x - centre.x) +
                              DialAngles::QUARTER_TURN);
}

void S13SafetyBoxUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    doTouchEnd();
}

void S13SafetyBoxUI::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    doTouchEnd();
}

void S13SafetyBoxUI::doTouchEnd()
{
    // A touch that did not turn the dial enters nothing.
    if (!m_dialTurned || !m_touchOnSwitch || m_dialSwitch == nullptr)
        return;
    // Reset for the next touch; otherwise a mere tap on the dial would enter the same digit again.
    m_dialTurned = false;
    checPassWord(m_dialSwitch->getRotation());
}

int S13SafetyBoxUI::snapPosition(float rotation)
{
    // 53 degrees is position 1 with 17 left over and stays 1; 54 leaves 18 and becomes 2. 342 is
    // position 9 with 18 left over, which makes 10, and the remainder at the end turns that into
    // 0.
    const int turned = DialAngles::wholeDegrees(rotation);
    int position = turned / DEGREES_A_POSITION;
    if (turned % DEGREES_A_POSITION >= kRoundUpFrom)
        ++position;
    return position % POSITIONS;
}

// Needs m_dialSwitch to be set, which doTouchEnd checks. The entry is counted first because
// setPasswordText uses the count as the slot number: the first digit goes to "Text_1".
void S13SafetyBoxUI::checPassWord(float rotation)
{
    ++m_entryCount;
    const int position = snapPosition(rotation);
    m_dialSwitch->setRotation(static_cast<float>(position * DEGREES_A_POSITION));
    // An entry beyond the fourth would still snap the dial, but adds no digit and does not judge
    // the code a second time.
    if (m_entryCount > DIGITS)
        return;
    setPasswordText(position);
    if (m_entryCount == DIGITS)
        doOver();
}

void S13SafetyBoxUI::setPasswordText(int digit)
{
    m_digits.add(digit);
    if (engine::ui::Text* slot = findText(format(kSlot, m_entryCount))) {
        slot->setString(format("%d", digit));
        slot->setVisible(true);
    }
}

void S13SafetyBoxUI::doOver()
{
    // Input goes off before the verdict. After a right code it stays off until the dialog closes;
    // after a wrong one clearEntry turns it on again.
    m_inputEnabled = false;
    engine::Node* red = findNode("RedLight");
    engine::Node* green = findNode("GreenLight");
    if (isAllRight()) {
        play(kRightSound);
        if (green != nullptr)
            green->setVisible(true);
        reportLater(kOpenDelay, [this] {
            if (m_stage != nullptr)
                m_stage->doSatetyBoxSuccess();
        });
        return;
    }
    play(kWrongSound);
    // The clearing follows the blinking in one sequence, so the slots empty when the lamp stops.
    // Without a lamp a timer of the same length does it, since input would otherwise stay off.
    if (red != nullptr)
        red->runAction(engine::Sequence::create(engine::Blink::create(kBlinkSeconds, kBlinks),
                                                engine::CallFunc::create([this] { clearEntry(); })));
    else
        later(kBlinkSeconds, [this] { clearEntry(); });
}

bool S13SafetyBoxUI::isAllRight() const
{
    // The order counts: the right digits in another order are refused.
    return m_digits.matches({std::begin(CODE), std::end(CODE)}, CodeEntry::Order::AS_ENTERED);
}

void S13SafetyBoxUI::clearEntry()
{
    m_inputEnabled = true;
    // The count picks the slot and m_digits holds what is judged, so the two must be reset
    // together.
    m_entryCount = 0;
    m_digits.clear();
    if (m_dialSwitch != nullptr)
        m_dialSwitch->setRotation(0);
    for (int slot = 1; slot <= DIGITS; ++slot)
        if (engine::Node* text = findNode(format(kSlot, slot)))
            text->setVisible(false);
}
