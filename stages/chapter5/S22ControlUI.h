#pragma once

#include "foundation/BaseLayer.h"

#include "engine/base/RefVector.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace engine {
class Ref;
class Sprite;
} // namespace engine

class Stage22;

// Stage 22's crane controller ("layer_control_ui.csb"): three arrows enter
// a program of exactly three commands (Up, Left, Down), shown as pictures
// with the newest in "SelectSprite1"; "OkBT" hands a full program to the
// stage to run and closes, "CloseBT" hands the commands back without
// running them. Either way the stage is told once, as the dialog closes.
// Its full-screen root keeps touches off the stage; it does not pause it.
class S22ControlUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_control_ui.csb";
    static constexpr int MAX_COMMANDS = 3;

    static S22ControlUI* create(Stage22* stage);
    ~S22ControlUI() override;

    using BaseLayer::init;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage22* stage);

protected:
    S22ControlUI() = default;

private:
    void setBTsEvent(engine::Node* root);
    // One handler for the five buttons, told apart by the sender's name.
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // One more command, unless there are three.
    void addSlects(int command);
    // The commands' pictures, the newest first.
    void refreshSprites();
    // Hands the commands to the stage and goes.
    void close(bool run, const char* sound);

    Stage22* m_stage = nullptr;
    bool m_inputEnabled = true;
    std::vector<int> m_commands;
    engine::RefVector<engine::Sprite> m_selectSprites;
};
