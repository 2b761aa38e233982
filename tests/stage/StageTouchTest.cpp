/*
 * Injects touches into an entered test stage and checks who takes them: an object, the inventory
 * bar, the iris of a scene change, or nobody. Touches are given in design units, and the outcome
 * is read from the stage's running list of touched objects, its touch light, the selected flags
 * and a counter for touches that fall through. Order matters: the screen's shape is set before the
 * stage is entered, and a scene change's iris has to run out before the new scene's objects can be
 * touched.
 */
#include "tests/stage/TestStageFixture.h"

#include "stage/CircleEffect.h"
#include "stage/Prop.h"
#include "stage/PropUI.h"

#include "engine/nodes/Sprite.h"

namespace {

using Ids = std::vector<std::string>;

// Inside both boxes: Crate 340..460 x 250..350 and Box 380..500 x 270..370.
const engine::Vec2 kCrateAndBox(420, 300);
// Still inside Box (x up to 500, y up to 370), but past Crate's right edge at 460 and its top at
// 350.
const engine::Vec2 kBoxOnly(490, 360);
const engine::Vec2 kNothing(800, 500);

class StageTouchTest : public test::TestStageTest {
protected:
    // The object a walk is heading for, "" when the hero stands still: a
    // walk selects the object of its leg.
    std::string walkTarget() const
    {
        for (SceneObj* candidate : stage()->getModel().getSceneObjs())
            if (candidate->selected)
                return candidate->obj.ID;
        return "";
    }
};

} // namespace

TEST_F(StageTouchTest, OfTwoOverlappingObjectsTheEarlierInTheTableTakesTheTouch)
{
    TestStage* entered = enterStageWithTouch();
    tap(kCrateAndBox);
    EXPECT_EQ(entered->touchedObjects, (Ids{"Crate"}));
    EXPECT_EQ(walkTarget(), "Crate");
    // Tapped while the walk to Crate is still on, so the new touch has to move the selection to
    // Box. The list keeps growing, so later expectations repeat the earlier ids.
    tap(kBoxOnly);
    EXPECT_EQ(entered->touchedObjects, (Ids{"Crate", "Box"}));
    EXPECT_EQ(walkTarget(), "Box");

    // An object switched untouchable lets the touch through to the next.
    object("Crate")->touchable = false;
    tap(kCrateAndBox);
    EXPECT_EQ(entered->touchedObjects, (Ids{"Crate", "Box", "Box"}));
}

TEST_F(StageTouchTest, ADeclinedTouchStoresThePointAndStartsNoWalk)
{
    TestStage* entered = enterStageWithTouch();
    tap(engine::Vec2(160, 440));
    EXPECT_EQ(entered->touchedObjects, (Ids{"Lamp"}));
    EXPECT_EQ(entered->touchPos(), engine::Vec2(160, 440));
    EXPECT_EQ(walkTarget(), "");
}

TEST_F(StageTouchTest, EveryTouchIsSwallowedAndLightsUpWhereItLands)
{
    // The counting listener has fixed priority 1 and runs after the scene graph's listeners, so it
    // stays at 0 only while something above swallows the touch.
    int* beneath = countTouchesBeneath();
    TestStage* entered = enterStageWithTouch();
    engine::Sprite* light = entered->touchLight();

    touchDown(kNothing);
    EXPECT_TRUE(entered->touchedObjects.empty());
    EXPECT_EQ(light->getPosition(), kNothing);
    EXPECT_EQ(light->getOpacity(), 160);
    EXPECT_FLOAT_EQ(light->getScale(), 0.5f);
    touchUp(kNothing);
    director()->runFor(0.4);
    EXPECT_EQ(light->getOpacity(), 0);
    EXPECT_NEAR(light->getScale(), 1.0f, 1e-4);
    EXPECT_EQ(*beneath, 0);
}

TEST_F(StageTouchTest, WhileTouchIsOffOrTheStageLockedATouchDoesNothing)
{
    struct Case {
        const char* name;
        bool lock;
    };
    int* beneath = countTouchesBeneath();
    for (const Case& c : {Case{"touch off", false}, Case{"locked", true}}) {
        SCOPED_TRACE(c.name);
        // The counter runs on across both cases, so each one compares with its own starting value.
        // No change means that even a stage ignoring touches lets none through.
        const int before = *beneath;
        TestStage* entered = enterStageWithTouch();
        if (c.lock)
            entered->lock();
        else
            entered->setTouchEnable(false);
        tap(kCrateAndBox);
        EXPECT_TRUE(entered->touchedObjects.empty());
        EXPECT_EQ(entered->touchLight()->getOpacity(), 0);
        EXPECT_EQ(*beneath, before);
    }
}

TEST_F(StageTouchTest, ObjectsOfParkedScenesAndObjectsWithoutANodeNeverTakeATouch)
{
    TestStage* entered = enterStageWithTouch();
    // Scene 2's ExitTo1 covers (40, 300) in its own layer, which is parked.
    tap(engine::Vec2(40, 300));
    EXPECT_TRUE(entered->touchedObjects.empty());
    EXPECT_EQ(object("Ghost")->obj.node, nullptr);

    entered->chgScene(2);
    // Without this wait the iris would swallow the second tap and the list would stay empty.
    director()->runFor(CircleEffect::DURATION);
    tap(engine::Vec2(40, 300));
    EXPECT_EQ(entered->touchedObjects, (Ids{"ExitTo1"}));
}

TEST_F(StageTouchTest, TheIrisOfASceneChangeSwallowsTouchesWhileItLasts)
{
    TestStage* entered = enterStageWithTouch();
    entered->chgScene(2);
    const engine::Vec2 exit = screenPointOf("ExitTo3");
    tap(exit);
    // Each tap takes one frame, between down and up. The two frames left out here are those of the
    // tap before and the tap after, so the iris ends just as the third tap begins.
    director()->runFor(CircleEffect::DURATION - 2.0 / 60);
    tap(exit);
    EXPECT_TRUE(entered->touchedObjects.empty());
    tap(exit);
    EXPECT_EQ(entered->touchedObjects, (Ids{"ExitTo3"}));
}

TEST_F(StageTouchTest, OnANarrowScreenTheTouchFindsObjectsWhereTheCameraShowsThem)
{
    // At 640 points of height this screen is 1024 * 640 / 768 = 853.333 wide, which is 282.667
    // less than the 1136 of the full design.
    useScreen(1024, 768);
    TestStage* entered = enterStageWithTouch();
    hero()->setPosition(engine::Vec2(1000, 150));
    // The camera follows the hero on a frame, so the scene's shift can be read only after this
    // tick.
    director()->tick();
    ASSERT_NEAR(entered->sceneNode()->getPositionX(), -282.667f, 0.01);

    const engine::Vec2 exit = screenPointOf("ExitTo2");
    EXPECT_NEAR(exit.x, 1100 - 282.667f, 0.01);
    tap(exit);
    EXPECT_EQ(entered->touchedObjects, (Ids{"ExitTo2"}));
    // The stored point is in the hero's parent's space, not the screen's.
    EXPECT_NEAR(entered->touchPos().x, 1100, 0.01);
}

TEST_F(StageTouchTest, TheInventoryBarTakesTheFirstLookAtATouch)
{
    TestStage* entered = enterStageWithTouch();
    PropDef def;
    def.ID = "Key";
    def.Resource = "key.png";
    Prop* key = Prop::create(def);
    // The item needs its parent in the bar before its position can be converted to world space
    // below.
    entered->getModel().pushBackProp(key);
    // Put an object under the item: the bar still takes the touch first.
    const engine::Vec2 itemAt = key->getParent()->convertToWorldSpace(key->getPosition());
    object("Lamp")->obj.node->setPosition(itemAt);

    tap(itemAt);
    EXPECT_TRUE(key->selected);
    EXPECT_TRUE(entered->touchedObjects.empty());
    EXPECT_EQ(entered->touchLight()->getOpacity(), 0);

    // Touch off: the bar never hears of it.
    entered->setTouchEnable(false);
    tap(itemAt);
    // Still selected from the first tap, so the second one changed nothing.
    EXPECT_TRUE(key->selected);
}
