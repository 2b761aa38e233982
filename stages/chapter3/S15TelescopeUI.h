#pragma once

#include "stage/DialGrip.h"
#include "stage/PuzzleDialog.h"

#include <vector>

class Stage15;

// Stage 15's telescope of the iron-plate room: two rings turned by the finger
// and snapped to 5 degrees, and the eyepiece that shows the sky over the
// telescope. Looking with the rings right marks the sky seen; from then on
// closing the telescope tells the stage.
class S15TelescopeUI : public PuzzleDialog {
public:
    // Made in two phases (createDialog).
    S15TelescopeUI() = default;
    ~S15TelescopeUI() override;

    // "layer_telescope_magnify.csb" with the rings at the first two key-hole
    // locks' angles; false when the file cannot be loaded or a ring is
    // missing.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    // The first ring at 30 or 150 and the second at 45 or 135 degrees, in
    // whole degrees modulo 180.
    bool isAllRight() const;

private:
    bool createUINode();
    void setEyepieceBTEvent();
    void setCloseBTEvent();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void doTouchEnd();
    // The touch in the space of the rings' parent.
    engine::Vec2 getTouchPoint(engine::Touch* touch);
    // The touch's angle about the turning ring's centre, growing clockwise.
    float getRoundTouchRotat(engine::Touch* touch);

    Stage15* m_stage = nullptr;
    // "Round1" and "Round2", held while the dialog lives.
    std::vector<engine::Node*> m_rings;
    // The turning ring and the touch's angle less its rotation at the grab.
    DialGrip m_grip;
    // The last start of the turning sound, stopped at every touch's end.
    unsigned m_turnSoundId = 0;
};
