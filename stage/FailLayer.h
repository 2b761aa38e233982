#pragma once

#include "stage/PHNode.h"

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"

#include <string>

namespace engine {
class Event;
class Ref;
namespace ui {
class Text;
}
} // namespace engine

class Stage;

// The failure scene over a lost stage ("layer_gamefail.csb"): it counts the
// failure, lets a death achievement show first, then plays smoke, the hero's
// fall, a heart leaving the row and a second fall, and reloads the same stage
// through the loading scene. After the first fall every step is started by a
// frame event of the fall or heart timelines, routed through a notification
// of this layer's own. The back key reloads at any moment.
class FailLayer : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_gamefail.csb";
    static constexpr const char* SMOKE_FILE = "node_gamefail_smoke.csb";
    static constexpr const char* HERO_FILE = "node_gamefail_zarbo.csb";
    static constexpr const char* EVENT_NOTIFICATION = "notification_failAction_event";
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float RELOAD_DELAY = 0.6f;

    static FailLayer* create(Stage* stage);
    using BaseLayer::init;
    virtual bool init(Stage* stage);
    ~FailLayer() override;

    // Builds and starts the failure scene (once; a later call does nothing).
    void createFail(engine::Ref* object);
    // The frame events of the fall and heart timelines.
    void timelineEventAction(engine::Ref* object);
    void getAllChilds();
    void addPHNode();
    void playSmokeAction();
    void HeartAction();
    void doZarboAction(const std::string& animation);
    // Fades out and reloads the stage 0.6 s later (once).
    void goBackGame();

    bool isFailShown() const { return m_root != nullptr; }
    PHNode* getHeartDisplay() const { return m_heartDisplay; }

protected:
    FailLayer() = default;

private:
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    // Runs the timeline of `file` on `node` with `animation` ("" = all of it)
    // and routes its frame events to this layer's notification.
    void playRouted(engine::Node* node, const std::string& file, const std::string& animation, bool loop);

    engine::Node* m_root = nullptr;
    engine::ui::Text* m_countdown = nullptr;
    // Not retained: the stage holds this layer.
    Stage* m_stage = nullptr;
    PHNode::HeartBars m_heartBars;
    PHNode* m_heartDisplay = nullptr;
    bool m_leaving = false;
};
