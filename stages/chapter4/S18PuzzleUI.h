#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

#include <vector>

namespace engine {
class Node;
} // namespace engine

class Stage18;

// Stage 18's console lock: four pieces "A1" to "A4" lie in a tray, each
// turned by a random quarter turn ("A1" always upside down). A tap on a
// piece in the tray turns it a quarter further; a tap on a slot "A1_PT" to
// "A4_PT" moves its own piece onto it or back to the tray. With all four
// upright on their slots the stage is told 1 s later and the lock closes.
// "BackBT" closes it before that; every opening is turned afresh.
class S18PuzzleUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_unlock_ui_04_03_03.csb";
    static constexpr int PIECES = 4;

    // One piece: its quarter turn (0 upright to 3), node, place in the
    // tray, and whether it lies in the tray.
    struct PuzzleNode {
        int dir = 0;
        engine::Node* node = nullptr;
        engine::Vec2 homePos;
        bool unplaced = true;
        void chgDir(int d);
    };

    // Made in two phases (createDialog).
    S18PuzzleUI() = default;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage18* stage);

protected:
    // A tap on a slot moves its piece in or out; else the tapped pieces in
    // the tray turn. Always claimed.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The end of the touch that solved the lock: its listener goes, so for
    // its last second the lock takes no touches.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void initNodes();
    void checkResult();

    Stage18* m_stage = nullptr;
    // "Root", the space of the pieces and slots.
    engine::Node* m_root = nullptr;
    bool m_inputOn = true;
    std::vector<PuzzleNode> m_pieces;
};
