#pragma once

#include "stage/PuzzleDialog.h"
#include "stage/TileBoard.h"

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage25;

// Stage 25's picture swap puzzle ("layer_puz_05_05_ui.csb"): the sixteen
// tiles "Puzzle1" to "Puzzle16" of a 4 x 4 picture, shuffled by 50 random
// swaps (never left whole). A tap picks a tile up, floating; a tap on
// another swaps the two, on itself puts it down. With every tile home the
// mark "PuzzleMark" lights and fades, and 3.2 s later the stage is told and
// the dialog goes. It swallows every touch while open; it does not pause
// the stage.
class S25Scene3PuzzleUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_puz_05_05_ui.csb";
    static constexpr int SIDE = 4;
    static constexpr int TILES = SIDE * SIDE;

    S25Scene3PuzzleUI() = default;
    ~S25Scene3PuzzleUI() override;

    using BaseLayer::init;
    // False when the layer, its scene file or one of its tiles cannot be had.
    virtual bool init(Stage25* stage);

protected:
    // 50 swaps of two tiles drawn independently (a tile with itself changes
    // nothing).
    void randGrid();
    bool isRight() const;
    // "CloseBT" closes the dialog while tiles may be touched.
    void setCloseBTEvent();
    // A lifted tile floats: up by a twentieth of its height and down again,
    // 0.4 s each way, easing out, until it is put down.
    static void doFloatAction(engine::Node* node);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    // The picture whole: no more touches, the mark, the stage told later.
    void finish();

    Stage25* m_stage = nullptr;
    bool m_canTouch = true;
    // The tiles (Grid records) in the order "Puzzle1" to "Puzzle16", and the
    // one selected.
    TileBoard m_tiles;
};
