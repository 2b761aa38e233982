/*
 * Lets the player set a time with arrow buttons and checks it against one right answer. The time
 * lives in m_hour and m_minute; the labels are written from them by chgHour and chgMinute and are
 * not read back. m_selected points at one of the two labels and decides which value the up and
 * down arrows change, and select moves the blinking along with it. checkResult then closes the
 * dialog, at once or after informing the stage.
 */
#include "stages/chapter4/S20ClockUI.h"

#include "stages/chapter4/Stage20.h"

#include "foundation/Format.h"

#include "engine/actions/Blink.h"
#include "engine/actions/Repeat.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kFile = "layer_alien_clock.csb";
constexpr int kHours = 24;
constexpr int kMinutes = 60;
constexpr int kRightHour = 15;
constexpr int kRightMinute = 45;
constexpr float kBlinkSeconds = 1;
constexpr int kBlinks = 2;
constexpr float kSuccessDelay = 1;

// The two digits of `value` with `gap` between them.
std::string spacedDigits(int value, const char* gap)
{
    // Padding to two digits gives substr something to split: 5 becomes "05" and, with a single
    // space as gap, "0 5". Values have to stay within 0 to 99, which the wrapping in upClick and
    // downClick ensures.
    const std::string digits = format("%02d", value);
    return digits.substr(0, 1) + gap + digits.substr(1);
}

void setLabel(engine::ui::Text* label, const std::string& text)
{
    if (label != nullptr)
        label->setString(text);
}

} // namespace

S20ClockUI::~S20ClockUI() = default;

bool S20ClockUI::init(Stage20* stage)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile))
        return false;
    m_stage = stage;
    m_isTouchEnabled = true;
    takeTouches();
    const ButtonHandler handler = [this](engine::ui::Widget* button) { onButton(button); };
    onRelease("OKBT", handler);
    onRelease("BackBT", handler);
    onRelease("LBT", handler);
    onRelease("RBT", handler);
    onRelease("UBT", handler);
    onRelease("DBT", handler);
    m_hourLabel = findText("TextHour");
    m_minuteLabel = findText("TextMinute");
    // Set before selLabelAction, which blinks whatever is selected.
    m_selected = m_hourLabel;
    chgHour(0);
    chgMinute(0);
    selLabelAction();
    play(OPEN_SOUND);
    return true;
}

void S20ClockUI::onButton(engine::ui::Widget* button)
{
    // Off once the right time is confirmed, so no button acts during the closing delay.
    if (!m_isTouchEnabled)
        return;
    const std::string& name = button->getName();
    if (name == "OKBT") {
        // The check may close the dialog: the sound needs nothing of it.
        play(TAP_SOUND);
        checkResult();
        return;
    }
    if (name == "BackBT") {
        closeWith(CLOSE_SOUND);
        return;
    }
    if (name == "LBT")
        leftClick();
    else if (name == "RBT")
        rightClick();
    else if (name == "UBT")
        upClick();
    else if (name == "DBT")
        downClick();
    play(TAP_SOUND);
}

void S20ClockUI::chgHour(int hour)
{
    m_hour = hour;
    setLabel(m_hourLabel, spacedDigits(hour, " "));
}

void S20ClockUI::chgMinute(int minute)
{
    m_minute = minute;
    setLabel(m_minuteLabel, spacedDigits(minute, "  "));
}

void S20ClockUI::selLabelAction()
{
    if (m_selected != nullptr)
        m_selected->runAction(engine::RepeatForever::create(engine::Blink::create(kBlinkSeconds, kBlinks)));
}

void S20ClockUI::select(engine::ui::Text* from, engine::ui::Text* to)
{
    if (from != nullptr) {
        // The blink repeats for good and may be stopped in its hidden half, so the label is
        // stopped first and then shown.
        from->stopAllActions();
        from->setVisible(true);
    }
    m_selected = to;
    selLabelAction();
}

void S20ClockUI::leftClick()
{
    // Does nothing when the hours are already selected, so a second blink is not started on the
    // same label.
    if (!hoursSelected())
        select(m_minuteLabel, m_hourLabel);
}

void S20ClockUI::rightClick()
{
    if (hoursSelected())
        select(m_hourLabel, m_minuteLabel);
}

void S20ClockUI::upClick()
{
    // The remainder wraps the top value to zero: (23 + 1) % 24 is 0. Minutes wrap by themselves,
    // so 59 goes to 0 without changing the hour.
    if (hoursSelected())
        chgHour((m_hour + 1) % kHours);
    else
        chgMinute((m_minute + 1) % kMinutes);
}

void S20ClockUI::downClick()
{
    // The full range is added before subtracting, because % on a negative number gives a negative
    // result in C++. From 0 hours, (0 + 24 - 1) % 24 is 23.
    if (hoursSelected())
        chgHour((m_hour + kHours - 1) % kHours);
    else
        chgMinute((m_minute + kMinutes - 1) % kMinutes);
}

void S20ClockUI::checkResult()
{
    if (m_hour != kRightHour || m_minute != kRightMinute) {
        close();
        return;
    }
    // The stage is told at once and only the closing waits. Turning the input off afterwards keeps
    // "OKBT" from telling it again.
    m_stage->clockCompleted();
    m_isTouchEnabled = false;
    later(kSuccessDelay, [this] { close(); });
}
