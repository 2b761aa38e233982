// Walks through real touches: the path over teleporters, the legs, the
// arrival sequence and the props handed over there.

#include "tests/stage/TestStageFixture.h"

#include "stage/Prop.h"

namespace test {
namespace {

using Ids = std::vector<std::string>;

class StageWalkTest : public TestStageTest {
protected:
    // Frames until the hero stands still and no object is walked to.
    static void walkToTheEnd(TestStage* stage)
    {
        for (int frame = 0; frame < 60 * 20; ++frame) {
            director()->tick();
            bool walking = false;
            for (SceneObj* object : stage->getModel().getSceneObjs())
                walking = walking || object->selected;
            if (!walking)
                return;
        }
        ADD_FAILURE() << "the walk did not end";
    }
};

// Crate hands over the key: no intro text, no hook, the crate leaves.
TEST_F(StageWalkTest, AnObjectInTheHerosSpaceHandsItsPropOverWithoutTheHook)
{
    TestStage* entered = enterStageWithTouch();
    tap(engine::Vec2(420, 300));
    walkToTheEnd(entered);
    EXPECT_EQ(entered->gotProps, (Ids{"Key"}));
    EXPECT_TRUE(entered->checkedObjects.empty());
    EXPECT_TRUE(entered->probe().hasItem("Key"));
    EXPECT_FALSE(object("Crate")->touchable);
    EXPECT_FALSE(object("Crate")->obj.node->isVisible());
    EXPECT_EQ(hero()->actionName, "ZarboBreathing");
}

// From space 1 to the "FloatSpace" floor of space 2: Door12, out at Land2,
// then the touched point itself, at 0.006 s per unit.
TEST_F(StageWalkTest, AWalkAcrossSpacesTakesTheTeleporterAndEndsAtTheTouchedPoint)
{
    TestStage* entered = enterStageWithTouch();
    const engine::Vec2 touched(900, 120);
    tap(touched);
    walkToTheEnd(entered);
    EXPECT_EQ(entered->checkedObjects, (Ids{"Door12", "Land2", "Floor2"}));
    EXPECT_EQ(hero()->curSpace, 2);
    EXPECT_EQ(hero()->lastSpace, 2);
    EXPECT_NEAR(hero()->getPositionX(), touched.x, 0.5f);
    // The height is the road's of space 2 by now, not the touched one.
    EXPECT_FLOAT_EQ(entered->getDuration(engine::Vec2(0, 0), engine::Vec2(300, 400), 0.006f), 3.0f);
}

TEST_F(StageWalkTest, AnUnreachableSpaceGivesNoWalk)
{
    TestStage* entered = enterStageWithTouch();
    entered->searchPath("Floor4");
    EXPECT_TRUE(entered->pathObjs().empty());
    EXPECT_TRUE(entered->checkedObjects.empty());
}

// Hook and Rope target each other; Hook, earlier in the inventory, gives
// the result Grapple (its hook runs while both are still there), then both
// leave; used by force, Grapple goes too.
TEST_F(StageWalkTest, TwoSelectedItemsCombineAndAForcedUseRemovesTheResult)
{
    TestStage* entered = enterStageWithTouch();
    for (const char* id : {"Hook", "Rope"}) {
        entered->getModel().pushBackProp(entered->makeProp(id));
        entered->getModel().getProp(id)->setSelected(true);
    }
    ASSERT_TRUE(entered->isPropActiveToProp());
    EXPECT_EQ(entered->gotProps, (Ids{"Hook", "Rope", "Grapple"}));
    ASSERT_EQ(entered->probe().inventory.size(), 1u);
    EXPECT_EQ(entered->probe().inventory[0].id, "Grapple");
    // The bar is laid out without the two: the result takes the first place.
    EXPECT_EQ(entered->getModel().getProp("Grapple")->getPosition(),
              engine::Vec2(0.08f * 1136, 0.91f * 640));
    EXPECT_FALSE(entered->isPropActiveToProp());

    entered->useProp("Grapple", true);
    EXPECT_EQ(entered->usedProps, (Ids{"Grapple"}));
    EXPECT_TRUE(entered->probe().inventory.empty());
    EXPECT_EQ(object("Pillar")->obj.Intro, "");
}

} // namespace
} // namespace test
