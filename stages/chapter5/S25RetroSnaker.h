#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

class Stage25;

// Stage 25's snake game ("layer_snake.csb"): a snake of sprites steps 24
// px at a time across the field "PointParent", steered by four arrows. One
// pick-up lies on the field at a time: plain, green, yellow, or a mine that
// vanishes after 3 s. Every pick-up but the mine lengthens the snake and
// speeds it up; three green and three yellow win and tell the stage.
// Leaving the field, the mine or a bite of its own body restarts the game.
// The steps run as actions on the dialog itself, so pausing its node holds
// the game. Its full-screen root keeps touches off the stage.
class S25RetroSnaker : public PuzzleDialog {
public:
    // A pick-up on the field.
    struct LeftPoint {
        engine::Node* node = nullptr;
        int type = 0;
    };

    static constexpr const char* SCENE_FILE = "layer_snake.csb";
    static constexpr const char* ROOT_NAME = "pCsbNode";
    static constexpr float CELL = 24;
    // The pick-up types.
    static constexpr int PLAIN = 0;
    static constexpr int GREEN = 1;
    static constexpr int YELLOW = 2;
    static constexpr int MINE = 3;
    // The directions.
    static constexpr int UP = 0;
    static constexpr int DOWN = 1;
    static constexpr int LEFT = 2;
    static constexpr int RIGHT = 3;

    S25RetroSnaker() = default;
    ~S25RetroSnaker() override;

    using BaseLayer::init;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage25* stage);

protected:
    // A game from scratch, its scene file loaded again; its first step at
    // once. False when the file cannot be had.
    bool initGame();
    // The arrows and "CloseBT" to one handler, onButton, with the press
    // effect.
    void setBTsEvent();
    // A button released, told apart by its name.
    void onButton(const std::string& name);
    // The pick-ups still needed of each colour.
    void refreshText();
    // One step of the snake, and the next one queued.
    void doPointsMove();
    // Outside the field; its edges belong to it.
    bool isPointOut(const engine::Vec2& point) const;
    // What the head's next place takes: 0 go on, 1 won, 2 the mine.
    int doAddLeftPoint(const engine::Vec2& next);
    // `point` at most 22 px from the sprite's place.
    static bool isPointCollision(const engine::Vec2& point, const engine::Node* sprite);
    // A new pick-up on a free cell (none when no cell is free); with
    // `noMine` never the mine.
    void createNewLeftPoint(bool noMine);
    // A free cell of the grid from "MinPostNode", drawn with the same
    // chance for each; none when every cell is taken or the field holds none.
    std::optional<engine::Vec2> getNewLeftNodePost() const;
    // The head's box meets a segment's from the third on.
    bool isCollisionMine() const;
    void clearLeftPoint();

    float m_moveTime = 0;
    // Head first.
    std::vector<engine::Node*> m_body;
    std::vector<LeftPoint> m_leftPoints;
    int m_direction = RIGHT;

private:
    // A game from scratch on the page on show.
    void startGame();
    // An arrow released: its direction, unless the snake goes `opposite`.
    void steer(int direction, int opposite);
    static engine::Vec2 stepOf(int direction);

    Stage25* m_stage = nullptr;
    float m_pauseTime = 0;
    int m_green = 0;
    int m_yellow = 0;
    engine::Node* m_field = nullptr;
};
