#pragma once

// Shared by the stage 10 play tests: stage 10 built by the stage factory
// from the game's packed data and entered in a play environment, with the
// rail platform's state and a few operations opened up so a test can start
// where it needs to, and what a player sees and hears read back.

#include "GameStageFixture.h"

#include "stages/chapter2/Stage10.h"

#include "tools/playharness/WalkthroughScript.h"

#include "foundation/TextMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

// The colours of the statue with the cane once each reaction has played.
inline const engine::Color3B kStatuePlain(255, 255, 255);
inline const engine::Color3B kStatueHappy(190, 255, 190);
inline const engine::Color3B kStatueAngry1(255, 170, 120);
inline const engine::Color3B kStatueAngry2(255, 90, 70);

class OpenStage10 : public Stage10 {
public:
    static engine::Node* create(const StageCfg& cfg)
    {
        auto* stage = new OpenStage10();
        if (!stage->init(cfg)) {
            delete stage;
            return nullptr;
        }
        stage->autorelease();
        return stage;
    }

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

class Stage10PlayTest : public PlayTest {
protected:
    void SetUp() override { enterStage(); }

    // A new environment on the game's data with stage 10 entered in it
    // (touch still off for its first 1.8 s).
    void enterStage(const engine::Size& frame = engine::Size(1136, 640))
    {
        startEnvironment(gameStageSettings(frame));
        stage = dynamic_cast<OpenStage10*>(enterGameStage(10, &OpenStage10::create));
        ASSERT_NE(stage, nullptr);
    }

    bool play(const std::string& script) { return harness().run(WalkthroughScript::parse(script, "Stage10PlayTest")); }
    bool frames(int count)
    {
        for (int i = 0; i < count; ++i)
            harness().advanceFrame();
        return !harness().hasFailed();
    }

    SceneObj* object(const std::string& id) const { return stage->getModel().getSceneObj(id); }
    engine::Node* node(const std::string& name) const { return stage->getModel().getCsbNode(name); }
    Actor* hero() const { return stage->getActor(); }
    bool isDone(const std::string& step) const { return stage->probe().isStepDone(step); }
    bool holds(const std::string& prop) const { return stage->getModel().getProp(prop) != nullptr; }
    int heroSpace() const { return hero()->curSpace; }

    std::string bubble() const { return bubbleText(*stage); }
    static std::string text(const std::string& id) { return TextMgr::VALUE(id); }
    static int timesPlayed(const std::string& file) { return test::timesPlayed(file); }
    // Sounds of that file playing now.
    static int playing(const std::string& file)
    {
        const std::vector<int> ids = engine::AudioEngine::getActiveIds();
        return static_cast<int>(std::count_if(ids.begin(), ids.end(), [&](int id) {
            return engine::AudioEngine::getFile(id).find(file) != std::string::npos;
        }));
    }
    int timesFired(const std::string& event) { return test::timesFired(harness(), event); }

    static testing::AssertionResult hasColour(engine::Node* n, const engine::Color3B& colour)
    {
        const engine::Color3B shown = n->getColor();
        if (shown.r == colour.r && shown.g == colour.g && shown.b == colour.b)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << n->getName() << " shows (" << int(shown.r) << ", " << int(shown.g) << ", "
                                           << int(shown.b) << "), not (" << int(colour.r) << ", " << int(colour.g)
                                           << ", " << int(colour.b) << ")";
    }

    static engine::Vec2 worldOf(engine::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

    OpenStage10* stage = nullptr;
};

// For the tests of the stage's dialogs, opened over it as it opens them:
// the stage entered and its opening over.
class Stage10DialogTest : public Stage10PlayTest {
protected:
    void SetUp() override
    {
        enterStage();
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    }

    // How many dialogs of that class lie over the stage.
    template <class Dialog>
    int open() const
    {
        int count = 0;
        for (engine::Node* child : stage->getChildren())
            if (dynamic_cast<Dialog*>(child) != nullptr)
                ++count;
        return count;
    }
};

} // namespace test
