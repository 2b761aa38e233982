#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"
#include "engine/base/RefVector.h"

#include <string>

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage22;

// Stage 22's rescue of the captain, a ball-and-paddle game
// ("layer_game_in1_ui.csb"): the paddle "Skids" slides between its posts
// under the finger, any lifted finger launches the ball that rides on it,
// and the ball bounces off the borders, the moving obstacles and the paddle
// (which gives it spin) until it touches the target "RightBoom" (won: the
// stage is told, the dialog goes), the skull "Skull1" or the bottom border
// (lost: a fresh field 0.8 s later). "CloseBT" closes it on the press.
//
// All of the field's pieces stand under one parent, "ParentPanel", of a
// fixed size, so the ball's way is the same on every screen; what a hit
// does is told by the tag each piece gets when the field is built.
class S22SaveCaptainUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_game_in1_ui.csb";
    // The ball's pace, in points a second.
    static constexpr float BALL_SPEED = 500;
    // The hit test starts this long after each leg begins, so the ball can
    // leave what it hit.
    static constexpr float HIT_TEST_DELAY = 0.05f;
    // A lost try: everything stands still this long before the fresh field.
    static constexpr float RESTART_DELAY = 0.8f;

    // The tags that say what a hit does.
    enum Tag {
        TOP_BORDER = 1,
        BOTTOM_BORDER = 2,
        LEFT_BORDER = 3,
        RIGHT_BORDER = 4,
        PADDLE = 5,
        OBSTACLE = 6,
        SKULL = 7,
    };

    S22SaveCaptainUI() = default;
    ~S22SaveCaptainUI() override;

    using BaseLayer::init;
    // The field and a touch listener that swallows every touch. False when
    // the layer cannot be set up or the file lacks the field, the ball or
    // the paddle.
    virtual bool init(Stage22* stage);

    // The hit test of the ball in flight, every frame from 0.05 s after
    // each leg begins.
    void update(float dt) override;

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // Also for a cancelled touch.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // Builds the field afresh from the scene file; false when it cannot be
    // loaded or lacks a piece the game cannot be played without.
    bool addCsbNode();
    // The field on the page on show; false when it lacks a piece the game
    // cannot be played without.
    bool setUpField();
    void doObstaclesActions();
    void doCloseBT();
    // The ball's launch from the paddle, steeper the nearer the middle.
    void launchBall();
    // One straight leg of the ball toward `target`, at least 20 degrees
    // steep.
    void doBallMove(engine::Vec2 target);
    void collisionDetection();
    void doBorderCollision(engine::Node* border);
    void doObstaclesCollision(engine::Node* hit);
    // A lost try: the paddle gone, everything stopped, a fresh field later.
    void doRestart();
    void stopHitTest();

    float fieldWidth() const;
    // The x of the paddle's posts; the paddle's own when a post is missing.
    float postX(const char* name) const;

    Stage22* m_stage = nullptr;
    engine::Node* m_field = nullptr;
    engine::Node* m_ball = nullptr;
    // Null while a lost try waits for the fresh field: touches do nothing.
    engine::Node* m_skids = nullptr;
    engine::Node* m_target = nullptr;
    bool m_ballInFlight = false;
    // Where the ball's current leg began.
    engine::Vec2 m_legStart;
    // The touch's x less the paddle's at the last touch begun on it.
    float m_grabOffset = 0;
    float m_lastTouchX = 0;
    // The finger's move between the last two moves; 0 once it is lifted.
    float m_paddleVelocity = 0;
    engine::RefVector<engine::Node> m_borders;
    // The obstacles, then the skull.
    engine::RefVector<engine::Node> m_obstacles;
    bool m_closed = false;
};
