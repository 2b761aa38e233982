#pragma once

#include "stage/CodeEntry.h"
#include "stage/PuzzleDialog.h"

namespace engine::ui {
class Text;
}

class Stage14;

// Stage 14's keyboard lock before the lower door: ten digit keys, delete,
// confirm and back. It shows up to nine digits; confirming judges them
// against the code and closes with the result, back closes without one. Its
// fingerprint picture, which marks the code's keys, shows once the
// fluorescer was used on the keyboard.
//
// The stage pauses the scene on show while the dialog is open; the dialog
// takes every touch meanwhile.
class S14KeyboardUI : public PuzzleDialog {
public:
    // Tags of the keys that are no digit; the digit keys carry their digit.
    static constexpr int BACK_TAG = 100;
    static constexpr int DELETE_TAG = 101;
    static constexpr int CONFIRM_TAG = 102;
    static constexpr int MAX_DIGITS = 9;

    // Made in two phases (createDialog).
    S14KeyboardUI() = default;

    // "layer_passwordlock_ui.csb" and its keys; false when the file cannot
    // be loaded.
    virtual bool init(Stage14* stage, bool fingerprintsVisible);
    // Judges the digits typed, reports to the stage and closes.
    void checkResult();

private:
    bool createUINode(bool fingerprintsVisible);
    void onKeyReleased(engine::ui::Widget* key);

    Stage14* m_stage = nullptr;
    engine::ui::Text* m_text = nullptr;
    // The digits typed, as many as the text shows when it starts empty.
    CodeEntry m_digits{MAX_DIGITS};
};
