#pragma once

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Ref;
} // namespace engine

class Stage;

// The offer behind a tapped gift balloon ("layer_watchvideo.csb"): watch a
// rewarded video for a hint, or not. "WatchBT" plays a video and closes the
// offer, "NoBT" and the back key only close it; closing ends the stage's
// gift cycle. The hint itself comes with the video's completion, which the
// stage observes.
class StageVideoGiftUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_watchvideo.csb";
    static constexpr const char* WATCH_BUTTON = "WatchBT";
    static constexpr const char* NO_BUTTON = "NoBT";
    static constexpr const char* TEXT_NAME = "WatchText";
    static constexpr const char* VIDEO_ICON = "res/TavolGame/videoIcon.png";
    static constexpr float FADE_IN_SECONDS = 0.6f;
    static constexpr float FADE_OUT_SECONDS = 0.5f;
    static constexpr float PRESS_LOCK_SECONDS = 1.5f;

    static StageVideoGiftUI* create(Stage* stage);
    using BaseLayer::init;
    bool init(Stage* stage);

    // The two buttons' titles, the video icon on "WatchBT" and their handler.
    void setBTsEvent();
    // Fades out; then the stage's gift cycle ends and the offer goes.
    void back();

    bool isPressEnabled() const { return m_pressEnabled; }

protected:
    StageVideoGiftUI() = default;

private:
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // Not retained: the stage holds this layer.
    Stage* m_stage = nullptr;
    // A button press may act.
    bool m_pressEnabled = false;
    engine::Node* m_node = nullptr;
};
