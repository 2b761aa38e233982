#pragma once

// Shared by the stage 24 play tests: stage 24 entered from the game's packed
// data, a scene entered by the stage's own scene change, the hero put on a
// floor, props put into the inventory through the model, and what the
// player sees read back.

#include "GameStagePlayFixture.h"

#include "stages/chapter5/Stage24.h"

#include "foundation/GameNames.h"
#include "foundation/TextMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/PropMgr.h"

#include "engine/base/Director.h"
#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"

#include <string>

namespace test {

class Stage24PlayTest : public GameStagePlayTest {
protected:
    Stage24PlayTest() : GameStagePlayTest(24, "Stage24PlayTest") {}

    void SetUp() override
    {
        GameStagePlayTest::SetUp();
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
        m_props.init("Prop_05_04");
    }

    Stage24* stage24() const { return static_cast<Stage24*>(stage); }
    static double now() { return engine::Director::getInstance()->getElapsedSeconds(); }

    // Scene n on show with the hero at the start point `start`, in its
    // space, as the scene's door leads him in.
    void enterScene(int n, const std::string& start)
    {
        stage->chgScene(n);
        putHero(object(start)->obj.Space, start);
        ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    }
    // The hero in `space`, standing at the named node, facing right.
    void putHero(int space, const std::string& nodeName)
    {
        stage->showActor(space, Actor::HERO_Z_ORDER, -1, nodeName);
    }
    // The prop of the stage's table in the inventory, selected when asked.
    Prop* give(const std::string& id, bool selected = false)
    {
        Prop* prop = m_props.createProp(id);
        stage->getModel().pushBackProp(prop);
        if (selected)
            stage->getModel().activeProp(id);
        return prop;
    }
    void postEvent(const std::string& name)
    {
        engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT,
                                                                    engine::StringObject::create(name));
    }
    std::string words(const std::string& textId) const { return TextMgr::VALUE(textId); }
    int objectSpace(const std::string& id) const { return object(id)->obj.Space; }

private:
    PropMgr m_props;
};

} // namespace test
