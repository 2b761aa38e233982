#pragma once

#include "stage/PuzzleDialog.h"

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage19;

// Stage 19's circuit board: plates dragged from the pile onto the board's
// slots (ten right, four wrong), a placed plate taken back by a touch, a
// counter of the plates left. With the ten right slots filled and the
// graphite used on the board, it powers up and the stage takes over.
//
// Made once by the stage and kept: closing only hides it, and every
// opening shows it again with the plates as they were.
class S19PCBUI : public PuzzleDialog {
public:
    static constexpr int PLATES = 10;
    // The slots' tags: "Right1" to "Right10", then "Wrong1" to "Wrong4".
    static constexpr int FIRST_RIGHT_TAG = 100;
    static constexpr int FIRST_WRONG_TAG = 110;
    static constexpr int LAST_TAG = 113;
    // The dragged plate shows this far above the finger.
    static constexpr float PLATE_ABOVE_FINGER = 100;

    S19PCBUI() = default;
    ~S19PCBUI() override;

    // The listener, the scene file, the slots' tags, the close button;
    // "ui_open.mp3". False when the layer cannot be set up or the scene file
    // has no board.
    virtual bool init(Stage19* stage);
    // Registers the touch listener on the dialog.
    void addEventListener();
    // Shown again: the listener, the timeline from its start, the graphite
    // mark while the graphite is used, then the win test.
    void showAction();
    // All ten right slots filled and the graphite used: the stage is told
    // and the dialog stops listening (the stage removes it). True then.
    bool checkResult();
    void refreshCountLabel();

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // The first slot, in tag order, whose box holds `point` (board space)
    // and that holds a plate (`filled`) or not.
    engine::Node* findSlot(const engine::Vec2& point, bool filled) const;
    bool isGraphiteUsed() const;

    Stage19* m_stage = nullptr;
    engine::Node* m_board = nullptr;
    engine::Node* m_movedPlate = nullptr;
    int m_platesLeft = PLATES;
};
