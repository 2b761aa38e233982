#pragma once

// Shared by the play tests of one of the game's own stages: the stage
// entered afresh in a new play environment on the game's data, script lines
// played as a walkthrough plays them, and what the player sees read back
// through the helpers of GameStageFixture.h.

#include "GameStageFixture.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/TextMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/PropMgr.h"
#include "stage/SceneObj.h"
#include "tools/playharness/WalkthroughScript.h"

#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"

#include <string>

namespace test {

class GameStagePlayTest : public PlayTest {
protected:
    static constexpr const char* TO_THE_FAILURE_LAYER = test::TO_THE_FAILURE_LAYER;

    // `scriptName` names the lines a test plays in its failure messages.
    GameStagePlayTest(int stageId, const char* scriptName) : m_stageId(stageId), m_scriptName(scriptName) {}

    void SetUp() override { enterStage(); }

    // A new environment with the stage entered in it, as the loading scene
    // leaves it (touch still off for its first 1.8 s).
    void enterStage()
    {
        startEnvironment(gameStageSettings());
        stage = enterGameStage(m_stageId);
        ASSERT_NE(stage, nullptr);
    }

    bool play(const std::string& lines) { return harness().run(WalkthroughScript::parse(lines, m_scriptName)); }

    SceneObj* object(const std::string& id) const { return stage->getModel().getSceneObj(id); }
    engine::Node* node(const std::string& name) const { return stage->getModel().getCsbNode(name); }
    bool stepDone(const std::string& name) const { return stage->probe().isStepDone(name); }

    static int nodesNamed(const std::string& name) { return test::nodesNamed(name); }
    static int timesPlayed(const std::string& file) { return test::timesPlayed(file); }
    int timesFired(const std::string& event) { return test::timesFired(harness(), event); }
    std::string bubble() const { return test::bubbleText(*stage); }
    std::string nextWords() { return test::nextWords(harness(), *stage); }
    static std::string text(const std::string& id) { return TextMgr::VALUE(id); }
    Actor* hero() const { return stage->getActor(); }
    int heroSpace() const { return stage->probe().heroSpace; }

    // A prop of the stage's own table handed to the hero, as the stage
    // hands one over; selected when asked.
    void giveProp(const std::string& id, bool selected = false)
    {
        const StageCfg cfg = stage->getCFG();
        PropMgr props;
        props.init(format("Prop_%02d_%02d", cfg.Chapter, cfg.Stage));
        Prop* prop = props.createProp(id);
        ASSERT_NE(prop, nullptr) << id;
        stage->getModel().pushBackProp(prop);
        if (selected)
            stage->getModel().activeProp(id);
    }
    // A frame event, posted as a timeline posts it.
    static void fire(const std::string& event)
    {
        engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT,
                                                                    engine::StringObject::create(event));
    }

    Stage* stage = nullptr;

private:
    int m_stageId;
    const char* m_scriptName;
};

} // namespace test
