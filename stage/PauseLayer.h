#pragma once

#include "stage/PHNode.h"

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Ref;
} // namespace engine

class Stage;

// The dialog behind the HUD's pause button ("layer_stop.csb"): continue,
// restart, the stage map and a share of the stage's picture, with the
// player's hearts. It fades in over the paused stage; continue (or the back
// key) fades it out and resumes the stage; restart and the map leave the
// stage through the loading scene.
class PauseLayer : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_stop.csb";
    static constexpr const char* SHARE_IMAGE = "screenshoot.png";
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float SHARE_LOCK_SECONDS = 1.5f;

    static PauseLayer* create(Stage* stage);
    using BaseLayer::init;
    bool init(Stage* stage);

    void createPauseLayer();
    void addPHNode();
    void setBTEvents();
    void setTexts();
    // Resumes the stage and closes the layer after its fade.
    void doContinue();
    // A picture of the stage, without this layer, for the host's share.
    void doShare();

    bool isButtonsEnabled() const { return m_buttonsEnabled; }
    PHNode* getHeartDisplay() const { return m_heartDisplay; }

protected:
    PauseLayer() = default;

private:
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    engine::Node* m_root = nullptr;
    bool m_buttonsEnabled = true;
    // Not retained: the stage holds the HUD that holds this layer.
    Stage* m_stage = nullptr;
    PHNode* m_heartDisplay = nullptr;
    PHNode::HeartBars m_heartBars;
};
