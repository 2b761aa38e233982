#pragma once

// Shared by the stage 9 play tests: stage 9 entered in a play environment
// (GameStagePlayFixture.h) as a subclass with a tester's hands, the
// walkthrough played up to where a test starts, and its dialogs opened as
// the stage opens them (StageDialogFixture.h).

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter2/Stage9.h"

#include <string>

namespace test {

// Stage 9 with a tester's hands: a scene shown straight away, the lifts sent
// and balanced on request, and the few counters a test reads back.
class TestableStage9 : public Stage9 {
public:
    int planetState(Planet planet) const { return m_planetState[planet]; }
    int litCount() const { return m_litCount; }
    int curScene() const { return m_curScene; }
    // The lifts: their stops and balls as the stage holds them.
    ElevatorState liftStop(bool left) const { return left ? m_leftStop : m_rightStop; }
    void setBalls(int left, int right)
    {
        m_leftBalls = left;
        m_rightBalls = right;
    }
    // Both lifts sent to these stops by their own moves, a stop at a time,
    // as the balance sends them.
    void sendLifts(ElevatorState left, ElevatorState right)
    {
        m_leftTarget = left;
        m_rightTarget = right;
        commandLift(true);
        commandLift(false);
    }
    bool liftsMoving() const { return m_leftMoving || m_rightMoving; }
    void rebalance() { doElevatorChgPost(); }
    // The arrival hook at that object, as if the hero had just reached it.
    void arriveAt(const std::string& id) { checkSceneObj(m_model.getSceneObj(id)); }
    bool hasTimeline(const std::string& id) const { return !m_timelineMgr.getCfg(id).empty; }
    void markDone(const std::string& step) { doneStep(step); }
    // Through scene 2, as the rooms are entered, to scene n.
    void enterScene(int n)
    {
        if (m_curScene != 2)
            chgScene(2);
        if (n != 2)
            chgScene(n);
    }
};

class Stage9PlayTest : public GameStagePlayTest<TestableStage9> {
protected:
    Stage9PlayTest() : GameStagePlayTest(9, &makeStage<TestableStage9>) {}

    // Whether the node of the stage's scenes is visible.
    bool nodeShown(const std::string& name) const { return node(name) != nullptr && node(name)->isVisible(); }
};

} // namespace test
