#pragma once

#include "stage/Step.h"

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class Ref;
} // namespace engine

class Stage;

// The hint picture of one step ("layer_tips.csb"): the step's picture from
// the stage's tips atlas and a back button. The stage is paused while it
// shows; the back button or the back key resumes it and closes the dialog.
class TipsUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_tips.csb";
    static constexpr const char* PICTURE = "tips_image";
    static constexpr const char* BACK_BUTTON = "back_button";

    static TipsUI* create(Step step, Stage* stage);
    using BaseLayer::init;
    virtual bool init(Step step, Stage* stage);

    // Builds the dialog from its scene file and shows the step's picture.
    void createShowTipsNode();

    const Step& getStep() const { return m_step; }

protected:
    TipsUI() = default;

private:
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    void close();

    // Not retained: the stage outlives the dialog, which is its HUD's child.
    Stage* m_stage = nullptr;
    Step m_step;
    engine::EventListenerKeyboard* m_keyListener = nullptr;
};
