#pragma once

#include "stage/PuzzleDialog.h"

class Stage15;

// Stage 15's electric box of the stairs room: three slider knobs, each on a
// track of its own, to set on three contacts; the third slider is there only
// once the linker is in. A touch ending with all three in place solves the
// box: 1 s later the stage is told and the dialog goes.
class S15ElectircBoxUI : public PuzzleDialog {
public:
    // Made in two phases (createDialog).
    S15ElectircBoxUI() = default;
    ~S15ElectircBoxUI() override = default;

    // "layer_electric_box.csb", with the third slider when the linker is
    // in; false when the file cannot be loaded.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    // Slider 1 on the upper contact, sliders 2 and 3 one on each lower one,
    // each nearer than 10 along its track; never without the linker.
    bool isRight();

private:
    bool createUINode();
    void setCloseBTEvent();
    // The touch among the sliders, in the space of their parent.
    engine::Vec2 getTouchPoint(engine::Touch* touch);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void doTouchEnd();
    // How far the slider stands from the contact along its track.
    float distanceTo(const engine::Node* slider, const char* contact);

    Stage15* m_stage = nullptr;
    bool m_isLinkerInstalled = false;
    bool m_touchEnabled = true;
    engine::Node* m_draggedSlider = nullptr;
    // 1 to 3, 0 for none.
    int m_draggedSliderNo = 0;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
