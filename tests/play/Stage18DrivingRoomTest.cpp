// Stage 18's driving room played through the harness: the arm's program
// and its panel, the flying robot, and the alien's catch.

#include "Stage18PlayFixture.h"

#include "stage/SceneObj.h"

#include "engine/nodes/Sprite.h"

namespace {

using test::Stage18PlayTest;

// The program written on the panel, expanded into the arm's single
// actions: repeats add nothing, a move between the ends passes the centre.
TEST_F(Stage18PlayTest, TheArmsProgramExpandsIntoSingleActions)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    Stage18* s = stage;
    const struct {
        int from;  // the arm's post
        std::vector<int> program;
        std::vector<int> actions;
    } cases[] = {
        {1, {1, 1, 1, 4}, {4}},
        {1, {1, 3}, {2, 3}},
        {1, {1}, {}},
        {3, {3, 2, 1, 4}, {2, 1, 4}},
        {3, {3, 1}, {2, 1}},
        {3, {3, 4, 4, 5}, {4, 5}},
    };
    for (const auto& c : cases) {
        if (s->getArmPost() != c.from)
            c.from == 3 ? s->doNumericalMove(2, 3) : s->doNumericalMove(2, 1);
        ASSERT_EQ(s->getArmPost(), c.from);
        for (size_t i = 0; i < c.program.size(); ++i)
            s->getProgram()[i] = c.program[i];
        s->setProgramLength(static_cast<int>(c.program.size()));
        s->doStartNumericalAction(true);
        EXPECT_EQ(s->getActionSteps(), c.actions);
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    }
}

// The arm's number panel in the driving room.
class Stage18ArmPanelTest : public test::StageDialogTest<Stage18PlayTest> {
protected:
    Stage18ArmPanelTest()
        : StageDialogTest("LayerNumerical0403", [this](Stage18*) {
              ASSERT_TRUE(play(walkthroughTo("until scene 4") + "tap NumericalControl")) << harness().getFailure();
          })
    {
    }
};

TEST_F(Stage18ArmPanelTest, AProgramOfTheStartPostAloneRunsNothingAndFreesThePanelAfter1S)
{
    EXPECT_FALSE(object("NumericalControl")->touchable);
    EXPECT_EQ(stage->getProgramLength(), 1);
    ASSERT_TRUE(play("tapWidget SureBT\nwait 0.9")) << harness().getFailure();
    EXPECT_FALSE(object("NumericalControl")->touchable);
    ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
    EXPECT_TRUE(object("NumericalControl")->touchable);
    EXPECT_EQ(stage->getArmPost(), 1);
}

// The panel: the arm's post first, then four commands; a fifth only taps.
TEST_F(Stage18ArmPanelTest, TheArmsPanelHoldsFiveEntries)
{
    EXPECT_TRUE(findNode("DisplayStep1")->isVisible());
    EXPECT_FALSE(findNode("DisplayStep2")->isVisible());
    ASSERT_TRUE(play("tapWidget ToCenterBT\ntapWidget StartBT\ntapWidget StartBT\ntapWidget StopBT\ntapWidget ToRightBT"))
        << harness().getFailure();
    EXPECT_EQ(stage->getProgramLength(), 5);
    const std::array<int, 5> written{1, 2, 4, 4, 5};
    EXPECT_EQ(stage->getProgram(), written);
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(findNode("DisplayStep" + std::to_string(n))->isVisible()) << n;
    EXPECT_GT(timesPlayed("tap_icon.mp3"), 0);
    ASSERT_TRUE(play("tapWidget BackBT")) << harness().getFailure();
    EXPECT_TRUE(object("NumericalControl")->touchable);
    EXPECT_EQ(nodesNamed("LayerNumerical0403"), 0);
}

// Suck, then left, at the left post: the hero walks under the arm during
// the suck's pause and is lifted; the plain pause that follows still moves
// the program on, the last blow drops him onto the high platform, and the
// suck's own pause never ends a second time.
TEST_F(Stage18PlayTest, AProgramWhoseSuckLiftsTheHeroDuringItsPauseRunsToItsEnd)
{
    ASSERT_TRUE(play(walkthroughTo("until scene 4"))) << harness().getFailure();
    Stage18* s = stage;
    s->getProgram() = {1, 4, 1, 0, 0};
    s->setProgramLength(3);
    object("NumericalControl")->touchable = false;
    s->doStartNumericalAction(true);
    EXPECT_EQ(s->getActionSteps(), (std::vector<int>{4, 1}));
    ASSERT_TRUE(play("wait 1.5\ntap Floor46\nuntil event ZarboUpOverCallBack timeout 10")) << harness().getFailure();
    ASSERT_TRUE(play("until event ZarboDownLeftOverCallBack timeout 20\nwait 1")) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, 47);
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_TRUE(object("NumericalControl")->touchable);
    EXPECT_FALSE(s->isHeroOnArm());
    ASSERT_TRUE(play("wait 10")) << harness().getFailure();
    EXPECT_EQ(timesFired("BlankTimeOverCallBack"), 1);
    EXPECT_EQ(timesFired("InhaleMoveOverCallBack"), 0);
}

TEST_F(Stage18PlayTest, TheFlyingRobotIsSentForOnceTheHeroIsCloserThan50)
{
    ASSERT_TRUE(play(walkthroughTo("until scene 4"))) << harness().getFailure();
    const float teleporterX = node("TP45To41")->getPositionX();
    hero()->curSpace = 45;
    for (float offset : {50.0f, 49.0f, 10.0f}) {
        hero()->setPositionX(teleporterX + offset);
        ASSERT_TRUE(play("wait 0.1")) << harness().getFailure();
        hero()->curSpace = 45;
    }
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    EXPECT_EQ(timesFired("FlyRobotMoveOverCallBack"), 1);
    EXPECT_TRUE(object("FlyRobot")->touchable);
}

TEST_F(Stage18PlayTest, TheDrivingRoomsAlienCatchesAHeroThrownBeforeItOnce)
{
    ASSERT_TRUE(play(walkthroughTo("until scene 4"))) << harness().getFailure();
    stage->getStepMgr().done("THROW_ZARBO");
    ASSERT_TRUE(play("wait 0.1")) << harness().getFailure();
    EXPECT_TRUE(stage->isLock());
    EXPECT_FLOAT_EQ(node("AlienInScene4Node")->getScaleX(), -1);
    ASSERT_TRUE(play(TO_THE_FAILURE_LAYER)) << harness().getFailure();
    EXPECT_EQ(failLayers(), 1);
    EXPECT_FALSE(node("AlienInLayer4Node")->isVisible());
}

} // namespace
