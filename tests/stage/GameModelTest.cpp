// The stage model's scenes and scene objects on the fixture stage.
#include "tests/stage/StageModelFixture.h"

#include <algorithm>
#include <vector>

namespace {

class GameModelTest : public test::StageModelTest {
protected:
    bool logged(const std::string& line) const
    {
        const std::vector<std::string>& lines = engine::Log::lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<std::string> objectIds() const
    {
        std::vector<std::string> ids;
        for (SceneObj* object : m_model.getSceneObjs())
            ids.push_back(object->obj.ID);
        return ids;
    }
};

} // namespace

TEST_F(GameModelTest, SceneLayersHoldTheirSceneFileWithTheRootPanelInStepsOfTen)
{
    buildStage();
    GameScene* first = m_model.getScene(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "scene_01_03_01");
    ASSERT_NE(first->getCsbRoot(), nullptr);
    EXPECT_EQ(first->getCsbRoot()->getName(), "Scene1");
    EXPECT_EQ(m_model.getScene(2)->getName(), "scene_01_03_02");
    EXPECT_EQ(m_model.getScene(3), nullptr);

    // Child order is draw order: "Back" came with z-order 5, so it is last.
    std::vector<std::pair<std::string, int>> order;
    for (engine::Node* child : rootPanel(1)->getChildren())
        order.emplace_back(child->getName(), child->getLocalZOrder());
    EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{{"Door", 10}, {"Group", 20}, {"Twin", 30},
                                                               {"Shared", 40}, {"Start_1_0", 50},
                                                               {"Start_1_2", 60}, {"Back", 70}}));
    // Only the root panel's own children are renumbered.
    EXPECT_EQ(first->getCsbRoot()->getChildByName("RootPanel")->getLocalZOrder(), 0);

    // The hero joins the root panel at his own z-order, between two pieces.
    engine::Node* hero = engine::Node::create();
    hero->setLocalZOrder(25);
    first->addChildToCsb(hero);
    EXPECT_EQ(hero->getParent(), rootPanel(1));
    EXPECT_EQ(rootPanel(1)->getChildren().at(2), hero);
}

TEST_F(GameModelTest, ASceneFileThatCannotBeLoadedGivesAnEmptyLayer)
{
    GameScene* layer = GameScene::create("scene_01_03_09");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getName(), "scene_01_03_09");
    EXPECT_EQ(layer->getCsbRoot(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // Nowhere to put the hero: logged, and the node stays parentless.
    engine::Node* hero = engine::Node::create();
    layer->addChildToCsb(hero);
    EXPECT_EQ(hero->getParent(), nullptr);
    EXPECT_TRUE(logged("scene scene_01_03_09 has no RootPanel to take a node"));
}

TEST_F(GameModelTest, ObjectsAreBoundByNodeNameAcrossScenesSceneOneFirst)
{
    buildStage();
    struct Case {
        const char* id;
        engine::Node* node;
    };
    const Case cases[] = {
        {"Door", rootPanel(1)->getChildByName("Door")},
        // In both scenes: scene 1's.
        {"Shared", rootPanel(1)->getChildByName("Shared")},
        {"Window", rootPanel(2)->getChildByName("Window")},
        // Depth first: the one inside "Group" comes before its later sibling.
        {"Twin", rootPanel(1)->getChildByName("Group")->getChildByName("Twin")},
        {"Start_2_1", rootPanel(2)->getChildByName("Start_2_1")},
        // A name found in no scene.
        {"Ghost", nullptr},
        // No name: not the first unnamed node.
        {"Blank", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SceneObj* object = m_model.getSceneObj(c.id);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->obj.node.get(), c.node);
        EXPECT_EQ(m_model.getCsbNode(object->obj.NameInCsb), c.node);
    }
    EXPECT_TRUE(logged("not found csb node == NoSuchNode"));
    // Nothing is shown to the player for a missing node.
    EXPECT_TRUE(engine::Device::getMessageBoxes().empty());
    // Objects are never part of the scene graph.
    EXPECT_EQ(m_model.getSceneObj("Door")->getParent(), nullptr);
}

TEST_F(GameModelTest, ARowIsReadIntoEveryFieldWithTheIntroInTheDeviceLanguage)
{
    buildStage();
    const SceneObj* door = m_model.getSceneObj("Door");
    ASSERT_NE(door, nullptr);
    const SceneObj::Obj& obj = door->obj;
    EXPECT_EQ(obj.Intro, "The door is locked");
    EXPECT_EQ(obj.NameInCsb, "Door");
    EXPECT_EQ(obj.Resource, "door");
    EXPECT_EQ(obj.Type, "Obj");
    EXPECT_EQ(obj.DestObj, "Shared");
    EXPECT_EQ(obj.AniName, "ZarboTouch");
    EXPECT_EQ(obj.Sound, "door.mp3");
    EXPECT_EQ(obj.Music, "bgm_door.mp3");
    EXPECT_EQ(obj.CurScene, 7);
    EXPECT_EQ(obj.LastScene, 8);
    EXPECT_EQ(obj.Space, 1);
    EXPECT_EQ(obj.DestSpace, 9);
    EXPECT_EQ(obj.ActorScaleX, -1);
    EXPECT_TRUE(obj.isBlockTouch);
    EXPECT_TRUE(obj.isTPEnable); // "2": any number but 0
    EXPECT_FALSE(obj.isStandCenter); // "x" reads as 0
    EXPECT_FALSE(door->selected);
    EXPECT_TRUE(door->touchable);
    // A text id the text table lacks gives an empty intro.
    EXPECT_EQ(m_model.getSceneObj("Ghost")->obj.Intro, "");
    EXPECT_EQ(objectIds().size(), 18u);

    TextMgr::reset();
    engine::Device::setCurrentLanguage(engine::LanguageType::CHINESE);
    GameModel chinese;
    chinese.loadSceneObjs("SceneObj_01_03");
    EXPECT_EQ(chinese.getSceneObj("Door")->obj.Intro, "门锁着");
    m_model.getSceneObj("Window")->setIntroWithTID("TID_WINDOW_INTRO");
    EXPECT_EQ(m_model.getSceneObj("Window")->obj.Intro, "窗户");
}

TEST_F(GameModelTest, TwoRowsWithOneIdAreFoundFirstAndRemovedLast)
{
    buildStage();
    engine::Node* door = rootPanel(1)->getChildByName("Door");
    SceneObj* first = m_model.getSceneObj("Twin");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->obj.NameInCsb, "Twin");

    m_model.removeSceneObj("Twin");
    EXPECT_EQ(m_model.getSceneObj("Twin"), first);
    EXPECT_EQ(door->getParent(), rootPanel(1)); // the removed row's node stays
    m_model.removeSceneObj("Twin");
    EXPECT_EQ(m_model.getSceneObj("Twin"), nullptr);
    const size_t count = objectIds().size();
    m_model.removeSceneObj("Twin");
    m_model.removeSceneObj("NoSuchObject");
    EXPECT_EQ(objectIds().size(), count);
    EXPECT_EQ(m_model.getSceneObj("NoSuchObject"), nullptr);
}

TEST_F(GameModelTest, StartPointsAreFoundByCurrentAndLastScene)
{
    buildStage();
    struct Case {
        int cur;
        int last;
        const char* expected; // nullptr: none
    };
    const Case cases[] = {
        {1, 0, "Start_1_0"},
        // The start point for coming from scene 3 is listed first.
        {2, 1, "Start_2_1"},
        {2, 3, "Start_2_3"},
        {1, 2, "Start_1_2"},
        {2, 2, nullptr},
        // "Door" has CurScene 7 and LastScene 8 but is no start point.
        {7, 8, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cur << "," << c.last);
        SceneObj* start = m_model.getStartPoint(c.cur, c.last);
        if (!c.expected) {
            EXPECT_EQ(start, nullptr);
            continue;
        }
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->obj.ID, c.expected);
    }
    EXPECT_EQ(m_model.getStartPoint(2, 1)->obj.ActorScaleX, -1);
    EXPECT_EQ(m_model.getStartPoint(2, 1)->obj.AniName, "ZarboWalk");
}

TEST_F(GameModelTest, MergingSpacesMovesObjectsAndDropsTheTeleportersBetweenThem)
{
    buildStage();
    m_model.mergeObj(3, 4);
    struct Case {
        const char* id;
        int space; // -1: gone
    };
    const Case cases[] = {
        {"Stone3", 4},
        {"TP4To3", -1},
        {"TP3To4", -1},
        // Leads into space 3: gone as well.
        {"TP5To3", -1},
        // From space 3 elsewhere: kept, still in space 3.
        {"TP3To5", 3},
        {"Rock4", 4},
        {"Bush5", 5},
        {"Door", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SceneObj* object = m_model.getSceneObj(c.id);
        if (c.space < 0) {
            EXPECT_EQ(object, nullptr);
            continue;
        }
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->obj.Space, c.space);
    }
    // The others keep their table order.
    EXPECT_EQ(objectIds(), (std::vector<std::string>{"Door", "Shared", "Window", "Ghost", "Start_1_0", "Start_2_3",
                                                     "Start_2_1", "Start_1_2", "Twin", "Twin", "Stone3", "TP3To5",
                                                     "Rock4", "Bush5", "Blank"}));
}

TEST_F(GameModelTest, AMissingTableOrNoScenesStillGiveAUsableModel)
{
    GameModel empty;
    empty.loadSceneObjs("SceneObj_01_09");
    EXPECT_TRUE(empty.getSceneObjs().empty());
    EXPECT_EQ(empty.getSceneObj("Door"), nullptr);
    EXPECT_EQ(empty.getStartPoint(1, 0), nullptr);

    // Objects read before any layer exists are bound to nothing, with a
    // log line each.
    engine::Log::clear();
    GameModel unbound;
    unbound.loadSceneObjs("SceneObj_01_03");
    ASSERT_NE(unbound.getSceneObj("Door"), nullptr);
    EXPECT_EQ(unbound.getSceneObj("Door")->obj.node.get(), nullptr);
    EXPECT_EQ(engine::Log::lines().size(), unbound.getSceneObjs().size());
    EXPECT_EQ(unbound.getCsbNode("Door"), nullptr);
}

TEST_F(GameModelTest, AnObjectKeepsItsNodeAliveAfterTheNodeLeavesTheScene)
{
    buildStage();
    SceneObj* door = m_model.getSceneObj("Door");
    engine::Node* node = door->obj.node;
    node->removeFromParent();
    engine::Director::getInstance()->tick(); // the pool is drained
    // Still a valid node, no longer in the scene.
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getName(), "Door");
    // Re-binding by name finds nothing now and lets the node go.
    door->obj.node = m_model.getCsbNode("Door");
    EXPECT_EQ(door->obj.node.get(), nullptr);
}
