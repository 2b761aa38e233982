#pragma once

#include "stage/PuzzleDialog.h"

#include <string>

class Stage25;

// Stage 25's platform console ("layer_05_05_contorl_ui.csb"): "BTA", "BTB"
// and "BTC" each hand their number (0, 1, 2) to the stage, which moves two
// platforms; the console then takes no touch at all, its close button
// included, until the stage unlocks it when both have stopped. At the goal
// the stage removes it. The four buttons have the press effect while the
// console takes touches. Its full-screen root keeps touches off the stage;
// it does not pause it.
class S25Scene1ControlUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_05_05_contorl_ui.csb";

    S25Scene1ControlUI() = default;
    ~S25Scene1ControlUI() override;

    using BaseLayer::init;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage25* stage);

    void setCanTouch(bool canTouch) { m_canTouch = canTouch; }

private:
    // A button released while the console takes touches, told apart by its
    // name: the console locks, then closes or hands the stage the button's
    // number.
    void onButton(const std::string& name);
    // Platform button `number` released.
    void movePlatforms(int number);

    Stage25* m_stage = nullptr;
    bool m_canTouch = true;
};
