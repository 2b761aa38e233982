#pragma once

#include "foundation/BaseLayer.h"
#include "menus/MapMusic.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Ref;
class Scene;
class Timeline;
class Touch;
struct Vec2;
namespace ui {
class Button;
class ScrollView;
class Text;
} // namespace ui
} // namespace engine

// The stage map ("scene_chapter.csb"): a wide landscape in a horizontal
// scroll view with one button per row of the stage table ("SelecetBT_%d"),
// the dotted paths between them and the hero figure at the stage last
// played; around it the hearts and hints counters and the buttons to the
// main menu, the hint dialog, the achievements, the end-of-map panel and
// the skin chooser. The music follows the scroll position.
//
// When the player comes back from a stage that opened a new one, the map
// reveals it: the figure leaves the old stage ("In"), the path to the new
// stage is drawn dot by dot while the map takes no input, the new button
// shakes and opens, and the figure shows up there ("Out").
//
// One input gate (touchOn) holds the map's buttons, its touch listener and
// the back key: closed for 1.5 s after a dialog opens, during the animated
// path, and for good once the map leaves.
class SelectScene : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "scene_chapter.csb";
    static constexpr const char* FIGURE_FILE = "node_chapter_zarbo_animation.csb";
    static constexpr const char* HAND_FILE = "node_chapter_zarbo_hand.csb";
    static constexpr const char* HAND_NODE = "chapterHandActionNode";
    static constexpr const char* HP_TIP_FILE = "node_chapter_hp.csb";
    static constexpr const char* OCTOPUS_FILE = "node_chapter3_octopus.csb";
    static constexpr const char* DOT_DONE_FILE = "c_spot.png";
    static constexpr const char* DOT_TODO_FILE = "c_spot_01.png";
    static constexpr const char* DOT_PARTICLE_FILE = "chapter_sopt.plist";
    static constexpr int BUTTON_Z_ORDER = 10;
    // Above the stage buttons.
    static constexpr int FIGURE_Z_ORDER = 20;
    static constexpr float DOT_SPACING = 30;
    static constexpr float DOT_INTERVAL = 0.3f;
    static constexpr float SHAKE_SECONDS = 0.8f;
    // Share of the button's width a shake moves it.
    static constexpr float SHAKE_STRENGTH = 0.1f;
    static constexpr float COUNTER_DELAY = 0.5f;
    static constexpr float HP_RESTORE_INTERVAL = 1.0f;
    static constexpr float HP_BUTTON_LOCK_SECONDS = 0.5f;
    static constexpr float DIALOG_LOCK_SECONDS = 1.5f;
    static constexpr int TOUCH_PRIORITY = -128;
    static constexpr int IDLE_COUNT = 7;

    static engine::Scene* createScene(int stageId);
    static SelectScene* create(int stageId);

    using engine::Layer::init;
    // stageId: the stage just finished, the final comic's row after it, or 0.
    virtual bool init(int stageId);

    // --- layout, scrolling, music, counters, input
    void preloadMusic();
    void doMusic(engine::ui::ScrollView* scrollView);
    void stopAllMusic();
    // Scrolls the landscape so the button is centred, as far as it goes.
    void toBTPecent(engine::ui::Button* button, bool jump, float time, bool attenuated);
    void refreshHint(engine::Ref* object);
    void refreshHeart(engine::Ref* object);
    void restoreHP(float dt);
    // Sees every touch first and never swallows it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // --- stage buttons, paths, the figure and the reveal
    void setStagesBTsEvent();
    void setBTsState();
    void setBTFile(engine::ui::Button* button);
    void createDottedLine(engine::ui::Button* from, engine::ui::Button* to, bool done, bool animate);
    void addDottedPoint(engine::ui::Button* to, const engine::Vec2& point, bool done, bool particle);
    void createZarboAction(engine::ui::ScrollView* scrollView);
    void doZarboAction(engine::ui::Button* button, const std::string& animation);
    void doRandAction();
    void toComicScene(int stageId);
    // The idle animation for a random draw.
    static const char* idleAnimation(uint32_t draw);

    // --- the other buttons and the offers
    void setOthersBTEvent();
    void setContinueSprite();
    void showShopUI();
    void showCollectAchievementUI();
    void showSkinBuyUI();
    void doContinue();
    void addOtherUI();

    // Stage button i (1 to the number of stage rows); null when missing.
    engine::ui::Button* getStageButton(int i) const;
    engine::ui::ScrollView* getScrollView() const { return m_scrollView; }
    engine::ui::Button* getCurButton() const { return m_curButton; }
    engine::Node* getZarboNode() const { return m_zarboNode; }
    engine::Timeline* getZarboTimeline() const { return m_zarboTimeline; }
    int getLastStageId() const { return m_lastStageId; }
    int getCurMusicId() const { return m_music.currentId(); }
    const MapMusic& getMusic() const { return m_music; }
    bool isTouchOn() const { return m_touchOn; }
    bool isRevealPending() const { return m_revealPending; }
    bool isHpTipOpen() const { return m_hpTipOpen; }

protected:
    SelectScene() = default;
    ~SelectScene() override;

private:
    bool isLockedForTouching(int stage) const;
    void onStageButtonTouch(engine::ui::Button* button, engine::ui::Widget::TouchEventType type);
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onZarboEvent(const std::string& event);
    void revealDot(engine::ui::Button* to, const engine::Vec2& point, int dot, int dots);
    void finishReveal(engine::ui::Button* revealed);
    void openHpTip();
    void closeHpTip();
    void playOctopus(engine::Touch* touch);
    void runFileTimeline(engine::Node* node, const std::string& file, const std::string& animation);
    void addDialog(engine::Node* dialog, int zOrder);
    int stageCount() const;
    engine::Node* find(const std::string& name) const;

    int m_lastStageId = 0;
    MapMusic m_music;
    engine::Node* m_root = nullptr;
    engine::ui::ScrollView* m_scrollView = nullptr;
    engine::Node* m_zarboNode = nullptr;
    engine::Timeline* m_zarboTimeline = nullptr;
    engine::ui::Button* m_fromButton = nullptr;
    engine::ui::Button* m_curButton = nullptr;
    bool m_touchOn = true;
    bool m_revealPending = false;
    bool m_hpTipOpen = false;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
