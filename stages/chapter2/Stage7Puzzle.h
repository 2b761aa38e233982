#pragma once

#include "stage/PuzzleDialog.h"
#include "stage/TileBoard.h"

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage7;

// Stage 7's painting: a picture of sixteen pieces in a 4 x 4 frame,
// shuffled, put back in order by swapping two pieces at a time. A tap on a
// piece lifts it (it bobs); a tap on another piece swaps the two, a tap on
// the lifted one puts it down. Once every piece is home the dialog goes
// dead; with the mask it lights up its mark, and 3.2 s later (2 s without
// the mask) it tells the stage and goes. Its close button leaves without a
// result; every opening shuffles anew, and never opens solved.
//
// The mask at the touch that opened it chooses the picture: the one with
// its hidden mark, or the plain one. It takes every touch while it is open
// and leaves the stage running.
class Stage7Puzzle : public PuzzleDialog {
public:
    static constexpr int SIDE = 4;
    static constexpr int PIECES = SIDE * SIDE;
    static constexpr int SHUFFLE_ROUNDS = 50;
    static constexpr float MASK_DELAY = 3.2f;
    static constexpr float PLAIN_DELAY = 2.0f;
    static constexpr float MARK_FADE_SECONDS = 1.2f;
    // A lifted piece bobs by this share of its height, this long each way.
    static constexpr float FLOAT_SHARE = 0.05f;
    static constexpr float FLOAT_SECONDS = 0.4f;

    // Null when the dialog cannot be set up (its scene file missing).
    static Stage7Puzzle* create(Stage7* stage, bool maskOn);
    // Made in two phases (create).
    Stage7Puzzle() = default;
    ~Stage7Puzzle() override;

    virtual bool init(Stage7* stage, bool maskOn);

    // Every piece at its home cell.
    bool isRight() const;
    // The lifted piece's bob, until its actions stop.
    void doFloatAction(engine::Node* node);

protected:
    // Fifty swaps of two pieces drawn at random (possibly the same one).
    // A shuffle that leaves every piece at home is followed by the swap of
    // the first piece and the last; a test puts its own shuffle here.
    virtual void randGrid();

private:
    // Picks or swaps a piece; claims every touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void setCloseBTEvent();
    // The pieces, one a cell in row order, with their nodes "Puzzle1" to
    // "Puzzle16".
    void createGrids();
    // The picture whole: the dialog goes dead, and tells the stage later.
    void finishSolved();

    Stage7* m_stage = nullptr;
    bool m_maskOn = false;
    // The pieces in row order of their home cells, and the one lifted.
    TileBoard m_board;
    bool m_touchEnabled = true;
};
