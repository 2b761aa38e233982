// Stage 22's scene 3 played through the harness: the wall switches in
// either order, the control panel and its controller dialog, the iron box
// before the knock, and the bubbles over the two friends who stay behind.

#include "Stage22PlayFixture.h"

#include "engine/events/InputInjector.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace {

constexpr const char* kController = "LayerControlUI";

class Stage22CraneHallTest : public test::Stage22PlayTest {
protected:
    // The command pictures on show, newest first: 2 Up, 3 Left, 4 Down.
    static std::vector<int> pictures()
    {
        std::vector<int> shown;
        for (int i = 1; i <= 3; ++i) {
            auto* sprite = dynamic_cast<engine::Sprite*>(findNode(format("SelectSprite%d", i)));
            if (!sprite->isVisible())
                continue;
            const engine::SpriteFrame* frame = sprite->getSpriteFrame();
            for (int command = 2; command <= 4; ++command) {
                const engine::SpriteFrame* picture = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                    format("s_5_2_3_enlarge_%02d.png", command));
                if (frame->getTexture() == picture->getTexture() && frame->getRect() == picture->getRect())
                    shown.push_back(command);
            }
        }
        return shown;
    }
    bool openController() { return play("tap Control\nuntil layer LayerControlUI timeout 15\nwait 0.3"); }
};

// The crane's controller, as the walkthrough opens it.
class Stage22ControllerTest : public test::StageDialogTest<Stage22CraneHallTest> {
protected:
    Stage22ControllerTest()
        : StageDialogTest(kController, [this](Stage22*) {
              ASSERT_TRUE(playWalkthroughThrough("until layer LayerControlUI")) << harness().getFailure();
          })
    {
    }
};

TEST_F(Stage22CraneHallTest, AWallSwitchBeforeCell5IsOpenOnlySpeaks)
{
    // The door opened first leads to scene 3 while the prisoners sit in
    // their cell.
    ASSERT_TRUE(playWalkthroughBefore("select Cell5Card")) << harness().getFailure();
    ASSERT_TRUE(play("tap Door2To3\nuntil step OPEN_TOSCENE3_DOOR timeout 10\ntap Door2To3\nuntil scene 3 timeout 10\n"
                     "tap LeftSwich\nwait 2"))
        << harness().getFailure();
    EXPECT_EQ(lastWords(), text("TID_S_05_02_SWICH_MSG"));
    EXPECT_TRUE(object("LeftSwich")->touchable);
    EXPECT_EQ(timesFired("LeftSwichOpenOverCallBack"), 0);
    ASSERT_TRUE(play("tap Control\nwait 2")) << harness().getFailure();
    EXPECT_EQ(lastWords(), text("TID_S_05_02_IRONLOCK_MSG"));
    EXPECT_FALSE(onShow(kController));
}

// Either switch may come first; the second one's end unlocks the panel,
// and each one's end brings the friend who holds it.
TEST_F(Stage22CraneHallTest, TheSecondWallSwitchToOpenUnlocksThePanelInEitherOrder)
{
    const struct {
        const char* what;
        const char* first;
        const char* second;
        const char* firstFriend;
    } rows[] = {
        {"left first",
         "tap LeftSwich\nuntil event LeftSwichOpenOverCallBack timeout 10",
         "tap Ground30 right\nwait 6\ntap ElevatorIn3\nwait 3\ntap RightSwich\n"
         "until event RightSwichOpenOverCallBack timeout 10",
         "PullLeftSwichPrimitiveIn3"},
        {"right first",
         "tap Ground30 right\nwait 6\ntap ElevatorIn3\nwait 3\ntap RightSwich\n"
         "until event RightSwichOpenOverCallBack timeout 10",
         "tap Ground31 left\nwait 2\ntap Ground30 left\nwait 6\ntap LeftSwich\n"
         "until event LeftSwichOpenOverCallBack timeout 10",
         "CyclopiaPanelIn3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_TRUE(playWalkthroughThrough("until scene 3")) << harness().getFailure();
        ASSERT_TRUE(play(row.first)) << harness().getFailure();
        EXPECT_FALSE(stepDone("UNLOCK_SCENE3_SWITCH"));
        EXPECT_TRUE(object(row.firstFriend)->touchable);
        ASSERT_TRUE(play(row.second)) << harness().getFailure();
        EXPECT_TRUE(stepDone("UNLOCK_SCENE3_SWITCH"));
        EXPECT_FALSE(object("LeftSwich")->touchable);
        EXPECT_FALSE(object("RightSwich")->touchable);
    }
}

// The box anywhere but down at the left: the hero walks to the box itself
// and says it must come down there first.
TEST_F(Stage22CraneHallTest, TheIronBoxAnywhereButDownAtTheLeftOnlySpeaks)
{
    ASSERT_TRUE(playWalkthroughThrough("until scene 3")) << harness().getFailure();
    ASSERT_TRUE(play("tap IronBox\nwait 4")) << harness().getFailure();
    EXPECT_EQ(lastWords(), text("TID_S_05_02_ENDBOX_MSG3"));
    EXPECT_EQ(heroSpace(), 30);
    EXPECT_NEAR(stage->probe().heroPosition.x, positionOfNode("IronBoxNode").x - 110, 1);
    EXPECT_FALSE(stepDone("CLICK_BOX"));
}

// Over the node of the friend who speaks, wherever the camera stands: the
// primitive's bubble flipped, the cyclopia's not.
TEST_F(Stage22CraneHallTest, TheFriendsSpeakInBubblesOverThemselves)
{
    const struct {
        const char* walk;  // toward him first, for a narrow screen
        const char* tap;
        const char* says;
        bool flipped;
    } rows[] = {{"tap Ground30 left\nwait 10", "PullLeftSwichPrimitiveIn3", "TID_S_05_02_PRIMITIVEIN3_MSG", true},
                {"tap Ground30 right\nwait 8", "CyclopiaPanelIn3", "TID_S_05_02_CYCLOPLAIN3_MSG", false}};
    for (const engine::Size& frame : {engine::Size(1136, 640), engine::Size(1024, 768)}) {
        SCOPED_TRACE(frame.width);
        ASSERT_NO_FATAL_FAILURE(enterStage(frame));
        ASSERT_TRUE(playWalkthroughThrough("until step UNLOCK_SCENE3_SWITCH")) << harness().getFailure();
        for (const auto& row : rows) {
            SCOPED_TRACE(row.tap);
            ASSERT_TRUE(play(std::string(row.walk) + "\ntap " + row.tap + "\nwait 5")) << harness().getFailure();
            EXPECT_EQ(lastWords(), text(row.says));
            DialogueUI* bubble = nullptr;
            for (engine::Node* child : stage->getChildren())
                if (auto* found = dynamic_cast<DialogueUI*>(child))
                    bubble = found;
            ASSERT_NE(bubble, nullptr);
            EXPECT_EQ(bubble->isFlippedX(), row.flipped);
            const engine::Node* speaker = object(row.tap)->obj.node;
            const engine::Vec2 over =
                stage->convertToNodeSpace(speaker->getParent()->convertToWorldSpace(speaker->getPosition()));
            const engine::Size size = bubble->getContentSize();
            EXPECT_NEAR(bubble->getPositionX(), over.x + (row.flipped ? 0.5f : -0.5f) * size.width, 1);
            EXPECT_NEAR(bubble->getPositionY(), over.y + 0.5f * size.height, 1);
        }
    }
}

TEST_F(Stage22CraneHallTest, ThePanelRefusesToOpenWhileAProgramRuns)
{
    ASSERT_TRUE(playWalkthroughThrough("tapWidget OkBT")) << harness().getFailure();
    ASSERT_TRUE(play("wait 0.5\ntap Control\nwait 1")) << harness().getFailure();
    EXPECT_EQ(lastWords(), text("TID_S_05_02_CANNOTCONTROL_MSG"));
    EXPECT_FALSE(onShow(kController));
}

// The controller: three commands at most, shown newest first; OK only with
// three; close hands them back unrun.
TEST_F(Stage22ControllerTest, TheControllerTakesThreeCommandsShownNewestFirst)
{
    const int refusals = timesPlayed("error.mp3");
    ASSERT_TRUE(play("tapWidget OkBT")) << harness().getFailure();
    EXPECT_TRUE(onShow(kController));
    EXPECT_EQ(pictures(), std::vector<int>{});
    ASSERT_TRUE(play("tapWidget UpBT")) << harness().getFailure();
    EXPECT_EQ(pictures(), std::vector<int>{2});
    ASSERT_TRUE(play("tapWidget LeftBT\ntapWidget OkBT")) << harness().getFailure();
    EXPECT_EQ(pictures(), (std::vector<int>{3, 2}));
    EXPECT_TRUE(onShow(kController));
    ASSERT_TRUE(play("tapWidget DownBT\ntapWidget UpBT")) << harness().getFailure();
    EXPECT_EQ(pictures(), (std::vector<int>{4, 3, 2}));
    // OK with none, with two, and a fourth arrow: each refused.
    EXPECT_EQ(timesPlayed("error.mp3"), refusals + 3);

    // Closed with its commands: handed back, nothing runs, the panel works
    // again.
    const engine::Vec2 box = node("IronBoxNode")->getPosition();
    const int events = static_cast<int>(harness().getFrameEvents().size());
    ASSERT_TRUE(play("tapWidget CloseBT\nwait 5")) << harness().getFailure();
    EXPECT_FALSE(onShow(kController));
    EXPECT_TRUE(object("Control")->touchable);
    EXPECT_EQ(node("IronBoxNode")->getPosition(), box);
    for (size_t i = static_cast<size_t>(events); i < harness().getFrameEvents().size(); ++i)
        EXPECT_EQ(harness().getFrameEvents()[i].find("Iron"), std::string::npos) << harness().getFrameEvents()[i];
    // A new controller starts empty.
    ASSERT_TRUE(openController()) << harness().getFailure();
    EXPECT_EQ(pictures(), std::vector<int>{});
}

// All five buttons dim while pressed and come back when the touch leaves
// them; nothing else happens.
TEST_F(Stage22ControllerTest, EveryButtonOfTheControllerShowsThePressEffect)
{
    ASSERT_TRUE(play("wait 0.3")) << harness().getFailure();
    for (const char* name : {"OkBT", "CloseBT", "UpBT", "LeftBT", "DownBT"}) {
        SCOPED_TRACE(name);
        auto* button = dynamic_cast<engine::ui::Widget*>(findNode(name));
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = frameCentre(button);
        engine::InputInjector::touchDown(at);
        harness().advanceFrame();
        EXPECT_EQ(button->getOpacity(), 76);
        // Dragged off and let go far away: cancelled.
        engine::InputInjector::touchMove(engine::Vec2(5, 5));
        harness().advanceFrame();
        engine::InputInjector::touchUp(engine::Vec2(5, 5));
        harness().advanceFrame();
        EXPECT_EQ(button->getOpacity(), 255);
        EXPECT_TRUE(onShow(kController));
    }
    EXPECT_EQ(pictures(), std::vector<int>{});
}

} // namespace
