#pragma once

#include "stage/PuzzleDialog.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Timeline;
class Touch;
} // namespace engine

class Stage9;

// Stage 9's clock face: a drag turns the active hand ("ClockMinute" at
// first, "ClockHour" after a tap on the switch "ChgSprite"); every touch end
// tests the hands against the four settings that open the moon or the sun
// door. A setting found stops all input and, 1 s after "lock_open_2.mp3",
// closes the clock and tells the stage. "CloseBT" closes it untold until a
// setting is found. Each opening starts from the hands of the scene file.
class Stage9ClockUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_clock_ui.csb";
    // The tolerance of a hand at a setting, in degrees.
    static constexpr int HAND_TOLERANCE = 10;

    Stage9ClockUI() = default;
    ~Stage9ClockUI() override;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage9* stage);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    // The hand a drag turns now.
    engine::Sprite* getTouchNode() const;
    // The setting the hands stand at, if any: the result it gives the stage.
    void checkIsRight(engine::Sprite* hour, engine::Sprite* minute);
    // The result (1 to 4) for the hands, from the stage's clock state; 0 for
    // no setting.
    int resultFor(engine::Sprite* hour, engine::Sprite* minute) const;
    void setCloseBTEvent();
    // The switch tapped: the other hand becomes the active one.
    void switchHand();

    Stage9* m_stage = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    engine::Timeline* m_timeline = nullptr;
    engine::Sprite* m_hourHand = nullptr;
    engine::Sprite* m_minuteHand = nullptr;
    // 0 the minute hand, 1 the hour hand.
    int m_activeHand = 0;
    bool m_isTouchOnHand = false;
    bool m_touchEnabled = false;
};
