// Stage 15's first room and hub through the harness: the climbs that start
// only where the ladder begins, the wall, the keyhole and its key, the hook's
// rail, door 5, and the net on the ladybug.

#include "Stage15PlayFixture.h"

#include "stages/chapter3/S15KeyHoleUI.h"

namespace {

using test::Stage15PlayTest;

// Plays the first room and the hub with taps that let the hero walk, and checks the space he ends
// in, the bubble, the props and the steps. Each test settles the stage first, then fires events or
// changes scene to skip what comes before its subject, and puts the hero on a named point. The
// waits after a tap cover the walk, so what a tap leads to is read only afterwards.
class Stage15HallTest : public Stage15PlayTest {
protected:
    // The first room drained, its wall fallen and its ladder down.
    void drainTheFirstRoom()
    {
        ASSERT_TRUE(settle()) << harness().getFailure();
        // Fired in the order of play: the water goes, the wall falls, the ladder comes down.
        for (const char* event : {"ChgToWalkCallBack", "WallCollapseEndCallBack", "Ladder1DownEndCallBack"})
            fire(event);
    }
};

TEST_F(Stage15HallTest, TheLadderClimbsOnlyForATouchFromItsFoot)
{
    drainTheFirstRoom();
    placeHero(12, "PathForTP11To12");
    ASSERT_TRUE(harness().tap("Ladder1")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(3));
    EXPECT_EQ(stage->getActor()->curSpace, 13) << "walked to the ladder, not up it";
    // The same tap does something else now, because the hero starts from space 13 at the ladder's
    // foot.
    ASSERT_TRUE(harness().tap("Ladder1")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(3));
    EXPECT_EQ(stage->getActor()->curSpace, 14);
}

TEST_F(Stage15HallTest, TheWallFallsAtTheSecondButtAndIsUntouchableThen)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    fire("ChgToWalkCallBack");
    placeHero(12, "PathForTP11To12");
    ASSERT_TRUE(harness().tap("Wall1")) << harness().getFailure();
    ASSERT_TRUE(harness().untilEvent("ZarboHeadHitCallBack", 5)) << harness().getFailure();
    // The first butt leaves the wall as it was, so it can be tapped again.
    EXPECT_TRUE(obj("Wall1")->touchable);
    EXPECT_FALSE(stage->isStepDone("CLICK_WALL"));
    ASSERT_TRUE(harness().wait(1));
    ASSERT_TRUE(harness().tap("Wall1")) << harness().getFailure();
    ASSERT_TRUE(harness().untilEvent("ZarboHeadHitCallBack", 5)) << harness().getFailure();
    // Touch goes off at the second hit itself, before the collapse has played to its end.
    EXPECT_FALSE(obj("Wall1")->touchable);
    EXPECT_TRUE(stage->isStepDone("CLICK_WALL"));
    ASSERT_TRUE(harness().untilEvent("WallCollapseEndCallBack", 5)) << harness().getFailure();
}

TEST_F(Stage15HallTest, TheKeyOpensDoorFourOnlyWithTheLocksRightAndWithoutItTheKeyholeOpens)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene2();
    ASSERT_TRUE(harness().wait(1));
    ASSERT_TRUE(harness().tap("Scence4Keyhole")) << harness().getFailure();
    ASSERT_TRUE(harness().untilLayer("LayerKeyHole", 5)) << harness().getFailure();
    EXPECT_EQ(dialogs<S15KeyHoleUI>(), 1);
    EXPECT_EQ(bubble(), text("TID_S_03_05_LOCK1_MSG"));
    // Closed before the key is tried, so the later count of 0 dialogs shows that a selected key
    // opens none.
    ASSERT_TRUE(harness().tapWidget("KeyHoleCloseBT")) << harness().getFailure();

    stage->giveProp("Key");
    ASSERT_TRUE(harness().wait(1));
    ASSERT_TRUE(harness().select("Key")) << harness().getFailure();
    ASSERT_TRUE(harness().tap("Scence4Keyhole")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(1.5));
    EXPECT_EQ(bubble(), text("TID_S_03_05_LOCK2_MSG"));
    // With the locks wrong the key is refused but not used up, so the hero can come back with it.
    EXPECT_TRUE(hasProp("Key"));
    EXPECT_EQ(dialogs<S15KeyHoleUI>(), 0);

    // Set through the stage's setter, which spares turning the three locks in the dialog.
    stage->setIsKeyHoleRight(true);
    ASSERT_TRUE(harness().select("Key")) << harness().getFailure();
    ASSERT_TRUE(harness().tap("Scence4Keyhole")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(1.5));
    EXPECT_FALSE(hasProp("Key"));
    EXPECT_EQ(dialogs<S15KeyHoleUI>(), 0);
    // The opening is recognised by the door panel's running animation; its end is not awaited.
    EXPECT_GT(node("Door4Panel")->getNumberOfRunningActions(), 0u);
}

TEST_F(Stage15HallTest, WithoutTheHookTheRailSaysTheTreeHookTextAndWithItTheHeroSlidesAcross)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene2();
    placeHero(20, "PathForTP21To20");
    ASSERT_TRUE(harness().tap("TP20To23")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(1.5));
    EXPECT_EQ(bubble(), text("TID_S_01_03_TREEHOOK_INTRO"));
    // Refused, the hero stays visible in his space; the slide below hides him and brings him to
    // space 23.
    EXPECT_EQ(stage->getActor()->curSpace, 20);
    EXPECT_TRUE(stage->getActor()->isVisible());

    stage->giveProp("Hook");
    ASSERT_TRUE(harness().wait(1));
    ASSERT_TRUE(harness().select("Hook")) << harness().getFailure();
    ASSERT_TRUE(harness().tap("Rail")) << harness().getFailure();
    // This event falls within the slide, the moment when the hero is hidden and the hook already
    // deselected.
    ASSERT_TRUE(harness().untilEvent("ZarboHookSlideSoundCallBack", 3)) << harness().getFailure();
    EXPECT_FALSE(stage->getActor()->isVisible());
    EXPECT_FALSE(stage->getModel().getProp("Hook")->selected);
    ASSERT_TRUE(harness().untilEvent("HookSlideRightEndCallBack", 3)) << harness().getFailure();
    EXPECT_EQ(stage->getActor()->curSpace, 23);
    EXPECT_TRUE(hasProp("Hook")) << "the hook is kept for the way back";
}

TEST_F(Stage15HallTest, DoorFiveOpensWithItsAnimationOnTheFirstArrivalOnly)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene2();
    placeHero(23, "TP23To20");
    ASSERT_TRUE(harness().tap("Door_To_Scence5")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(0.5));
    EXPECT_TRUE(stage->isStepDone("ENTER_SCENCE5"));
    // Half a second in, the step is marked but the scene is still the hub, as the door's animation
    // comes before the change.
    EXPECT_EQ(stage->curScene(), 2);
    ASSERT_TRUE(harness().untilScene(5, 3)) << harness().getFailure();
    EXPECT_EQ(stage->getActor()->getLocalZOrder(), Actor::HERO_Z_ORDER);

    stage->chgToScene2();
    placeHero(23, "TP23To20");
    // Clears the panel of actions left from the first visit, so the 0 at the end means that the
    // second visit started none.
    node("Door5Panel")->stopAllActions();
    ASSERT_TRUE(harness().tap("Door_To_Scence5")) << harness().getFailure();
    // Here the scene changes without the door's animation, since ENTER_SCENCE5 is already done.
    ASSERT_TRUE(harness().untilScene(5, 2)) << harness().getFailure();
    EXPECT_EQ(node("Door5Panel")->getNumberOfRunningActions(), 0u);
}

TEST_F(Stage15HallTest, TheNetCatchesTheLadybugOnlyFromTheLiftsLedge)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene4();
    stage->giveProp("Net");
    // Space 46 is not the ledge: from here the net leads to a walk only, and CATCH_LADYBUG stays
    // undone.
    placeHero(46, "PathForTP42To46");
    ASSERT_TRUE(harness().wait(1));
    ASSERT_TRUE(harness().select("Net")) << harness().getFailure();
    ASSERT_TRUE(harness().tap("LadyBug15")) << harness().getFailure();
    // The ordinary walk down the vine: the touch stays on.
    EXPECT_TRUE(stage->isTouchEnable());
    ASSERT_TRUE(harness().wait(1));
    EXPECT_FALSE(stage->isStepDone("CATCH_LADYBUG"));

    stage->cleanAI();
    placeHero(44, "LifterUpPoint");
    // From the ledge at space 44 the ladybug's coming down is awaited before the net is used.
    ASSERT_TRUE(harness().untilEvent("LaddybugDownEndCallBack", 3)) << harness().getFailure();
    ASSERT_TRUE(harness().select("Net")) << harness().getFailure();
    ASSERT_TRUE(harness().tap("LadyBug15")) << harness().getFailure();
    // The touch going off tells the catch from the mere walk above, where it stayed on. The test
    // ends here and does not wait for the step.
    EXPECT_FALSE(stage->isTouchEnable());
}

} // namespace
