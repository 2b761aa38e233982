#pragma once

#include "stage/PuzzleDialog.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Touch;
class Vec2;
} // namespace engine

class Stage9;

// Stage 9's orrery panel: it turns the stage's own planets. "ExchangeBT"
// selects the next orbit (1 to 8, its mark "Round%d" shown in the stage);
// "UpBT" and "DownBT" turn that orbit's planet one degree at the press and
// every 7 frames while held, within the orbit's limits, and tell the
// stage's lights after every step and at the release, when the stage also
// checks the whole orrery: the first all-right check closes the panel. A
// planet of a free orbit turns only while one stands there. A touch ending
// outside the panel's picture "Image_1" closes it.
class Stage9PlanetUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_planet_ui.csb";
    // A held turning button steps once every this many frames.
    static constexpr int FRAMES_PER_STEP = 7;

    enum BTState { NONE = 0, UP = 1, DOWN = 2 };

    Stage9PlanetUI() = default;
    ~Stage9PlanetUI() override;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage9* stage);
    void update(float dt) override;

    // Every touch is claimed; moves do nothing: a touch counts where it ends.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    // False when the scene file cannot be loaded.
    bool createUINode();
    // The selected orbit's mark on show, the others hidden; its planet
    // taken, when it may turn.
    void deChgPlanetOrbit();
    // The handler "UpBT" (UP) and "DownBT" (DOWN) share.
    TouchHandler turnButton(BTState state);
    void setToUpBT();
    void setToDownBT();
    void setChgBT();
    // One degree toward the held button's side, within the orbit's limits.
    void doTouchBT();
    void doTouchEnd(const engine::Vec2& location);
    void doExit();

    Stage9* m_stage = nullptr;
    engine::Node* m_planetNode = nullptr;
    int m_orbit = 1;
    int m_frameCount = 0;
    BTState m_btState = NONE;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
