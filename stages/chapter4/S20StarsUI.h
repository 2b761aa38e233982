#pragma once

#include "stage/PuzzleDialog.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage20;

// Stage 20's solar-system map ("layer_solar_system.csb"), opened over the
// star chart: a touch on a body chooses it and the arrow "Arrow" bobs over
// it; "BackBT" hands the choice (1000, none, when nothing was touched in
// this opening) to the stage and closes the map with the chart. The arrow
// starts over the stage's earlier choice.
//
// It takes every touch while it is open.
class S20StarsUI : public PuzzleDialog {
public:
    // No body chosen.
    static constexpr int NO_CHOICE = 1000;

    S20StarsUI() = default;
    ~S20StarsUI() override;

    // The scene file with "animation0" and then "animation1" looped, the
    // bodies, "BackBT", the arrow over the earlier choice, the listener; no
    // sound. False when the layer cannot be set up or its scene file cannot
    // be loaded.
    virtual bool init(Stage20* stage);
    void setCloseBTEvent();
    // The arrow shown over the body, bobbing for good.
    void doPlanetArrowAction(engine::Node* body);

protected:
    // Every body under the finger is chosen in turn, the last one staying;
    // always true.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    Stage20* m_stage = nullptr;
    // Held while the map lives.
    std::vector<engine::Node*> m_bodies;
    int m_choice = NO_CHOICE;
};
