#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Node;
} // namespace engine

// What stage 18's two code pads share: a swallowing listener and their scene
// file, their keys wired with their numbers as tags, and a copy of a pressed
// key put into its slot.
class S18PadKeys {
public:
    S18PadKeys() = delete;

    using Handler = std::function<void(engine::ui::Widget* button)>;

    // The pad claims and swallows every touch, so nothing below it is
    // touched, and gets its scene file as its child; the file's root, or
    // null when the file cannot be had.
    static engine::Node* open(engine::Node* pad, const std::string& file);

    // The widgets named by `keyFormat` with 1 to `keys` get that number as
    // their tag, and they and the named `buttons` call `onEnded` when a
    // touch ends on them.
    static void wire(engine::Node* root, const std::string& file, const char* keyFormat, int keys,
                     std::initializer_list<const char*> buttons, const Handler& onEnded);
    // A disabled copy of the key `key` at the slot `slot`, in the slot's
    // parent; nothing when either is missing.
    static void copyIntoSlot(engine::Node* root, const std::string& file, const std::string& key,
                             const std::string& slot);
};
