#pragma once

#include "foundation/BaseLayer.h"

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

class Stage10;

// What stage 10's puzzle dialogs share: the stage they report to, their
// scene file laid out over the visible size with its timeline playing, a
// one-by-one touch listener that claims and swallows every touch at the
// dialog's place in the scene graph, and buttons that act when a touch
// ends on them. Each dialog is made in two phases by the stage (allocate,
// then its own init, which calls initPuzzle) and added over it; none
// pauses the stage or hears the back key.
class S10PuzzleUI : public BaseLayer {
public:
    static constexpr const char* CLOSE_BUTTON = "BackBT";
    static constexpr const char* OPEN_SOUND = "ui_open.mp3";
    static constexpr const char* CLOSE_SOUND = "ui_close.mp3";
    static constexpr const char* TAP_SOUND = "tap_icon.mp3";

    using ButtonHandler = std::function<void(engine::ui::Widget* button)>;

protected:
    S10PuzzleUI() = default;

    // The base layer, the stage, the touch listener and the scene file
    // `file` with its timeline (`animation`, or the whole of it when ""),
    // laid out over the visible size. False, and logged, when the file
    // cannot be loaded: the dialog would take every touch with no way out.
    bool initPuzzle(Stage10* stage, const std::string& file, const std::string& animation = "");
    // The scene file `file` built as initPuzzle builds it, for a dialog that
    // changes its page; null (logged) when it cannot be loaded.
    engine::Node* buildPage(const std::string& file, const std::string& animation);

    // The touch handlers of the dialog's own listener; a dialog overrides
    // what it needs. Every touch is claimed.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // The widget named `name` anywhere under the dialog; null (logged) when
    // there is none.
    engine::ui::Widget* findWidget(const std::string& name);
    // Calls `handler` with the widget when a touch ends on it.
    void onRelease(engine::ui::Widget* widget, ButtonHandler handler);
    // The same for the widget of that name; the widget, or null.
    engine::ui::Widget* onRelease(const std::string& name, ButtonHandler handler);
    // "BackBT" closes the dialog with the closing sound, reporting nothing.
    void wireCloseButton();
    // Plays `sound` and leaves the stage. Safe inside the dialog's own
    // handlers: the engine keeps a removed node until the frame ends.
    void closeWith(const std::string& sound);
    void close();
    static void play(const std::string& sound);

    // A node of the dialog's scene file by name; null (logged) when absent.
    engine::Node* findNode(const std::string& name);

    // For dials turned by a finger going round them. The angle of `point`
    // around `centre`, in degrees from 0 to 360, counter-clockwise from
    // the positive x axis.
    static float angleAround(const engine::Vec2& point, const engine::Vec2& centre);
    // How far a finger went round from the angle `from` to the angle `to`:
    // the shorter way round, so crossing the 0/360 line is a small step, and
    // at most MAX_TURN_STEP either way.
    static float turnStep(float from, float to);
    static constexpr float MAX_TURN_STEP = 9;

    Stage10* m_stage = nullptr;
    // The node built from the dialog's scene file, and that file.
    engine::Node* m_rootNode = nullptr;
    std::string m_file;
};
