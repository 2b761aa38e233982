#pragma once

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
}

// The exit dialog over the main menu: "Continue" closes it, "Exit" ends the
// game. The back key closes it, and stops there, so the same press never
// reaches the menu beneath and opens the dialog again.
class EndUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_exit.csb";

    static EndUI* create();
    bool init() override;
    // Closes the dialog.
    void doBack();
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

protected:
    EndUI() = default;

private:
    void onButtonTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
};
