#pragma once

#include "stage/PuzzleDialog.h"

class Stage10;

// Stage 10's keypad under the wall code: eight buttons, each pressed once
// at most. After the third press the stage hears whether exactly the three
// of the code (3, 5 and 6) were pressed, and the keypad closes.
class S10MoseInputUI : public PuzzleDialog {
public:
    static constexpr int BUTTONS = 8;
    static constexpr int PRESSES = 3;
    // Bit t is set for each button tag t of the code: 3, 5 and 6.
    static constexpr unsigned CODE_MASK = 0x68;
    static constexpr int HIGHEST_CODE_TAG = 6;

    S10MoseInputUI() = default;

    virtual bool init(Stage10* stage);

    static bool isInCode(int tag);

private:
    void onButton(engine::ui::Widget* button);

    Stage10* m_stage = nullptr;
    int m_pressCount = 0;
    // A button outside the code was pressed.
    bool m_wrongPress = false;
};
