// Stage 18's bedroom and computer played through the harness: the two
// boards one screwdriver opens, the wires, the turntable's segments, the
// console's lock, the computer's pad, the camera viewer and the end door's
// pad.

#include "Stage18PlayFixture.h"

#include "stages/chapter4/S18SCodeInputUI.h"
#include "stages/chapter4/S18WireUI.h"

#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

namespace {

using test::Stage18PlayTest;

// The wiring panel, the console's lock and the computer's pad as the
// walkthrough opens them; the camera viewer from the driving room.
class Stage18WiringTest : public test::StageDialogTest<Stage18PlayTest> {
protected:
    Stage18WiringTest() : StageDialogTest("LayerCircuit0403") {}
};

class Stage18ConsoleLockTest : public test::StageDialogTest<Stage18PlayTest> {
protected:
    Stage18ConsoleLockTest() : StageDialogTest("LayerUnlock0403") {}
};

class Stage18ComputerPadTest : public test::StageDialogTest<Stage18PlayTest> {
protected:
    Stage18ComputerPadTest() : StageDialogTest("LayerMonitorUnlock") {}
};

class Stage18CameraViewerTest : public test::StageDialogTest<Stage18PlayTest> {
protected:
    Stage18CameraViewerTest()
        : StageDialogTest("LayerMonitorFrame", [this](Stage18*) {
              ASSERT_TRUE(play(walkthroughTo("until scene 4") + "tap TouchScreen")) << harness().getFailure();
          })
    {
    }
};

TEST_F(Stage18PlayTest, TheWiresSwapByRowsAndTheCircuitCloses1Point5SAfterOneRowOfEachGroup)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    Stage18* s = stage;
    // The same row twice: as at the start.
    s->wireGroup1UpClick();
    EXPECT_FALSE(s->isSameKind(1));
    s->wireGroup1UpClick();
    EXPECT_TRUE(s->isSameKind(1));
    EXPECT_TRUE(s->getWireNode(1, true, true)->kind == 2);
    // Both rows of a group: one kind again.
    s->wireGroup2UpClick();
    s->wireGroup2BottomClick();
    EXPECT_TRUE(s->isSameKind(2));
    s->wireGroup2BottomClick();
    s->wireGroup1BottomClick();
    ASSERT_TRUE(play("wait 1.4")) << harness().getFailure();
    EXPECT_FALSE(stepDone("REVERSE_WIRE"));
    EXPECT_NE(s->getWireUI(), nullptr);
    ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
    EXPECT_TRUE(stepDone("REVERSE_WIRE"));
    EXPECT_EQ(s->getWireUI(), nullptr);
    EXPECT_EQ(nodesNamed("LayerCircuit0403"), 0);
}

TEST_F(Stage18WiringTest, ClosingTheWireDialogShowsTheControllersLightByGroup2)
{
    ASSERT_TRUE(play("tapNode WirePanel3\ntapWidget BackBt")) << harness().getFailure();
    EXPECT_TRUE(node("ControllerTurn1")->isVisible());
    EXPECT_FALSE(stage->getWireUI()->isVisible());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    ASSERT_TRUE(play("tap UpUIBoard\nuntil layer LayerCircuit0403 timeout 10\ntapNode WirePanel3\ntapWidget BackBt"))
        << harness().getFailure();
    EXPECT_FALSE(node("ControllerTurn1")->isVisible());
}

// The segment the turntable plays next, by its post and set: straight
// segments by the post, turning ones 1 for post 1, else 10 - post; a wiring
// change waits while the wire dialog is open.
TEST_F(Stage18PlayTest, TheTurntablesNextSegmentFollowsItsPostAndTheWiring)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    Stage18* s = stage;
    const struct {
        int post;
        int wrapsTo;
    } posts[] = {{1, 1}, {2, 2}, {5, 5}, {9, 1}, {0, 8}};
    for (const auto& p : posts) {
        s->setPost(p.post);
        EXPECT_EQ(s->getTransportPost(), p.wrapsTo);
        EXPECT_EQ(s->getNextTranAniName(), "TranSport" + std::to_string(p.wrapsTo));
    }
    s->getWireUI()->showAction();
    s->wireGroup1UpClick();
    EXPECT_FALSE(s->isTrunTransportAction());
    s->getWireUI()->hide();
    EXPECT_TRUE(s->isTrunTransportAction());
    const struct {
        int post;
        const char* segment;
    } turning[] = {{1, "TranTurnSport1"}, {2, "TranTurnSport8"}, {5, "TranTurnSport5"}, {8, "TranTurnSport2"}};
    for (const auto& t : turning) {
        s->setPost(t.post);
        EXPECT_EQ(s->getNextTranAniName(), t.segment);
    }
}

TEST_F(Stage18PlayTest, TheTurntableStopsAtTheEndOfTheSegmentItWasStoppedIn)
{
    ASSERT_TRUE(play(walkthroughTo("until step REVERSE_WIRE") + "tap ConsoleDoor\nuntil event ZarboInToTransportCallBack timeout 10"))
        << harness().getFailure();
    // Turning back from post 1: halfway through the first segment, at 8.
    EXPECT_EQ(stage->getTransportPost(), 8);
    EXPECT_FALSE(stage->isTransportStraight());
    ASSERT_TRUE(play("tap ConsoleDoor\nwait 0.2")) << harness().getFailure();
    EXPECT_TRUE(stage->isTransportRunning());
    ASSERT_TRUE(play("until event StepTurnOverCallBack1 timeout 5\nwait 3")) << harness().getFailure();
    EXPECT_FALSE(stage->isTransportRunning());
    EXPECT_EQ(stage->getTransportPost(), 8);
    EXPECT_EQ(timesFired("StepTurnOverCallBack8"), 0);
    // Stopped elsewhere than post 4, no card shows.
    EXPECT_FALSE(object("CardTo4")->touchable);
}

TEST_F(Stage18ConsoleLockTest, TheConsoleLockTurnsOnlyPiecesInTheTrayAndItsSlotsComeFirst)
{
    engine::Node* a2 = findNode("A2");
    const engine::Vec2 home = a2->getPosition();
    // A2 lies upright: onto its slot, where a tap falls on the slot.
    ASSERT_TRUE(play("tapNode A2_PT")) << harness().getFailure();
    EXPECT_EQ(a2->getPosition(), findNode("A2_PT")->getPosition());
    ASSERT_TRUE(play("tapNode A2")) << harness().getFailure();
    EXPECT_EQ(a2->getPosition(), home);
    EXPECT_FLOAT_EQ(a2->getRotation(), 0);
    ASSERT_TRUE(play("tapNode A2")) << harness().getFailure();
    EXPECT_FLOAT_EQ(a2->getRotation(), 90);
}

TEST_F(Stage18PlayTest, TheSolvedLocksBackButtonIsDeadForItsLastSecond)
{
    ASSERT_TRUE(play(walkthroughTo("tapNode A4_PT"))) << harness().getFailure();
    engine::Node* lock = findNode("LayerUnlock0403");
    ASSERT_NE(lock, nullptr);
    ASSERT_TRUE(play("tapWidget BackBT")) << harness().getFailure();
    EXPECT_EQ(findNode("LayerUnlock0403"), lock);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
    ASSERT_TRUE(play("until step SOLVE_PUZZLE timeout 5")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("LayerUnlock0403"), 0);
}

// The solving tap is the lock's last: once it ends the lock listens to no
// touch, while its buttons keep their own.
TEST_F(Stage18PlayTest, TheSolvedLockStopsListeningOnceTheSolvingTapEnds)
{
    const auto listens = [](const engine::Node* node) {
        for (engine::EventListener* listener : engine::Director::getInstance()->getEventDispatcher()->getListeners())
            if (listener->getAssociatedNode() == node)
                return true;
        return false;
    };
    ASSERT_TRUE(play(walkthroughTo("tapNode A3_PT"))) << harness().getFailure();
    const engine::Node* lock = findNode("LayerUnlock0403")->getParent();
    EXPECT_TRUE(listens(lock));
    ASSERT_TRUE(play("tapNode A4_PT")) << harness().getFailure();
    EXPECT_FALSE(listens(lock));
    EXPECT_TRUE(listens(findNode("BackBT")));
}

// One screwdriver opens both boards, in either order: the first board
// opened puts it back in the bag, the second uses it up.
TEST_F(Stage18PlayTest, TheFirstBoardOpenedKeepsTheScrewDriverAndTheSecondUsesItUpInEitherOrder)
{
    const struct {
        const char* first;
        const char* firstStep;
        const char* second;
        const char* secondStep;
    } orders[] = {
        {"ConsoleUiBoard", "OPEN_PLATE", "UpUIFrontBoard", "OPEN_SAFE_BOX"},
        {"UpUIFrontBoard", "OPEN_SAFE_BOX", "ConsoleUiBoard", "OPEN_PLATE"},
    };
    const auto unscrew = [](const char* board, const char* step) {
        return std::string("select ScrewDriver\ntap ") + board + "\nuntil step " + step + " timeout 10\nwait 1";
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(std::string(order.first) + " first");
        enterStage();
        ASSERT_TRUE(play(walkthroughTo("until event NoArmRobotRunIn3OverCallBack"))) << harness().getFailure();
        ASSERT_TRUE(play(unscrew(order.first, order.firstStep))) << harness().getFailure();
        EXPECT_TRUE(hasProp("ScrewDriver"));
        EXPECT_FALSE(isSelected("ScrewDriver"));
        EXPECT_FALSE(stepDone(order.secondStep));

        ASSERT_TRUE(play(unscrew(order.second, order.secondStep))) << harness().getFailure();
        EXPECT_FALSE(hasProp("ScrewDriver"));
        // Both boards open: the console's lock and the wiring panel answer.
        ASSERT_TRUE(play("tap ConsoleUiBoard\nuntil layer LayerUnlock0403 timeout 10\ntapWidget BackBT\n"
                         "tap UpUIBoard\nuntil layer LayerCircuit0403 timeout 10\ntapWidget BackBt"))
            << harness().getFailure();
    }
}

// The computer's pad: three keys at most; a wrong or short code opens a
// fresh pad at once; the right one tells the stage after 1 s.
TEST_F(Stage18ComputerPadTest, TheComputersPadJudgesItsThreeKeys)
{
    const struct {
        const char* keys;
        bool right;
    } codes[] = {
        {"", false}, {"B1", false}, {"B1 B4", false}, {"B4 B1 B7", false}, {"B1 B1 B1", false}, {"B1 B4 B7 B8", true},
    };
    for (const auto& code : codes) {
        SCOPED_TRACE(code.keys);
        std::string lines;
        for (std::string rest = code.keys; !rest.empty();) {
            const size_t space = rest.find(' ');
            lines += "tapWidget " + rest.substr(0, space) + "\n";
            rest = space == std::string::npos ? "" : rest.substr(space + 1);
        }
        ASSERT_TRUE(play(lines + "tapWidget BOk\nwait 0.5")) << harness().getFailure();
        EXPECT_FALSE(stepDone("ENTER_CODE"));
        EXPECT_EQ(nodesNamed("LayerMonitorUnlock"), 1);
        if (code.right) {
            ASSERT_TRUE(play("wait 0.6")) << harness().getFailure();
            EXPECT_TRUE(stepDone("ENTER_CODE"));
            EXPECT_EQ(nodesNamed("LayerMonitorUnlock"), 0);
        }
    }
}

TEST_F(Stage18CameraViewerTest, TheCameraViewerShowsItsFiveCamerasInTurn)
{
    const char* pictures[] = {"s_04_03_04_Peeping_15.png", "s_04_03_04_Peeping_16.png", "s_04_03_04_Peeping_18.png",
                              "s_04_03_04_Peeping_17.png", "s_04_03_04_Peeping_14.png"};
    for (int press = 0; press < 5; ++press) {
        ASSERT_TRUE(play("tapWidget NextBT")) << harness().getFailure();
        const int camera = press == 4 ? 1 : press + 2;
        auto* picture = dynamic_cast<engine::Sprite*>(findNode("BackGround"));
        const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(pictures[press]);
        EXPECT_EQ(picture->getTextureRect(), frame->getRect());
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(findNode("Pass" + std::to_string(n))->isVisible(), n == camera) << press << " " << n;
    }
    ASSERT_TRUE(play("tapWidget BackBT")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("LayerMonitorFrame"), 0);
}

// The end door's pad: each key once; a short code opens a fresh pad and
// keeps the destination; the destination table.
TEST_F(Stage18PlayTest, TheEndDoorsPadChoosesTheDestination)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    Stage18* s = stage;
    const struct {
        std::vector<int> code;
        int target;
    } codes[] = {{{4, 6, 3}, 1}, {{7, 2, 6}, 2}, {{7, 9, 6}, 3}, {{4, 3, 7}, 4}, {{5, 2, 6}, 5},
                 {{7, 1, 8}, Stage18::NO_DELIVERY}, {{1, 2, 3}, Stage18::NO_DELIVERY}};
    for (const auto& c : codes) {
        s->scodeInputCompleted(c.code);
        EXPECT_EQ(s->getDeliveryTarget(), c.target);
    }
    s->scodeInputCompleted({4, 6, 3});
    s->scodeInputCompleted({4, 6});
    EXPECT_EQ(s->getDeliveryTarget(), 1);
    EXPECT_EQ(nodesNamed("LayerEndDoor0403"), 1);

    ASSERT_TRUE(play("tapWidget BT2")) << harness().getFailure();
    auto* key = dynamic_cast<engine::ui::Widget*>(findNode("BT2"));
    EXPECT_FALSE(key->isEnabled());
    EXPECT_FALSE(play("tapWidget BT2"));
    const int taps = timesPlayed("tap_icon.mp3");
    enterStage();
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    stage->scodeInputCompleted({});
    ASSERT_TRUE(play("tapWidget BackBT")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("LayerEndDoor0403"), 0);
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), 1);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
    EXPECT_GT(taps, 0);
}

} // namespace
