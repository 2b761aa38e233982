#pragma once

#include "stages/chapter3/S15DialogKit.h"

#include "foundation/BaseLayer.h"

#include <vector>

class Stage15;

// Stage 15's number rings of the last room: three rings, of which only the
// lit one turns; the select button moves the light. A ring let go snaps to
// 15 degrees, and with all three at zero the stage hears of it a moment
// later and the rings close.
class S15NumbersRoundUI : public BaseLayer {
public:
    static constexpr int RINGS = 3;

    // Made in two phases (S15DialogKit::create).
    S15NumbersRoundUI() = default;
    ~S15NumbersRoundUI() override;

    // "layer_numbers_round.csb" with the first ring lit; false when the file
    // or a ring cannot be had.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    // Every ring points to zero.
    bool isAllRight() const;

private:
    void setSelectBTEvent();
    void setCloseBTEvent();
    // A touch starts at `point`, in the space of the rings' parent.
    void onTouchBegan(const engine::Vec2& point);
    void doTouchEnd();
    // Each light shown exactly when its ring is the lit one.
    void showLights();

    Stage15* m_stage = nullptr;
    // "Round2" to "Round4", held while the dialog lives.
    std::vector<engine::Node*> m_rings;
    int m_selectedIndex = 0;
    S15DialogKit::DialGrip m_grip;
    // Off once the rings are right: touches and buttons are dead then.
    bool m_isTouchEnabled = true;
};
