#pragma once

#include "foundation/BaseLayer.h"

#include <vector>

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage11;
struct Grid;

// Stage 11's circuit dialog: five circuit pieces lie in a row out of order
// and are put in order two at a time. A touch on a piece lifts it (it bobs);
// a touch on another piece swaps the two, a touch on the lifted one puts it
// down. Once every piece is home the dialog goes dead, and 1.5 s later it
// hands the result to the stage and closes. Its close button leaves without
// a result; the next one opened starts from the start order again.
//
// It takes every touch while it is open and leaves the stage running.
class S11CircuitUI : public BaseLayer {
public:
    static constexpr int PIECES = 5;
    // The column each piece 1 to 5 starts in; piece i belongs in column i.
    static constexpr int START_COLUMNS[PIECES] = {2, 5, 1, 3, 4};

    // Null when the dialog cannot be set up (its scene file missing).
    static S11CircuitUI* create(Stage11* stage);
    ~S11CircuitUI() override;

    virtual bool init(Stage11* stage);
    // The touch listener and the pieces.
    void onEnter() override;

    // Every piece in its home row and column.
    bool isRight() const;

protected:
    S11CircuitUI() = default;

private:
    bool createUINode();
    void setCloseBTEvent();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // The lifted piece and `touched` change places (the same piece: it only
    // drops back).
    void swapWithLifted(Grid* touched);
    // The pieces in order: the dialog goes dead and closes with the result.
    void finishSolved();

    Stage11* m_stage = nullptr;
    engine::Node* m_rootNode = nullptr;
    bool m_isTouchEnabled = false;
    std::vector<Grid*> m_grids;
    Grid* m_selectedGrid = nullptr;
};
