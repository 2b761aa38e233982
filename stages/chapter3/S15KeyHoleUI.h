#pragma once

#include "stage/DialGrip.h"
#include "stage/PuzzleDialog.h"

#include <vector>

class Stage15;

// Stage 15's keyhole of the hub's door 4: three locks the finger turns about
// their centres. The angles live in the stage, so the locks keep them between
// openings; a lock let go within 7 degrees of upright snaps to 0, and after
// every release the stage learns whether all three stand upright. The dialog
// stays open until its close button.
class S15KeyHoleUI : public PuzzleDialog {
public:
    // Made in two phases (createDialog).
    S15KeyHoleUI() = default;
    ~S15KeyHoleUI() override;

    // "layer_key_hole.csb" with the locks at the stage's angles; false when
    // the file cannot be loaded or a lock is missing.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    // Whether the three locks stand at exactly 0 degrees; "gears_ok.mp3"
    // when they do.
    bool isAllRight() const;

private:
    bool createUINode();
    void setCloseBTEvent();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The release: the lock snaps upright when near it, the stage keeps its
    // angle and learns whether all three stand right. The point is not read.
    void doTouchEnd(const engine::Vec2& point);
    // The touch in the space of the locks' parent.
    engine::Vec2 getTouchPoint(engine::Touch* touch);
    // The touch's angle about the selected lock's centre, growing clockwise.
    float getkeyTouchRotat(engine::Touch* touch);

    Stage15* m_stage = nullptr;
    // The selected lock and the touch's angle less its rotation at the grab.
    DialGrip m_grip;
    // 1 to 3 for the selected lock, 0 for none.
    int m_selectedIndex = 0;
    // Locks 1 to 3, held while the dialog lives.
    std::vector<engine::Node*> m_keyLocks;
};
