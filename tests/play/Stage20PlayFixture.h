#pragma once

// Shared by the stage 20 play tests: stage 20 entered in a play environment
// (GameStagePlayFixture.h), its scenes and spaces reached the quick way, its
// props handed over, its frame events posted as its timelines post them,
// and what the player sees read back.

#include "GameStagePlayFixture.h"

#include "stages/chapter4/Stage20.h"

#include "tools/playharness/NodeQuery.h"

#include "foundation/GameNames.h"
#include "foundation/TextMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/FailLayer.h"
#include "stage/PropMgr.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"

#include <algorithm>
#include <string>

namespace test {

class Stage20PlayTest : public GameStagePlayTest {
protected:
    Stage20PlayTest() : GameStagePlayTest(20, "Stage20PlayTest") {}

    void SetUp() override
    {
        GameStagePlayTest::SetUp();
        ASSERT_NE(stage20(), nullptr);
    }

    // The walkthrough's lines up to and with the first that begins with
    // `last`; the script stays with the tests until the stage is whole.
    static std::string walkthroughTo(const std::string& last)
    {
        return walkthroughUpTo("../../tests/play/walkthroughs/stage_04_05", last);
    }

    // The opening over, the touch on.
    bool settle() { return play("wait 2"); }

    // Scene n on show with the hero at `nodeName` in `space`.
    void placeHero(int scene, int space, const std::string& nodeName)
    {
        if (stage->probe().curScene != scene)
            stage->chgScene(scene);
        stage->showActor(space, nodeName);
        stage->setTouchEnable(true);
        harness().advanceFrame();
    }

    // A frame event as a timeline posts it.
    static void fire(const std::string& event)
    {
        engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT,
                                                                    engine::StringObject::create(event));
    }

    // A prop of the stage's table handed to the hero, as the stage hands one
    // over.
    void giveProp(const std::string& id)
    {
        PropMgr props;
        props.init("Prop_04_05");
        Prop* prop = props.createProp(id);
        ASSERT_NE(prop, nullptr) << id;
        stage->getModel().pushBackProp(prop);
    }

    // The first node of that name in the running scene (a dialog's too).
    static engine::Node* findNode(const std::string& name)
    {
        return UIHelper::getChild(engine::Director::getInstance()->getRunningScene(), name);
    }
    int heroSpace() const { return stage->probe().heroSpace; }
    Actor* hero() const { return stage->getActor(); }
    bool touchable(const std::string& id) const { return object(id) != nullptr && object(id)->touchable; }
    static std::string text(const std::string& id) { return TextMgr::VALUE(id); }
    int failLayers() const
    {
        return static_cast<int>(std::count_if(stage->getChildren().begin(), stage->getChildren().end(),
                                              [](engine::Node* child) { return dynamic_cast<FailLayer*>(child); }));
    }
    // The sounds of that file playing now.
    static size_t playing(const std::string& file)
    {
        const std::vector<int> ids = engine::AudioEngine::getActiveIds();
        return static_cast<size_t>(
            std::count_if(ids.begin(), ids.end(), [&](int id) { return engine::AudioEngine::getFile(id) == file; }));
    }

    Stage20* stage20() const { return dynamic_cast<Stage20*>(stage); }
};

} // namespace test
