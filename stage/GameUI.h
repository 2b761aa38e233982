#pragma once

#include "foundation/BaseLayer.h"

#include "engine/base/Geometry.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace engine {
class Node;
class Ref;
namespace ui {
class Text;
}
} // namespace engine

class Stage;

// The stage's heads-up layer ("game_ui.csb"): a pause button, a hint button
// and the player's hint count. Both buttons pause the stage before they open
// their dialog (the pause layer, the step's hint picture, or the hint dialog
// when no hint is left); the dialogs resume it when they close. The pause
// button works while the stage's touch is off, the hint button does not, and
// neither once the stage is locked. The dialogs become children of the HUD.
class GameUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "game_ui.csb";
    static constexpr const char* PAUSE_BUTTON = "stop_button";
    static constexpr const char* HINT_BUTTON = "hint_button";
    static constexpr const char* HINT_COUNT = "TipsCount";
    // The label follows a hint change this long after its announcement.
    static constexpr float REFRESH_DELAY = 0.5f;

    static GameUI* create(Stage* stage);
    using BaseLayer::init;
    virtual bool init(Stage* stage);
    ~GameUI() override;

    // NOTIFACATION_HINT_CHGED: the label shows the hint count 0.5 s later.
    void refreshTipsText(engine::Ref* object);
    // NOTIFACATION_SHOP_UI_CLOSE: the hint dialog closed; the stage goes on.
    void shopUICloseCallback(engine::Ref* object);
    // The HUD's press effect: none while the stage is locked, and none on
    // the hint button while the stage's touch or the hint switch is off.
    void doBTSpecialEffects(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void showPauseUI();
    void showTips();
    // Sizes the HUD to the visible size of this moment and lays it out.
    void doLayout();
    // The boxes, in world space, that the pause and hint buttons take where
    // they come to rest (they slide in from above as the stage opens): what
    // the inventory bar keeps clear of. None for a button the file lacks.
    std::vector<engine::Rect> getButtonBoxes() const;
    // A stage may switch the hint button off for a while (a tutorial page
    // over the scene): it then does nothing, as with the stage's touch off.
    void setHintEnabled(bool enabled) { m_hintEnabled = enabled; }
    bool isHintEnabled() const { return m_hintEnabled; }

protected:
    GameUI() = default;

private:
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    struct RestingButton {
        engine::ui::Widget* button;
        // Its position in its parent where the slide ends, as the file has it.
        engine::Vec2 rest;
    };

    // Not retained: the stage owns the HUD as its child.
    Stage* m_stage = nullptr;
    engine::Node* m_root = nullptr;
    engine::ui::Text* m_hintCount = nullptr;
    // Children of m_root, which the HUD keeps.
    std::vector<RestingButton> m_buttons;
    bool m_hintEnabled = true;
};
