#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

#include <vector>

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage20;

// Stage 20's anti-gravity control ("layer_maze.csb"): the ball "MazeBall"
// steered by a drag anywhere, from its start on the board "Bg" to the end
// point "EP", between thirty walls "Maze_1" to "Maze_30" that the looped
// "animation1" keeps moving. A wall touched, or a release with the ball off
// the board, loses and the stage opens a fresh maze; the end point wins.
// "animation0" opens the first maze, "animation2" a retry; the first half
// second nothing moves.
//
// It takes every touch while it is open and leaves the stage running.
class S20MazeUI : public PuzzleDialog {
public:
    S20MazeUI() = default;
    ~S20MazeUI() override;

    // The listener, the scene file with its opening, the walls, the ball,
    // the end point; active and moving half a second later; "ui_open.mp3".
    // False when the layer cannot be set up or its scene file cannot be
    // loaded.
    virtual bool init(Stage20* stage, bool first);
    // The walls start moving, for good.
    void moveAction();
    // The walls first, then the end point, every frame while active.
    void update(float dt) override;

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The ball moves as the finger does, wherever it is.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // The ball let go off the board (its edges count as on it) loses,
    // without a sound.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // The stage is told at once and the dialog goes.
    void lose();

    Stage20* m_stage = nullptr;
    engine::Node* m_board = nullptr;
    engine::Node* m_ball = nullptr;
    engine::Node* m_endPoint = nullptr;
    std::vector<engine::Node*> m_walls;
    bool m_isActive = false;
    engine::Vec2 m_lastPoint;
};
