#pragma once

#include "stages/chapter3/S15DialogKit.h"

#include "foundation/BaseLayer.h"

#include <vector>

class Stage15;

// Stage 15's telescope of the iron-plate room: two rings turned by the finger
// and snapped to 5 degrees, and the eyepiece that shows the sky over the
// telescope. Looking with the rings right marks the sky seen; from then on
// closing the telescope tells the stage.
class S15TelescopeUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15TelescopeUI() = default;
    ~S15TelescopeUI() override;

    // "layer_telescope_magnify.csb" with the rings at the first two key-hole
    // locks' angles; false when the file or a ring cannot be had.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    // The first ring at 30 or 150 and the second at 45 or 135 degrees, in
    // whole degrees modulo 180.
    bool isAllRight() const;

private:
    void setEyepieceBTEvent();
    void setCloseBTEvent();
    // A touch starts at `point`, in the space of the rings' parent.
    void onTouchBegan(const engine::Vec2& point);
    void doTouchEnd();

    Stage15* m_stage = nullptr;
    // "Round1" and "Round2", held while the dialog lives.
    std::vector<engine::Node*> m_rings;
    // The ring the touch turns.
    S15DialogKit::DialGrip m_grip;
};
