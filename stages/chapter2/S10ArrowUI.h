#pragma once

#include "stage/PuzzleDialog.h"

class Stage10;

// Stage 10's left-right lock, which starts the rail platform: the buttons
// "0" and "1" pressed in one order of seven. A wrong press closes the lock
// and the player starts again; the seventh right press opens it.
class S10ArrowUI : public PuzzleDialog {
public:
    static constexpr int PRESSES = 7;
    // The button that fails at each press: the only way through is
    // 0, 1, 1, 0, 1, 0, 0.
    static constexpr int FAILING_BUTTONS[PRESSES] = {1, 0, 0, 1, 0, 1, 1};

    S10ArrowUI() = default;

    virtual bool init(Stage10* stage);

private:
    void onButton(engine::ui::Widget* button);

    Stage10* m_stage = nullptr;
    // Right presses so far.
    int m_pressCount = 0;
};
