#pragma once

#include "stage/DialGrip.h"
#include "stage/PuzzleDialog.h"

#include <vector>

class Stage15;

// Stage 15's three arrows of the last room: each turned by the finger and
// snapped to 10 degrees when let go; with all three pointing to zero the
// stage hears of it a moment later and the arrows close.
class S15ThreeArrowUI : public PuzzleDialog {
public:
    static constexpr int ARROWS = 3;

    // Made in two phases (createDialog).
    S15ThreeArrowUI() = default;
    ~S15ThreeArrowUI() override;

    // "layer_three_arrow.csb" and its arrows; false when the file cannot be
    // loaded or an arrow is missing.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    // Whether an arrow points to zero: its rotation in whole degrees, the
    // remainder by 360 with its sign, is not between 2 and 358.
    static bool pointsToZero(float rotation);
    // Every arrow points to zero.
    bool isAllRight() const;

private:
    bool createUINode();
    void setCloseBTEvent();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void doTouchEnd();
    // The touch in the space of the arrows' parent.
    engine::Vec2 getTouchPoint(engine::Touch* touch);
    // The touch's angle about the turning arrow's centre, growing clockwise.
    float getRoundTouchRotat(engine::Touch* touch);

    Stage15* m_stage = nullptr;
    // "RrrowRound1" to "RrrowRound3", held while the dialog lives.
    std::vector<engine::Node*> m_arrows;
    // The turning arrow and the touch's angle less its rotation at the grab.
    DialGrip m_grip;
    // The last start of the turning sound, stopped at every touch's end.
    unsigned m_turnSoundId = 0;
    // Off once the arrows are right: touches and the close are dead then.
    bool m_isTouchEnabled = true;
};
