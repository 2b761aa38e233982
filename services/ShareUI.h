#pragma once

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Node;
class Ref;
} // namespace engine

// The offer to share the game for two hints, at most once every 86401 s.
// Sharing draws the share picture into the screenshot file and hands it,
// with a title, a sentence and the store link, to the host; only the host's
// report of a finished share pays out and closes the dialog. It takes every
// touch and swallows the back key.
class ShareUI : public BaseLayer {
public:
    static constexpr const char* FILE = "layer_share.csb";
    static constexpr const char* PICTURE_FILE = "share_gp_cn.csb";
    static constexpr const char* SCREENSHOT_FILE = "screenshoot.png";
    static constexpr const char* KEY_VERSION = "KEY_SHARE_VERSION";
    static constexpr const char* KEY_ENABLE = "KEY_SHARE_ENABLE";
    static constexpr const char* KEY_LAST_TIME = "KEY_SHARE_LAST_RATE_TIME";
    static constexpr int REWARD_HINTS = 2;
    // The buttons stay locked this long after a share starts.
    static constexpr float SHARE_LOCK_SECONDS = 1.5f;
    static constexpr float PAYOUT_DELAY = 0.1f;

    // When the social features are on and the offer's schedule allows, adds
    // the dialog to `parent` at `zOrder`, restarts the schedule's clock and
    // returns true.
    static bool show(engine::Node* parent, int zOrder);
    static ShareUI* create();
    bool init() override;
    void onExit() override;

    // Draws the share picture into the screenshot file and hands it to the
    // host's share call.
    void doShare();
    // The host reports a finished share: pays the hints and closes, 0.1 s
    // later.
    void sharedSuccessful(engine::Ref* object);

    bool isButtonsEnabled() const { return m_buttonsEnabled; }

protected:
    ShareUI() = default;
    ~ShareUI() override;

private:
    bool createCsbNode();
    void onButtonTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    bool m_buttonsEnabled = false;
};
