// Stage 17's door lock played through the harness: the corners swapped when
// the shuffle leaves the picture whole, the board solved with its corners
// out of place, the bobbing tile put down, and the close button.

#include "Stage17PlayFixture.h"

#include "stages/chapter4/S17OpenDoorUI.h"

#include "foundation/Format.h"

namespace {

// The door lock with a shuffle that leaves every tile home.
class UnshuffledDoorLock : public S17OpenDoorUI {
protected:
    void randGrid() override {}
};

class Stage17DoorLockTest : public test::Stage17PlayTest {
protected:
    // The lock with no shuffle, opened over the stage as the stage opens it.
    void openUnshuffled()
    {
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
        auto* lock = new UnshuffledDoorLock();
        ASSERT_TRUE(lock->init(stage));
        lock->autorelease();
        stage->addChild(lock);
        homes.clear();
        for (int n = 1; n <= 9; ++n)
            homes.push_back(tile(n)->getPosition());
        // Tiles 1 and 9 have already changed places: home is the other's.
        std::swap(homes.front(), homes.back());
    }
    static engine::Node* tile(int n)
    {
        return findNode(format("Board%d", n));
    }
    static bool lockOpen() { return nodesNamed("LayerOpenDoorUI") == 1; }

    std::vector<engine::Vec2> homes;
};

// The lock as the walkthrough opens it.
class Stage17OpenedDoorLockTest : public test::StageDialogTest<Stage17DoorLockTest> {
protected:
    Stage17OpenedDoorLockTest() : StageDialogTest("LayerOpenDoorUI") {}
};

TEST_F(Stage17DoorLockTest, AShuffleThatLeavesThePictureWholeSwapsItsCornersWhichTheLockLeavesOut)
{
    openUnshuffled();
    EXPECT_EQ(tile(1)->getPosition(), homes[8]);
    EXPECT_EQ(tile(9)->getPosition(), homes[0]);
    for (int n = 2; n <= 8; ++n)
        EXPECT_EQ(tile(n)->getPosition(), homes[n - 1]) << n;

    // The corners out of place do not count: the next swap (a tile with
    // itself) solves the lock.
    ASSERT_TRUE(play("tapNode Board2\ntapNode Board2")) << harness().getFailure();
    EXPECT_TRUE(lockOpen());
    // Dead for the 1.5 s before the jar opens: neither the close button nor
    // a tile answers.
    ASSERT_TRUE(play("wait 0.5\ntapWidget OpenDoorUICloseBT\ntapNode Board3\ntapNode Board4\nwait 0.5"))
        << harness().getFailure();
    EXPECT_TRUE(lockOpen());
    EXPECT_EQ(tile(3)->getPosition(), homes[2]);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
    EXPECT_EQ(timesPlayed("electricity_pump.mp3"), 0);

    ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
    EXPECT_FALSE(lockOpen());
    EXPECT_EQ(timesPlayed("electricity_pump.mp3"), 1);
    EXPECT_FALSE(object("ElectricIn1")->touchable);
    EXPECT_TRUE(object("ElectricIn1")->obj.node->isVisible());
    EXPECT_TRUE(node("ParticleSmoke")->isVisible());
    ASSERT_TRUE(play("until step SAVE_OCTOPUS timeout 3")) << harness().getFailure();
    EXPECT_TRUE(object("OctopusSprite")->touchable);
}

TEST_F(Stage17OpenedDoorLockTest, TheBobbingTileTappedAgainStopsWhereItStarted)
{
    const engine::Vec2 at5 = tile(5)->getPosition();
    const engine::Vec2 at6 = tile(6)->getPosition();
    const engine::Vec2 at7 = tile(7)->getPosition();
    ASSERT_TRUE(play("tapNode Board5\nwait 0.3")) << harness().getFailure();
    EXPECT_GT(tile(5)->getPositionY(), at5.y);
    ASSERT_TRUE(play("tapNode Board5\nwait 0.5")) << harness().getFailure();
    EXPECT_EQ(tile(5)->getPosition(), at5);
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), 2);
    // Put down, it is no longer lifted: the next two taps swap 6 and 7.
    ASSERT_TRUE(play("tapNode Board6\ntapNode Board7\nwait 0.5")) << harness().getFailure();
    EXPECT_EQ(tile(6)->getPosition(), at7);
    EXPECT_EQ(tile(7)->getPosition(), at6);
    EXPECT_EQ(tile(5)->getPosition(), at5);
    EXPECT_TRUE(lockOpen());
}

TEST_F(Stage17OpenedDoorLockTest, TheCloseButtonLeavesTheJarShutAndGivesTheStageItsTouch)
{
    EXPECT_EQ(timesPlayed("ui_open.mp3"), 1);
    stage->setTouchEnable(false);
    ASSERT_TRUE(play("tapWidget OpenDoorUICloseBT\nwait 0.1")) << harness().getFailure();
    EXPECT_FALSE(lockOpen());
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    EXPECT_TRUE(object("ElectricIn1")->touchable);
    EXPECT_FALSE(object("OctopusSprite")->touchable);
}

} // namespace
