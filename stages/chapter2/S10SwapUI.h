#pragma once

#include "stage/PuzzleDialog.h"

#include <vector>

class Stage10;

// Stage 10's wall painting: seven places in a row, three left pieces, the
// empty place and three right pieces. A left piece only moves right and a
// right piece only left, into the empty place, by a step or by a jump over
// one piece. The painting is solved once the two groups have changed sides.
class S10SwapUI : public PuzzleDialog {
public:
    static constexpr int PLACES = 7;
    static constexpr int MIDDLE = 3;
    // How far a piece reaches: a step or a jump over one piece.
    static constexpr int REACH = 2;
    static constexpr float MOVE_SECONDS = 0.5f;
    static constexpr float RESULT_DELAY = 1;

    enum Kind { EMPTY = 0, RIGHT_PIECE = 1, LEFT_PIECE = 2 };

    // A place of the row: what stands there, where it stands now and its
    // node.
    struct Swap {
        int kind = EMPTY;
        int index = 0;
        engine::Node* node = nullptr;
    };

    S10SwapUI() = default;

    virtual bool init(Stage10* stage);

protected:
    // A touch on a piece moves it when it can; every touch on one sounds.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    // A touched piece moves when it can, and the row is judged.
    void touchSwap(Swap& piece);
    // Whether the piece can move into the empty place; with `move` it does.
    bool isWay(Swap& piece, bool move);
    // The piece and the empty place change places in MOVE_SECONDS.
    void exchanged(Swap& piece, Swap& empty);
    // Both groups on the other side: the stage hears it RESULT_DELAY later.
    void checkResult();

    Stage10* m_stage = nullptr;
    std::vector<Swap> m_places;
    bool m_touchEnabled = true;
    bool m_isFinished = false;
};
