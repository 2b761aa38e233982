#pragma once

#include "foundation/BaseLayer.h"
#include "menus/RaffleObj.h"

#include "engine/base/Geometry.h"
#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
namespace ui {
class Button;
class Layout;
} // namespace ui
} // namespace engine

// The card raffle ("layer_raffle.csb"). It shows the cards the raffle
// manager deals face up. When the cool-down allows, "RaffleBT" turns them
// face down, gathers them in the middle, spreads them out and shuffles them;
// the player taps one, which flips to show the prize the pick rule settles
// on, and the prize dialog follows. "CloseBT", "RaffleBT" and the back key
// act only while the buttons are armed: from a raffle's start until the
// prize dialog's OK they are not, so nothing closes the raffle meanwhile.
// The opener adds it as a child at UIHelper::TOP_Z_ORDER.
class RaffleUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_raffle.csb";
    static constexpr const char* DISPLAY_ANIMATION = "Display";
    static constexpr const char* FACE_FRAME = "raffle_face.png";
    // Face-down cards show one of six backs, chosen once per dialog.
    static constexpr int BACK_COUNT = 6;
    static constexpr int SHUFFLE_SWAPS = 50;
    // Before every scene-graph listener, so a card tap reaches nothing else.
    static constexpr int CARD_TOUCH_PRIORITY = -200;
    static constexpr float REFRESH_INTERVAL = 0.1f;
    // From the raffle button's press until the player may choose a card.
    static constexpr float SHUFFLE_SECONDS = 2.5f;
    static constexpr float FLIP_SECONDS = 0.5f;

    // One card of the deal.
    struct RewardObj {
        const RaffleObj* row = nullptr;     // owned by the raffle manager
        engine::Sprite* cardNode = nullptr; // "RewardBG%d", in this dialog's tree
        engine::Vec2 homePosition;          // in the card node's parent's space
        int flipAngle = 180;                // 180 face up, 0 face down
    };

    // Null when the dialog cannot be built (its scene file is unreadable).
    static RaffleUI* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The countdown on "RaffleBT": the button takes touches once the
    // cool-down is over, and shows the time left until then.
    void refreshLeftTime(float dt);
    // On: the player chooses a card (the buttons hidden); off: the buttons.
    void setTouchListenerEnabled(bool on);
    // The pick rule: the card that turns face up when `touched` is tapped.
    RewardObj* doRewardChances(RewardObj* touched);
    // The shuffle that the raffle button starts.
    void dobeforeRaffleAction();
    // Re-arms the buttons; the prize dialog calls it when its prize is taken.
    void doGetUIBack();

    static void setChildsVisible(engine::Node* node, bool visible);

    std::vector<RewardObj>& getCards() { return m_cards; }
    const std::string& getBackPicture() const { return m_backPicture; }
    bool areButtonsArmed() const { return m_buttonsArmed; }
    engine::EventListenerTouchOneByOne* getCardTouchListener() const { return m_cardListener; }

protected:
    RaffleUI() = default;
    ~RaffleUI() override;

private:
    bool initCsbNode();
    void initReward();
    void setBTsEvent();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    bool onCardTouchBegan(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    // Turns `card` face up and opens the prize dialog for its row.
    void revealCard(RewardObj& card);
    void shuffleCards();
    // Exchanges the two cards' homes and puts both there at once.
    static void swapCards(RewardObj& first, RewardObj& second);

    engine::EventListenerTouchOneByOne* m_cardListener = nullptr; // retained
    bool m_buttonsArmed = true;
    std::vector<RewardObj> m_cards;
    std::string m_backPicture;

    engine::Node* m_root = nullptr;
    engine::ui::Layout* m_parentPanel = nullptr;
    engine::ui::Button* m_raffleButton = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
};
