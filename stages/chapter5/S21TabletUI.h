#pragma once

#include "foundation/BaseLayer.h"

namespace engine {
class Node;
} // namespace engine

// Stage 21's tablet: one text, the lift's number, and a button that closes
// it. Each arrival at the tablet opens a new one; it does not pause the
// stage, and its full-screen root keeps touches off the stage.
class S21TabletUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_tablet_ui.csb";

    static S21TabletUI* create();
    // False when the layer or its scene file cannot be had.
    bool init() override;

protected:
    S21TabletUI() = default;

private:
    // The scene file on show with the clue in "PasswordText".
    bool createUINode();
    // "CloseBT", on release: "ui_close.mp3" and the tablet goes.
    void setCloseBTEvent(engine::Node* root);
};
