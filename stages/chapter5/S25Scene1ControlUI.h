#pragma once

#include "foundation/BaseLayer.h"

#include "engine/ui/Widget.h"

namespace engine {
class Node;
class Ref;
} // namespace engine

class Stage25;

// Stage 25's platform console ("layer_05_05_contorl_ui.csb"): "BTA", "BTB"
// and "BTC" each hand their number (0, 1, 2) to the stage, which moves two
// platforms; the console then takes no touch at all, its close button
// included, until the stage unlocks it when both have stopped. At the goal
// the stage removes it. Its full-screen root keeps touches off the stage;
// it does not pause it.
class S25Scene1ControlUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_05_05_contorl_ui.csb";

    static S25Scene1ControlUI* create(Stage25* stage);
    ~S25Scene1ControlUI() override;

    using BaseLayer::init;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage25* stage);

    void setCanTouch(bool canTouch) { m_canTouch = canTouch; }

protected:
    S25Scene1ControlUI() = default;

private:
    // One handler for the four buttons, told apart by the sender's name.
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    Stage25* m_stage = nullptr;
    bool m_canTouch = true;
};
