#pragma once

// Shared by the stage 10 play tests: stage 10 entered in a play environment
// (GameStagePlayFixture.h) with the rail platform's state and a few
// operations opened up so a test can start where it needs to, and its
// dialogs opened over it as it opens them (StageDialogFixture.h).

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter2/Stage10.h"

#include <string>

namespace test {

// The colours of the statue with the cane once each reaction has played.
inline const engine::Color3B kStatuePlain(255, 255, 255);
inline const engine::Color3B kStatueHappy(190, 255, 190);
inline const engine::Color3B kStatueAngry1(255, 170, 120);
inline const engine::Color3B kStatueAngry2(255, 90, 70);

class OpenStage10 : public Stage10 {
public:
    using Stage10::activePlatform;
    using Stage10::giveProp;
    using Stage10::addDialog;
    using Stage10::setPlatformEnabled;
    using Stage10::touchABT;
    using Stage10::touchBLeftBT;
    using Stage10::touchBRightBT;
    using Stage10::touchCBT;

    bool hasTimelineRow(const std::string& id) const { return !m_timelineMgr.getCfg(id).empty; }
    char platformAt() const { return m_platformAt; }
    char platformTarget() const { return m_platformTarget; }
    void putPlatform(char at, char target)
    {
        m_platformAt = at;
        m_platformTarget = target;
    }
    void setRails(bool toE, bool toH)
    {
        m_railDE = toE;
        m_railGH = toH;
    }
    // The hero in `space` of the scene on show, at `x` on its floor.
    void putHero(int space, float x)
    {
        m_actor->curSpace = space;
        m_actor->setPositionX(x);
    }
};

class Stage10PlayTest : public GameStagePlayTest<OpenStage10> {
protected:
    Stage10PlayTest() : GameStagePlayTest(10, &makeStage<OpenStage10>) {}

    static testing::AssertionResult hasColour(engine::Node* n, const engine::Color3B& colour)
    {
        const engine::Color3B shown = n->getColor();
        if (shown.r == colour.r && shown.g == colour.g && shown.b == colour.b)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << n->getName() << " shows (" << int(shown.r) << ", " << int(shown.g) << ", "
                                           << int(shown.b) << "), not (" << int(colour.r) << ", " << int(colour.g)
                                           << ", " << int(colour.b) << ")";
    }
};

// A dialog of the stage, opened over it as the stage opens it.
using Stage10DialogTest = StageDialogTest<Stage10PlayTest>;

} // namespace test
