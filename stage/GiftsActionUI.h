#pragma once

#include "foundation/BaseLayer.h"

namespace engine {
class Event;
class Timeline;
class Touch;
} // namespace engine

class Stage;

// The gift balloon ("node_watchvideo.csb"): it floats up from below the
// screen at a random x, sways there for 20 s and flies off the top; a tap on
// it while the stage takes touches pops it and, half a second later, asks
// the stage to offer a rewarded video (Stage::doGiftAds). Either way the
// layer removes itself. It takes only the touches that hit the balloon.
class GiftsActionUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "node_watchvideo.csb";
    static constexpr const char* BALLOON_NAME = "BalloonSprite";
    static constexpr const char* FLOAT_ANIMATION = "Float";
    static constexpr const char* DOWN_ANIMATION = "Down";
    static constexpr const char* POP_SOUND = "Balloon.mp3";
    static constexpr const char* OFFER_SOUND = "buy_hint_success_remind.mp3";
    // The balloon's x is LEFT_MARGIN plus a random part of the visible width
    // less WIDTH_RESERVE.
    static constexpr float LEFT_MARGIN = 100;
    static constexpr float WIDTH_RESERVE = 350;
    static constexpr float RISE_SECONDS = 6;
    static constexpr float HOVER_SECONDS = 20;
    static constexpr float FLY_OFF_SECONDS = 2;
    static constexpr float POP_SECONDS = 0.5f;

    static GiftsActionUI* create(Stage* stage);
    using BaseLayer::init;
    // False (logged) when the scene file or its balloon is missing.
    bool init(Stage* stage);

    // The flight: up, a hover, off the top; then the stage's gift cycle
    // ends and the layer goes.
    void doAction();
    // The x the balloon starts at for a visible width: LEFT_MARGIN when the
    // width leaves no room for a random part.
    static float startX(float visibleWidth);

    void onExit() override;

    engine::Node* getBalloon() const { return m_balloon; }

protected:
    GiftsActionUI() = default;
    ~GiftsActionUI() override;

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    // Not retained: the stage holds this layer.
    Stage* m_stage = nullptr;
    engine::Node* m_node = nullptr;
    engine::Node* m_balloon = nullptr;
    // Held until the layer leaves the scene.
    engine::Timeline* m_timeline = nullptr;
};
