#pragma once

// Shared by the stage 14 play tests: the stage built by the stage factory
// from the game's packed data and entered in a play environment, the
// walkthrough's lines up to a point, and what a player sees of it.

#include "GameStageFixture.h"

#include "foundation/TextMgr.h"
#include "stage/FailLayer.h"
#include "stage/SceneObj.h"
#include "tools/playharness/WalkthroughScript.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

class Stage14PlayTest : public PlayTest {
protected:
    void SetUp() override { enterStage(); }

    void enterStage()
    {
        startEnvironment(gameStageSettings());
        stage = enterGameStage(14);
        ASSERT_NE(stage, nullptr);
    }

    bool play(const std::string& script) { return harness().run(WalkthroughScript::parse(script, "Stage14PlayTest")); }
    // The walkthrough up to and with its first line that begins with `last`.
    static std::string upTo(const std::string& last) { return walkthroughUpTo("stage_03_04", last); }

    SceneObj* object(const std::string& id) const { return stage->getModel().getSceneObj(id); }
    engine::Node* node(const std::string& name) const { return stage->getModel().getCsbNode(name); }
    bool stepDone(const std::string& name) const { return stage->probe().isStepDone(name); }
    bool onShow(const std::string& id) const { return object(id)->obj.node->isVisible(); }
    int heroSpace() const { return stage->probe().heroSpace; }

    std::string bubble() const { return bubbleText(*stage); }
    // The next words in the bubble, waited for at most 10 s from now.
    std::string nextWords() { return test::nextWords(harness(), *stage, 600); }
    int timesFired(const std::string& event) { return test::timesFired(harness(), event); }
    static std::string text(const std::string& id) { return TextMgr::VALUE("TID_S_03_04_" + id); }

    int failLayers() const
    {
        return static_cast<int>(std::count_if(stage->getChildren().begin(), stage->getChildren().end(),
                                              [](engine::Node* child) { return dynamic_cast<FailLayer*>(child); }));
    }

    Stage* stage = nullptr;
};

} // namespace test
