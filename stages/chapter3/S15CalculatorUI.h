#pragma once

#include "stage/PuzzleDialog.h"

class Stage15;

// Stage 15's number pad of the iron-plate room: ten digits, delete and
// confirm over a display of the number. The right code tells the stage a
// moment later and closes the pad; a wrong one clears the display.
class S15CalculatorUI : public PuzzleDialog {
public:
    // The most digits the display takes.
    static constexpr int MAX_DIGITS = 5;

    // Made in two phases (createDialog).
    S15CalculatorUI() = default;
    ~S15CalculatorUI() override = default;

    // "layer_code_panel_15.csb" showing 0, and its buttons; false when the
    // file cannot be loaded.
    virtual bool init(Stage15* stage);

private:
    bool createUINode();
    void setNumberText();
    void setNumbersBTEvent();
    void setSureBTEvent();
    void setDeleteBTEvent();
    void setCloseBTEvent();
    // `handler` acting only while the pad is live.
    ButtonHandler whileLive(ButtonHandler handler);

    Stage15* m_stage = nullptr;
    // Held as a number: a leading 0 never enters it.
    int m_enteredNumber = 0;
    // Off once the right code is confirmed: every button is dead then.
    bool m_touchEnabled = false;
};
