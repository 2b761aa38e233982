// A scene object's highlight on the fixture stage: "Door" has the frame
// "door_stroke.png", "Window" names a frame that does not exist.
#include "tests/stage/StageModelFixture.h"

#include "engine/nodes/Sprite.h"

namespace {

// Every test starts from a freshly built stage and gets its objects from m_model by name.
class SceneObjTest : public test::StageModelTest {
protected:
    void SetUp() override
    {
        test::StageModelTest::SetUp();
        buildStage();
    }

    // Finds the highlight by its tag among the node's children, null when there is none. The
    // object must have a node, so this can't be asked of "Ghost".
    static engine::Node* highlightOf(const SceneObj* object)
    {
        return object->obj.node->getChildByTag(SceneObj::HIGHLIGHT_TAG);
    }
};

} // namespace

TEST_F(SceneObjTest, TheHighlightSitsBehindTheNodeAtItsCentre)
{
    SceneObj* door = m_model.getSceneObj("Door");
    door->touchBegan();
    auto* highlight = dynamic_cast<engine::Sprite*>(highlightOf(door));
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->getPosition(), engine::Vec2(40, 80)); // half of 80 x 160
    EXPECT_EQ(highlight->getLocalZOrder(), -1);
    // The frame is 5 points larger than the 80 x 160 node on each side: 80 + 2 x 5 = 90 and 160 +
    // 2 x 5 = 170.
    EXPECT_EQ(highlight->getContentSize(), engine::Size(90, 170));
    EXPECT_EQ(highlight->getSpriteFrame()->getTexture(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("door_stroke.png")->getTexture());
    EXPECT_TRUE(engine::Device::getMessageBoxes().empty());
}

TEST_F(SceneObjTest, ASecondTouchReusesTheFadedHighlight)
{
    SceneObj* door = m_model.getSceneObj("Door");
    door->touchBegan();
    engine::Node* highlight = highlightOf(door);
    door->touchEnd();
    // 0.1 s lands inside the fade; the 0.2 s further on add up to 0.3 s, by which time it has
    // ended.
    engine::Director::getInstance()->runFor(0.1);
    EXPECT_GT(highlight->getOpacity(), 0);
    EXPECT_LT(highlight->getOpacity(), 255);
    engine::Director::getInstance()->runFor(0.2);
    // Faded out and still attached.
    EXPECT_EQ(highlight->getOpacity(), 0);
    EXPECT_EQ(highlight->getParent(), door->obj.node.get());

    // Starts another fade on the highlight that is already transparent. If the next touch left it
    // running, the opacity would be below 255 after 0.1 s.
    door->touchEnd();
    door->touchBegan(); // stops the new fade at once
    engine::Director::getInstance()->runFor(0.1);
    EXPECT_EQ(highlightOf(door), highlight);
    EXPECT_EQ(highlight->getOpacity(), 255);
    // One child proves that the second touch added no second sprite.
    EXPECT_EQ(door->obj.node->getChildrenCount(), 1u);
}

TEST_F(SceneObjTest, AMissingHighlightFrameOpensTheMessageBoxEveryTime)
{
    SceneObj* window = m_model.getSceneObj("Window");
    window->touchBegan();
    // No touchEnd in between: the failed lookup isn't remembered, so each touch reports it again.
    window->touchBegan();
    const std::vector<engine::Device::MessageBox>& boxes = engine::Device::getMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "没有找到资源\nwindow_stroke.png");
    EXPECT_EQ(boxes[0].title, "");
    EXPECT_EQ(window->obj.node->getChildrenCount(), 0u);
    window->touchEnd(); // nothing to fade
}

TEST_F(SceneObjTest, NoStemOrNoNodeShowsNothing)
{
    SceneObj* shared = m_model.getSceneObj("Shared"); // no Resource
    shared->touchBegan();
    EXPECT_EQ(highlightOf(shared), nullptr);
    SceneObj* ghost = m_model.getSceneObj("Ghost"); // a stem, but no node
    ghost->touchBegan();
    ghost->touchEnd();
    // Without a node there is no highlight to drop, yet the new stem must still be stored.
    ghost->setResource("door");
    EXPECT_EQ(ghost->obj.Resource, "door");
    EXPECT_TRUE(engine::Device::getMessageBoxes().empty());
}

TEST_F(SceneObjTest, ANewStemDropsTheOldHighlight)
{
    SceneObj* door = m_model.getSceneObj("Door");
    door->touchBegan();
    door->setResource("window");
    EXPECT_EQ(door->obj.Resource, "window");
    EXPECT_EQ(highlightOf(door), nullptr);
    // The next highlight is made from the new stem.
    door->touchBegan();
    // The box names the window's missing frame, which proves that "door" was no longer used.
    ASSERT_EQ(engine::Device::getMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::Device::getMessageBoxes()[0].text, "没有找到资源\nwindow_stroke.png");
}
