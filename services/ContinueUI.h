#pragma once

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Ref;
} // namespace engine

// The end-of-map panel: a title and three links (rate this app, the maker's
// other games, the maker's social page). The links leave it open; its close
// button and the back key close it, and no key reaches what lies below.
class ContinueUI : public BaseLayer {
public:
    static constexpr const char* FILE = "layer_continue_ui.csb";

    static ContinueUI* create();
    bool init() override;

protected:
    ContinueUI() = default;

private:
    void setBTEvents(engine::Node* root);
    void onButtonTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    void close();
};
