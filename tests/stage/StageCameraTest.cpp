/*
 * Checks where the stage's scenes node stands and how it is scaled for different screen shapes,
 * and which road the hero is given. The design is 1136 x 640 and the visible height stays 640, so
 * the shape of the screen decides the visible width. The scenes move against the camera, which is
 * why the expected positions are zero or negative except between side bars. A screen must be
 * chosen before the stage is entered, and the hero placed before the camera is updated.
 */
#include "tests/stage/TestStageFixture.h"

namespace {

class StageCameraTest : public test::TestStageTest {
protected:
    // The camera after the hero is put at `at` in scene 1.
    void placeHero(const engine::Vec2& at)
    {
        // Updates the camera directly instead of running a frame, so nothing else on the stage
        // moves in between.
        hero()->setPosition(at);
        stage()->updateSceneMove();
    }
};

} // namespace

// The scale is the visible width over 1136: 1386.7 / 1136 = 1.2207. The camera tries to keep the
// hero at half the visible height in scaled scenes, 1.22066 x 320 = 390.6: at 450 the scenes go
// down by 59.4, at 150 the result would be negative and stays 0, and at 600 the 209.4 is cut to
// 141.2.
TEST_F(StageCameraTest, ScreensWiderThanTheDesignScaleTheScenesAndFollowTheHeroUpAndDown)
{
    struct Case {
        const char* screen;
        float pixelsWide;
        float pixelsHigh;
        float heroY;
        float scale;
        float sceneY;
    };
    // 2.1667:1 shows 1386.7 x 640: scale 1.2207, the camera between 0 and
    // 0.2207 x 640 = 141.2; 16:9 shows 1137.8 x 640: scale 1.0016, about
    // one point of travel.
    const Case cases[] = {
        {"2.1667:1, hero low", 2600, 1200, 150, 1.22066f, 0},
        {"2.1667:1, hero in the middle", 2600, 1200, 450, 1.22066f, -(450 - 1.22066f * 320)},
        {"2.1667:1, hero high", 2600, 1200, 600, 1.22066f, -141.22f},
        {"16:9, hero low", 1920, 1080, 150, 1.00156f, 0},
        {"16:9, hero high", 1920, 1080, 600, 1.00156f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        useScreen(c.pixelsWide, c.pixelsHigh);
        ASSERT_NE(enterStage(), nullptr);
        const float width = director()->getVisibleSize().width;
        placeHero(engine::Vec2(1000, c.heroY));
        engine::Node* scenes = stage()->sceneNode();
        EXPECT_NEAR(scenes->getScaleX(), c.scale, 1e-4);
        EXPECT_NEAR(scenes->getScaleY(), c.scale, 1e-4);
        EXPECT_NEAR(scenes->getPositionY(), c.sceneY, 0.02);
        // Flush with the left edge: far below a thousandth of a point.
        EXPECT_FLOAT_EQ(scenes->getPositionX(), -(width - 1136) / width / 1136);
        // With 1386.7 points visible this is 250.7 / 1386.7 / 1136, about 0.00016.
        EXPECT_LT(-scenes->getPositionX(), 0.001f);
    }
}

// Beyond 13:6 the scale stops growing and the spare width is split evenly: (1422.2 - 1386.7) / 2 =
// 17.78 and (1493.3 - 1386.7) / 2 = 53.33.
TEST_F(StageCameraTest, ScreensWiderThanThirteenBySixShowTheScenesAsThatShapeDoesCentredBetweenBars)
{
    struct Case {
        const char* screen;
        float pixelsWide;
        float heroY;
        float sceneX;
        float sceneY;
    };
    // Scaled as on 2340 x 1080 (1.2207, the camera between 0 and 141.2):
    // 2400 x 1080 shows 1422.2 points, 2520 x 1080 1493.3, and the scenes'
    // 1386.7 stand in the middle.
    const Case cases[] = {
        {"2400 x 1080, hero low", 2400, 150, 17.78f, 0},
        {"2520 x 1080, hero low", 2520, 150, 53.33f, 0},
        {"2520 x 1080, hero in the middle", 2520, 450, 53.33f, -(450 - 1.22066f * 320)},
        {"2520 x 1080, hero high", 2520, 600, 53.33f, -141.22f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        useScreen(c.pixelsWide, 1080);
        ASSERT_NE(enterStage(), nullptr);
        placeHero(engine::Vec2(1000, c.heroY));
        engine::Node* scenes = stage()->sceneNode();
        EXPECT_NEAR(scenes->getScaleX(), 1.22066f, 1e-4);
        EXPECT_NEAR(scenes->getScaleY(), 1.22066f, 1e-4);
        EXPECT_NEAR(scenes->getPositionX(), c.sceneX, 0.01);
        EXPECT_NEAR(scenes->getPositionY(), c.sceneY, 0.02);
    }
}

// The scale stays 1 here and the camera keeps the hero at half the visible width, 853.3 / 2 =
// 426.7. At 600 the scenes move by -173.3; at 200 and 1000 the camera stops at its ends. At the
// design's own width there is no travel at all.
TEST_F(StageCameraTest, ScreensNarrowerThanTheDesignFollowTheHeroLeftAndRight)
{
    struct Case {
        const char* screen;
        float pixelsWide;
        float pixelsHigh;
        float heroX;
        float sceneX;
    };
    // 4:3 shows 853.3 x 640: the camera between 0 and 1136 - 853.3 = 282.7.
    const Case cases[] = {
        {"4:3, hero left", 1024, 768, 200, 0},
        {"4:3, hero in the middle", 1024, 768, 600, -(600 - 426.667f)},
        {"4:3, hero right", 1024, 768, 1000, -282.667f},
        {"the design's own width", 1136, 640, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        useScreen(c.pixelsWide, c.pixelsHigh);
        ASSERT_NE(enterStage(), nullptr);
        engine::Node* scenes = stage()->sceneNode();
        // A height of 600 would move the camera up on a wide screen; here it must change nothing.
        placeHero(engine::Vec2(c.heroX, 600));
        EXPECT_NEAR(scenes->getPositionX(), c.sceneX, 0.01);
        EXPECT_FLOAT_EQ(scenes->getPositionY(), 0);
        EXPECT_FLOAT_EQ(scenes->getScaleX(), 1);
        EXPECT_FLOAT_EQ(scenes->getScaleY(), 1);
    }
}

TEST_F(StageCameraTest, TheFrameUpdateMovesTheCameraWithTheHero)
{
    useScreen(1024, 768);
    ASSERT_NE(enterStage(), nullptr);
    hero()->setPosition(engine::Vec2(1000, 150));
    // One frame is enough, since the camera jumps to its place rather than gliding there.
    director()->tick();
    EXPECT_NEAR(stage()->sceneNode()->getPositionX(), -282.667f, 0.01);

    // A locked stage's camera stands still.
    stage()->lock();
    // For a hero at 200 an unlocked stage would bring the scenes back to 0.
    hero()->setPosition(engine::Vec2(200, 150));
    director()->tick();
    EXPECT_NEAR(stage()->sceneNode()->getPositionX(), -282.667f, 0.01);
}

// Only the horizontal distance counts. At 300 both roads are 200 away and the earlier row wins; at
// 301 it is 201 against 199, so RoadB is taken.
TEST_F(StageCameraTest, TheHeroFollowsTheNearestRoadOfHisSpace)
{
    ASSERT_NE(enterStage(), nullptr);
    struct Case {
        const char* name;
        int space;
        float heroX;
        bool onRoad;
        float roadY;
    };
    // Space 1: RoadA (100, 110) and RoadB (500, 140); space 2: RoadC (900, 90).
    const Case cases[] = {
        {"as near to both: the earlier row", 1, 300, true, 110},
        {"nearer to the second", 1, 301, true, 140},
        {"nearer to the first", 1, 120, true, 110},
        {"the road of space 2 only", 2, 120, true, 90},
        {"a space without roads keeps his height", 3, 300, false, 222},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero()->curSpace = c.space;
        // No road lies at 222, so a roadY of 222 can only be the hero's own height. In the last
        // case it must also replace the 90 left by the case before.
        hero()->setPosition(engine::Vec2(c.heroX, 222));
        stage()->updateActorOnRoad();
        EXPECT_EQ(hero()->onRoad, c.onRoad);
        EXPECT_FLOAT_EQ(hero()->roadY, c.roadY);
    }
}
