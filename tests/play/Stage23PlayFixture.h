#pragma once

// Shared by the stage 23 play tests: the stage built by the stage factory
// from the game's packed data (as a subclass that counts the code dialog's
// reports), entered in a play environment, the walkthrough's lines up to a
// point, and what a player sees of it.

#include "GameStagePlayFixture.h"

#include "stages/chapter5/Stage23.h"

#include "stage/Actor.h"
#include "stage/FailLayer.h"

#include <string>
#include <vector>

namespace test {

// Stage 23 as the game makes it; it notes every door the code dialog reports
// before opening it as the stage does.
class ReportingStage23 : public Stage23 {
public:
    static engine::Node* make(const StageCfg& cfg)
    {
        auto* stage = new ReportingStage23();
        if (!stage->init(cfg)) {
            delete stage;
            return nullptr;
        }
        stage->autorelease();
        return stage;
    }

    void completeOpenScene1Door(int door) override
    {
        reportedDoors.push_back(door);
        Stage23::completeOpenScene1Door(door);
    }

    std::vector<int> reportedDoors;
};

class Stage23PlayTest : public GameStagePlayTest<> {
protected:
    static constexpr const char* CODE_DIALOG = "LayerPasswordUI";

    Stage23PlayTest() : GameStagePlayTest(23) {}

    void SetUp() override { enterStage23(engine::Size(1136, 640)); }

    void enterStage23(const engine::Size& frame)
    {
        startEnvironment(gameStageSettings(frame));
        stage23 = dynamic_cast<ReportingStage23*>(enterGameStage(23, &ReportingStage23::make));
        stage = stage23;
        ASSERT_NE(stage23, nullptr);
    }

    // The walkthrough's lines up to and with the first that begins with
    // `last`, leaving out those that begin with any of `dropped`.
    static std::string upTo(const std::string& last, const std::vector<std::string>& dropped = {})
    {
        return walkthroughUpTo("stage_05_03", last, dropped);
    }
    // The whole walkthrough, and its part up to scene 2.
    static std::string walkthrough() { return upTo("(the end)"); }
    static std::string toScene2() { return upTo("until scene 2"); }

    bool onShow(const std::string& id) const { return object(id)->obj.node->isVisible(); }
    bool inInventory(const std::string& propId) const { return stage->getModel().getProp(propId) != nullptr; }
    engine::Vec2 heroAt() const { return stage->probe().heroWorldPosition; }
    // The longer wait of the stage's words: a walk across a floor first.
    std::string wordsAfterWalk() { return test::nextWords(harness(), *stage, 900); }

    int failLayers() const
    {
        return static_cast<int>(std::count_if(stage->getChildren().begin(), stage->getChildren().end(),
                                              [](engine::Node* child) { return dynamic_cast<FailLayer*>(child); }));
    }

    ReportingStage23* stage23 = nullptr;
};

} // namespace test
