#pragma once

#include "foundation/BaseLayer.h"

#include "stage/Grid.h"

#include "engine/ui/Widget.h"

#include <array>

namespace engine {
class Event;
class Node;
class Ref;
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
class S25Scene3PuzzleUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_puz_05_05_ui.csb";
    static constexpr int SIDE = 4;
    static constexpr int TILES = SIDE * SIDE;

    static S25Scene3PuzzleUI* create(Stage25* stage);
    ~S25Scene3PuzzleUI() override;

    using BaseLayer::init;
    // False when the layer, its scene file or one of its tiles cannot be had.
    virtual bool init(Stage25* stage);

protected:
    S25Scene3PuzzleUI() = default;

    void setCloseBTEvent();
    // 50 swaps of two tiles drawn independently (a tile with itself changes
    // nothing).
    void randGrid();
    bool isRight() const;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // The picked-up tile bobs up and down.
    void doFloatAction(engine::Node* node);

private:
    // Their cells and their widgets' places exchanged.
    static void swapTiles(Grid& a, Grid& b);
    void onClose(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The picture whole: no more touches, the mark, the stage told later.
    void finish();

    Stage25* m_stage = nullptr;
    engine::Node* m_root = nullptr;
    bool m_canTouch = true;
    std::array<Grid, TILES> m_tiles;
    Grid* m_selected = nullptr;
};
