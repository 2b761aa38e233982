#pragma once

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Event;
class Scene;
} // namespace engine

// The title screen: the title, a pulsing start text, a row of progress
// figures that grows with the player's progress and a music chosen by it.
// On entry it offers the update prompt or, when that is not due, the
// holiday gift. A tap anywhere starts the game (the stage map, through the
// loading scene), the settings button opens the settings and the back key
// the exit dialog.
class ManinMenu : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_start.csb";
    // Progress figures "Run1" to "Run10".
    static constexpr int RUN_FIGURE_COUNT = 10;

    // A scene holding a new menu; empty when the menu cannot be built.
    static engine::Scene* createScene();
    static ManinMenu* create();
    bool init() override;

    // The music of the highest open stage.
    std::string getBgMusicFile() const;
    // Shows as many progress figures as the highest open stage earns.
    void setAction();
    // The update prompt, else the holiday gift; at most one of them opens.
    void addOtherUI();
    // Leaves for the stage map; the menu takes no input any more.
    void gotoSelectScene();
    // Opens the exit dialog.
    void doBack();
    // The menu's own press effect: full opacity while pressed, 165 after.
    virtual void doBTSpecialEffects(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // The band of the progress tables for the highest open stage `unlocked`
    // of a stage table of `stageRows` rows (whose last row, the final comic,
    // counts as the stage before it): 0 for stages 1 to 5 ... 4 for 21 on.
    static int progressBand(int unlocked, int stageRows);

    bool isButtonsEnabled() const { return m_buttonsEnabled; }

protected:
    ManinMenu() = default;

private:
    int currentBand() const;
    void onButtonTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onStartTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void fitPanelToWideScreen();
    void setUpStartText();
    void setUpTitle();

    bool m_buttonsEnabled = false;
    engine::Node* m_root = nullptr;  // the scene file's root, a child of this layer
};
