#pragma once

#include "stage/PuzzleDialog.h"

class Stage16;

// Stage 16's crane panel ("layer_hook_ui.csb"): two buttons move the hook
// while held, a lever lowers it, and the back button closes the panel. The
// crane's state lives in the stage, so the panel may be closed and opened
// again at will; it closes by itself once the battery is in the submarine.
// It covers the screen and swallows every touch its buttons do not take,
// and it does not pause the stage, whose frames move the hook.
class S16ControlUI : public PuzzleDialog {
public:
    static constexpr int BACK_TAG = 100;
    static constexpr int LEFT_TAG = 101;
    static constexpr int RIGHT_TAG = 102;

    // Made in two phases (createDialog).
    S16ControlUI() = default;
    ~S16ControlUI() override;

    // The listener, the scene file and the buttons; "ui_open.mp3". False
    // when the layer cannot be set up or the scene file cannot be loaded
    // (a panel without buttons would hold every touch for good).
    virtual bool init(Stage16* stage);

protected:
    // A touch no button takes: the lever pulled when it lies under the
    // touch and the controls are enabled. Always claimed, never passed on.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    // The move and back buttons, by their tags: a move starts at the
    // press while the controls are enabled; every release stops the hook.
    void onButton(engine::ui::Widget* button, engine::ui::Widget::TouchEventType type);
    static void setButtonTag(engine::ui::Widget* button, int tag);

    Stage16* m_stage = nullptr;
};
