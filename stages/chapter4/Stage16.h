#pragma once

#include "stage/Stage.h"

#include <array>
#include <string>

namespace engine {
class Node;
} // namespace engine

// Stage 16: the submarine and its crane.
//
// Scene 1 (the dock): the toolbox, the battery lying on the quay, stairs
// whose first step is too high until a chair stands below them (space 10
// the quay, 11 the chair, 12 the walkway behind the wall, 13 the
// submarine's deck), the crane with its control box up on the walkway
// (Stage16Crane.cpp, panel S16ControlUI) and the submarine with its battery
// hatch, fuel filler, scanner and door. Scene 2 (the hall): the ladder
// switch, which turns once the crank is on it and lowers the ladder to the
// upper landing (spaces 20 the floor, 21 the platform below the ladder, 22
// the landing), and the doors between the landing, the room upstairs (23)
// and the floor. The crank comes from the toolbox; the chair, the king's
// photo and the gasoline lie upstairs. With the battery in, the tank full
// and the photo scanned, the hero boards the submarine and the stage is
// won. There is no way to fail.
class Stage16 : public Stage {
public:
    static Stage16* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;

    // The crane panel over the stage at the default z-order; nothing when
    // the panel cannot be made.
    void showControlUI();

    // ---- The crane (Stage16Crane.cpp), worked from its panel.

    // Every frame in scene 1 while the hook moves: 2 units toward its
    // side, held between "ControPT_1" and "ControPT_3".
    void updateControl();
    // Start the hook and the gears toward that side, while the controls
    // are enabled.
    void leftPressed();
    void rightPressed();
    // Stops the hook and the gears, whatever the flags.
    void pressedRelease();
    // The lever: disables the controls, lowers the hook and judges its
    // place (the catch window while empty, the put window with the
    // battery); the crane timeline's end enables them again.
    void okPressed();

    // Whether the panel's moves and lever work (no crane timeline plays).
    bool isControlEnabled() const { return m_isControlEnabled; }

protected:
    Stage16() = default;

    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    void step(float dt) override;

private:
    // The hero's space at a touch before any touch.
    static constexpr int NO_TOUCH_YET = -1;

    // The scanner scans (the photo, or nothing) with the hero facing it.
    void startScan();
    // The wall over the walkway fades in (the hero back in front) or out.
    void fadeWall(bool in);
    // The hook and the gears start toward a side (leftPressed, rightPressed).
    void startHook(bool toLeft);
    std::array<engine::Node*, 3> gears() const;

    int m_touchSpace = NO_TOUCH_YET;
    bool m_isHookMoving = false;
    bool m_isHookToLeft = false;
    bool m_isControlEnabled = true;
};
