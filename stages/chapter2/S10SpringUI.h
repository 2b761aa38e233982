#pragma once

#include "stage/PuzzleDialog.h"

namespace engine {
class Ref;
} // namespace engine

class Stage10;

// Stage 10's clockwork of the woodpecker. With the spring fitted, a finger
// going round the gear winds it: three turns one way bring out the
// woodpecker, three the other way the crow, each on a layer of its own in
// place of the gear's. The dialog closes itself at the end of that
// animation, on its frame event; it reports nothing, the stage hears the
// same event. Without the spring the gear does not turn.
class S10SpringUI : public PuzzleDialog {
public:
    // Winding past this, either way, ends it.
    static constexpr float WOUND = 1080;
    // A move of the finger turns the dial by at most this many degrees.
    static constexpr float MAX_TURN_STEP = 9;

    S10SpringUI() = default;
    ~S10SpringUI() override;

    virtual bool init(Stage10* stage, bool springInstalled);

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

private:
    // The finger's angle round the gear, measured in the space of "Bg".
    float touchAngle(engine::Touch* touch);
    // The woodpecker's or the crow's layer in place of the gear's; from
    // then on nothing more is wound.
    void showCsb(const std::string& file);
    // The spring's picture as the spring is.
    void showSpring();
    // The end of the woodpecker's or the crow's animation closes the dialog.
    void timelineEventCallback(engine::Ref* object);

    Stage10* m_stage = nullptr;
    float m_lastAngle = 0;
    // Winding so far, counter-clockwise positive.
    float m_totalAngle = 0;
    bool m_isFinished = false;
    bool m_springInstalled = false;
};
