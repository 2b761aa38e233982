#pragma once

#include "stages/chapter4/S17TileSwapUI.h"

// Stage 17's circuit of the left lift: a board of 4 x 4 circuit tiles,
// shuffled, with a lamp over each column that is lit while the column's four
// tiles all stand home. Once the whole board is home it goes dead, its
// circuit light blinks and a lamp sound plays each second, and 3.5 s after
// the solving swap the lift has its power (through the stage) and the board
// closes.
class S17Scene2LiftUI : public S17TileSwapUI {
public:
    // Made in two phases (createDialog).
    S17Scene2LiftUI() = default;

    // False when the board's file cannot be had.
    virtual bool init(Stage17* stage);

    // The lamps refreshed; all sixteen tiles home.
    bool isRight() override;
    // Each column's lamp lit exactly when its four tiles stand home.
    void updateRightVisible();

protected:
    // "Scene2LiftUICloseBT" closes the board while it is live.
    void setCloseBTEvent();
    void onSwapped() override;
};
