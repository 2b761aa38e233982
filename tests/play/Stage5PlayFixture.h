#pragma once

// Shared by the stage 5 play tests: stage 5 built by the stage factory from
// the game's packed data, entered in a play environment, with a few of its
// own operations opened up so a test can start where it needs to.

#include "GameStageFixture.h"


#include "stages/chapter1/Stage5.h"

#include "stage/FailLayer.h"

#include "engine/base/Director.h"

namespace test {

class OpenStage5 : public Stage5 {
public:
    static engine::Node* create(const StageCfg& cfg)
    {
        auto* stage = new OpenStage5();
        if (!stage->init(cfg)) {
            delete stage;
            return nullptr;
        }
        stage->autorelease();
        return stage;
    }

    using Stage5::isBeeCanRunPeople;
    using Stage5::showCalculator;
    using Stage5::checkSceneObj;
    using Stage5::showGoldCoinUI;
    void setGoldIntro(const std::string& text) { m_goldIntro = text; }
    bool isStepDone(const std::string& name) { return getStepMgr().isDone(name); }
};

class Stage5PlayTest : public PlayTest {
protected:
    void SetUp() override { startStage(engine::Size(1136, 640)); }

    // A new environment on the game's data with stage 5 entered in it
    // (touch still off for its first 1.8 s).
    void startStage(const engine::Size& frame)
    {
        startEnvironment(gameStageSettings(frame));
        stage = dynamic_cast<OpenStage5*>(enterGameStage(5, &OpenStage5::create));
        ASSERT_NE(stage, nullptr);
        scene = engine::Director::getInstance()->getRunningScene();
    }

    // The failure layers over the stage.
    int failLayers() const
    {
        int count = 0;
        for (engine::Node* child : stage->getChildren())
            if (dynamic_cast<FailLayer*>(child) != nullptr)
                ++count;
        return count;
    }

    OpenStage5* stage = nullptr;
};

} // namespace test
