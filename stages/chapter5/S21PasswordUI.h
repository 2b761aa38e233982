#pragma once

#include "stage/PuzzleDialog.h"

#include <string>

namespace engine {
namespace ui {
class Text;
} // namespace ui
} // namespace engine

class Stage21;

// Stage 21's lift keypad: nine digit keys "Keyboard0" to "Keyboard8", a
// number of up to three digits in "KeyboardText", and "SureBT" (confirm),
// "CancelBT" (back to 0) and "BackBT" (close), the three with the press
// effect. Confirming the lift's number tells the stage; any confirm closes
// the keypad, and each opening starts again from 0. It does not pause the
// stage; its full-screen root keeps touches off the stage.
class S21PasswordUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_elevator_password_ui.csb";
    static constexpr int MAX_DIGITS = 3;
    static constexpr int DIGIT_KEYS = 9;

    S21PasswordUI() = default;

    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage21* stage);

private:
    // The number in "KeyboardText".
    void refreshPasswordText();
    // The number's decimal digits; 0 for 0.
    int getNumberBits() const;
    void setNumsBTEvent();
    // "SureBT", "CancelBT" and "BackBT" to one handler, onOthersBT.
    void setOthersBTEvent();
    // One of the other buttons released, told apart by its name.
    void onOthersBT(const std::string& name);
    // A digit key released: one more digit, unless there are three.
    void pressDigit(int digit);
    // Right or wrong, the keypad closes; only the right number tells.
    void confirm();

    Stage21* m_stage = nullptr;
    engine::ui::Text* m_keyboardText = nullptr;
    int m_number = 0;
};
