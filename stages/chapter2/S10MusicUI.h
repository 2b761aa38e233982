#pragma once

#include "stage/PuzzleDialog.h"

class Stage10;

// Stage 10's row of eight goblets, each a button with its own tone, struck
// in the order of the woodpecker's tune. A wrong goblet closes the row at
// once (it still sounds); the last note of the tune tells the stage.
class S10MusicUI : public PuzzleDialog {
public:
    static constexpr int GOBLETS = 8;
    static constexpr int NOTES = 14;
    // The tune, by goblet.
    static constexpr int MELODY[NOTES] = {1, 1, 2, 3, 4, 5, 3, 3, 7, 7, 8, 7, 6, 5};

    S10MusicUI() = default;

    virtual bool init(Stage10* stage);

private:
    void onGoblet(engine::ui::Widget* goblet);

    Stage10* m_stage = nullptr;
    // Notes struck right so far.
    int m_noteIndex = 0;
};
