// Stage 9 played through the harness on the game's packed data: scene 1's
// wake-up game, glass, tree and holes, and the way between the rooms.

#include "Stage9PlayFixture.h"

#include "foundation/Format.h"

namespace {

// Most tests here play the recorded walkthrough up to a named event or step, then leave it and tap
// on their own, checking steps, touch flags and where the hero stands. The two helpers stop at
// points the glass tests build on: the glass in the stone, and the tree down.
class Stage9Test : public test::Stage9PlayTest {
protected:
    // The clock walkthrough up to the glass set into the stone.
    void setGlassIntoStone() { ASSERT_TRUE(playWalkthroughThrough("until event StoneUpEndCallBack")) << harness().getFailure(); }
    void pushTreeOver() { ASSERT_TRUE(playWalkthroughThrough("until step PUSH_DOWN_TREE")) << harness().getFailure(); }
};

TEST_F(Stage9Test, TwoUntappedRoundsEndInAStruggleAndAfterTheNextTapThreeMoreDo)
{
    // Kept from before the first round, to show at the end that the tap did not move him.
    const engine::Vec2 lying = hero()->getPosition();
    // The extra 4 s after the second round leave time for a third to begin; the count of two below
    // shows that none did.
    ASSERT_TRUE(play("until event ZarboCondoleLittleTouchEndCallBack timeout 5\n"
                     "until event ZarboCondoleLittleTouchEndCallBack timeout 5\n"
                     "wait 4"))
        << harness().getFailure();
    // Struggling he plays no round, and touch is on for the next tap.
    EXPECT_EQ(timesFired("ZarboCondoleLittleTouchBeginCallBack"), 2);
    EXPECT_TRUE(stage->isTouchEnable());
    ASSERT_TRUE(play("tap ReversZarboBody\nwait 8")) << harness().getFailure();
    // Two rounds from before the tap and three after it make five.
    EXPECT_EQ(timesFired("ZarboCondoleLittleTouchEndCallBack"), 5);
    EXPECT_EQ(timesFired("ZarboCondoleMiddleTouchBeginCallBack"), 0);
    // The tap never walks him: he lies hidden where he started.
    EXPECT_EQ(heroSpace(), 100);
    EXPECT_FALSE(hero()->isVisible());
    EXPECT_EQ(hero()->getPosition(), lying);
}

TEST_F(Stage9Test, TheGlassLightsTheBeamOnTheTurnThatBringsItToTenDegreesWithTheTreeDown)
{
    struct Case {
        const char* what;
        float from;          // the glass's rotation before the turn
        bool treeFirst;
        bool lit;
    };
    // One tap on ToRight adds 5 degrees, so 5 becomes 10 and lights the beam, while 10 becomes 15
    // and overshoots. The order of turn and tree makes no difference to the result.
    const Case cases[] = {
        {"5 to 10 with the tree down", 5, true, true},
        {"10 to 15 with the tree down", 10, true, false},
        {"5 to 10, the tree falling later", 5, false, true},
        {"10 to 15, the tree falling later", 10, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage();
        setGlassIntoStone();
        if (c.treeFirst)
            pushTreeOver();
        // Set just before the tap, so that the turn starts from the row's angle whatever was
        // played before.
        node("GlassInStone")->setRotation(c.from);
        ASSERT_TRUE(play("tap ToRight\nwait 1.5")) << harness().getFailure();
        EXPECT_FLOAT_EQ(node("GlassInStone")->getRotation(), c.from + 5);
        if (!c.treeFirst) {
            // The right angle alone is not enough. With the tree still up the step stays open, and
            // the tree's fall has to complete it without another turn.
            EXPECT_FALSE(stepDone("ADJUST_GLASS"));
            pushTreeOver();
        }
        EXPECT_EQ(stepDone("ADJUST_GLASS"), c.lit);
        EXPECT_EQ(nodeShown("GlassLight_1"), c.lit);
        EXPECT_EQ(object("ToRight")->touchable, !c.lit);
        // play returns false when the event does not come within its timeout, so an unlit row
        // passes by waiting in vain.
        EXPECT_EQ(play("until event FireEndCallBack timeout 6"), c.lit);
    }
}

TEST_F(Stage9Test, TheBeamBurnsTheCobwebAndOpensTheWayOn)
{
    // The walkthrough has lit the beam by this event, so everything checked below is the fire's
    // outcome.
    ASSERT_TRUE(playWalkthroughThrough("until event FireEndCallBack")) << harness().getFailure();
    EXPECT_FALSE(object("Cobweb")->touchable);
    EXPECT_EQ(object("Cobweb")->obj.Intro, "");
    EXPECT_TRUE(object("TP10To11")->obj.isTPEnable);
    EXPECT_TRUE(object("Scene1ToNext")->touchable);
    EXPECT_TRUE(nodeShown("Scene1ToNext"));
}

TEST_F(Stage9Test, TheHolesTakeTheHeroBetweenTheClearingAndTheLedge)
{
    setGlassIntoStone();
    ASSERT_TRUE(play("tap HoleUp\nuntil event ZarboWalkSideEndCallBack timeout 10")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 12);
    // Each hole sets him down at a fixed road point: Road_12_5 on the way up, Road_10_9 on the way
    // down.
    EXPECT_NEAR(hero()->getPositionX(), node("Road_12_5")->getPositionX(), 0.5);
    EXPECT_TRUE(stage->isTouchEnable());
    ASSERT_TRUE(play("tap HoleDown\nuntil event ZarboWalkSideEndCallBack timeout 10")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 10);
    EXPECT_NEAR(hero()->getPositionX(), node("Road_10_9")->getPositionX(), 0.5);
    // In scene 1 the sideways walk never ends the stage.
    EXPECT_FALSE(stage->isLock());
}

TEST_F(Stage9Test, TheWayOnLeadsToSceneThreeFirstAndThenBackWhereTheHeroCameFrom)
{
    ASSERT_TRUE(playWalkthroughThrough("until event FireEndCallBack")) << harness().getFailure();
    // He has not yet come from another room, so this first passage shows the default, scene 3.
    ASSERT_TRUE(play("tap Scene1ToNext\nuntil scene 3 timeout 15")) << harness().getFailure();
    ASSERT_TRUE(play("tap ThirdToFirst\nuntil scene 1 timeout 15\ntap Scene1ToNext\nuntil scene 3 timeout 15"))
        << harness().getFailure();
    // enterScene goes through scene 2 on its way to 4. The way on must still lead to 4, the room
    // he leaves by FourthToFirst, and not to 2 or 3.
    stage->enterScene(4);
    ASSERT_TRUE(play("tap FourthToFirst\nuntil scene 1 timeout 15\ntap Scene1ToNext\nuntil scene 4 timeout 15"))
        << harness().getFailure();
    // Back in scene 1 he stands behind the leaves.
    stage->enterScene(2);
    ASSERT_TRUE(play("tap SecondToFirst\nuntil scene 1 timeout 15")) << harness().getFailure();
    // One below the leaves' order, so they are drawn over him.
    EXPECT_EQ(hero()->getLocalZOrder(), node("LeafDownNode")->getLocalZOrder() - 1);
    ASSERT_TRUE(play("tap Scene1ToNext\nuntil scene 2 timeout 15")) << harness().getFailure();
}

TEST_F(Stage9Test, AMiddleDoorEndsTheStageOnlyOnceTheLightButtonWasPressed)
{
    stage->enterScene(3);
    // Without the button the door only gives a message, and the stage stays unlocked.
    ASSERT_TRUE(play("wait 2\ntap DoorMiddle3\nwait 3")) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());
    EXPECT_EQ(bubble(), text("TID_S_02_04_MIDDLEDOOR_MSG"));
    // The step is marked directly, with no button pressed, so it is the only thing changed between
    // the two taps on the same door.
    stage->markDone("PUSH_BUTTON_3");
    ASSERT_TRUE(play("tap DoorMiddle3\nuntil layer LayerGameSuccess timeout 10")) << harness().getFailure();
    EXPECT_EQ(bubble(), text("TID_S_02_04_ENDING_MSG"));
    EXPECT_FALSE(hero()->isVisible());
    EXPECT_TRUE(stage->isLock());
}

} // namespace
