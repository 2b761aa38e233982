/*
 * Runs a keypad whose whole state is one integer and one live flag. Digit and delete keys rewrite
 * the integer through CodeEntry and then redraw the display. Confirm compares it with the code and
 * either resets it to 0 or shuts the pad off and schedules the report to the stage. Key handlers
 * are wrapped by whileLive, so clearing the flag stops them together.
 */
#include "stages/chapter3/S15CalculatorUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "stage/CodeEntry.h"

#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr const char* kSceneFile = "layer_code_panel_15.csb";
constexpr int kCode = 5137;
constexpr float kReportDelay = 1.5f;

} // namespace

bool S15CalculatorUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    m_stage = stage;
    // The flag starts false, so a pad whose init has not got this far ignores its keys.
    m_touchEnabled = true;
    return createUINode();
}

bool S15CalculatorUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    setNumberText();
    setNumbersBTEvent();
    setSureBTEvent();
    setDeleteBTEvent();
    setCloseBTEvent();
    return true;
}

PuzzleDialog::ButtonHandler S15CalculatorUI::whileLive(ButtonHandler handler)
{
    return [this, handler = std::move(handler)](engine::ui::Widget* button) {
        if (m_touchEnabled)
            handler(button);
    };
}

void S15CalculatorUI::setNumberText()
{
    if (engine::ui::Text* text = findText("NumberText")) {
        text->setString(format("%d", m_enteredNumber));
        text->setVisible(true);
    }
}

void S15CalculatorUI::setNumbersBTEvent()
{
    // Each digit key is tagged with its digit.
    onNumberedRelease("Button_%d", 0, 9, whileLive([this](engine::ui::Widget* key) {
                          // Tested before the sound and the change, so a key pressed on a full
                          // display is silent and alters nothing.
                          if (!CodeEntry::takesDigit(m_enteredNumber, MAX_DIGITS))
                              return;
                          play(TAP_SOUND);
                          m_enteredNumber = CodeEntry::withDigit(m_enteredNumber, key->getTag());
                          setNumberText();
                      }));
}

void S15CalculatorUI::setSureBTEvent()
{
    onRelease("SureBT", whileLive([this](engine::ui::Widget*) {
                  if (m_enteredNumber != kCode) {
                      m_enteredNumber = 0;
                      setNumberText();
                      return;
                  }
                  play(TAP_SOUND);
                  // Cleared before the 1.5 s wait begins, so a second confirm cannot schedule
                  // another report and no key can change the number meanwhile.
                  m_touchEnabled = false;
                  reportLater(kReportDelay, [this] { m_stage->doSuccessCalculatorUI(); });
              }));
}

void S15CalculatorUI::setDeleteBTEvent()
{
    onRelease("DeleteBT", whileLive([this](engine::ui::Widget*) {
                  play(TAP_SOUND);
                  m_enteredNumber = CodeEntry::withoutLastDigit(m_enteredNumber);
                  setNumberText();
              }));
}

void S15CalculatorUI::setCloseBTEvent()
{
    closeOn("CodePanelCloseBT", CLOSE_SOUND, [this] { return m_touchEnabled; });
}
