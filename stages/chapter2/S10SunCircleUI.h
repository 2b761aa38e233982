#pragma once

#include "stage/PuzzleDialog.h"

#include <vector>

namespace engine {
class Sprite;
} // namespace engine

class Stage10;

// Stage 10's sun ring: a ring dragged round its centre, with ten arrows
// around it 36 degrees apart. In one drag the ring must reach four given
// arrows in order, each while turning the given way; an arrow met the
// wrong way fails the drag. Lifting the finger after the fourth solves it,
// earlier puts the ring back.
class S10SunCircleUI : public PuzzleDialog {
public:
    static constexpr int ARROWS = 10;
    static constexpr int ARROW_STEP = 36;
    // How close, in whole degrees, the ring must come to an arrow.
    static constexpr int REACH = 5;
    static constexpr int STEPS = 4;
    // The ring's angle rising (counter-clockwise) or falling.
    static constexpr int RISING = 1;
    static constexpr int FALLING = 0;
    // The arrows to reach in order, and the way the ring's angle must turn
    // as each is reached.
    static constexpr int RIGHT_ARROWS[STEPS] = {3, 0, 8, 9};
    static constexpr int RIGHT_DIRS[STEPS] = {RISING, FALLING, RISING, FALLING};
    // The ring's angle as it starts; its rotation is this less the angle.
    static constexpr float START_ANGLE = 90;
    // A move of the finger turns the dial by at most this many degrees.
    static constexpr float MAX_TURN_STEP = 9;

    struct Arrow {
        bool reached = false;
        engine::Sprite* node = nullptr;
        int index = 0;
    };

    S10SunCircleUI() = default;

    virtual bool init(Stage10* stage, bool showRing);

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    // Every arrow dark and the sequence back at its start.
    void resetArrow();
    void resetRing();
    // The first arrow within REACH degrees of `angle`; null when none is.
    Arrow* reachArrow(int angle);
    // The arrow and the way of turning the sequence asks for now; 0 for
    // both once it is whole.
    int getRightIndex() const;
    int getRightDir() const;
    void light(Arrow& arrow, bool lit);
    // The finger's angle round the ring, in the space of "Bg".
    float touchAngle(engine::Touch* touch);

    Stage10* m_stage = nullptr;
    std::vector<Arrow> m_arrows;
    // Required arrows reached so far, in order.
    int m_arrowStep = 0;
    engine::Node* m_ringNode = nullptr;
    float m_lastTouchAngle = 0;
    float m_ringAngle = START_ANGLE;
    // An arrow was met the wrong way in this drag.
    bool m_isFailed = false;
};
