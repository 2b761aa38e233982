#pragma once

#include "foundation/BaseLayer.h"
#include "stage/DialogPage.h"

#include <functional>
#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Timeline;
class Touch;
} // namespace engine

// The base of a stage's puzzle dialogs: a layer over the stage showing one
// scene file (its page), whose nodes and buttons the dialog looks up by
// name, whose buttons act when a touch ends on them, and which closes
// itself, at once or after reporting to its stage a moment later.
//
// Touches are the dialog's choice: a dialog takes none until it calls
// takeTouches, which claims and swallows them at the dialog's place in the
// scene graph. The close sound is the dialog's choice too (closeOn's
// `sound`). A dialog is made in two phases (createDialog, DialogOpener.h):
// allocated, then its own init, which calls initDialog first.
class PuzzleDialog : public BaseLayer {
public:
    static constexpr const char* OPEN_SOUND = DialogPage::OPEN_SOUND;
    static constexpr const char* CLOSE_SOUND = DialogPage::CLOSE_SOUND;
    static constexpr const char* TAP_SOUND = DialogPage::TAP_SOUND;

    using ButtonHandler = DialogPage::ButtonHandler;
    using TouchHandler = DialogPage::TouchHandler;

protected:
    PuzzleDialog() = default;

    // The base layer and the page `file` over the dialog (DialogPage::load:
    // `animation` played once, the whole timeline when empty). False when
    // the layer cannot be set up or the file cannot be loaded (logged): the
    // dialog would show nothing, with no way out.
    bool initDialog(const std::string& file, const std::string& animation = "");
    // The same with no timeline run on the page: the dialog runs its own.
    bool initStillDialog(const std::string& file);
    // The page `file` in place of the one on show; false (logged, the old
    // page kept) when it cannot be loaded.
    bool showPage(const std::string& file, const std::string& animation = "");
    // The timeline that loading ran on the page on show; null for a still
    // page.
    engine::Timeline* pageTimeline() const { return m_pageTimeline; }
    // A new timeline of the page's file playing `animation` on the page;
    // null when the file has none.
    engine::Timeline* playAnimation(const std::string& animation, bool loop);

    // A one-by-one listener at the dialog's scene-graph priority that
    // swallows what it claims and hands each touch to the handlers below.
    engine::EventListenerTouchOneByOne* takeTouches();
    // Whether the touch is claimed: every touch unless overridden.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled touch ends as any other.
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // The touch in the space of the node `name` under the dialog; the touch
    // as it is when there is none (not logged: this runs at every move).
    engine::Vec2 touchIn(const std::string& name, engine::Touch* touch);

    // Nodes and widgets anywhere under the dialog; null, logged against the
    // page's file, when there is none.
    engine::Node* findNode(const std::string& name) const { return m_page.findNode(name); }
    engine::ui::Widget* findWidget(const std::string& name) const { return m_page.findWidget(name); }
    engine::ui::Text* findText(const std::string& name) const { return m_page.findText(name); }
    engine::Sprite* findSprite(const std::string& name) const { return m_page.findSprite(name); }
    // Buttons: see DialogPage.
    engine::ui::Widget* onRelease(const std::string& name, ButtonHandler handler) const
    {
        return m_page.onRelease(name, std::move(handler));
    }
    engine::ui::Widget* onTouchEvents(const std::string& name, TouchHandler handler) const
    {
        return m_page.onTouchEvents(name, std::move(handler));
    }
    void onNumberedRelease(const char* nameFormat, int first, int last, const ButtonHandler& handler) const
    {
        m_page.onNumberedRelease(nameFormat, first, last, handler);
    }
    static void onRelease(engine::ui::Widget* widget, ButtonHandler handler)
    {
        DialogPage::onRelease(widget, std::move(handler));
    }
    engine::ui::Widget* copyToSlot(const std::string& slot, const engine::ui::Widget* key) const
    {
        return m_page.copyToSlot(slot, key);
    }

    // The button `name` closes the dialog with `sound` ("" for none) when a
    // touch ends on it, while `mayClose` (when given) holds; it reports
    // nothing.
    void closeOn(const std::string& name, const std::string& sound = CLOSE_SOUND,
                 std::function<bool()> mayClose = nullptr);
    // Plays `sound` ("" for none) and closes. Safe inside the dialog's own
    // handlers: the engine keeps a removed node until the frame ends.
    void closeWith(const std::string& sound);
    void close();
    static int play(const std::string& sound) { return DialogPage::play(sound); }

    // `then` after `seconds`, by an action on the dialog: it never runs once
    // the dialog is gone.
    void later(float seconds, std::function<void()> then);
    // After `seconds`: `report` (the dialog telling its stage), then the
    // dialog closes without a sound.
    void reportLater(float seconds, std::function<void()> report);

    const DialogPage& page() const { return m_page; }

    // The node of the page on show.
    engine::Node* m_rootNode = nullptr;

    // For a dialog its stage keeps and shows again: the page on show plays
    // its whole timeline again from the start, what it ran stopped first.
    void replayPage();
    // The listeners takeTouches added go, so the dialog takes no touch until
    // it takes them again; its widgets keep taking theirs.
    void stopTakingTouches();
    // A kept dialog's close: `sound` ("" for none), then no more touches and
    // the dialog hidden; it stays its stage's child.
    void hideWith(const std::string& sound);

    // `handler` with the widget when a touch ends on the widget `name` while
    // `mayAct` holds (a dialog's buttons resting while its input is off); the
    // widget, or null (logged) when there is none.
    engine::ui::Widget* onRelease(const std::string& name, std::function<bool()> mayAct, ButtonHandler handler) const;
    // A button's handler that runs `action` and then plays TAP_SOUND, as most
    // buttons of the dialogs do.
    static ButtonHandler thenTap(std::function<void()> action);

private:
    // The page `root` of `file`, in place of the one on show.
    void setPage(engine::Node* root, const std::string& file);

    DialogPage m_page;
    engine::Timeline* m_pageTimeline = nullptr;

protected:
    // A handler for onTouchEvents of a button with the shared press effect
    // (dimmed while pressed, "click.mp3" and full again on release, full on
    // a cancel): every event of the button runs the effect, then `handler`
    // when the touch ends. While `mayPress` (when given) fails, the button
    // ignores its touches, the effect included.
    TouchHandler withPressEffect(ButtonHandler handler, std::function<bool()> mayPress = nullptr);
};
