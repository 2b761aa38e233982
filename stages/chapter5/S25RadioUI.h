#pragma once

#include "stage/DialGrip.h"
#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage25;

// Stage 25's pointer dial, left ("layer_leftpointer_ui.csb") or right
// ("layer_rightpointer_ui.csb"): a drag that begins on "Pointer" turns it
// about its own position; every release snaps it to exactly 180 degrees
// when the whole degrees of its turn, modulo 360, lie within 6 of 180.
// "CloseBT" closes it and, with the pointer at exactly 180, tells the stage
// which dial is set. It swallows every touch while open; it does not pause
// the stage.
class S25RadioUI : public PuzzleDialog {
public:
    static constexpr const char* LEFT_FILE = "layer_leftpointer_ui.csb";
    static constexpr const char* RIGHT_FILE = "layer_rightpointer_ui.csb";
    static constexpr float SET_ROTATION = 180;

    S25RadioUI() = default;
    ~S25RadioUI() override;

    using BaseLayer::init;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage25* stage, bool left);

protected:
    // The touch in the dial face's coordinates.
    engine::Vec2 getTouchPoint(engine::Touch* touch) const;
    // The angle of `point` (in the dial face's coordinates) about the
    // pointer's position, in degrees growing clockwise.
    float getTouchAngle(const engine::Vec2& point) const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // Also for a cancelled touch.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void onClose();

    Stage25* m_stage = nullptr;
    // The pointer while a finger holds it (dragging), and the finger's angle
    // less the pointer's turn when it was grabbed (the grab offset).
    DialGrip m_grip;
    bool m_left = false;
    engine::Node* m_face = nullptr;
    engine::Node* m_pointer = nullptr;
};
