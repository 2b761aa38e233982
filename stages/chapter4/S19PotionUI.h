#pragma once

#include "stage/PuzzleDialog.h"

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage19;

// Stage 19's control board of the potion machine: four buttons that
// forward to the stage (the marker right and left, the jar's symbol, the
// pour). It holds no state of its own; a pour or a touch outside the board
// closes it.
class S19PotionUI : public PuzzleDialog {
public:
    S19PotionUI() = default;
    ~S19PotionUI() override;

    // The listener, the scene file, the buttons; "ui_open.mp3". False when
    // the layer cannot be set up or the scene file has no board.
    virtual bool init(Stage19* stage);
    // The four buttons' one handler, by the button's name: each forwards to
    // the stage ("Button_4" pours and closes the panel), then taps.
    void onButton(engine::ui::Widget* button);

protected:
    // Outside the board: the marker hidden, the panel closed.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    Stage19* m_stage = nullptr;
    engine::Node* m_board = nullptr;
};
