#pragma once

#include "stage/DialGrip.h"
#include "stage/PuzzleDialog.h"

#include <vector>

class Stage15;

// Stage 15's number rings of the last room: three rings, of which only the
// lit one turns; the select button moves the light. A ring let go snaps to
// 15 degrees, and with all three at zero the stage hears of it a moment
// later and the rings close.
class S15NumbersRoundUI : public PuzzleDialog {
public:
    static constexpr int RINGS = 3;

    // Made in two phases (createDialog).
    S15NumbersRoundUI() = default;
    ~S15NumbersRoundUI() override;

    // "layer_numbers_round.csb" with the first ring lit; false when the file
    // cannot be loaded or a ring is missing.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    // Whether a ring points to zero: its rotation in whole degrees, the
    // remainder by 360 with its sign, is not between 2 and 358.
    static bool pointsToZero(float rotation);
    // Every ring points to zero.
    bool isAllRight() const;

private:
    bool createUINode();
    void setSelectBTEvent();
    void setCloseBTEvent();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void doTouchEnd();
    // The touch in the space of the rings' parent.
    engine::Vec2 getTouchPoint(engine::Touch* touch);
    // The touch's angle about the turning ring's centre, growing clockwise.
    float getRoundTouchRotat(engine::Touch* touch);
    // Each light shown exactly when its ring is the lit one.
    void showLights();

    Stage15* m_stage = nullptr;
    // "Round2" to "Round4", held while the dialog lives.
    std::vector<engine::Node*> m_rings;
    int m_selectedIndex = 0;
    // The turning ring and the touch's angle less its rotation at the grab.
    DialGrip m_grip;
    // Off once the rings are right: touches and buttons are dead then.
    bool m_isTouchEnabled = true;
};
