#pragma once

#include "stage/PuzzleDialog.h"
#include "stage/SymbolKeypad.h"

#include <string>

class Stage22;

// Stage 22's crane controller ("layer_control_ui.csb"): three arrows enter
// a program of exactly three commands (Up, Left, Down), shown as pictures
// with the newest in "SelectSprite1"; "OkBT" hands a full program to the
// stage to run and closes, "CloseBT" hands the commands back without
// running them. Either way the stage is told once, as the dialog closes.
// All five buttons have the press effect. Its full-screen root keeps
// touches off the stage; it does not pause it.
class S22ControlUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_control_ui.csb";
    static constexpr int MAX_COMMANDS = 3;

    S22ControlUI() = default;
    ~S22ControlUI() override;

    using BaseLayer::init;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage22* stage);

private:
    // The five buttons to one handler, onButton, with the press effect
    // while input is enabled.
    void setBTsEvent();
    // A button released, told apart by its name.
    void onButton(const std::string& name);
    // One more command, unless there are three.
    void addSlects(int command);
    // The commands on the pictures, the newest on "SelectSprite1".
    void refreshSprites();
    // Hands the commands to the stage and goes.
    void handOver(bool run, const char* sound);

    Stage22* m_stage = nullptr;
    bool m_inputEnabled = true;
    // The commands entered, and the three pictures "SelectSprite1" to
    // "SelectSprite3" they show on, each held while the dialog lives.
    SymbolKeypad m_commands{MAX_COMMANDS};
};
