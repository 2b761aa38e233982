// Stage 15's machines through the harness: the lights of the stairs room,
// the botany lamp on its rail, the turning handles and the iron plate.

#include "Stage15PlayFixture.h"

#include "foundation/Format.h"

#include "engine/actions/CallFunc.h"

namespace {

using test::Stage15PlayTest;

// Calls the stage's methods directly on a settled stage and compares lamps, hero and sounds with
// what each call should leave. The pushes and turns are looked at three times: right after the
// call, when the touch is off; shortly before two seconds, when nothing is finished; and shortly
// after, when the touch is back and the loop sound has stopped. Tables of cases cover both
// directions and the ends of the rail. Where a case needs a fresh stage, enterStage is called
// inside the loop.
TEST_F(Stage15PlayTest, OnlyTheLightTheIndexNamesBlinksAndEachLitOnePlaysItsSound)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // Each index also has to put out the lamp lit before it. The 0 comes last, so that it must
    // switch off lamp 3 and light none.
    for (int index : {1, 2, 3, 0}) {
        const int sounds = timesPlayed("light.mp3");
        // The refresh reads the index from this field, so the field is set first.
        stage->darkLightIndex = index;
        stage->refreshScene3Light();
        for (int light = 1; light <= 3; ++light) {
            engine::Node* lamp = node(format("DarkLight%d", light));
            EXPECT_EQ(lamp->getNumberOfRunningActions() > 0, light == index) << index << " " << light;
            // The blinking lamp is left out: whether it can be seen depends on the moment of the
            // look.
            if (light != index) {
                EXPECT_FALSE(lamp->isVisible()) << index << " " << light;
            }
        }
        EXPECT_EQ(timesPlayed("light.mp3"), sounds + (index != 0 ? 1 : 0)) << index;
    }
}

TEST_F(Stage15PlayTest, TheLampGoesOnePostAwayFromTheHeroAndStaysAtAnEnd)
{
    // The order follows the values of BotanyLampPost, because the numbers in the cases serve both
    // as an index here and as the enum value.
    const char* posts[] = {"botanyStartPoint", "VineWorkPost", "BotanyWrongPoint", "FlowerWorkPoint"};
    // A hero at or right of the lamp sends it one post up, a hero left of it one post down, kept
    // within 0 and 3. From post 2, +60 and 0 both lead to 3; from post 0, -60 leads to 0.
    const struct {
        int from;
        float heroOffset;  // the hero's x minus the lamp's
        int to;
    } cases[] = {
        {0, 60, 1}, {1, 60, 2}, {2, 60, 3}, {3, 60, 3},      // the lamp on his left goes on
        {3, -60, 2}, {1, -60, 0}, {0, -60, 0},               // on his right it comes back
        {2, 0, 3},                                           // level with him it goes on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "post " << c.from << ", hero at " << c.heroOffset);
        // A fresh stage for each case, so that the sound counts below can be compared with plain 0
        // and 1.
        enterStage();
        ASSERT_TRUE(settle()) << harness().getFailure();
        stage->chgToScene4();
        engine::Node* lamp = node("BotanyLampNode");
        // The lamp's place and the stored post are set together; otherwise the lamp would start
        // its way from a place that does not fit its post.
        lamp->setPositionX(node(posts[c.from])->getPositionX());
        stage->botanyLampPost = static_cast<Stage15::BotanyLampPost>(c.from);
        Actor* hero = stage->getActor();
        hero->setPositionX(lamp->getPositionX() + c.heroOffset);
        const float heroX = hero->getPositionX();
        stage->doPushBotanyLamp();
        EXPECT_FALSE(stage->isTouchEnable());
        EXPECT_EQ(hero->actionName, "ZarboPush");
        // At an end the push still runs its full time with the touch off and has its own sound;
        // only the way is zero.
        const bool moves = c.to != c.from;
        EXPECT_EQ(timesPlayed("gear_door_move.mp3"), moves ? 1 : 0);
        EXPECT_EQ(timesPlayed("Iron_move.mp3"), moves ? 0 : 1);
        ASSERT_TRUE(harness().wait(1.0));
        EXPECT_EQ(stage->botanyLampPost, c.from) << "the post is stored at the end";
        ASSERT_TRUE(harness().wait(1.1));
        EXPECT_EQ(stage->botanyLampPost, c.to);
        EXPECT_TRUE(stage->isTouchEnable());
        const float target = node(posts[c.to])->getPositionX();
        EXPECT_NEAR(lamp->getPositionX(), target, 0.01);
        // The hero keeps his distance from the lamp, so he is moved by the same stretch, from the
        // old post to the new one.
        EXPECT_NEAR(hero->getPositionX(), heroX + target - node(posts[c.from])->getPositionX(), 0.01);
        // Its loop is stopped again.
        EXPECT_FALSE(isPlaying(lastPlayed(moves ? "gear_door_move.mp3" : "Iron_move.mp3")));
    }
}

TEST_F(Stage15PlayTest, APostOutsideTheRailSendsTheLampToTheLeftEdge)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene4();
    // The rail knows the posts 0 to 3. 7 has no point of its own, and the lamp goes to x = 0.
    stage->ActorAndBotanyDoMove(static_cast<Stage15::BotanyLampPost>(7));
    ASSERT_TRUE(harness().wait(2.1));
    EXPECT_NEAR(node("BotanyLampNode")->getPositionX(), 0, 0.01);
}

TEST_F(Stage15PlayTest, ATurnTakesTwoSecondsWithTheTouchOffThenRunsItsFollowUp)
{
    for (const bool withFollowUp : {false, true}) {
        SCOPED_TRACE(withFollowUp ? "with a follow-up" : "without");
        enterStage();
        ASSERT_TRUE(settle()) << harness().getFailure();
        bool followed = false;
        engine::FiniteTimeAction* followUp =
            withFollowUp ? engine::CallFunc::create([&followed] { followed = true; }) : nullptr;
        // An object of the scene on show: the others stand still, parked.
        SceneObj* handle = obj("Reflection");
        stage->doActorRotatAction(handle, followUp);
        EXPECT_FALSE(stage->isTouchEnable());
        EXPECT_EQ(stage->getActor()->actionName, "ZarboRotation");
        // The id is kept so that the later check asks about this very loop and not about some
        // other sound.
        const int loop = lastPlayed("Iron_move.mp3");
        EXPECT_TRUE(isPlaying(loop));
        EXPECT_TRUE(engine::AudioEngine::isLoop(loop));
        ASSERT_TRUE(harness().wait(1.9));
        EXPECT_FALSE(followed);
        EXPECT_FALSE(stage->isTouchEnable());
        ASSERT_TRUE(harness().wait(0.2));
        EXPECT_EQ(followed, withFollowUp);
        EXPECT_TRUE(stage->isTouchEnable());
        EXPECT_FALSE(isPlaying(loop));
        EXPECT_EQ(handle->obj.node->getNumberOfRunningActions(), 0u);
        // Two turns the way the hero faces (his art faces left at scale 1).
        EXPECT_GT(handle->obj.node->getRotation() * stage->getActor()->getScaleX(), 700);
    }
}

TEST_F(Stage15PlayTest, TheHeroRidesThePlateInsideItAndLeavesItBehindTheFloor)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene6();
    stage->setActorNormalPose("ZarboBreathing");
    Actor* hero = stage->getActor();
    // One hero makes the four moves in a row, so each starts from the space where the last one
    // ended: 61, 60, 65, 62.
    const struct {
        bool up;
        int space;
        const char* level;  // the object whose node gives the hero's height, or none
    } moves[] = {
        {true, 61, nullptr}, {false, 60, nullptr}, {true, 65, "TP65To62"}, {false, 62, "TP62To65"},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.space);
        const int before = hero->curSpace;
        const float x = hero->getPositionX();
        // The touch is switched on before each move, or the check for a locked touch would hold
        // from the move before.
        stage->setTouchEnable(true);
        if (m.up)
            stage->actorUpIronPlate(m.space);
        else
            stage->actorDownIronPlate(m.space);
        EXPECT_EQ(hero->curSpace, m.space);
        EXPECT_EQ(hero->lastSpace, before);
        EXPECT_FALSE(stage->isTouchEnable());
        // Going on or off the plate changes the hero's parent, yet his x must stay the same
        // number.
        EXPECT_FLOAT_EQ(hero->getPositionX(), x);
        if (m.level) {
            EXPECT_FLOAT_EQ(hero->getPositionY(), obj(m.level)->obj.node->getPositionY());
        }
        if (m.up) {
            EXPECT_EQ(hero->getParent(), node("ZarboFlyNode"));
            EXPECT_EQ(hero->getLocalZOrder(), Actor::HERO_Z_ORDER);
        } else {
            EXPECT_EQ(hero->getParent(), node("floor2")->getParent());
            // Off the plate he is a sibling of floor2 again, and one step lower in the order means
            // that the floor is drawn over him.
            EXPECT_EQ(hero->getLocalZOrder(), node("floor2")->getLocalZOrder() - 1);
        }
        EXPECT_EQ(hero->actionName, "ZarboBreathing");
    }
}

} // namespace
