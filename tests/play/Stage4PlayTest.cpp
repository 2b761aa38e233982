// Stage 4 played through the harness on the game's packed data: the stone
// and the tree, the chest's light code and its paper, the holes and the gate.

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter1/Stage4.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// From the entry up the tree, along the branch and in at the window.
const char* const kToTheHall = R"(
wait 2
tap StoneMove
wait 1.6
tap StoneMove
wait 1.6
tap TP20To21
until event ClimbStoneEndCallBack timeout 10
tap BranchPath
until event ZarboBranchDownEndCallBack timeout 10
tap ToSecond
until scene 2 timeout 10
tap Chest
until event ChestUiComingEndCallBack timeout 10
)";

// The presses that set the chest's lights to `code` from the start: button 1
// is selected already; another button's first press only selects it.
std::string codePresses(const std::array<int, 4>& code)
{
    std::string presses;
    for (int button = 1; button <= 4; ++button)
        for (int i = 0; i < code[button - 1] + (button == 1 ? 0 : 1); ++i)
            presses += "tapWidget ChestButton" + std::to_string(button) + "\n";
    return presses;
}

const std::string kRightCode = codePresses({4, 1, 3, 2});

// On from the panel with the right code into the cellar.
const char* const kToTheCellar = R"(
until step ENTER_PASSWORD timeout 10
tap Portrait
until scene 3 timeout 10
)";

class Stage4PlayTest : public test::GameStagePlayTest<Stage4> {
protected:
    Stage4PlayTest() : GameStagePlayTest(4) {}

    int lightsOn() const
    {
        int on = 0;
        for (int light = 1; light <= Stage4::MAX_LIGHTS; ++light) {
            engine::Node* point = dialogNode(format("ChestPoint%d", light));
            if (point != nullptr && point->isVisible())
                ++on;
        }
        return on;
    }

    engine::Vec2 heroWorld() const { return stage->probe().heroWorldPosition; }
    engine::Vec2 nodeWorld(const std::string& name) const
    {
        engine::Node* found = node(name);
        return found != nullptr ? worldOf(found) : engine::Vec2(-1, -1);
    }
};

// The chest's light panel, opened as the hero reaches it through the window.
class Stage4ChestTest : public test::StageDialogTest<Stage4PlayTest> {
protected:
    Stage4ChestTest()
        : StageDialogTest("chestUiNode", [this](Stage4*) { ASSERT_TRUE(play(kToTheHall)) << harness().getFailure(); })
    {
    }
};

TEST_F(Stage4PlayTest, TheStonePushedFromTheRightReachesTheLeftPostAndLetsTheHeroClimb)
{
    ASSERT_TRUE(play("wait 2\ntap StoneMove\nwait 0.5")) << harness().getFailure();
    // During the push touch is off, so no second push can start.
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_EQ(stage->getStonePost(), Stage4::POST_RIGHT);
    ASSERT_TRUE(play("wait 1.5")) << harness().getFailure();
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(stage->getStonePost(), Stage4::POST_CENTRE);
    EXPECT_FALSE(stepDone("MOVE_STONE"));

    ASSERT_TRUE(play("tap StoneMove\nuntil step MOVE_STONE timeout 5\nwait 1.6")) << harness().getFailure();
    EXPECT_EQ(stage->getStonePost(), Stage4::POST_LEFT);
    // The hero kept his distance to the stone on its right.
    EXPECT_GT(heroWorld().x, nodeWorld("StoneMove").x);

    ASSERT_TRUE(play("tap TP20To21\nuntil event ClimbStoneEndCallBack timeout 10")) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, 21);
    EXPECT_EQ(node("pClimbBranch"), nullptr);
    EXPECT_TRUE(stage->isTouchEnable());
}

TEST_F(Stage4PlayTest, AStoneAtItsEndPostOnlyTakesAPushAndTheTreeStaysOutOfReach)
{
    // Ground1's centre lies left of the stone at the right post. The push
    // is only the hero's animation, whose end sends him back to his pose.
    ASSERT_TRUE(play("wait 2\ntap Ground1\nwait 2.5\ntap StoneMove\nuntil event ZarboRestoreStandCallBack timeout 3"))
        << harness().getFailure();
    EXPECT_LT(heroWorld().x, nodeWorld("StoneMove").x);
    EXPECT_TRUE(stage->isTouchEnable());
    ASSERT_TRUE(play("wait 1.5")) << harness().getFailure();
    EXPECT_EQ(stage->getStonePost(), Stage4::POST_RIGHT);
    EXPECT_EQ(nodeWorld("StoneMove").x, nodeWorld("StoneRightPoint").x);

    ASSERT_TRUE(play("tap TP20To21\nwait 3")) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, 20);
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_EQ(node("pClimbBranch"), nullptr);
}

TEST_F(Stage4PlayTest, TheBranchBendsOncePerClimbAndATouchOnTheGroundJumpsTheHeroDown)
{
    ASSERT_TRUE(play(R"(
wait 2
tap StoneMove
wait 1.6
tap StoneMove
wait 1.6
tap TP20To21
until event ClimbStoneEndCallBack timeout 10
tap BranchPath
until step CLIMBUP_TREE timeout 10
until event ZarboBranchDownEndCallBack timeout 5
)")) << harness().getFailure();
    EXPECT_TRUE(stage->isOnBranch());
    EXPECT_EQ(hero()->curSpace, 22);
    EXPECT_EQ(node("pZarboDown"), nullptr);

    ASSERT_TRUE(play("tap Ground1\nuntil event ZarboBranchJumpEndCallBack timeout 5")) << harness().getFailure();
    EXPECT_FALSE(stage->isOnBranch());
    EXPECT_EQ(hero()->curSpace, 20);
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_EQ(hero()->getPosition(), engine::Vec2(700, 100));
    EXPECT_EQ(node("layer_zarbo_branch_jump"), nullptr);

    // A second climb bends the branch again.
    ASSERT_TRUE(play(R"(
wait 0.5
tap TP20To21
until event ClimbStoneEndCallBack timeout 10
tap BranchPath
until event ZarboBranchDownEndCallBack timeout 10
)")) << harness().getFailure();
    EXPECT_TRUE(stage->isOnBranch());
}

TEST_F(Stage4ChestTest, ChestButtonsStepTheSelectedButtonsCountAndOnlySelectAnother)
{
    EXPECT_EQ(stage->getChestState(), Stage4::CHEST_PANEL_OPEN);
    EXPECT_EQ(lightsOn(), 0);

    struct Press {
        int button;
        int lights;  // shown after the press
    };
    const Press presses[] = {
        // Button 1 is selected at the start: six presses from 0 lights.
        {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 0}, {1, 1},
        // Another button is only selected, then stepped.
        {2, 0}, {2, 1},
        // Back to button 1: it shows its count, the next press steps it.
        {1, 1}, {1, 2}, {4, 0},
    };
    for (const Press& press : presses) {
        ASSERT_TRUE(harness().tapWidget(format("ChestButton%d", press.button))) << harness().getFailure();
        EXPECT_EQ(lightsOn(), press.lights) << "after button " << press.button;
        EXPECT_EQ(stage->getChestButton(), press.button);
    }
    EXPECT_EQ(stage->getChestCounts(), (std::array<int, 4>{2, 1, 0, 0}));
}

TEST_F(Stage4ChestTest, TheCodeFourOneThreeTwoOpensThePortraitDoorAndAWrongCodeDoesNot)
{
    // 4-1-3-1: a wrong code keeps the panel open and changes nothing else.
    ASSERT_TRUE(play(codePresses({4, 1, 3, 1}) + "wait 1")) << harness().getFailure();
    EXPECT_EQ(stage->getChestState(), Stage4::CHEST_PANEL_OPEN);
    EXPECT_NE(stage->getChildByName("chestUiNode"), nullptr);
    EXPECT_FALSE(stepDone("ENTER_PASSWORD"));

    // Closed, the panel keeps its counts; the portrait is still shut.
    ASSERT_TRUE(play("tapWidget ButtonBack\ntap Portrait\nwait 3")) << harness().getFailure();
    EXPECT_EQ(stage->getChestState(), Stage4::CHEST_CLOSED);
    EXPECT_EQ(stage->getChildByName("chestUiNode"), nullptr);
    EXPECT_EQ(stage->probe().curScene, 2);
    EXPECT_EQ(stage->getChestCounts(), (std::array<int, 4>{4, 1, 3, 1}));

    // Reopened it shows button 1's count; one more press on the selected
    // button 4 completes the code, seen in the very next frame.
    ASSERT_TRUE(play("tap Chest\nuntil event ChestUiComingEndCallBack timeout 10")) << harness().getFailure();
    EXPECT_EQ(lightsOn(), 4);
    ASSERT_TRUE(play("tapWidget ChestButton4")) << harness().getFailure();
    harness().advanceFrame();
    EXPECT_EQ(stage->getChestState(), Stage4::CHEST_OPENED);
    EXPECT_EQ(stage->getChildByName("chestUiNode"), nullptr);
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_EQ(object("Portrait")->obj.Intro, "");

    ASSERT_TRUE(play("until event PortraitDoorEndCallBack timeout 5")) << harness().getFailure();
    EXPECT_EQ(stage->getChestState(), Stage4::CHEST_PAPER_IN);
    for (const char* step : {"MOVE_STONE", "CLIMBUP_TREE", "ENTER_PASSWORD"})
        EXPECT_TRUE(stepDone(step)) << step;
    ASSERT_TRUE(play(kToTheCellar)) << harness().getFailure();
}

TEST_F(Stage4PlayTest, ThePaperIsEnlargedAndTheNextTouchPutsItBack)
{
    ASSERT_TRUE(play(kToTheHall + kRightCode + R"(
until step ENTER_PASSWORD timeout 10
tap Chest
until layer pPaperToBigNode timeout 10
until event PaperToBigEndCallBack timeout 5
)")) << harness().getFailure();
    EXPECT_EQ(stage->getChestState(), Stage4::CHEST_PAPER_BIG);
    ASSERT_TRUE(play("tapWidget TipsCloseBT")) << harness().getFailure();
    EXPECT_EQ(stage->getChildByName("pPaperToBigNode"), nullptr);
    EXPECT_EQ(stage->getChestState(), Stage4::CHEST_PAPER_BIG);

    // The touch on the portrait only puts the paper back; the next walks.
    const engine::Vec2 before = heroWorld();
    ASSERT_TRUE(play("tap Portrait\nwait 1")) << harness().getFailure();
    EXPECT_EQ(stage->getChestState(), Stage4::CHEST_PAPER_IN);
    EXPECT_EQ(heroWorld(), before);
    ASSERT_TRUE(play("tap Portrait\nuntil scene 3 timeout 10")) << harness().getFailure();
}

TEST_F(Stage4PlayTest, ThePortraitsEyesFollowTheHeroOnlyInTheHall)
{
    ASSERT_TRUE(play(kToTheHall + kRightCode + kToTheCellar)) << harness().getFailure();
    engine::Node* left = node("PortraitEyeLeft");
    engine::Node* right = node("PortraitEyeRight");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Their last look, at the hero by the portrait, stays in the cellar.
    const float leftLook = left->getRotation();
    const float rightLook = right->getRotation();
    ASSERT_TRUE(play("tap Hole5\nwait 4")) << harness().getFailure();
    EXPECT_EQ(left->getRotation(), leftLook);
    EXPECT_EQ(right->getRotation(), rightLook);

    ASSERT_TRUE(play("tap ThreeToSecond\nuntil scene 2 timeout 10\nwait 0.1")) << harness().getFailure();
    const engine::Vec2 at = hero()->getPosition();
    const engine::Vec2 eye = left->getPosition();
    const float expected = std::atan2(eye.y - at.y, eye.x - at.x) * -57.29578f + 45;
    EXPECT_NEAR(left->getRotation(), expected, 1e-3);
    EXPECT_NE(left->getRotation(), leftLook);
}

TEST_F(Stage4PlayTest, TheHolesLeadOnOnlyInTheirOrder)
{
    struct Route {
        const char* holes;  // taken one after another from the cellar's entry
        int space;          // where the hero comes out of the last one
        int exitHole;
        int holeStep;
    };
    const Route routes[] = {
        {"3", 37, 7, 2},
        {"3 4", 30, 9, 4},
        {"3 4 1", 32, 2, 6},
        {"3 4 1 2", 31, 10, 8},
        // Hole 10 always leads back to hole 5; the sequence does not go on.
        {"3 4 1 2 10", 30, 5, 10},
        {"3 4 1 2 10 1", 30, 5, 0},
        // A hole out of turn, or any other, starts the sequence again.
        {"1", 30, 5, 0},
        {"5", 30, 5, 0},
        {"3 7", 30, 5, 0},
        {"3 4 1 8", 30, 5, 0},
        {"3 4 6", 30, 5, 0},
    };
    for (const Route& route : routes) {
        enterStage();
        ASSERT_TRUE(play(kToTheHall + kRightCode + kToTheCellar)) << harness().getFailure();
        std::string script;
        for (const char* hole = route.holes; *hole != '\0';) {
            char* end = nullptr;
            const long number = std::strtol(hole, &end, 10);
            script += format("tap Hole%ld\nwait 4\n", number);
            hole = end;
        }
        ASSERT_TRUE(play(script)) << route.holes << ": " << harness().getFailure();
        EXPECT_EQ(hero()->curSpace, route.space) << route.holes;
        EXPECT_EQ(stage->getHoleStep(), route.holeStep) << route.holes;
        EXPECT_EQ(heroWorld(), nodeWorld(format("PT_3_%d", route.exitHole))) << route.holes;
        EXPECT_TRUE(stage->isTouchEnable()) << route.holes;
    }
}

TEST_F(Stage4PlayTest, TheGateWaitsForTheTurntableAndTheBridge)
{
    // Through the holes and down with the stone, past the turntable.
    ASSERT_TRUE(play(kToTheHall + kRightCode + kToTheCellar + R"(
tap Hole3
wait 4
tap Hole4
wait 4
tap Hole1
wait 4
tap Hole2
wait 4
tap StoneDown
until step REMOVE_STONE timeout 10
until event StoneDownEndCallBack timeout 5
)")) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, 10);
    EXPECT_EQ(heroWorld(), nodeWorld("ZarboStoneDown"));

    // Without the turntable it does nothing; the closed bridge keeps him.
    ASSERT_TRUE(play("tap Turntable\nwait 3\ntap TP10To11\nwait 3")) << harness().getFailure();
    EXPECT_FALSE(stage->isTurntableSet());
    EXPECT_TRUE(object("Turntable")->touchable);
    EXPECT_FALSE(stepDone("PUTDOWN_DRAWBRIDGE"));
    EXPECT_EQ(hero()->curSpace, 10);
    EXPECT_FALSE(stage->isLock());
}

} // namespace
