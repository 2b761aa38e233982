#pragma once

#include "stage/PuzzleDialog.h"

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage20;

// Stage 20's star chart ("layer_navigation.csb"): its star "Star_0" opens
// the solar-system map (S20StarsUI) over it, its scene hidden meanwhile;
// "BackBT" closes it without a route.
//
// It takes every touch while it is open and leaves the stage running.
class S20NavigationUI : public PuzzleDialog {
public:
    S20NavigationUI() = default;
    ~S20NavigationUI() override;

    // The listener, the scene file with "animation0" and then "animation1"
    // looped, "BackBT"; "ui_open.mp3". False when the layer cannot be set
    // up or its scene file cannot be loaded.
    virtual bool init(Stage20* stage);
    void setCloseBTEvent();

protected:
    // The star opens the map; always true.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    Stage20* m_stage = nullptr;
    bool m_isTouchEnabled = true;
};
