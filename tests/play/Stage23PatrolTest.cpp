// Stage 23's patrol of space 22 played through the harness: when it sees
// the hero, the catch and its one failure layer, and the knock-out at the
// end of a round once the Hulk has struck the outlet open.

#include "Stage23PlayFixture.h"

#include "engine/base/StringObject.h"

namespace {

class Stage23PatrolTest : public test::Stage23PlayTest {
protected:
    static constexpr float GALLERY_Y = 380;
    static constexpr float PATROL_X = 300;

    // The patrol held still at PATROL_X facing by `scaleX`, the hero put in
    // space 22 `dx` units to its right, one frame played.
    void standBeside(float scaleX, float dx)
    {
        engine::Node* patrol = node("Scene2PatrolNode");
        ASSERT_NE(patrol, nullptr);
        node("Scene2Patrol")->stopAllActions();
        patrol->setPosition(engine::Vec2(PATROL_X, GALLERY_Y));
        patrol->setScaleX(scaleX);
        Actor* hero = stage->getActor();
        hero->setPosition(engine::Vec2(PATROL_X + dx, GALLERY_Y));
        hero->curSpace = 22;
        harness().advanceFrame();
    }
    bool caught() const { return stage->isLock(); }
};

TEST_F(Stage23PatrolTest, ItSeesTheHeroAheadOfItOrNearerThan50Units)
{
    struct Case {
        float scaleX;
        float dx;
        bool seen;
    };
    const Case cases[] = {
        {1, 200, false}, {-1, 200, true},  {1, -200, true},   {-1, -200, false}, {1, 49, true},
        {-1, -49, true}, {1, 50, false},   {-1, -50, false},  {0.5f, 49, true},  {0.5f, -49, true},
        {0.5f, -200, false}, {-0.5f, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale x " << c.scaleX << ", hero " << c.dx << " to its right");
        ASSERT_NO_FATAL_FAILURE(enterStage());
        ASSERT_TRUE(play(toScene2() + "wait 1")) << harness().getFailure();
        ASSERT_NO_FATAL_FAILURE(standBeside(c.scaleX, c.dx));
        EXPECT_EQ(caught(), c.seen);
        EXPECT_EQ(stage->isTouchEnable(), !c.seen);
        if (c.seen) {
            // They face each other.
            EXPECT_EQ(stage->getActor()->getScaleX(), c.dx < 0 ? -1.0f : 1.0f);
            EXPECT_EQ(node("Scene2PatrolNode")->getScaleX(), c.dx < 0 ? 1.0f : -1.0f);
            EXPECT_EQ(stage->probe().heroAnimation, "ZarboSurprised");
        }
    }
}

TEST_F(Stage23PatrolTest, ACatchEndsInOneFailureLayerAfterTheFight)
{
    ASSERT_TRUE(play(toScene2() + "wait 1")) << harness().getFailure();
    ASSERT_NO_FATAL_FAILURE(standBeside(-1, 200));
    ASSERT_TRUE(caught());
    EXPECT_EQ(failLayers(), 0);
    ASSERT_TRUE(play(TO_THE_FAILURE_LAYER)) << harness().getFailure();
    ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
    // The patrol has run at him and gone; the hero's fight ended the visit.
    EXPECT_EQ(nodesNamed("Scene2PatrolNode"), 0);
    EXPECT_EQ(timesFired("FightCallBack"), 1);
    EXPECT_EQ(failLayers(), 1);
}

TEST_F(Stage23PatrolTest, TheRoundsEndKnocksItOutOnlyOnceTheOutletIsOpen)
{
    // Before the strike a round's end changes nothing: it walks on and sees.
    ASSERT_TRUE(play(toScene2() + "until event DownTimeCallBack timeout 10\nwait 1")) << harness().getFailure();
    EXPECT_NE(node("Scene2PatrolNode")->getPosition().x, 200.0f);
    ASSERT_NO_FATAL_FAILURE(standBeside(1, 0));
    EXPECT_TRUE(caught());

    ASSERT_NO_FATAL_FAILURE(enterStage());
    ASSERT_TRUE(play(walkthroughTo("until event DownTimeCallBack") + "wait 1")) << harness().getFailure();
    EXPECT_EQ(timesPlayed("robot_say.mp3"), 1);
    for (float dx : {0.0f, -150.0f, 250.0f}) {
        ASSERT_NO_FATAL_FAILURE(standBeside(-1, dx));
        EXPECT_FALSE(caught()) << dx;
    }
}

} // namespace
