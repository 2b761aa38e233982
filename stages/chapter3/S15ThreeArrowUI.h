#pragma once

#include "stages/chapter3/S15DialogKit.h"

#include "foundation/BaseLayer.h"

#include <vector>

class Stage15;

// Stage 15's three arrows of the last room: each turned by the finger and
// snapped to 10 degrees when let go; with all three pointing to zero the
// stage hears of it a moment later and the arrows close.
class S15ThreeArrowUI : public BaseLayer {
public:
    static constexpr int ARROWS = 3;

    // Made in two phases (S15DialogKit::create).
    S15ThreeArrowUI() = default;
    ~S15ThreeArrowUI() override;

    // "layer_three_arrow.csb" and its arrows; false when the file or an
    // arrow cannot be had.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    // Every arrow points to zero.
    bool isAllRight() const;

private:
    void setCloseBTEvent();
    // A touch starts at `point`, in the space of the arrows' parent.
    void onTouchBegan(const engine::Vec2& point);
    void doTouchEnd();

    Stage15* m_stage = nullptr;
    // "RrrowRound1" to "RrrowRound3", held while the dialog lives.
    std::vector<engine::Node*> m_arrows;
    S15DialogKit::DialGrip m_grip;
    // Off once the arrows are right: touches and the close are dead then.
    bool m_isTouchEnabled = true;
};
