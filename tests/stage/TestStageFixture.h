#pragma once

// Shared by the tests that play the test stage (TestStage.h): the stage made
// through the stage factory and entered in a running scene, and what the
// tests read of it. Header only, so any test program can use it; the stage's
// data is the stage tests' packed folder, which StageTest puts on the search
// paths.

#include "tests/stage/StageUiFixture.h"
#include "tests/stage/TestStage.h"

#include "foundation/DataMgr.h"
#include "foundation/StageData.h"
#include "menus/AchievementMgr.h"
#include "host/HostRegistry.h"
#include "host/RecordingHost.h"
#include "stage/Actor.h"
#include "stage/GameScene.h"
#include "stage/SceneObj.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

class TestStageTest : public StageUiTest {
protected:
    void SetUp() override
    {
        StageUiTest::SetUp();
        host::HostRegistry::getInstance()->reset();
        m_host = host::RecordingHost::install();
        StageData::reset();
        DataMgr::reset();
        AchievementMgr::destroyInstance();
        TestStage::registerWithFactory();
    }

    void TearDown() override
    {
        StageUiTest::TearDown();
        AchievementMgr::destroyInstance();
        DataMgr::reset();
        StageData::reset();
        host::HostRegistry::getInstance()->reset();
    }

    // The stage built by the factory and entered: scene 1 on show, the hero
    // at its start, touch still off. A stage entered before is replaced,
    // which takes one frame.
    TestStage* enterStage()
    {
        engine::Scene* scene = StageMgr::getInstance()->createScene(TestStage::cfg());
        m_stage = scene->getChildrenCount() == 1 ? dynamic_cast<TestStage*>(scene->getChildren().at(0)) : nullptr;
        EXPECT_NE(m_stage, nullptr);
        const bool replacing = director()->getRunningScene() != nullptr;
        director()->runWithScene(scene);
        if (replacing)
            director()->tick();
        return m_stage;
    }

    // Entered, past the opening: touch is on and the iris has gone.
    TestStage* enterStageWithTouch()
    {
        TestStage* stage = enterStage();
        director()->runFor(1.8);
        EXPECT_TRUE(stage->isTouchEnable());
        return stage;
    }

    TestStage* stage() const { return m_stage; }
    Actor* hero() const { return m_stage->getActor(); }
    SceneObj* object(const std::string& id) const { return m_stage->getModel().getSceneObj(id); }
    // An object's node centre on the screen.
    engine::Vec2 screenPointOf(const std::string& id) const
    {
        engine::Node* node = object(id)->obj.node;
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }

    // The calls the host received of one method, oldest first.
    std::vector<host::HostRegistry::Call> hostCallsTo(const std::string& classPath, const std::string& method) const
    {
        return m_host->getCallsTo(classPath, method);
    }

private:
    TestStage* m_stage = nullptr;
    std::shared_ptr<host::RecordingHost> m_host;
};

} // namespace test
