// Stage 22's rescue of the captain played through the harness: the
// launch's angle by where the paddle stands, the paddle held between its
// posts, the spin a moving paddle gives, the tries lost to the skull and to
// the bottom, the target that wins before anything else, and the close
// button. Each test opens the game as the walkthrough does; a few move a
// piece of the field first, as a fixture of what they show.

#include "Stage22PlayFixture.h"

#include "engine/events/InputInjector.h"

#include <cmath>
#include <vector>

namespace {

constexpr const char* kGame = "LayerGameIn1UI";
constexpr double kDegrees = 180 / 3.14159265358979323846;
// A leg's slope never falls below the tangent of 20 degrees.
constexpr float kFlattest = 0.36397f;

// The rescue game, as the walkthrough opens it.
class Stage22RescueTest : public test::StageDialogTest<test::Stage22PlayTest> {
protected:
    Stage22RescueTest()
        : StageDialogTest(kGame, [this](Stage22*) {
              ASSERT_TRUE(playWalkthroughThrough("until layer LayerGameIn1UI")) << harness().getFailure();
          })
    {
    }

    static engine::Vec2 ballAt() { return findNode("Ball")->getPosition(); }
    // A point of the field as a frame pixel.
    static engine::Vec2 frameOf(const engine::Vec2& fieldPoint)
    {
        return toFrame(findNode("ParentPanel")->convertToWorldSpace(fieldPoint));
    }
    // A piece put at a field point and stopped there.
    static void standStill(const std::string& name, const engine::Vec2& at)
    {
        findNode(name)->stopAllActions();
        findNode(name)->setPosition(at);
    }
    // The finger at a field point: down, moved, or lifted.
    void fingerDown(float x, float y = 40)
    {
        engine::InputInjector::touchDown(frameOf(engine::Vec2(x, y)));
        harness().advanceFrame();
    }
    void fingerTo(float x, float y = 40)
    {
        engine::InputInjector::touchMove(frameOf(engine::Vec2(x, y)));
        harness().advanceFrame();
    }
    void fingerUp(float x, float y = 40)
    {
        engine::InputInjector::touchUp(frameOf(engine::Vec2(x, y)));
        harness().advanceFrame();
    }
    // The ball's way over the next frames, from where it is now.
    engine::Vec2 wayOver(int frames)
    {
        const engine::Vec2 from = ballAt();
        for (int i = 0; i < frames; ++i)
            harness().advanceFrame();
        return ballAt() - from;
    }
    // Launched by a tap where the paddle stands: the first leg's angle
    // from the horizontal, and its side.
    double launchAngle(float& side)
    {
        EXPECT_TRUE(play("tapNode Skids")) << harness().getFailure();
        const engine::Vec2 way = wayOver(6);
        side = way.x;
        return std::atan2(way.y, std::fabs(way.x)) * kDegrees;
    }
};

TEST_F(Stage22RescueTest, ThePaddleInTheMiddleLaunchesLeftAt85Degrees)
{
    float side = 0;
    EXPECT_NEAR(launchAngle(side), 85, 0.1);
    EXPECT_LT(side, 0);
}

// At the far right post the formula gives 10 degrees: the launch keeps
// 400 up for 1000 across, and no leg of the flight that follows is flatter
// than 20 degrees.
TEST_F(Stage22RescueTest, AtTheFarRightTheLaunchRisesAtLeast400AndNoLegIsFlatterThan20Degrees)
{
    // Out of the way, so the flight goes on over many legs.
    standStill("Skull1", engine::Vec2(-500, -500));
    standStill("RightBoom", engine::Vec2(-500, -500));
    ASSERT_TRUE(play("drag Skids 234 0")) << harness().getFailure();
    EXPECT_EQ(findNode("Skids")->getPositionX(), findNode("SkidsMaxPost")->getPositionX());
    // The drag's lift launched the ball from there.
    const engine::Vec2 launch = wayOver(6);
    EXPECT_GT(launch.x, 0);
    EXPECT_NEAR(launch.y / launch.x, (400 - 16) / 1000.0, 0.01);
    // Held, so that the fresh field's ball is another node.
    engine::Node* ball = findNode("Ball");
    ball->retain();
    int moving = 0;
    // Until the try is lost and a fresh field stands.
    for (int frame = 0; frame < 600; ++frame) {
        const engine::Vec2 from = ball->getPosition();
        harness().advanceFrame();
        if (findNode("Ball") != ball)
            break;
        const engine::Vec2 way = ball->getPosition() - from;
        if (way.length() < 1)
            continue;
        ++moving;
        EXPECT_GE(std::fabs(way.y), std::fabs(way.x) * kFlattest - 0.01f) << "frame " << frame;
    }
    ball->release();
    EXPECT_GT(moving, 60);
}

TEST_F(Stage22RescueTest, PostsAtOneXLaunchAt85Degrees)
{
    // Without a range the paddle launches as from the middle, here to the
    // right of it.
    standStill("Skids", engine::Vec2(450, 40));
    standStill("Ball", engine::Vec2(450, 56));
    standStill("SkidsMinPost", engine::Vec2(450, 40));
    standStill("SkidsMaxPost", engine::Vec2(450, 40));
    float side = 0;
    EXPECT_NEAR(launchAngle(side), 85, 0.1);
    EXPECT_GT(side, 0);
}

// Dragged past a post the paddle stays where it was; moving back it
// follows the finger at once from there, and the ball rides on it.
TEST_F(Stage22RescueTest, ThePaddleStaysAtItsPostAndFollowsTheFingerBackWithoutAJump)
{
    const float maxX = findNode("SkidsMaxPost")->getPositionX();
    fingerDown(300);
    for (float x = 350; x <= 650; x += 50)
        fingerTo(x);
    const float stopped = findNode("Skids")->getPositionX();
    EXPECT_LE(stopped, maxX);
    EXPECT_GT(stopped, maxX - 50);
    fingerTo(620);
    EXPECT_FLOAT_EQ(findNode("Skids")->getPositionX(), stopped - 30);
    EXPECT_FLOAT_EQ(ballAt().x, stopped - 30);
    fingerUp(620);
}

// The ball comes down from the top border onto the paddle, which the
// finger holds still or moves by a unit a frame: moving right it sends the
// ball off to the left of the plain bounce, moving left to the right.
TEST_F(Stage22RescueTest, APaddleMovingRightSpinsTheBallLeftOfItsPlainBounceAndViceVersa)
{
    const struct {
        const char* what;
        float from;  // where the finger puts the paddle under the ball
        float step;  // its move a frame until the ball hits it
    } rows[] = {{"still", 241, 0}, {"moving right", 221, 1}, {"moving left", 261, -1}};
    std::vector<float> sideways;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        standStill("RightBoom", engine::Vec2(-500, -500));
        ASSERT_TRUE(play("tapNode Skids")) << harness().getFailure();
        // Placed and let go: the lifted finger leaves no move behind.
        fingerDown(300);
        fingerTo(row.from);
        fingerUp(row.from);
        if (row.step != 0)
            fingerDown(row.from);
        const int bounces = timesPlayed("ball_sound.mp3");
        float x = row.from;
        // The top border, then the paddle.
        for (int frame = 0; frame < 200 && timesPlayed("ball_sound.mp3") < bounces + 2; ++frame) {
            if (row.step != 0 && timesPlayed("ball_sound.mp3") > bounces) {
                x += row.step;
                engine::InputInjector::touchMove(frameOf(engine::Vec2(x, 40)));
            }
            harness().advanceFrame();
        }
        ASSERT_EQ(timesPlayed("ball_sound.mp3"), bounces + 2);
        const engine::Vec2 off = wayOver(6);
        EXPECT_GT(off.y, 0) << "the paddle sent the ball up";
        sideways.push_back(off.x / off.y);
        if (row.step != 0)
            fingerUp(x);
    }
    EXPECT_LT(sideways[1], sideways[0] - 0.02f);
    EXPECT_GT(sideways[2], sideways[0] + 0.02f);
}

// The paddle flung right under the ball as it lands would spin it off
// nearly flat; the leg is made 20 degrees steep. The frame of the landing
// comes from a still paddle's run, as every run flies alike.
TEST_F(Stage22RescueTest, AFlungPaddleSendsTheBallOffNoFlatterThan20Degrees)
{
    int landing = 0;
    for (const bool flung : {false, true}) {
        SCOPED_TRACE(flung ? "flung" : "still");
        ASSERT_NO_FATAL_FAILURE(SetUp());
        standStill("RightBoom", engine::Vec2(-500, -500));
        ASSERT_TRUE(play("tapNode Skids")) << harness().getFailure();
        fingerDown(300);
        fingerTo(flung ? 141 : 241);
        if (!flung)
            fingerUp(241);
        const int bounces = timesPlayed("ball_sound.mp3");
        ASSERT_TRUE(waitFor([&] { return timesPlayed("ball_sound.mp3") > bounces; }, 2));
        for (int frame = 1; frame <= 120 && timesPlayed("ball_sound.mp3") < bounces + 2; ++frame) {
            if (flung && frame == landing - 1)
                engine::InputInjector::touchMove(frameOf(engine::Vec2(241, 40)));
            harness().advanceFrame();
            if (!flung)
                landing = frame;
        }
        ASSERT_EQ(timesPlayed("ball_sound.mp3"), bounces + 2);
        const engine::Vec2 off = wayOver(6);
        EXPECT_GT(off.y, 0) << "the paddle sent the ball up";
        if (flung) {
            EXPECT_LT(off.x, 0);
            EXPECT_NEAR(off.y / std::fabs(off.x), kFlattest, 0.01);
            fingerUp(241);
        } else {
            EXPECT_GT(off.y / std::fabs(off.x), 5);
        }
    }
}

// The skull and the bottom border each lose the try: their sound, then
// everything stands still and touches do nothing until a fresh field stands
// 0.8 s later, the ball back on the paddle.
TEST_F(Stage22RescueTest, TheSkullAndTheBottomLoseTheTryAndAFreshFieldStands0_8sLater)
{
    const struct {
        const char* what;
        const char* sound;
        bool skullInTheWay;
    } rows[] = {{"the skull", "explosion_01.mp3", true}, {"the bottom border", "ball_sound.mp3", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        standStill("RightBoom", engine::Vec2(-500, -500));
        if (row.skullInTheWay)
            standStill("Skull1", engine::Vec2(290, 200));
        engine::Node* ball = findNode("Ball");
        ball->retain();
        ASSERT_TRUE(play("tapNode Skids")) << harness().getFailure();
        // Out of the ball's way down, for the bottom.
        if (!row.skullInTheWay) {
            ASSERT_TRUE(play("drag Skids 200 0")) << harness().getFailure();
        }
        const int sounds = timesPlayed(row.sound);
        const int bounces = timesPlayed("ball_sound.mp3");
        ASSERT_TRUE(waitFor([&] { return timesPlayed(row.sound) > sounds + (row.skullInTheWay ? 0 : 1); }, 4));
        EXPECT_EQ(timesPlayed("ball_sound.mp3"), bounces + (row.skullInTheWay ? 0 : 2));
        const engine::Vec2 lostAt = ball->getPosition();
        const double lost = engine::Director::getInstance()->getElapsedSeconds();
        // A tap meanwhile launches nothing.
        ASSERT_TRUE(play("tapNode Skids\nwait 0.5")) << harness().getFailure();
        EXPECT_EQ(ball->getPosition(), lostAt);
        EXPECT_EQ(findNode("Ball"), ball);
        ASSERT_TRUE(waitFor([&] { return findNode("Ball") != ball; }, 0.5));
        EXPECT_NEAR(engine::Director::getInstance()->getElapsedSeconds() - lost, 0.8, 1.5 / 60);
        EXPECT_EQ(ballAt(), engine::Vec2(300, 56));
        EXPECT_EQ(findNode("Skids")->getPosition(), engine::Vec2(300, 40));
        ball->release();
        // The fresh field plays again.
        float side = 0;
        EXPECT_NEAR(launchAngle(side), 85, 0.1);
    }
}

// The target is tested first: touched together with the top border it
// wins. A win tells the stage once: the captain's cell opens.
TEST_F(Stage22RescueTest, TheTargetTouchedTogetherWithABorderWinsAndTellsTheStageOnce)
{
    // Its lower edge on the top border's.
    standStill("RightBoom", engine::Vec2(271, 419));
    const int bounces = timesPlayed("ball_sound.mp3");
    ASSERT_TRUE(play("tapNode Skids\nuntil event CaptainCellOpenOverCallBack timeout 5\nwait 2")) << harness().getFailure();
    EXPECT_EQ(timesPlayed("password_right.mp3"), 1);
    EXPECT_EQ(timesPlayed("ball_sound.mp3"), bounces);
    EXPECT_FALSE(onShow(kGame));
    EXPECT_EQ(timesFired("CaptainCellOpenOverCallBack"), 1);
    EXPECT_TRUE(stepDone("SAVE_CHAPTAIN"));
    EXPECT_FALSE(object("CaptainCellSwich")->touchable);
    EXPECT_TRUE(object("CaptainIn1")->touchable);
}

TEST_F(Stage22RescueTest, CloseClosesOnThePressAndTellsTheStageNothing)
{
    engine::Node* close = findNode("CloseBT");
    const engine::Vec2 at = frameCentre(close);
    engine::InputInjector::touchDown(at);
    harness().advanceFrame();
    EXPECT_FALSE(onShow(kGame));
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    engine::InputInjector::touchUp(at);
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    EXPECT_FALSE(stepDone("SAVE_CHAPTAIN"));
    EXPECT_EQ(timesFired("CaptainCellOpenOverCallBack"), 0);
    // Reached again, the switch opens a new game.
    ASSERT_TRUE(play("tap CaptainCellSwich\nuntil layer LayerGameIn1UI timeout 5")) << harness().getFailure();
}

} // namespace
