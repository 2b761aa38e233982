#pragma once

#include "engine/events/Event.h"

namespace engine {

// Key codes as the platform layer reports them.
enum class KeyCode {
    KEY_NONE = 0,
    // The device's back button (escape on a desktop).
    KEY_BACK = 6,
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed);

    KeyCode getKeyCode() const { return m_key; }
    // True for the key going down, false for it coming up.
    bool isPressed() const { return m_pressed; }

private:
    KeyCode m_key;
    bool m_pressed;
};

} // namespace engine
