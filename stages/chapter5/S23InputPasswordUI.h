#pragma once

#include "stage/PuzzleDialog.h"
#include "stage/SymbolKeypad.h"

#include <string>

class Stage23;

// The code lock of stage 23's third and fourth doors: nine symbol buttons
// "Keyboard01" to "Keyboard09", a display of three symbols "KeySprite1" to
// "KeySprite3" (the newest on the first) and "SureBT" (confirm), "CancelBT"
// (clear) and "CloseBT", the three with the press effect. Door 3 opens on
// the symbols 7, 8 and 9, door 4 on 4, 5 and 6, each in any order: the
// dialog tells the stage and closes; a wrong code closes it without telling.
// It does not pause the stage; its full-screen root keeps touches off the
// stage.
class S23InputPasswordUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_password_ui.csb";
    static constexpr int CODE_LENGTH = 3;
    static constexpr int SYMBOLS = 9;

    S23InputPasswordUI() = default;

    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage23* stage, int door);

private:
    void setPasswordBTsEvent();
    // "CloseBT", "SureBT" and "CancelBT" to one handler, onOtherBT.
    void setOtherBTsEvent();
    // Symbol button `symbol` released: one more symbol, unless there are
    // three.
    void pressSymbol(int symbol);
    // One of the other buttons released, told apart by its name.
    void onOtherBT(const std::string& name);
    // The entries on the display, the newest on "KeySprite1".
    void refreshPasswordSprite();
    // The entries hold the door's three symbols.
    bool isRightPassword() const;
    void confirm();

    Stage23* m_stage = nullptr;
    int m_door = 0;
    // The entries, and the three display sprites they show on, each held
    // while the dialog lives.
    SymbolKeypad m_keypad{CODE_LENGTH};
};
