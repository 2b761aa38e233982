/*
 * Records the key and its direction, which selects the callback.
 */
#include "engine/events/EventKeyboard.h"

namespace engine {

EventKeyboard::EventKeyboard(KeyCode key, bool pressed) : Event(Type::KEYBOARD), m_key(key), m_pressed(pressed) {}

} // namespace engine
