#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Sprite;
class Touch;
} // namespace engine

class Stage9;

// Stage 9's tile board, the lock of the box: a swipe over the 4 x 4 board
// slides every tile one way, equal tiles meeting merge into their double
// (each once a swipe), and a swipe that changed the board brings a new 2 or
// 4 at random. A 256 tile wins; a new tile after which no swipe could change
// anything loses. Either way input stops and 2 s later the stage is told and
// the board closes. "CloseBT" closes a running game untold.
//
// The board is addressed [x][y], x from the left, y from the top.
class S92048UI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_jigsaw_ui.csb";
    static constexpr int SIZE = 4;
    static constexpr int WINNING_VALUE = 256;

    S92048UI() = default;
    ~S92048UI() override;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage9* stage);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The centre of cell [x][y] in the board's space.
    static engine::Vec2 getGirdPos(int x, int y);
    // The value of cell [x][y]; 0 for an empty one.
    int valueAt(int x, int y) const { return m_values[x][y]; }

protected:
    // A new tile of `value` at [x][y], growing in; its lose test follows.
    void addNew(int x, int y, int value);

    using Values = int[SIZE][SIZE];
    using Tiles = engine::Sprite* [SIZE][SIZE];

    Values m_values = {};
    Tiles m_tiles = {};

private:
    enum class Direction { LEFT, RIGHT, UP, DOWN };

    void setCloseBTEvent();
    void firstCreator();
    // The empty cells, x outer and y inner; their count is returned.
    int findFree(engine::Vec2 (&cells)[SIZE * SIZE]) const;
    // A 2, or a 4 one time in ten, in a free cell drawn at random.
    void addRandomTile();
    // One swipe direction over the grids given: true when a tile merged or
    // moved (with `checkOnly`, as soon as one could, changing nothing);
    // `quiet` plays no merge sound and counts no move.
    bool comLeft(bool checkOnly, bool quiet, Values& values, Tiles& tiles);
    bool comRight(bool checkOnly, bool quiet, Values& values, Tiles& tiles);
    bool comUp(bool checkOnly, bool quiet, Values& values, Tiles& tiles);
    bool comDowm(bool checkOnly, bool quiet, Values& values, Tiles& tiles);
    bool slide(Direction direction, bool checkOnly, bool quiet, Values& values, Tiles& tiles);
    void moveAction(engine::Sprite* tile, float duration, const engine::Vec2& target, bool quiet);
    // A tile's slide is over.
    void moveEnd(engine::Node* tile);
    void setSpriteFrame(engine::Sprite* tile, int value);
    // The lose test, once a new tile has appeared.
    void scaleEnd(engine::Node* tile);
    void chgScore(int value);
    void gameEnd(bool won);
    // The merge's sound, the same for every value.
    void mergeSound(int value);

    int m_movingCount = 0;
    Stage9* m_stage = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_touchEnabled = false;
    engine::Node* m_boardNode = nullptr;
    engine::Vec2 m_swipeStart;
};
