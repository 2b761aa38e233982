#pragma once

#include "stage/PuzzleDialog.h"

#include <string>
#include <vector>

namespace engine {
class Ref;
}

class Stage15;

// Stage 15's beam device of the first room: three mirrors lead the light of
// a laser through the glass onto the crystal. A tap swings mirror 1 between
// three positions; mirrors 2 and 3 are turned by dragging within their arcs
// and snap on release. The beam shows once the crystal is in, and passes
// mirror 3 only with the glass in too. When all three stand right the crystal
// lights up; the end of that light reports to the stage and closes the dialog.
class S15MirrorReflectionUI : public PuzzleDialog {
public:
    struct Mirror {
        engine::Node* node = nullptr;
        int id = 0;
        int minAngle = 0;
        int maxAngle = 0;
        int targetAngle = 0;
        // The angle the mirror keeps; 0 when the dialog opens.
        int curAngle = 0;
        float touchOffset = 0;
        bool isRight = false;
        // Mirror 1's swing positions 0, 1 (the middle) and 2.
        int lastState = 0;
        int state = 0;

        // A mirror 2 or 3 comes to rest: it snaps to its target or to the
        // nearest ten inside its arc.
        void setEndRotat();
        // An angle as the mirror reads it: 0 to 359, and for mirror 2 (whose
        // arc crosses 0) the small angles a turn higher.
        int normalise(int angle) const;
    };

    // Made in two phases (createDialog).
    S15MirrorReflectionUI() = default;
    ~S15MirrorReflectionUI() override;

    // "layer_mirror_reflection.csb" with the glass and the crystal the stage
    // has put in; false when the file cannot be loaded or has no timeline.
    virtual bool init(Stage15* stage);

private:
    void createUINode();
    void setCloseBTEvent();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The touch in the space of the mirrors' parent.
    engine::Vec2 getTouchPoint(engine::Touch* touch);
    // The touch's angle about the selected mirror, growing clockwise.
    float getRoundTouchRotat(engine::Touch* touch);
    void doMirror1Action();
    void setBeganLight();
    void setEndLight();
    void setLightVisible(const std::string& name, bool visible);
    bool isRightRotat() const;
    void timelineCallBack(engine::Ref* object);

    Stage15* m_stage = nullptr;
    engine::Timeline* m_dialogTimeline = nullptr;
    std::vector<Mirror> m_mirrors;
    Mirror* m_selectedMirror = nullptr;
    bool m_isTouchEnabled = true;
    bool m_isDragging = true;
    bool m_hasGlass = false;
    bool m_hasCrystal = false;
};
