#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <utility>

namespace engine {
class Event;
class Node;
class Timeline;
class Touch;
namespace ui {
class Widget;
}
} // namespace engine

// What the stage-15 puzzle dialogs share: made in two phases, their scene
// file over them, buttons that act when a touch ends on them, a touch
// listener that takes every touch, and the angle of a finger about a dial.
namespace S15DialogKit {

// A dialog allocated, then set up with `args`; null (the dialog gone) when
// its init fails, else handed to reference counting.
template <class Dialog, class... Args>
Dialog* create(Args&&... args)
{
    auto* dialog = new Dialog();
    if (!dialog->init(std::forward<Args>(args)...)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// The scene file `file` built over `dialog`: sized to the dialog's own size
// (the visible size), laid out and added. Its timeline runs on it and plays
// `animation` once, or the whole timeline once when that is empty; it is
// returned in `timeline` when asked. Null, logged, when the file is missing.
engine::Node* addSceneFile(engine::Node* dialog, const std::string& file, const std::string& animation = "",
                           engine::Timeline** timeline = nullptr);

// Calls `then` when a touch ends on the widget named `name` under `root`;
// null, logged, when there is no such widget.
engine::ui::Widget* onRelease(engine::Node* root, const std::string& name, std::function<void()> then);

// The close button's end: "ui_close.mp3", and the dialog removes itself.
void close(engine::Node* dialog);

struct TouchHandlers {
    std::function<void(engine::Touch*)> began;
    std::function<void(engine::Touch*)> moved;
    // Also called for a cancelled touch.
    std::function<void(engine::Touch*)> ended;
};

// A one-by-one listener on `dialog` that claims and swallows every touch.
void listenToTouches(engine::Node* dialog, TouchHandlers handlers);

// The touch in the space of the node named `name` under `root` (the touch
// as it is when there is none).
engine::Vec2 touchIn(engine::Node* root, const std::string& name, engine::Touch* touch);

// The angle of `touch` about `centre`, both in one space, in degrees growing
// clockwise as the engine's rotations do.
float touchAngle(const engine::Vec2& centre, const engine::Vec2& touch);

// A rotation as whole degrees from 0 to 359: truncated toward zero, its
// remainder by 360, plus 360 when negative.
int wholeDegrees(float rotation);

// Whether `point` (in the space of the node's parent) lies in the node's box.
bool holds(const engine::Node* node, const engine::Vec2& point);

} // namespace S15DialogKit
