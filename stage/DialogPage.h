#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Node;
class Sprite;
class Timeline;
namespace ui {
class Text;
}
} // namespace engine

// A dialog's scene file as its code names it: every lookup takes the name
// first and searches depth first the whole tree under one node (the dialog,
// or the stage for a panel the stage shows itself), and a name that is
// missing is logged against the file, so a damaged file leaves that part of
// the dialog out instead of failing it. A page is a small value: copy it.
class DialogPage {
public:
    // The sounds most dialogs open, close and take a key press with.
    static constexpr const char* OPEN_SOUND = "ui_open.mp3";
    static constexpr const char* CLOSE_SOUND = "ui_close.mp3";
    static constexpr const char* TAP_SOUND = "tap_icon.mp3";

    using ButtonHandler = std::function<void(engine::ui::Widget* button)>;
    using TouchHandler = std::function<void(engine::ui::Widget* widget, engine::ui::Widget::TouchEventType type)>;

    DialogPage() = default;
    // Names looked up under `scope`, missing ones logged against `file`.
    DialogPage(engine::Node* scope, std::string file);

    // The tree of the scene file `file` sized to the visible size and laid
    // out, its timeline playing `animation` once (the whole timeline when
    // empty) and handed out in `timeline` when asked. Null when the file
    // cannot be read, logged in the one wording of every dialog: "FILE
    // cannot be loaded; the dialog is not shown".
    static engine::Node* load(const std::string& file, const std::string& animation = "",
                              engine::Timeline** timeline = nullptr);
    // The same with no timeline run: the dialog runs its own animations.
    static engine::Node* loadStill(const std::string& file);

    engine::Node* findNode(const std::string& name) const;
    engine::ui::Widget* findWidget(const std::string& name) const;
    engine::ui::Text* findText(const std::string& name) const;
    engine::Sprite* findSprite(const std::string& name) const;

    // `handler` with the widget when a touch ends on the widget `name`; the
    // widget, or null (logged) when there is none.
    engine::ui::Widget* onRelease(const std::string& name, ButtonHandler handler) const;
    // Every touch event of the widget `name` goes to `handler`.
    engine::ui::Widget* onTouchEvents(const std::string& name, TouchHandler handler) const;
    // The widgets named by `nameFormat` formatted with each number from
    // `first` to `last` get that number as their tag and `handler` when a
    // touch ends on them.
    void onNumberedRelease(const char* nameFormat, int first, int last, const ButtonHandler& handler) const;
    // `handler` when a touch ends on `widget`; nothing for null.
    static void onRelease(engine::ui::Widget* widget, ButtonHandler handler);
    // A disabled copy of `key` at the place of the node `slot`, added to the
    // slot's parent (a code lock showing the keys entered); null, nothing
    // added, when the key or the slot is missing.
    engine::ui::Widget* copyToSlot(const std::string& slot, const engine::ui::Widget* key) const;
    // The effect `sound` once ("" plays nothing); the engine's audio id or -1.
    static int play(const std::string& sound);

    engine::Node* scope() const { return m_scope; }
    const std::string& file() const { return m_file; }

private:
    engine::Node* m_scope = nullptr;
    std::string m_file;
};
