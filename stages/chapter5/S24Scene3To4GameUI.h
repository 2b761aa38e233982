#pragma once

#include "stage/PuzzleDialog.h"

#include <vector>

namespace engine {
class Node;
namespace ui {
class Text;
} // namespace ui
} // namespace engine

class Stage24;

// Stage 24's lock of the door into the vault: a tower of five discs
// "Block1" (the smallest) to "Block5" on three pegs "TouchPanel0" to
// "TouchPanel2". A touched peg picks up its top disc (it bobs) or puts the
// picked one down: on an empty peg or a larger disc it moves and counts,
// on a smaller disc or its own peg it goes back uncounted. All five on the
// third peg within 35 moves tell the stage; the 35th move that does not
// complete the tower starts the puzzle again 0.8 s later. It swallows every
// touch while open and does not pause the stage.
class S24Scene3To4GameUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_scene3To4_game_ui.csb";
    static constexpr const char* ROOT_NAME = "CsbNode";
    static constexpr int PEGS = 3;
    static constexpr int DISCS = 5;
    static constexpr int MOVE_LIMIT = 35;
    // The pegs and the discs wait this long after the last move.
    static constexpr float END_DELAY = 0.8f;

    // One disc of the tower.
    struct Block {
        engine::Node* node = nullptr;
        // Its y before it was picked up.
        float savedY = 0;
        int peg = 0;
        // 1 to 5: a disc lies only on larger ones.
        int size = 0;
    };

    S24Scene3To4GameUI() = default;
    ~S24Scene3To4GameUI() override;

    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage24* stage);

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    // A fresh game on a fresh copy of the scene file.
    bool initGame();
    // The game on the page on show: all discs on the first peg, 35 moves.
    void setUpGame();
    void refreshStepText();
    void doTouchPanel(int peg);
    // The smallest disc on the peg, its top one; null for an empty peg.
    Block* getPanelMinBlock(int peg);
    void doBlockMoveToTouchPanel(int peg);
    bool isSuccess() const;
    void clearBlockVects();
    void releasePegs();

    Stage24* m_stage = nullptr;
    bool m_touchEnabled = false;
    std::vector<Block> m_blocks;
    // Held, in the order of their tags 0 to 2; null where the file lacks one.
    std::vector<engine::Node*> m_pegs;
    Block* m_selected = nullptr;
    int m_moves = 0;
    engine::ui::Text* m_stepText = nullptr;
};
