#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

namespace engine {
class Event;
class Node;
class Touch;
namespace ui {
class Text;
}
} // namespace engine

class Stage20;

// Stage 20's tuning machine ("layer_tuning_machine.csb"): the knobs "XBT"
// and "YBT" on "Bg" set X and Y from 0 to 90, a unit for each 10 degrees
// the finger goes round a knob (counter-clockwise up); the lines "XLine"
// and "YLine" cross the panel "CoordinatePanel" there and "CoordinateText"
// shows "X,Y" in whole numbers. Let go with 40 and 70 and the machine is
// tuned. Each opening starts at 0, 0.
//
// It takes every touch while it is open and leaves the stage running.
class S20CoordinateUI : public PuzzleDialog {
public:
    static constexpr float MAX_VALUE = 90;

    S20CoordinateUI() = default;
    ~S20CoordinateUI() override;

    // The listener, the scene file with its whole timeline played once,
    // the nodes, 0, 0; "ui_open.mp3". False when the layer cannot be set up
    // or its scene file cannot be loaded.
    virtual bool init(Stage20* stage);
    // The value clamped to 0 to 90, its line and the label.
    void setX(float x);
    void setY(float y);

protected:
    // The knob under the finger, if any, starts turning; always true.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The turned knob's value follows the finger's angle round it; a jump
    // of more than 100 degrees (across the seam) counts for nothing.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // The turning sound stops; 40 and 70 tune the machine.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void showLabel();

    Stage20* m_stage = nullptr;
    engine::Node* m_board = nullptr;
    engine::Node* m_panel = nullptr;
    engine::ui::Text* m_label = nullptr;
    engine::Node* m_xLine = nullptr;
    engine::Node* m_yLine = nullptr;
    engine::Node* m_xKnob = nullptr;
    engine::Node* m_yKnob = nullptr;
    float m_x = 0;
    float m_y = 0;
    engine::Vec2 m_lastPoint;
    engine::Node* m_turning = nullptr;
    int m_soundId = -1;
};
