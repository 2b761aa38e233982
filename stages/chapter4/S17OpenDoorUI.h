#pragma once

#include "stages/chapter4/S17TileSwapUI.h"

// Stage 17's electric door lock: a picture in 3 x 3 tiles, shuffled. Once
// the seven tiles between the first and the last stand home (those two are
// never looked at) the board goes dead, and 1.5 s later it opens the jar
// through the stage and closes.
class S17OpenDoorUI : public S17TileSwapUI {
public:
    // Made in two phases (createDialog).
    S17OpenDoorUI() = default;

    // False when the board's file cannot be had.
    virtual bool init(Stage17* stage);

    // Tiles 2 to 8 at home.
    bool isRight() override;

protected:
    // "OpenDoorUICloseBT" closes the board while it is live.
    void setCloseBTEvent();
    void onSwapped() override;
};
