#pragma once

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Node;
class Ref;
} // namespace engine

// The prompt to install the newest official release, offered by the main
// menu while the remote configuration says an update is due. In forced mode
// it has no dismiss button, ignores the back key and stays after its update
// button has opened the link.
class DownOfficialVersionUI : public BaseLayer {
public:
    static constexpr const char* FILE = "layer_official.csb";
    // The prompt's own z-order over its parent, whatever the caller asks for.
    static constexpr int Z_ORDER = 100;

    // Adds a prompt to `parent` when one is due (UmengConfigMgr) and returns
    // whether it did; `zOrder` is not used.
    static bool show(engine::Node* parent, int zOrder);
    static DownOfficialVersionUI* create();
    bool init() override;

    bool isButtonsEnabled() const { return m_buttonsEnabled; }

protected:
    DownOfficialVersionUI() = default;

private:
    void onButtonTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    void close();

    bool m_buttonsEnabled = false;
};
