#pragma once

#include "foundation/BaseLayer.h"

// Stage 17's paper from the clothes in the cell: the hint to the end door's
// symbols, read and closed. It has no touch listener of its own; its scene
// file's full-screen panel keeps the touches off the stage while it is open.
class S17PaperUI : public BaseLayer {
public:
    // Null when the paper's file cannot be had.
    static S17PaperUI* create();

    bool init() override;

protected:
    S17PaperUI() = default;

private:
    bool createUINode();
    bool setCloseBTEvent(engine::Node* root);
};
