#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

#include <vector>

class Stage15;

// Stage 15's lock of the hub's door 3: a disc the finger turns and two
// sliders that move one post at a time along a track of seven posts, three
// off the disc and four on it. The disc carries the sliders that stand on it,
// which renumbers their posts and turns their directions. Both sliders on the
// disc, facing out along one line, open the lock: 1.5 s later the stage is
// told and the dialog goes.
class S15Scene3DoorUI : public PuzzleDialog {
public:
    // Posts: 1 outside at the top, 2 outside at the bottom, 3 outside on the
    // left; 4 to 7 on the disc, its upper, lower, left and right half.
    enum SliderPost : int { OUT_TOP = 1, OUT_BOTTOM, OUT_LEFT, DISC_UPPER, DISC_LOWER, DISC_LEFT, DISC_RIGHT };
    // Directions a slider faces.
    enum Direction : int { UP = 1, DOWN, LEFT, RIGHT };

    struct SliderStruct {
        int direction = 0;
        int post = 0;
        engine::Node* node = nullptr;
        // The slider's container: it turns with the disc, and its local y
        // axis carries the track's stations.
        engine::Node* parent = nullptr;
        // The container's angle when the post was last renumbered.
        int angle = 0;
        float containerGrabOffset = 0;
    };

    // Made in two phases (createDialog).
    S15Scene3DoorUI() = default;
    ~S15Scene3DoorUI() override = default;

    // "layer_door3_switch.csb" with the sliders at their start; false when
    // the file cannot be loaded or the disc or a slider is missing.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    const SliderStruct& getSlider(int index) const { return m_sliders[index]; }
    int getDiscAngle() const { return m_discAngle; }
    // Both sliders on the disc facing out along one line.
    bool isRight() const;

private:
    bool createUINode();
    // The two sliders at their start; false when one is missing.
    bool setVects();
    void setCloseBTEvent();
    // The touch in the space of `node`, or of the disc's parent
    // ("ToScene3RoundParent") for null.
    engine::Vec2 getTouchPoint(engine::Touch* touch, const engine::Node* node) const;
    // The disc's grab offset, and each slider container's, at a disc touch.
    void setTouchBeganRotatDifference(engine::Touch* touch);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void doTouchEnd();
    // The disc's touch angle, 0 to 360.
    float getRoundTouchRotat(engine::Touch* touch) const;
    static bool isSliderCanRotat(const SliderStruct& slider);
    // The slider touched (true) or the other one.
    SliderStruct& getSliderStruct(bool touched);
    void doSliderMove(const engine::Vec2& drag);
    void sliderMoveToNEXTPost(SliderStruct& slider, int post);
    // An angle made non-negative and snapped to ten degrees, 0 to 360.
    static int getTouchEndRotat(float rotation);
    void touchEndChgDirection(SliderStruct& slider, int angle);
    void touchEndChgPostType(SliderStruct& slider, int angle);

    Stage15* m_stage = nullptr;
    engine::Node* m_disc = nullptr;
    std::vector<SliderStruct> m_sliders;
    engine::Node* m_activeNode = nullptr;
    // 0 nothing, 1 the disc, 2 a slider.
    int m_touchKind = 0;
    engine::Vec2 m_touchBeganPoint;
    unsigned m_dragSoundId = 0;
    // One slide a touch.
    bool m_canSlide = true;
    bool m_isTouchEnabled = true;
    // The lock reported its solution (a later touch end reports nothing).
    bool m_isSolved = false;
    int m_discAngle = 0;
    float m_slideThreshold = 0;
    float m_discGrabOffset = 0;
};
