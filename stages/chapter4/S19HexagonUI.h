#pragma once

#include "stage/PuzzleDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage19;

// Stage 19's octagram lock of the hexagonal safe: eight vertices "a" to
// "h" round an eight-pointed star, each joined to the two three steps away.
// Four hold a token of one of two kinds; a token moves along a line to an
// empty vertex (touch it, then the place). When the kinds have changed
// places the safe opens. Each opening starts from the start position.
//
// It takes every touch while it is open and leaves the stage running.
class S19HexagonUI : public PuzzleDialog {
public:
    // One vertex: the widget standing at it shows its token (kind 0: none)
    // and is its touch area.
    struct AngleNode {
        std::string name;
        std::vector<std::string> links;
        engine::Node* widget = nullptr;
        int kind = 0;
    };

    S19HexagonUI() = default;
    ~S19HexagonUI() override;

    // The listener, the scene file, the vertices; "ui_open.mp3". False when
    // the layer cannot be set up or its scene file cannot be loaded (a lock
    // without its vertices would hold every touch for good).
    virtual bool init(Stage19* stage);
    void initAngleNodes();
    // The token of `from` goes to the empty `to` in 1 s, the input off
    // meanwhile; then the win test.
    void exchanged(AngleNode* from, AngleNode* to);
    // "b" and "h" hold kind 1, "d" and "f" kind 2: the stage is told and
    // the dialog goes. True then.
    bool checkResult();

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    bool isSolved() const;
    AngleNode* findAngle(const std::string& name) const;

    Stage19* m_stage = nullptr;
    engine::Node* m_star = nullptr;
    engine::Node* m_selector = nullptr;
    bool m_isTouchEnabled = true;
    AngleNode* m_selected = nullptr;
    std::vector<std::unique_ptr<AngleNode>> m_angles;
};
