#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Ref;
}

class Stage15;

// Stage 15's gear box of the stairs room: four loose gears the finger drags
// onto four shafts, gear n on a shaft of n or more. A fixed drive gear turns
// from the start; whenever the gears from 1 up to the one just placed stand on
// their own shafts, they join the turning chain at the next turn of a gear.
// All four right, the box tells the stage 2 s later and goes.
class S15GearBoxUI : public PuzzleDialog {
public:
    static constexpr int GEARS = 4;
    // A shaft without a gear.
    static constexpr int EMPTY = 100;

    // Made in two phases (createDialog).
    S15GearBoxUI() = default;
    ~S15GearBoxUI() override;

    // "layer_gear_box.csb" with the drive gear turning, and the loose gears
    // shown once they are in the box; false when the file cannot be loaded
    // or a gear is missing.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    // The gear on shaft 1 to 4, EMPTY for none.
    int shaftGear(int shaft) const { return m_shaftGears[shaft - 1]; }

private:
    bool createUINode();
    void setGearsPost();
    void setCloseBTEvent();
    // Shows the node and turns it with the looping timeline of `file` (no
    // extension). Not named runTimelineAction: the stage's operation of that
    // name takes a timeline row, and the data check reads both by name.
    void turnGearNode(const std::string& node, const std::string& file);
    // The scene file's timeline, looping from its start, its frame events
    // posted as NOTIFACATION_TIME_LINE_EVENT for everyone, the stage too.
    engine::Timeline* createActionTimeline(const std::string& file);
    engine::Vec2 getTouchPoint(engine::Touch* touch);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void doTouchEnd();
    void doTouchGearEnd();
    void gearAction(int gear);
    void timelineEventCallback(engine::Ref* object);
    // Shafts 1 to `count` hold gears 1 to `count`.
    bool isRight(int count) const;

    Stage15* m_stage = nullptr;
    engine::Node* m_draggedGear = nullptr;
    bool m_touchEnabled = true;
    // A placement completed the row: the next turn sets the new gears going.
    bool m_chainReady = false;
    // The gear picked up last, 1 to 4.
    int m_draggedGearNo = 0;
    int m_shaftGears[GEARS] = {EMPTY, EMPTY, EMPTY, EMPTY};
    engine::Vec2 m_gearHomes[GEARS];
    engine::Vec2 m_shaftPositions[GEARS];
    // The loose gears 1 to 4, held while the dialog lives.
    std::vector<engine::Node*> m_gears;
};
