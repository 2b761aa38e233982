#pragma once

#include "stage/CodeEntry.h"
#include "stage/PuzzleDialog.h"

#include <cstdint>

class Stage13;

// Stage 13's safe: a dial of ten positions, 36 degrees apart, that a finger
// turns. Each time the finger lets go after a turn the dial snaps to the
// nearest position, whose number (position k at k x 36 degrees clockwise
// from the top) becomes the next of four digits shown in the slots
// "Text_1" to "Text_4". After the fourth the code is checked: the right one
// lights the green lamp and, 2 s later, opens the safe and closes the dialog;
// a wrong one blinks the red lamp six times in 2 s and clears the slots.
// From the fourth digit until then the dial and the close button do nothing.
//
// It takes every touch while it is open and leaves the stage running. A new
// one is made at every opening, so nothing entered survives a close.
class S13SafetyBoxUI : public PuzzleDialog {
public:
    static constexpr int DIGITS = 4;
    static constexpr int CODE[DIGITS] = {8, 8, 4, 7};
    static constexpr int POSITIONS = 10;
    static constexpr int DEGREES_A_POSITION = 36;

    // Made in two phases (createDialog).
    S13SafetyBoxUI() = default;

    // "layer_safe_box.csb" and its close button; false when the file cannot
    // be loaded.
    virtual bool init(Stage13* stage);

    // The position a rotation snaps to: whole degrees, 0 to 359, rounded to
    // the nearer position from 18 degrees past one on, 342 and up back to 0.
    static int snapPosition(float rotation);

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    bool createUINode();
    void setCloseBTEvent();
    bool isTouchSwitch(engine::Touch* touch) const;
    void doTouchEnd();
    // Snaps the dial and records the digit it stands on.
    void checPassWord(float rotation);
    void setPasswordText(int digit);
    // After the fourth digit: open, or blink and start again.
    void doOver();
    bool isAllRight() const;
    void clearEntry();

    Stage13* m_stage = nullptr;
    engine::Node* m_dialSwitch = nullptr;
    bool m_inputEnabled = true;
    bool m_touchOnSwitch = true;
    bool m_dialTurned = false;
    int32_t m_entryCount = 0;
    CodeEntry m_digits{DIGITS};
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
