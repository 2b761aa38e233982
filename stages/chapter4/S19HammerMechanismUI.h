#pragma once

#include "stage/PuzzleDialog.h"

#include <memory>
#include <vector>

namespace engine {
class Node;
} // namespace engine

class Stage19;

// Stage 19's lock of the hammer's window: six cubes round a ring, each
// facing one of four ways, its lamp lit while it faces the right way. The
// green buttons give every free cube a quarter turn forwards or backwards;
// a holder keeps two neighbouring cubes from turning, and the red buttons
// move it one place round either way. With all six lamps lit the window
// opens. Each opening starts from the same position.
//
// It takes every touch while it is open and leaves the stage running.
class S19HammerMechanismUI : public PuzzleDialog {
public:
    static constexpr int CUBES = 6;
    // A red press turns the holder one cube on.
    static constexpr float HOLDER_STEP = 60;

    struct CubeNode {
        engine::Node* cube = nullptr;
        engine::Node* light = nullptr;
        // (n - 1) x 60 for cube n.
        float baseAngle = 0;
        // Quarter turns from the right way, 0 to 3.
        int state = 0;
    };

    S19HammerMechanismUI() = default;
    ~S19HammerMechanismUI() override;

    // The listener, the scene file, the holder, the buttons, the cubes;
    // "ui_open.mp3". False when the layer cannot be set up or the scene
    // file cannot be loaded.
    virtual bool init(Stage19* stage);
    void initCubeNodes();

    // The five buttons' one handler, by the button's name, while the
    // buttons are enabled: "CloseBT" closes, the others turn or move and
    // then tap.
    void onButton(engine::ui::Widget* button);
    // Every free cube a quarter turn on (GreenBT1) or back (GreenBT2); the
    // win test after each cube.
    void greenBT1Click();
    void greenBT2Click();
    // The holder one place on (RedBT1, 60 degrees more) or back (RedBT2).
    void redBT1Click();
    void redBT2Click();
    bool isCubeLocked(int position) const;
    // The cube at that place in the ring (from 0), or null.
    CubeNode* getCube(int position) const;
    // Every cube facing right: "light.mp3", the buttons dead, and 1 s later
    // the stage told and the dialog gone. True then.
    bool checkResult();

private:
    // Every cube the holder leaves free takes `quarters` more turns.
    void turnFreeCubes(int quarters);
    void moveHolder(int places);
    // Turns the cube to its angle in 0.2 s and sets its lamp.
    static void show(const CubeNode& cube);

    Stage19* m_stage = nullptr;
    engine::Node* m_holder = nullptr;
    bool m_inputEnabled = true;
    std::vector<std::unique_ptr<CubeNode>> m_cubes;
    std::vector<int> m_lockedCubes;
};
