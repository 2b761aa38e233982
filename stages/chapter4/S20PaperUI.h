#pragma once

#include "stage/PuzzleDialog.h"

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage20;

// Stage 20's chalkboard ("layer_blackboard.csb"): seven scraps of paper
// "Paper_1" to "Paper_7" on the board "Bg", each dragged by the finger and
// pushed back inside the board when it is let go. It has no goal and tells
// the stage nothing; each opening starts from the file's layout.
//
// It takes every touch while it is open and leaves the stage running.
class S20PaperUI : public PuzzleDialog {
public:
    S20PaperUI() = default;
    ~S20PaperUI() override;

    // The listener, the scene file with its whole timeline played once, the
    // board, "BackBT"; "ui_open.mp3". False when the layer cannot be set up
    // or its scene file cannot be loaded.
    virtual bool init(Stage20* stage);

protected:
    // The lowest-numbered paper under the finger is taken, drawn on top or
    // not; always true.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The taken paper's anchor follows the finger.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // The taken paper is clamped inside the board: left, right, bottom,
    // top in turn, so a paper wider than the board ends against its right.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    Stage20* m_stage = nullptr;
    engine::Node* m_board = nullptr;
    engine::Node* m_selected = nullptr;
};
