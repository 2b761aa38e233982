#pragma once

// For the stage map's tests: the menus fixture with the stage table read
// from the game's resources, the map's four atlases loaded as the loading
// scene would, and the map opened as the running scene.

#include "menus/SelectScene.h"

#include "stage/StageMgr.h"

#include "engine/base/Random.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include "tests/menus/MenusTestFixture.h"

namespace test {

class SelectSceneTest : public MenusTest {
protected:
    void SetUp() override
    {
        MenusTest::SetUp();
        StageMgr::getInstance()->reset();
        engine::SceneReader::getInstance()->purgeCache();
        engine::Random::seed(7);
        loadAtlases();
    }

    static void loadAtlases()
    {
        for (const char* atlas : {"chapter1_1.plist", "chapter2_1.plist", "chapter3_1.plist", "chapter4_1.plist"})
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
    }

    // Opens the map as the loading scene does and lets one frame pass.
    SelectScene* openMap(int stageId)
    {
        director()->replaceScene(SelectScene::createScene(stageId));
        director()->tick();
        engine::Scene* running = director()->getRunningScene();
        SelectScene* map = running != nullptr && running->getChildrenCount() > 0
                               ? dynamic_cast<SelectScene*>(running->getChildren().at(0))
                               : nullptr;
        EXPECT_NE(map, nullptr);
        return map;
    }

    // The player has finished every stage below `unlocked` and last entered
    // `lastEntered`; no reveal is pending.
    static void setProgress(int unlocked, int lastEntered)
    {
        StageData* data = StageData::getInstance();
        data->unlockStage(unlocked);
        data->setNewStageUnlocked(false);
        data->setLastEnteredStage(lastEntered);
    }

    // The layer of type T first in the running scene, or null.
    template <typename T>
    static T* runningLayer()
    {
        engine::Scene* running = director()->getRunningScene();
        if (running == nullptr || running->getChildrenCount() == 0)
            return nullptr;
        return dynamic_cast<T*>(running->getChildren().at(0));
    }

    // The button's position in the inner container's space.
    static engine::Vec2 inContainer(SelectScene* map, engine::Node* node)
    {
        return map->getScrollView()->getInnerContainer()->convertToNodeSpace(
            node->getParent()->convertToWorldSpace(node->getPosition()));
    }

    static float containerX(SelectScene* map) { return map->getScrollView()->getInnerContainerPosition().x; }

    static void tick(int frames)
    {
        for (int i = 0; i < frames; ++i)
            director()->tick();
    }
};

} // namespace test
