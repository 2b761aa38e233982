#pragma once

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine {
class Event;
namespace ui {
class Button;
}
} // namespace engine

// The skin chooser ("layer_skin.csb"): the hero's four colour skins side by
// side ("SkinNode0" to "SkinNode3", instances of "node_skin.csb"), the one
// in use marked; a tap on another saves it as the player's choice, which the
// hero wears from the next stage on. It also carries the raffle entry with
// its raffle-ready marker. One enable flag gates the skin taps, the buttons
// and the back key (which it keeps from everything beneath).
class SkinBuyUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_skin.csb";
    static constexpr const char* SKIN_NODE_FILE = "node_skin.csb";
    static constexpr const char* SELECT_ANIMATION = "Select";
    static constexpr int SKIN_COUNT = 4;
    static constexpr float REFRESH_INTERVAL = 0.1f;
    static constexpr float BUTTON_LOCK_SECONDS = 1.5f;

    // The picture of each skin: plain, golden, violet, blue.
    static constexpr std::array<const char*, SKIN_COUNT> SKIN_PICTURES = {
        "raffle_black.png", "raffle_gold.png", "raffle_purple.png", "raffle_blue.png"};

    // Null when the dialog cannot be built (its scene file is unreadable).
    static SkinBuyUI* create();
    bool init() override;

    // Shows "SelectBg" on the skin in use only.
    void refreshCurSkin();
    // "Lock" on every skin not owned.
    void refreshLock(float dt);
    // The raffle-ready marker follows the raffle's cool-down.
    void refreshRaffle(float dt);
    // Opens the raffle over this dialog.
    void showRaffleUI();
    // Closes the dialog.
    void back();

    bool isEnabled() const { return m_enabled; }

protected:
    SkinBuyUI() = default;

private:
    void initSkinsNode();
    void setBTEvents();
    void onSkinTouch(int skin, engine::ui::Widget::TouchEventType type);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    // The nodes of one skin that the refreshes change.
    struct SkinMarks {
        engine::Node* selected = nullptr; // "SelectBg"
        engine::Node* lock = nullptr;     // "Lock"
    };

    bool m_enabled = true;
    engine::Node* m_root = nullptr;
    std::array<SkinMarks, SKIN_COUNT> m_skinMarks{};
    engine::ui::Button* m_closeButton = nullptr;
    engine::ui::Button* m_raffleButton = nullptr;
    engine::Node* m_raffleMarker = nullptr;
};
