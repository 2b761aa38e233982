#pragma once

#include "stage/PuzzleDialog.h"

class Stage18;

// Stage 18's wiring panel: the wires "Wire1" to "Wire8" (the stage keeps
// their state and turns them), four tap areas "WirePanel1" to "WirePanel4"
// (direct children of "BgPanel") that ask the stage to swap a row, and
// "BackBt". Made once when the stage enters and hidden at once; shown again
// at every visit, hidden by "BackBt" (which tells the stage). Hidden, it
// takes no touches; shown, it swallows every touch.
class S18WireUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_circuit_ui_04_03_03.csb";
    static constexpr int TAP_AREAS = 4;

    // Made in two phases (createDialog).
    S18WireUI() = default;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage18* stage);

    // No touches, not on show.
    void hide();
    // Takes touches again, on show, its opening played again.
    void showAction();
    // Off once the circuit is solved: taps and "BackBt" do nothing.
    void setInputOn(bool on) { m_inputOn = on; }

protected:
    // A tap on one of the four areas asks the stage to swap its row. Always
    // claimed.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    Stage18* m_stage = nullptr;
    bool m_inputOn = true;
};
