#pragma once

#include "menus/AchievementDef.h"

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"

namespace engine {
class Event;
class Ref;
} // namespace engine

// The announcement of a newly earned achievement ("layer_show_achievement"):
// its title, description and picture, a close button and a share of the
// picture with a link to the game's store page. Closing it by the button or
// the back key posts NOTIFACATION_ACHIEVEMENT_UI_CLOSE, which the success
// and failure layers wait for. It keeps the back key to itself.
class ShowAchievementUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_show_achievement.csb";
    static constexpr const char* SHARE_IMAGE = "screenshoot.png";
    static constexpr float SHARE_LOCK_SECONDS = 1.5f;

    // Null (logged) when the scene file cannot be loaded.
    static ShowAchievementUI* create(const AchievementDef& def);
    using BaseLayer::init;
    virtual bool init(const AchievementDef& def);

    void setBTsEvent();
    void doShare();
    void doback();

    bool isButtonsEnabled() const { return m_buttonsEnabled; }
    const AchievementDef& getDef() const { return m_def; }

protected:
    ShowAchievementUI() = default;

private:
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    AchievementDef m_def;
    bool m_buttonsEnabled = true;
};
