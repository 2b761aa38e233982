#pragma once

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Event;
namespace ui {
class ScrollView;
}
} // namespace engine

// The about page over the main menu: the maker's information in a text
// view that glides into place and then scrolls by itself, once, with
// buttons to the maker's social pages. A touch on the shade around it
// hurries the glide. Opened from the settings dialog.
class AboutUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_about.csb";
    // The glide into place, and the scroll through the text after it.
    static constexpr float INTRO_SECONDS = 4.0f;
    static constexpr float HURRIED_INTRO_SECONDS = 0.2f;
    static constexpr float SCROLL_SECONDS = 16.0f;

    static AboutUI* create();
    bool init() override;
    void setTexts();
    // Moves `view` to the middle of its parent over `duration` seconds, then
    // starts the scroll (only the first time) and lets the player drag.
    void doScrollMove(engine::ui::ScrollView* view, float duration);
    // Closes the page.
    void doBack();
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    bool isButtonsEnabled() const { return m_buttonsEnabled; }
    bool isScrollStarted() const { return m_scrollStarted; }

protected:
    AboutUI() = default;

private:
    void onButtonTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onShieldTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void placeButtonsForOtherLanguages();

    bool m_buttonsEnabled = false;
    bool m_scrollStarted = false;
    engine::Node* m_root = nullptr;
    engine::ui::ScrollView* m_scrollView = nullptr;  // inside m_root
};
