#pragma once

#include "stage/PuzzleDialog.h"

class Stage9;

// Stage 9's orrery stop: the earth's orbit "EarthRevolution" turns one way,
// the moon's orbit the other, and both bodies spin. Holding "StopBT" stops
// them all (with the light "OrganLight" turning, and its "light.mp3" loop,
// when the press came at the right angle); releasing it after more than 3 s
// with the earth's orbit at -90 degrees solves the puzzle, which tells the
// stage and closes 1 s later; any other release sounds "error.mp3" and the
// motion goes on from where it stopped. "CloseBT" closes it untold.
class S9MoonUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_moon_ui.csb";
    // The press time, whole seconds of the clock, in the key-value store.
    static constexpr const char* TOUCH_BEGIN_TIME_KEY = "TouchBeginTime";
    static constexpr float RIGHT_ANGLE = -90;
    static constexpr int ANGLE_TOLERANCE = 4;
    // The hold must last longer than this many whole seconds.
    static constexpr int HOLD_SECONDS = 3;

    S9MoonUI() = default;
    ~S9MoonUI() override;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage9* stage);

private:
    // False when the scene file cannot be loaded.
    bool createUINode();
    void setStopBTEvent();
    void setCloseBTEvent();
    // The four rotations on, or all of them stopped where they stand.
    void doRotatAction(bool on);
    void doLightRotat(bool on);
    bool isRightAngle();
    void doStopBTTouchEnd();
    void onStopButton(engine::ui::Widget::TouchEventType type);
    // The light's loop stops, when one was ever started.
    void stopLightSound();

    Stage9* m_stage = nullptr;
    // The light loop's audio id, -1 until it first plays.
    int m_lightSoundId = -1;
};
