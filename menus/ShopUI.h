#pragma once

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
namespace ui {
class Button;
}
} // namespace engine

// The hint dialog ("layer_tips_buy.csb"): a rewarded video that gives one
// hint when watched to its end, and the way into the card raffle with a
// marker showing that a raffle may be drawn. Both buttons show only when a
// rewarded video is ready at opening. It closes with "BackBT" or the back
// key (which it keeps from everything beneath) and then posts
// NOTIFACATION_SHOP_UI_CLOSE.
//
// Audio is paused while a video plays: only when the video really started,
// and resumed when it is watched to its end or closed early, so the game is
// never left silent.
class ShopUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_tips_buy.csb";
    static constexpr const char* NO_VIDEO_FILE = "layer_novideo.csb";
    static constexpr float REFRESH_INTERVAL = 0.1f;
    static constexpr float BUTTON_LOCK_SECONDS = 1.5f;
    static constexpr float NOTICE_FADE_SECONDS = 0.5f;
    static constexpr float NOTICE_SECONDS = 1.0f;

    // Null when the dialog cannot be built (its scene file is unreadable).
    static ShopUI* create();
    bool init() override;
    void onExit() override;

    // The raffle-ready marker follows the raffle's cool-down.
    void refreshRaffle(float dt);
    // Plays a rewarded video, or shows the notice that there is none.
    void doVideoAds();
    // Opens the raffle over this dialog.
    void showRaffleUI();
    // A video was watched to its end: one hint.
    void addGifts(engine::Ref* object);

    bool isInputOn() const { return m_inputOn; }

protected:
    ShopUI() = default;

private:
    void setBTsEvent();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    void close();
    void showNoVideoNotice();
    void resumeAudioAfterVideo();

    bool m_inputOn = false;
    bool m_audioPausedForVideo = false;
    engine::Node* m_root = nullptr;
    engine::ui::Button* m_backButton = nullptr;
    engine::ui::Button* m_watchButton = nullptr;
    engine::ui::Button* m_raffleButton = nullptr;
    engine::Node* m_raffleMarker = nullptr;
};
