#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

// What the puzzle dialogs of chapter 4's last stages share beside the
// scene-file helpers of DialogFile: their one scene file added over them, a
// listener that keeps every touch from the stage below, their nodes found
// by name and their buttons acting on release. Each logs what its scene
// file lacks.
class DialogScene {
public:
    using TouchBegan = std::function<bool(engine::Touch*, engine::Event*)>;
    using TouchFollow = std::function<void(engine::Touch*, engine::Event*)>;

    DialogScene() = delete;

    // The file's root sized to the visible size and laid out, added to
    // `dialog`; null (logged) when the file cannot be loaded.
    static engine::Node* add(engine::Node* dialog, const std::string& file);
    // The same, with the file's whole timeline played once.
    static engine::Node* load(engine::Node* dialog, const std::string& file);
    // swallowTouches with the dialog's own onTouchBegan, onTouchMoved and
    // onTouchEnded (the last also for a cancel); the dialog makes
    // DialogScene its friend when they are private.
    template <typename Dialog>
    static void followTouches(Dialog* dialog)
    {
        swallowTouches(
            dialog, [dialog](engine::Touch* touch, engine::Event* event) { return dialog->onTouchBegan(touch, event); },
            [dialog](engine::Touch* touch, engine::Event* event) { dialog->onTouchMoved(touch, event); },
            [dialog](engine::Touch* touch, engine::Event* event) { dialog->onTouchEnded(touch, event); });
    }
    // The file's "animation0" played once on `root`, then from a third of a
    // second on its "animation1" looped.
    static void playOpeningThenLoop(engine::Node* root, const std::string& file);
    // A one-by-one listener on `dialog` that swallows every touch; `began`
    // sees each touch first (none: the touch is only taken).
    static void swallowTouches(engine::Node* dialog, const TouchBegan& began = nullptr);
    // The same with the touch followed: `moved` while it moves, `ended` when
    // it ends or is cancelled.
    static void swallowTouches(engine::Node* dialog, const TouchBegan& began, const TouchFollow& moved,
                               const TouchFollow& ended);
    // The first node of that name below `root`; null (logged against
    // `file`) when there is none.
    static engine::Node* getChild(engine::Node* root, const std::string& name, const std::string& file);
    // `released` runs when a touch ends on the widget; nothing for a node
    // that is no widget.
    static void onRelease(engine::Node* widget, const std::function<void()>& released);
    // Every touch event of the widget goes to `handler` with the widget.
    static void onTouch(engine::Node* widget,
                        const std::function<void(engine::ui::Widget*, engine::ui::Widget::TouchEventType)>& handler);
};
