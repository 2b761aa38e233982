#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

#include <vector>

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage20;

// Stage 20's valve board of the steam pipes ("layer_steam_pipe.csb"): the
// wrenches "Wrench_1" to "Wrench_3" handed in at the stage are dragged onto
// the valves "Switch_1" to "Switch_11"; the red lamps "RedLight_1" to
// "RedLight_6" show the pipes shut. Wrenches on valves 2, 6 and 7 shut
// pipe 3, which stops the steam in the stage's way; on 1, 5 and 6 or on 1,
// 6 and 11 they shut pipe 6; one on valve 10 lights lamp 5. Every change
// tells the stage whether steam flows through pipe 3 and whether every
// pipe is on (no lamp lit).
//
// Made once by the stage and kept: closing only hides it, and every
// opening shows it again with the wrenches where they were. The lamps are
// recomputed only when a wrench moves onto or off a valve.
class S20PipeUI : public PuzzleDialog {
public:
    static constexpr int WRENCHES = 3;
    static constexpr int VALVES = 11;
    static constexpr int LAMPS = 6;
    static constexpr int NO_VALVE = -1;

    // A wrench of the board: where it sat when the board was made and the
    // valve it sits on (NO_VALVE: none).
    struct Wrench {
        engine::Node* node = nullptr;
        engine::Vec2 home;
        int valve = NO_VALVE;
    };

    S20PipeUI() = default;
    ~S20PipeUI() override;

    // The listener, the scene file with its whole timeline played once, the
    // close button, the wrenches at their homes; "ui_open.mp3". False when
    // the layer cannot be set up or the scene file or its "Bg" is missing.
    virtual bool init(Stage20* stage);
    // Registers the touch listener that takes every touch.
    void addEventListener();
    // Shown again: the listener, the timeline from its start, as many
    // wrenches as the stage has had handed in (at most three).
    void showAction();
    // Moves the wrench onto that valve (NO_VALVE: off its valve), turning
    // both, then refreshes the lamps; nothing when it sits there already.
    void setWrenchUsedTag(Wrench* wrench, int valve);
    // The lamps from the wrenches' valves, told to the stage.
    void refreshLight();
    bool isPipe3OFF() const;
    bool isPipe6OFF() const;
    // No lamp lit.
    bool isAllPipeON() const;
    static bool sortVectorInt(int a, int b) { return a < b; }

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // The nodes named by `nameFormat` with 1 to `count`, null where one is
    // missing.
    std::vector<engine::Node*> findNumbered(const char* nameFormat, int count) const;
    // The wrenches' valves sorted, or none when a wrench sits on no valve.
    std::vector<int> sortedValves() const;
    bool isValveHeld(int valve) const;
    void showLamp(int lamp, bool shown);
    engine::Vec2 toBoard(const engine::Touch* touch) const;

    Stage20* m_stage = nullptr;
    engine::Node* m_bg = nullptr;
    std::vector<Wrench> m_wrenches;
    Wrench* m_selected = nullptr;
    // Valve n and lamp n at [n - 1]; null where the scene file lacks one.
    std::vector<engine::Node*> m_valves;
    std::vector<engine::Node*> m_lamps;
};
