#pragma once

#include "stage/DialGrip.h"
#include "stage/DialogOpener.h"

#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// A dialog made in two phases (createDialog).
template <class Dialog, class... Args>
Dialog* create(Args&&... args)
{
    return createDialog<Dialog>(std::forward<Args>(args)...);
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

// A rotation snapped to a multiple of `step`: its whole degrees (as
// wholeDegrees gives them) rounded down, or up when the remainder is above
// `roundUpAbove`; 360 stays 360.
float snapped(float rotation, int step, int roundUpAbove);

// Whether a dial points to zero: its rotation in whole degrees, the
// remainder by 360 with its sign, is not between 2 and 358.
bool pointsToZero(float rotation);
// Whether every one of `dials` points to zero.
bool allPointToZero(const std::vector<engine::Node*>& dials);

// A dial (a ring, an arrow) a finger turns about the dial's position, by
// touchAngle.
using DialGrip = ::DialGrip;

// How a dialog of dials treats "turns_recharged_loop.mp3", which plays at
// every move of a held dial: its id kept and the sound stopped at every
// touch's end, or left to play out.
enum class TurnSound { STOPPED_AT_THE_END, LEFT_PLAYING };

// The touches of a dialog of dials, all claimed: a touch's start gives its
// point, in the space of the node named `space`, to `pick` (which grabs a
// dial with `grip` or not); a move turns the held dial with the turning
// sound; a touch's end calls `letGo`.
void listenToDials(engine::Node* dialog, const std::string& space, DialGrip& grip,
                   std::function<void(const engine::Vec2&)> pick, std::function<void()> letGo, TurnSound sound);

// The dial `grip` held, if any, let go and snapped (see snapped); true when
// one was, and every one of `dials` then points to zero.
bool snapAndCheck(DialGrip& grip, const std::vector<engine::Node*>& dials, int step, int roundUpAbove);

// After `seconds` on the dialog: `report`, then the dialog removes itself.
void reportLater(engine::Node* dialog, float seconds, std::function<void()> report);

// The close button named `name` closes the dialog (see close) while
// `enabled`, a flag of the dialog, is set.
void closeWhile(engine::Node* dialog, const std::string& name, const bool& enabled);

} // namespace S15DialogKit
