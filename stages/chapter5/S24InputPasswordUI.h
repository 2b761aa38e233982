#pragma once

#include "stage/PuzzleDialog.h"
#include "stage/SymbolKeypad.h"

#include <string>

class Stage24;

// Stage 24's code lock of the upper left box: nine symbol buttons
// "PasswordBT1" to "PasswordBT9" (button n enters symbol n), three display
// slots "PasswordSprite1" to "PasswordSprite3" (the newest symbol on the
// first) and "YesBT" (confirm), "EmptyBT" (clear) and "CloseBT", the three
// with the press effect. Three symbols confirmed close the lock; the
// symbols 8, 3 and 9 in any order tell the stage first. Each opening starts
// empty; it does not pause the stage, and its full-screen root keeps
// touches off the stage.
class S24InputPasswordUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_05_04_04_inputPassword_ui.csb";
    static constexpr int MAX_ENTRIES = 3;
    static constexpr int SYMBOLS = 9;

    S24InputPasswordUI() = default;

    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage24* stage);

private:
    void setPasswordBTsEvent();
    // "CloseBT", "YesBT" and "EmptyBT" to one handler, onOtherBT.
    void setOtherBTsEvent();
    // Symbol button `symbol` released: one more symbol, unless there are
    // three.
    void pressSymbol(int symbol);
    // One of the other buttons released, told apart by its name.
    void onOtherBT(const std::string& name);
    // The entries on the display, the newest on "PasswordSprite1".
    void refreshPasswordSprite();
    // Right or wrong, a full entry closes the lock; only the right code
    // tells.
    void confirm();
    // Three entries holding 8, 3 and 9.
    bool isRightPassword() const;

    Stage24* m_stage = nullptr;
    // The entries, and the three display sprites they show on, each held
    // while the dialog lives.
    SymbolKeypad m_keypad{MAX_ENTRIES};
};
