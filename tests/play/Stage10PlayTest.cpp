// Stage 10 played through the harness on the game's packed data: the
// objects as the stage starts, the stairs that follow the switch plate,
// and what the stage does with the results of its puzzle dialogs.

#include "Stage10PlayFixture.h"

#include <cmath>

namespace {

// Puts the stage into one situation per check, by moving the hero, marking steps as done or
// calling the handler that takes a puzzle's result, and then reads back what has become of its
// objects, words and props. No dialog is opened here: the results are handed over directly as
// arguments. Where a change is played by a timeline, frames have to run between the call and the
// check. enterStage() starts the stage afresh, so steps, props and colours of one table row do not
// reach the row after it.
class Stage10ModelTest : public test::Stage10PlayTest {
protected:
    // The stairs' height once their last timeline has played: 1 up, 0.1 down.
    float stairsAfter(int frameCount)
    {
        // putHero() only sets the hero's space and x, so the stairs can answer only while frames
        // run; read at once, the scale would still be the old one.
        frames(frameCount);
        return node("Stairs")->getScaleY();
    }

};

TEST_F(Stage10ModelTest, TheLaterObjectsStartHiddenOrUntouchable)
{
    // Being shown and being touchable are separate: the broken mirror and the rope are in sight
    // from the start but do not react yet, the other four are hidden as well.
    const struct {
        const char* id;
        bool shown;
    } waiting[] = {{"BigBean", false}, {"BrokenMirror", true}, {"MonkeyRope", true},
                   {"Statue1", false}, {"PlatformStick", false}, {"Ring", false}};
    for (const auto& w : waiting) {
        EXPECT_FALSE(object(w.id)->touchable) << w.id;
        EXPECT_EQ(object(w.id)->obj.node->isVisible(), w.shown) << w.id;
    }
    EXPECT_EQ(heroSpace(), Stage10::START_ROOM_SPACE);
}

TEST_F(Stage10ModelTest, TheStairsRiseOnlyWhileTheHeroStandsStrictlyBetweenThePlatesMarks)
{
    const float first = node("StairsSwitchPT_1")->getPositionX();
    const float second = node("StairsSwitchPT_2")->getPositionX();
    const float between = (first + second) / 2;
    const struct {
        const char* where;
        int space;
        float x;
        bool up;
    } cases[] = {
        {"between the marks", Stage10::HALL_SPACE, between, true},
        {"on the first mark", Stage10::HALL_SPACE, first, false},
        {"on the second mark", Stage10::HALL_SPACE, second, false},
        {"left of the plate", Stage10::HALL_SPACE, first - 50, false},
        {"right of the plate", Stage10::HALL_SPACE, second + 50, false},
        {"above the plate, in another space", 12, between, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // The first row leaves the stairs up. On a fresh stage the later rows show that the stairs
        // never rose, not that they came down again.
        enterStage();
        stage->putHero(c.space, c.x);
        EXPECT_FLOAT_EQ(stairsAfter(40), c.up ? 1.0f : 0.1f);
    }

    // Up, then down as he steps off, and up again.
    enterStage();
    stage->putHero(Stage10::HALL_SPACE, between);
    EXPECT_FLOAT_EQ(stairsAfter(40), 1.0f);
    stage->putHero(Stage10::HALL_SPACE, second + 50);
    EXPECT_FLOAT_EQ(stairsAfter(40), 0.1f);
    stage->putHero(Stage10::HALL_SPACE, between);
    EXPECT_FLOAT_EQ(stairsAfter(40), 1.0f);
    // Off scene 1 the stairs stay as they are.
    stage->chgScene(2);
    // The same place lowered the stairs a moment ago in scene 1; here the height keeps its 1.0.
    stage->putHero(Stage10::HALL_SPACE, second + 50);
    EXPECT_FLOAT_EQ(stairsAfter(40), 1.0f);
}

TEST_F(Stage10ModelTest, OnceTheStatueIsPushedTheStairsStayAsTheyAre)
{
    // 600 lies between the marks, as the height of 1 shows. The step is marked while the stairs
    // are up, so walking off to 900 no longer lowers them.
    stage->putHero(Stage10::HALL_SPACE, 600);
    EXPECT_FLOAT_EQ(stairsAfter(40), 1.0f);
    stage->doneStep("PUSH_STATUE");
    stage->putHero(Stage10::HALL_SPACE, 900);
    EXPECT_FLOAT_EQ(stairsAfter(40), 1.0f);

    // The other way round: with the step marked before the hero ever stood on the plate, the
    // stairs stay down at 0.1. The step freezes the height, it does not raise the stairs.
    enterStage();
    stage->doneStep("PUSH_STATUE");
    stage->putHero(Stage10::HALL_SPACE, 600);
    EXPECT_FLOAT_EQ(stairsAfter(40), 0.1f);
}

TEST_F(Stage10ModelTest, TheStatueReactsToTheCountsOfItsAnswers)
{
    using test::kStatueAngry1;
    using test::kStatueAngry2;
    using test::kStatueHappy;
    using test::kStatuePlain;
    // Below three answers the last one decides: (1, 1) is angry after a wrong answer and happy
    // after a right one, and the wrong count picks the shade of anger. At three answers the counts
    // alone decide: three wrong bring the blow, three right the words, and a mixture such as (2,
    // 1) leaves the statue plain whichever came last.
    const struct {
        int wrong;
        int right;
        bool lastRight;
        engine::Color3B colour;
        const char* said;  // "" for nothing
        bool hitsFloor;
    } cases[] = {
        // The colour of the floor's blow is not checked.
        {3, 0, false, kStatuePlain, "TID_S_02_05_STATUE3_MSG", true},
        {0, 3, true, kStatuePlain, "TID_S_02_05_STATUE2_MSG", false},
        {1, 2, true, kStatuePlain, "", false},
        {2, 1, true, kStatuePlain, "", false},
        {2, 1, false, kStatuePlain, "", false},
        {1, 0, false, kStatueAngry1, "", false},
        {2, 0, false, kStatueAngry2, "", false},
        {1, 1, false, kStatueAngry1, "", false},
        {0, 1, true, kStatueHappy, "", false},
        {0, 2, true, kStatueHappy, "", false},
        {1, 1, true, kStatueHappy, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.wrong << ", " << c.right << ", " << c.lastRight << ")");
        enterStage();
        // The statue stands in the garden, which plays only while on show.
        stage->chgScene(2);
        // Words still showing from the entry would otherwise be taken for the statue's.
        stage->hideDialogue();
        stage->questionResult(c.wrong, c.right, c.lastRight);
        EXPECT_EQ(bubble(), *c.said ? text(c.said) : "");
        frames(200);
        if (!c.hitsFloor) {
            EXPECT_TRUE(hasColour(node("Statuewithcane"), c.colour));
        }
        // Only the row with three wrong answers brings the mirror piece down, and only there does
        // the statue stop being touchable.
        EXPECT_EQ(timesFired("MirrorFallCallBack") > 0, c.hitsFloor);
        EXPECT_EQ(object("Statuewithcane")->touchable, !c.hitsFloor);
    }
}

TEST_F(Stage10ModelTest, WaterIsGivenOnceAndOnlyWhileItIsStillOfUse)
{
    // Four calls leave one prop: the second 4 is a duplicate, and 5 and 0 litres give nothing.
    stage->getWater(4);
    stage->getWater(4);
    stage->getWater(5);
    stage->getWater(0);
    ASSERT_EQ(stage->probe().inventory.size(), 1u);
    EXPECT_TRUE(hasProp("4LWater"));

    stage->doneStep("WATER_TO_BEAN");
    stage->getWater(3);
    EXPECT_FALSE(hasProp("3LWater"));

    enterStage();
    // Each amount has a step that ends its use: 3 litres end with the bean, 4 with the sunflower.
    // Only the sunflower is watered here, so 4 is refused and 3 is still given.
    stage->doneStep("WATER_TO_SUN_FLOWER");
    stage->getWater(4);
    stage->getWater(3);
    EXPECT_FALSE(hasProp("4LWater"));
    EXPECT_TRUE(hasProp("3LWater"));
}

TEST_F(Stage10ModelTest, ALostChaseAndAWrongCodeChangeNothingButTheWords)
{
    // A copy taken before the loss, since a won chase changes this text.
    const std::string doorIntro = object("S1ToS2Door")->obj.Intro;
    frames(60);
    stage->hideDialogue();
    stage->catchGameCompleted(false);
    EXPECT_FALSE(stepDone("PUZZLE_CATCH_GAME"));
    EXPECT_TRUE(object("DoorSwitch")->touchable);
    EXPECT_EQ(object("S1ToS2Door")->obj.Intro, doorIntro);
    EXPECT_EQ(bubble(), "");
    // Gives a timeline wrongly started by the lost chase time to show on the leaf.
    frames(60);
    EXPECT_FLOAT_EQ(node("Leaf")->getScaleX(), 1.0f);

    stage->moseCodeCompleted(false);
    EXPECT_EQ(bubble(), text("TID_S_02_05_ERROR_MSG"));
    EXPECT_FALSE(stepDone("MOSE_INPUT_RIGHT"));
    EXPECT_EQ(object("Bone")->obj.Space, Stage10::BONE_SPACE);
    EXPECT_FALSE(node("LedgeBridge")->isVisible());
}

TEST_F(Stage10ModelTest, TheDialogsResultsOpenTheirWays)
{
    stage->catchGameCompleted(true);
    EXPECT_TRUE(stepDone("PUZZLE_CATCH_GAME"));
    EXPECT_FALSE(object("DoorSwitch")->touchable);
    EXPECT_EQ(object("S1ToS2Door")->obj.Intro, "");

    stage->swapCompleted();
    EXPECT_TRUE(object("BrokenMirror")->touchable);
    EXPECT_FALSE(object("WallPainting")->touchable);
    EXPECT_TRUE(stepDone("PUZZLE_SWAP_GAME"));

    stage->moseCodeCompleted(true);
    EXPECT_TRUE(stepDone("MOSE_INPUT_RIGHT"));
    EXPECT_EQ(object("Bone")->obj.Space, Stage10::LEDGE_SPACE);
    // The step and the bone's new space are there as soon as the call returns; the bridge is given
    // some frames to appear.
    frames(20);
    EXPECT_TRUE(node("LedgeBridge")->isVisible());

    stage->musicCompleted();
    EXPECT_FALSE(object("Goblet")->touchable);
    EXPECT_TRUE(stepDone("PUZZLE_MUSIC_GAME"));

    stage->sunCircleCompleted();
    EXPECT_FALSE(object("Bigsun")->touchable);
    EXPECT_TRUE(stepDone("PUZZLE_SUN_CIRCLE_GAME"));
}

} // namespace
