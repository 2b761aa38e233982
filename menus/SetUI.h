#pragma once

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Event;
}

class ManinMenu;

// The settings dialog over the main menu: the music and effect switches
// and, while the remote switch allows the social features, the maker's
// other games, a screenshot share, the maker's social page, the rating page
// and the about page. It keeps the back key to itself.
class SetUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_set.csb";
    static constexpr const char* SCREENSHOT_FILE = "screenshoot.png";

    // The dialog for `owner`, the menu that opens it and adds it to itself.
    static SetUI* create(ManinMenu* owner);
    virtual bool init(ManinMenu* owner);
    // Fills the buttons' labels.
    void setText();
    // Shares a screenshot of the menu (the dialog hidden meanwhile).
    void doShare();
    // Closes the dialog.
    void doBack();
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    bool isButtonsEnabled() const { return m_buttonsEnabled; }

protected:
    SetUI() = default;
    using BaseLayer::init;

private:
    void onButtonTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Locks the buttons for a moment and opens `link` through the host.
    void openLink(const std::string& link);
    void openAbout();
    void showSwitchState(const char* buttonName, bool on);

    ManinMenu* m_owner = nullptr;  // the menu is the dialog's parent, so it outlives it
    bool m_buttonsEnabled = false;
    engine::Node* m_root = nullptr;
};
