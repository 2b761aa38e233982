// Stage 3 played through the harness on the game's packed data: its three
// deaths, the combining guide's pages and the touches that must not do
// what they seem to.

#include "GameStagePlayFixture.h"

#include "stages/chapter1/Stage3.h"

#include "stage/GuideUI.h"

#include <cmath>

namespace {

// Positions that went through a few transforms.
::testing::AssertionResult near(const engine::Vec2& a, const engine::Vec2& b)
{
    // Each axis must differ by strictly less than 0.01, so 3.005 against 3 passes and 3.02 does
    // not; a NaN coordinate fails too, as it compares false.
    if (std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

// After the combination: down from the stone, to the gorge and onto the
// seesaw, the loaded crossbow in the bar.
const char* const kOntoTheSeesaw = "tap ToSecond\n"
                                   "until scene 2 timeout 20\n"
                                   "wait 1\n"
                                   "tap Rocker\n"
                                   "wait 3\n";

// With SetUp() emptied, a test has to call enterStage() before it plays or reads `stage`; the
// table tests do so once per case. Only walkthroughTo(), which builds script text, is called ahead
// of that.
class Stage3PlayTest : public test::GameStagePlayTest<Stage3> {
protected:
    Stage3PlayTest() : GameStagePlayTest(3) {}

    // Each test enters the stage itself, some several times.
    void SetUp() override {}

    // The open guide page, null when none is.
    GuideUI* guidePage() const { return dialog<GuideUI>(); }
};

TEST_F(Stage3PlayTest, EachDeathEndsInTheFailureLayerOnce)
{
    // Passed as the second argument of walkthroughTo() to leave these lines out, which gives the
    // last case its way to the combination with the stick unused and no seesaw.
    const std::vector<std::string> stickLines = {"select Stick", "tap RopeStone", "until step USE_STICK"};
    // Both shot cases need the combination behind them, since their script goes on with "select
    // BirdCrossbow".
    const std::string toTheCombination = walkthroughTo("until step COMB_BIRD_CROSSBOW");
    const std::string shotFromTheGround = "tap ToSecond\n"
                                          "until scene 2 timeout 20\n"
                                          "wait 1\n"
                                          "select BirdCrossbow\n"
                                          "tap BoxDown\n";
    // `event` and `notFired` tell the deaths apart, because all of them end in the same failure
    // layer. The first two cases use the same pair the other way round: the bridge falls and the
    // lever stays put, then the reverse.
    struct Case {
        const char* what;
        std::string script;
        // Fired on the way, and not fired.
        const char* event;
        const char* notFired;
    };
    const std::vector<Case> cases = {
        {"onto the bridge past the mountain", "tap ToSecond\nuntil scene 2 timeout 15\nwait 1\ntap BridgeFloor\n",
         "BrigeFallDownOverCallBack", "BoxSwichOverCallBack"},
        {"the lever while the box hangs", "tap ToSecond\nuntil scene 2 timeout 15\nwait 1\ntap BoxSwich\n",
         "BoxSwichOverCallBack", "BrigeFallDownOverCallBack"},
        {"shot from the ground by the seesaw", toTheCombination + shotFromTheGround, "BoxDownCallBack",
         "ZarboRollOverCallBack"},
        {"shot from the ground with no seesaw", walkthroughTo("until step COMB_BIRD_CROSSBOW", stickLines) +
                                                     shotFromTheGround,
         "ZarboBeShootCallBack", "BoxDownCallBack"},
    };
    for (const Case& c : cases) {
        // The zero checks below depend on entering anew: the first case fires
        // BrigeFallDownOverCallBack, and the second demands a count of 0 for it.
        enterStage();
        // A fresh save: the first death's achievement shows before the failure layer.
        const std::string ending = "until layer LayerShowAchievement timeout 20\n"
                                   "tapWidget CloseBT\n"
                                   "until layer LayerGameFail timeout 5\n"
                                   "wait 0.3\n";
        // The two strings are joined with nothing between them, so a case's script has to end in a
        // newline or its last line would run into "until layer".
        ASSERT_TRUE(play(c.script + ending)) << c.what << ": " << harness().getFailure();
        EXPECT_TRUE(stage->isLock()) << c.what;
        // The script's closing wait of 0.3 seconds leaves time for a second layer to turn up, so
        // the count shows more than that one opened.
        EXPECT_EQ(failLayers(), 1) << c.what;
        EXPECT_GT(timesFired(c.event), 0) << c.what;
        EXPECT_EQ(timesFired(c.notFired), 0) << c.what;
        // This holds for the two cases that do fire the crossbow as well: a shot from the ground
        // must not count as the step.
        EXPECT_FALSE(stepDone("USE_BIRD_CROSSBOW")) << c.what;
    }
}

TEST_F(Stage3PlayTest, TheGuidesPagesSelectTheCrossbowThenTheBirdAndCombineThem)
{
    enterStage();
    // Bird first, then the crossbow: its arrival opens the first page.
    ASSERT_TRUE(play(walkthroughTo("until layer Guide_13"))) << harness().getFailure();
    GuideUI* intro = guidePage();
    ASSERT_NE(intro, nullptr);
    // The first page points at nothing, so arrow, light and hole are all hidden and its frame sits
    // in the middle of the visible area.
    EXPECT_FALSE(intro->getArrow()->isVisible());
    EXPECT_FALSE(intro->getLight()->isVisible());
    EXPECT_FALSE(intro->getStencil()->isVisible());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_TRUE(near(worldOf(intro->getFrame()), engine::Vec2(visible.width / 2, visible.height / 2)));
    ASSERT_TRUE(harness().tapNode("Frame")) << harness().getFailure();

    GameModel& model = stage->getModel();
    // Both pages go by the layer name Guide_4, so only the place of the hole tells which item a
    // page is for. The order matters: crossbow first, then bird.
    for (const char* item : {"Crossbow", "Bird"}) {
        ASSERT_TRUE(harness().untilLayer("Guide_4", 2)) << item << ": " << harness().getFailure();
        GuideUI* page = guidePage();
        ASSERT_NE(page, nullptr) << item;
        engine::Node* mask = UIHelper::getChild(page, "Mask");
        const engine::Vec2 hole = worldOf(mask);
        EXPECT_TRUE(near(hole, worldOf(model.getProp(item)))) << item;
        const engine::Size holeSize = page->getStencil()->getContentSize();
        // The arrow's offset is a share of the hole's size, to the right and down. For a hole of
        // 100 by 100 at (500, 300) it is expected at (520, 220).
        const engine::Vec2 arrowAt = hole + engine::Vec2(0.2f * holeSize.width, -0.8f * holeSize.height);
        EXPECT_TRUE(near(worldOf(page->getArrow()), arrowAt)) << item;
        // A touch beside the hole leaves the page open and selects nothing.
        ASSERT_TRUE(harness().tapNode("Arrow")) << item << ": " << harness().getFailure();
        EXPECT_EQ(guidePage(), page) << item;
        ASSERT_TRUE(harness().tapNode("Mask")) << item << ": " << harness().getFailure();
        // Checked for the crossbow only: the touch on the bird combines the two, after which
        // getProp() gives null for both and there is nothing to read `selected` from.
        if (std::string(item) == "Crossbow") {
            EXPECT_TRUE(model.getProp("Crossbow")->selected);
            EXPECT_FALSE(model.getProp("Bird")->selected);
        }
    }
    ASSERT_TRUE(harness().wait(0.5)) << harness().getFailure();
    EXPECT_EQ(guidePage(), nullptr);
    EXPECT_EQ(model.getProp("Bird"), nullptr);
    EXPECT_EQ(model.getProp("Crossbow"), nullptr);
    EXPECT_NE(model.getProp("BirdCrossbow"), nullptr);
    EXPECT_TRUE(stepDone("COMB_BIRD_CROSSBOW"));
}

TEST_F(Stage3PlayTest, TheGuideOpensWhenTheBirdComesAfterTheCrossbow)
{
    enterStage();
    // Leaving out the bird's two lines turns the order round, so the crossbow is taken while the
    // bird is still out in the scene.
    ASSERT_TRUE(play(walkthroughTo("until step USE_HOOK_TO_CROSSBOW", {"tap Bird", "until step PICK_BIRD"})))
        << harness().getFailure();
    ASSERT_TRUE(harness().wait(1)) << harness().getFailure();
    // The crossbow alone must not open the guide, even after a second; the bird's arrival below
    // then has to open it within one.
    EXPECT_EQ(guidePage(), nullptr);
    ASSERT_TRUE(play("tap Bird\nuntil step PICK_BIRD timeout 15\nuntil layer Guide_13 timeout 1\n"))
        << harness().getFailure();
}

TEST_F(Stage3PlayTest, TouchesThatOnlyLookLikeAWay)
{
    // `heroSpace` is where the hero must stand at the end, and `stepOpen` is the step the touch
    // seems to lead to and must leave undone.
    struct Case {
        const char* what;
        std::string script;
        int heroSpace;
        const char* notFired;
        const char* stepOpen;
    };
    const std::vector<Case> cases = {
        {"the big stone before the arrow is an ordinary walk, no kick", "tap BigStone\nwait 4\n", 20,
         "ZarboFlyKickCallBack", "PUSH_BIG_STONE"},
        {"the climb is closed before the stone ran", "tap Crossbow\nwait 6\n", 20, "ZarboInClimbStoneEndCallBack",
         "USE_HOOK_TO_CROSSBOW"},
        {"the vine from the ground leads nowhere",
         "tap ToSecond\nuntil scene 2 timeout 15\nwait 1\ntap Rattan\nwait 4\n", 10, "ZarboRattanRollOverCallBack",
         "USE_HOOK_TO_VINE"},
    };
    for (const Case& c : cases) {
        enterStage();
        ASSERT_TRUE(play(c.script)) << c.what << ": " << harness().getFailure();
        // One probe taken after the script's last wait, so lock, touch, space and steps are all
        // judged at the same moment.
        const StageProbe probe = stage->probe();
        EXPECT_FALSE(probe.locked) << c.what;
        EXPECT_TRUE(probe.touchEnabled) << c.what;
        EXPECT_EQ(probe.heroSpace, c.heroSpace) << c.what;
        EXPECT_EQ(timesFired(c.notFired), 0) << c.what;
        EXPECT_FALSE(probe.isStepDone(c.stepOpen)) << c.what;
    }
}

TEST_F(Stage3PlayTest, TheSeesawTouchedFromTheSeesawDoesNothing)
{
    enterStage();
    ASSERT_TRUE(play(walkthroughTo("until step COMB_BIRD_CROSSBOW") + kOntoTheSeesaw)) << harness().getFailure();
    const StageProbe before = stage->probe();
    ASSERT_EQ(before.heroSpace, 11);
    ASSERT_TRUE(play("tap Rocker\nwait 2\n")) << harness().getFailure();
    const StageProbe after = stage->probe();
    EXPECT_EQ(after.heroSpace, 11);
    // The space number alone would not show a short walk within space 11, so the position is
    // compared too.
    EXPECT_EQ(after.heroPosition, before.heroPosition);
    EXPECT_TRUE(after.touchEnabled);
    EXPECT_FALSE(stage->getModel().getSceneObj("Rocker")->selected);
}

TEST_F(Stage3PlayTest, TheVineWithoutTheHookOnlySaysSoAndKeepsIt)
{
    enterStage();
    // The walkthrough stops with the hook carried but not selected, and the touch on the vine
    // follows without a "select Hook". That is what the refusal rests on, as the hook is still
    // among the props afterwards.
    ASSERT_TRUE(play(walkthroughTo("until event ZarboRollOverCallBack"))) << harness().getFailure();
    ASSERT_TRUE(play("tap Rattan\nwait 2\n")) << harness().getFailure();
    const StageProbe probe = stage->probe();
    EXPECT_EQ(probe.heroSpace, 12);
    EXPECT_FALSE(probe.isStepDone("USE_HOOK_TO_VINE"));
    EXPECT_NE(stage->getModel().getProp("Hook"), nullptr);
    EXPECT_TRUE(probe.touchEnabled);
}

} // namespace
