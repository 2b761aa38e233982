#pragma once

#include "foundation/BaseLayer.h"

#include "engine/base/Geometry.h"

#include <vector>

namespace engine {
class Touch;
}

class Stage15;

// Stage 15's king's painting cut into four strips, which stand in the wrong
// columns. A tap sets a strip bobbing, the next tap swaps it with the strip
// tapped (or stops it, tapped again). Once every strip stands in its own
// column the dialog locks, and 1.5 s later it reports to the stage and goes.
class S15KingPaintUI : public BaseLayer {
public:
    // One strip: its own column, the one it stands in now, its node and
    // where it rests while it bobs.
    struct Strip {
        int homeColumn = 0;
        int column = 0;
        engine::Node* node = nullptr;
        engine::Vec2 rest;
    };

    // Made in two phases (S15DialogKit::create).
    S15KingPaintUI() = default;
    ~S15KingPaintUI() override = default;

    // "layer_king_painting.csb" and its close button; false when the file
    // cannot be had.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    // Every strip in its own column (true for none).
    bool isRight() const;

private:
    void onTouchBegan(engine::Touch* touch);
    // The strip bobs up and down until its actions stop.
    static void doFloatAction(engine::Node* node);

    Stage15* m_stage = nullptr;
    engine::Node* m_rootNode = nullptr;
    std::vector<Strip> m_tiles;
    // The strip that bobs; -1 for none.
    int m_selectedTile = -1;
    bool m_isTouchEnabled = false;
};
