#pragma once

#include "menus/AchievementDef.h"

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"

namespace engine {
class Event;
class Ref;
namespace ui {
class Layout;
class PageView;
} // namespace ui
} // namespace engine

// The grid of every achievement ("layer_collect_achievement"), six a page
// in two rows of three, earned ones bright and the others dimmed, with one
// dot per page below that marks the page on show. It keeps the back key to
// itself; the close button and the back key remove it.
class CollectAchievementUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_collect_achievement.csb";
    static constexpr int PER_PAGE = 6;
    static constexpr uint8_t DIMMED_OPACITY = 100;

    static CollectAchievementUI* create();
    bool init() override;

    void initCollect();
    // Puts achievement number `index` (from 1) on its page, adding the page.
    void createCollects(const AchievementDef& def, int index);
    void createAchievementNode(engine::ui::Layout* page, const AchievementDef& def, int index);
    void createPoints();
    // Brightens the dot of the page on show.
    void refreshPagePoint(float dt);

    bool isButtonsEnabled() const { return m_buttonsEnabled; }

protected:
    CollectAchievementUI() = default;

private:
    engine::ui::PageView* pageView();
    void onClose(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    void close();

    bool m_buttonsEnabled = true;
};
