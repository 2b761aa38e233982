// Stage 23 played through the harness: the building of scene 1 (the box,
// the charger board, the first door, the car, the stair, the closed doors'
// teleporters), the touch rule of the shut outlet, and the walkthrough up to
// scene 2 on the four frames.

#include "Stage23PlayFixture.h"

#include "engine/ui/Layout.h"

namespace {

using test::Stage23PlayTest;

// Takes the walkthrough to a point in scene 1, tries something before its condition is met, and
// then often does it properly in the same visit. Three kinds of evidence are combined: the words
// after the walk, the space the hero ends in, and the switches of objects and teleporters that
// decide where he can go next. Tests that run through a table enter the stage again for each row,
// so that progress from one row doesn't meet the next. Waits before a tap let the previous action
// finish, since several actions switch touch off while they run.
TEST_F(Stage23PlayTest, AClosedPassageEndsTheWalkWithItsText)
{
    struct Case {
        const char* what;
        // A string and not a pointer, because walkthroughTo builds its text on the spot and the
        // row has to keep it.
        std::string before;
        const char* tap;
        const char* textId;
        int space;
    };
    const Case cases[] = {
        {"the first door", "wait 2\n", "Ground11", "TID_S_05_02_HULKCELL_MSG", 10},
        {"the box not pushed", walkthroughTo("until step GET_GUN_PROP"), "GunBarrelIn1", "TID_S_05_01_CANTTOUCH_MSG", 12},
        {"the stair not laid", walkthroughTo("until step GET_STAIRIN1_PROP"), "Ground19", "TID_S_05_02_WALK_MSG", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(enterStage());
        ASSERT_TRUE(play(c.before)) << harness().getFailure();
        ASSERT_TRUE(play(std::string("tap ") + c.tap)) << harness().getFailure();
        EXPECT_EQ(wordsAfterWalk(), text(c.textId));
        ASSERT_TRUE(harness().wait(1)) << harness().getFailure();
        // The space is the one on the near side of the passage: the hero walks up to it and is not
        // taken through.
        EXPECT_EQ(heroSpace(), c.space);
        // Touch must work again after the refusal, or the player would be stuck.
        EXPECT_TRUE(stage->isTouchEnable());
    }
}

TEST_F(Stage23PlayTest, TheBoxSendsTheHeroToItsPushingPointWhoseArrivalPushesIt)
{
    ASSERT_TRUE(play(walkthroughTo("until step GET_GUN_PROP") + "tap BePullBox")) << harness().getFailure();
    // The point is switched off, yet the walk goes there and its arrival
    // hides the hero behind the pushing figure.
    EXPECT_FALSE(object("Scene1PullBoxZarbo")->touchable);
    // Plays on until the hero vanishes, for at most 600 frames. The check after the loop tells an
    // arrival from a timeout.
    for (int frame = 0; frame < 600 && stage->getActor()->isVisible(); ++frame)
        harness().advanceFrame();
    EXPECT_FALSE(stage->getActor()->isVisible());
    EXPECT_FALSE(stage->isTouchEnable());
    // The box can't be tapped a second time during the push, though it is still shown.
    EXPECT_FALSE(object("BePullBox")->touchable);
    EXPECT_TRUE(objectShown("BePullBox"));
    // The step belongs to the end of the push, not to its start; it is checked again after the
    // event.
    EXPECT_FALSE(stepDone("MOVEBOX_TO_GUNBARREL"));

    ASSERT_TRUE(play("until event ZarboPullBoxOverCallBack timeout 5")) << harness().getFailure();
    EXPECT_TRUE(stepDone("MOVEBOX_TO_GUNBARREL"));
    EXPECT_TRUE(stage->getActor()->isVisible());
    EXPECT_EQ(heroSpace(), 12);
    // Besides being visible again, the hero has to be back in the stage's top drawing order.
    EXPECT_EQ(stage->getActor()->getLocalZOrder(), Stage23::TOP_Z_ORDER);
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_TRUE(object("TP12To121")->obj.isTPEnable);
}

TEST_F(Stage23PlayTest, TheChargerChargesTheSelectedPropAndOnlyThatOne)
{
    // With nothing selected the charger answers with words, even though the compound gun is
    // already in the bar.
    ASSERT_TRUE(play(walkthroughTo("until step GET_COMPOUND_GUN_PROP") + "tap ChargerBoard")) << harness().getFailure();
    EXPECT_EQ(wordsAfterWalk(), text("TID_S_05_03_CHARGERBORARD_MSG"));

    // The battery selected, the gun beside it in the bar.
    ASSERT_TRUE(play("wait 2\nselect BatteryIn1\ntap ChargerBoard\nuntil step GET_FULL_BATTERY")) << harness().getFailure();
    // Touch is off while the battery charges. In that time it is in neither form in the bar: the
    // empty one is gone and the full one has not come yet.
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_FALSE(hasProp("BatteryIn1"));
    EXPECT_TRUE(node("BatteryOnBoard")->isVisible());
    EXPECT_EQ(timesPlayed("powerup.mp3"), 1);
    // Long enough for the charging to end, after which the battery leaves the board and the full
    // one is in the bar.
    ASSERT_TRUE(harness().wait(0.9)) << harness().getFailure();
    EXPECT_FALSE(node("BatteryOnBoard")->isVisible());
    EXPECT_TRUE(hasProp("BatteryFullIn1"));
    // The gun is still the uncharged one, so the charger went by the selection and not by what the
    // bar holds.
    EXPECT_TRUE(hasProp("GunCompoundIn1"));
    EXPECT_FALSE(stepDone("GET_FULL_COMPOUND_GUN"));
    EXPECT_TRUE(stage->isTouchEnable());
}

TEST_F(Stage23PlayTest, TheFirstDoorIsShotOnlyWithTheChargedGunSelected)
{
    // The charged gun in the bar, not selected: the hero walks to the door.
    ASSERT_TRUE(play(walkthroughTo("select GunCompoundFullIn1", {"select GunCompoundFullIn1"}) + "tap DoorFloor1"))
        << harness().getFailure();
    EXPECT_EQ(wordsAfterWalk(), text("TID_S_05_03_DOOR1_MSG"));
    // Time for a shot to show itself if the tap had started one after the words.
    ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
    EXPECT_FALSE(stepDone("USE_FULL_COMPOUND_GUN"));
    EXPECT_TRUE(hasProp("GunCompoundFullIn1"));

    ASSERT_TRUE(play("select GunCompoundFullIn1\ntap DoorFloor1\nuntil step USE_FULL_COMPOUND_GUN timeout 10"))
        << harness().getFailure();
    // The gun is spent and the door stops taking touches as the step is marked, before the opening
    // has finished.
    EXPECT_FALSE(hasProp("GunCompoundFullIn1"));
    EXPECT_FALSE(object("DoorFloor1")->touchable);
    ASSERT_TRUE(play("until event DoorFloor1OverCallBack timeout 5")) << harness().getFailure();
    // The shot doesn't move the hero on: he is still in space 10, and it is the teleporter to 11
    // that now lets him pass.
    EXPECT_EQ(heroSpace(), 10);
    EXPECT_TRUE(object("TP10To11")->obj.isTPEnable);
    EXPECT_TRUE(stage->isTouchEnable());
}

TEST_F(Stage23PlayTest, TheCarSaysWhatItLacksAndBreaksTheSecondDoorOnce)
{
    // The common start of both rows: the wheels and the full battery are in the bar, and neither
    // is fitted to the car yet.
    const std::string atTheCar = walkthroughTo("tap StairsFloor1Right") + "wait 3\n";
    struct Case {
        const char* what;
        const char* fitted;
        const char* textId;
    };
    // Each row fits one part and taps the car again, so the words must name the other part: with
    // the wheels on it asks for the battery, and the reverse.
    const Case cases[] = {
        {"wheels only", "select WheelIn1\ntap CarIn1\nuntil step USE_WHEELIN1_PROP", "TID_S_05_03_CARNOE_MSG"},
        {"battery only", "select BatteryFullIn1\ntap CarIn1\nuntil step USE_FULL_BATTERY", "TID_S_05_03_CARNOW_MSG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(enterStage());
        ASSERT_TRUE(play(atTheCar + c.fitted + "\nwait 1\ntap CarIn1")) << harness().getFailure();
        EXPECT_EQ(wordsAfterWalk(), text(c.textId));
        EXPECT_FALSE(stepDone("CAR_HIT_DOOR"));
        // The car must still take touches, or the missing part could not be fitted.
        EXPECT_TRUE(object("CarIn1")->touchable);
    }

    ASSERT_NO_FATAL_FAILURE(enterStage());
    ASSERT_TRUE(play(walkthroughTo("until event DoorFloor2OverCallBack") + "wait 2")) << harness().getFailure();
    EXPECT_TRUE(stepDone("CAR_HIT_DOOR"));
    // One firing, and a car that no longer takes touches, so the door can't be broken twice.
    EXPECT_EQ(timesFired("DoorFloor2OverCallBack"), 1);
    EXPECT_FALSE(object("CarIn1")->touchable);
    EXPECT_FALSE(object("DoorFloor2")->touchable);
    EXPECT_TRUE(object("TP14To13")->obj.isTPEnable);
}

TEST_F(Stage23PlayTest, TheStairIsLaidWithTheStairFromTheRubbish)
{
    ASSERT_TRUE(play(walkthroughTo("until step GET_STAIRIN1_PROP") + "tap StairsFloor3Right")) << harness().getFailure();
    EXPECT_EQ(wordsAfterWalk(), text("TID_S_05_03_BROKENSTAIR_MSG"));
    // The panel's clipping tells whether the stair is laid: on before, off after. The pointer is
    // used again below, which holds because the stage is not entered anew in between.
    auto* panel = dynamic_cast<engine::ui::Layout*>(node("StairPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isClippingEnabled());

    ASSERT_TRUE(play("wait 2\nselect StairOnRubbish\ntap StairsFloor3Right\nuntil step USE_STAIRIN1_PROP"))
        << harness().getFailure();
    EXPECT_FALSE(panel->isClippingEnabled());
    EXPECT_FALSE(hasProp("StairOnRubbish"));
    // With the text emptied, a tap on the stair leads to a walk without words, as the empty bubble
    // below confirms.
    EXPECT_TRUE(object("StairsFloor3Right")->obj.Intro.empty());
    EXPECT_TRUE(object("TP16To19")->obj.isTPEnable);

    // The laid stair leads up to the top of floor 4, and back down.
    ASSERT_TRUE(play("wait 1\ntap StairsFloor3Right\nwait 4")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 19);
    EXPECT_EQ(bubble(), "");
    ASSERT_TRUE(play("tap StairsFloor3Right\nwait 4")) << harness().getFailure();
    // The same tap works both ways: from 16 up to 19, and from 19 back to 16.
    EXPECT_EQ(heroSpace(), 16);
}

TEST_F(Stage23PlayTest, TheWalkthroughReachesScene2OnEveryFrame)
{
    // The shapes run from 4:3 (1024 x 768) through 16:10 and 16:9 to 2340 x 1080, about 2.17 to 1,
    // so that an object placed out of reach on one of them would stop the walkthrough.
    for (const engine::Size& frame : {engine::Size(1920, 1080), engine::Size(2340, 1080), engine::Size(1280, 800),
                                      engine::Size(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << frame.width << " x " << frame.height);
        ASSERT_NO_FATAL_FAILURE(enterStage(frame));
        ASSERT_TRUE(play(toScene2())) << harness().getFailure();
        EXPECT_TRUE(stepDone("TO_SCENE2"));
        EXPECT_EQ(stage->probe().curScene, 2);
        // Also fails on a logged "not found", such as for a missing picture or node. Lines about
        // sound files are left out of this check.
        for (const std::string& line : environment().getLogLines()) {
            if (line.find("AudioEngine: sound file") == std::string::npos) {
                EXPECT_EQ(line.find("not found"), std::string::npos) << line;
            }
        }
    }
}

TEST_F(Stage23PlayTest, FromTheLedgeNothingBeyondTheShutOutletCanBeTouched)
{
    ASSERT_TRUE(play(toScene2() + "wait 1")) << harness().getFailure();
    // Puts the hero on the ledge directly, without playing the steps that lead there, so the
    // outlet is still shut.
    stage->showActor(21, "TalkHulkRightPost");
    const engine::Vec2 hero = stage->probe().heroWorldPosition;
    ASSERT_TRUE(play("tap 2To3\nwait 2")) << harness().getFailure();
    // Compared exactly with the copy taken before the tap: even a short walk would fail.
    EXPECT_EQ(stage->probe().heroWorldPosition, hero);
    EXPECT_EQ(heroSpace(), 21);
    EXPECT_EQ(bubble(), "");
    // The highlight may never have been made, or it may be there and fully transparent; both mean
    // that the touch was not answered.
    engine::Node* highlight = object("2To3")->obj.node->getChildByTag(SceneObj::HIGHLIGHT_TAG);
    EXPECT_TRUE(highlight == nullptr || highlight->getOpacity() == 0);
}

} // namespace
