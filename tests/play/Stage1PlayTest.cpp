// Stage 1 played through the harness with real touches: the catches on both
// decks, the guide's hold on walks and on the hint button, the stairs, the
// drinking pirates and the clothes. Each case plays the stage's walkthrough
// up to one of its lines, then its own commands.

#include "GameStagePlayFixture.h"

#include "stages/chapter1/Stage1.h"

#include "stage/GameUI.h"
#include "stage/GuideUI.h"

#include <cmath>

namespace {

constexpr double kFrame = 1.0 / 60;

class Stage1PlayTest : public test::GameStagePlayTest<Stage1> {
protected:
    Stage1PlayTest() : GameStagePlayTest(1) {}

    // Each test enters the stage itself, on the frame it chooses.
    void SetUp() override {}

    // Enters the stage and plays its walkthrough up to the first command
    // whose words begin with `before`, which is not played.
    bool playWalkthroughUpTo(const std::string& before)
    {
        enterStage(m_frame);
        return !HasFatalFailure() && playWalkthroughBefore(before);
    }

    // Frames, with no check of the dialogs that open meanwhile.
    void advance(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    GameUI* hud() const { return dialog<GameUI>(); }

    int guidePagesOnShow() const
    {
        int pages = 0;
        for (engine::Node* child : stage->getChildren())
            for (engine::Node* grandChild : child->getChildren())
                if (dynamic_cast<GuideUI*>(grandChild) != nullptr && NodeQuery::isOnShow(grandChild))
                    ++pages;
        return pages;
    }

    static int laughs()
    {
        const auto& calls = engine::AudioEngine::getCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const engine::AudioEngine::Call& call) {
            return call.operation == engine::AudioEngine::Operation::PLAY &&
                   call.file.find("pirate_laugh") != std::string::npos;
        }));
    }

    // The frame the next playWalkthroughUpTo() enters the stage on.
    void useFrame(const engine::Size& frame) { m_frame = frame; }

private:
    engine::Size m_frame = engine::Size(1136, 640);
};

TEST_F(Stage1PlayTest, ACatchBelowDeckOpensOneFailureLayerOneSecondAfterTheFight)
{
    const struct {
        const char* what;
        const char* before;
        const char* commands;
        std::vector<const char*> chasers;
    } cases[] = {
        // Out on the upper deck when the captain opens his door.
        {"the captain alone", "tap Cabinet", "until event CaptainOpenDoorOverCallBack timeout 15\n", {"Captain"}},
        // Once he has scolded them, the two pirates run with him.
        {"the captain and both pirates", "tap Chest", "tap PathForTP2To3_2\n", {"Captain", "cyclopia", "pipe"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(playWalkthroughUpTo(c.before)) << harness().getFailure();
        ASSERT_TRUE(play(c.commands)) << harness().getFailure();
        ASSERT_TRUE(harness().untilEvent("FightCallBack", 20)) << harness().getFailure();
        const double fight = now();
        EXPECT_TRUE(stage->isLock());
        while (failLayers() == 0 && now() < fight + 3)
            harness().advanceFrame();
        EXPECT_NEAR(now() - fight, 1.0, kFrame + 1e-6);
        // The other chasers' fights end too; the layer stays the only one.
        advance(3);
        EXPECT_EQ(failLayers(), 1);
        // Every chaser ran to where the hero stood at the catch and hid there.
        const engine::Vec2 caughtAt = node(c.chasers[0])->getPosition();
        for (const char* chaser : c.chasers) {
            EXPECT_FALSE(node(chaser)->isVisible()) << chaser;
            EXPECT_NEAR(node(chaser)->getPositionX(), caughtAt.x, 0.01) << chaser;
            EXPECT_NEAR(node(chaser)->getPositionY(), caughtAt.y, 0.01) << chaser;
        }
    }
}

TEST_F(Stage1PlayTest, APatrolCatchOnDeckStartsTheDeckAgainWithNoFailureLayer)
{
    // One lifeboat down, then standing on the deck when the patrol turns.
    ASSERT_TRUE(playWalkthroughUpTo("tap Turntable")) << harness().getFailure();
    ASSERT_TRUE(play("tap Turntable\nuntil event LifeBoat1CallBack timeout 10\n")) << harness().getFailure();
    ASSERT_TRUE(harness().untilEvent("FightCallBack", 25)) << harness().getFailure();
    harness().advanceFrame();

    EXPECT_EQ(failLayers(), 0);
    EXPECT_FALSE(stage->isLock());
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(stage->probe().curScene, 2);
    EXPECT_EQ(hero()->curSpace, object("Start_2_1")->obj.Space);
    EXPECT_EQ(hero()->getPosition(), node("Start_2_1")->getPosition());
    EXPECT_TRUE(stepDone("PICK_UP_REEL"));
    // The boat is back up: three goes again, the first lowering it one stage.
    ASSERT_TRUE(play("wait 8.5\n"
                     "tap Turntable\nuntil event LifeBoat1CallBack timeout 10\n"
                     "tap Turntable\nuntil event LifeBoat2CallBack timeout 10\n"
                     "tap Turntable\nuntil event LifeBoat3CallBack timeout 10\n"
                     "until layer LayerShowAchievement timeout 10\ntapWidget CloseBT\n"
                     "until layer LayerGameSuccess timeout 5\n"))
        << harness().getFailure();
    EXPECT_EQ(failLayers(), 0);
}

TEST_F(Stage1PlayTest, WhileTheGuideWaitsForATouchTheTouchOpensItsPageAndTheHeroStays)
{
    const struct {
        const char* what;
        const char* before;
        const char* tapped;
        bool pageOpens;
    } cases[] = {
        // After the kick the guide waits for a touch (state 106).
        {"a space, guide waiting", "tap Floor1", "Floor1", true},
        {"an object, guide waiting", "tap Floor1", "DoorDown", true},
        // Past the lower door it does not (state 107): the hero walks.
        {"a space, guide not waiting", "tap StudentClothes", "Floor2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(playWalkthroughUpTo(c.before)) << harness().getFailure();
        const engine::Vec2 before = hero()->getPosition();
        ASSERT_TRUE(harness().tap(c.tapped)) << harness().getFailure();
        advance(1);
        EXPECT_EQ(guidePagesOnShow(), c.pageOpens ? 1 : 0);
        EXPECT_EQ(hero()->getPosition() == before, c.pageOpens);
    }
}

TEST_F(Stage1PlayTest, TheStairsDownLeadOnUpOnlyFromBelowAndOnceTheClothesAreChanged)
{
    const struct {
        const char* what;
        const char* before;
        int space;
        const char* standsAt;
    } cases[] = {
        // Below, in his own clothes: the passage up stays shut.
        {"from space 2, clothes not changed", "tap StudentClothes", 2, "TP2To3"},
        {"from space 2, clothes changed", "wait 1", 3, "PathForTP2To3_2"},
        // Above: down the stairs, and the walk ends there.
        {"from space 3", "tap Cabinet", 2, "StairsDown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(playWalkthroughUpTo(c.before)) << harness().getFailure();
        ASSERT_TRUE(play("tap StairsDown\nwait 5\n")) << harness().getFailure();
        EXPECT_EQ(hero()->curSpace, c.space);
        const engine::Node* at = node(c.standsAt);
        EXPECT_NEAR(hero()->getPositionX(), at->getPositionX(), at->getContentSize().width / 2 + hero()->getContentSize().width / 2 + 1);
    }
}

TEST_F(Stage1PlayTest, TheDrinkingPiratesTalkOnlyTheFirstTimeTheHeroComesUp)
{
    ASSERT_TRUE(playWalkthroughUpTo("tap Cabinet")) << harness().getFailure();
    // Two lines, each with a laugh, the second 2 s after the first.
    ASSERT_TRUE(play("wait 2\n")) << harness().getFailure();
    EXPECT_EQ(laughs(), 2);
    ASSERT_TRUE(play("tap StairsDown\nwait 3\ntap StairsDown\nwait 3\n")) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, 3);
    EXPECT_EQ(laughs(), 2);
    EXPECT_TRUE(stage->isTouchEnable());
}

TEST_F(Stage1PlayTest, TheClothesChangeBackAndForthAndTheStairsUpStayOpen)
{
    ASSERT_TRUE(playWalkthroughUpTo("tap StudentClothes")) << harness().getFailure();
    const struct {
        const char* tapped;
        const char* costume;
        const char* offered;
    } changes[] = {
        {"StudentClothes", SKIN_SAILOR, "ClotheZarbo"},
        {"ClotheZarbo", SKIN_PIRATE, "StudentClothes"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.tapped);
        ASSERT_TRUE(harness().tap(change.tapped)) << harness().getFailure();
        ASSERT_TRUE(play("wait 3\n")) << harness().getFailure();
        EXPECT_EQ(hero()->getSkinName(), change.costume);
        EXPECT_FALSE(object(change.tapped)->touchable);
        EXPECT_FALSE(object(change.tapped)->obj.node->isVisible());
        EXPECT_TRUE(object(change.offered)->touchable);
        EXPECT_TRUE(object(change.offered)->obj.node->isVisible());
        EXPECT_TRUE(object("TP2To3")->obj.isTPEnable);
    }
    ASSERT_TRUE(play("tap StairsDown\nwait 5\n")) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, 3);
}

TEST_F(Stage1PlayTest, OnA4To3ScreenThePageOverTheFarClothesPansTheCameraThereUntilTheSceneRunsAgain)
{
    // The hero knocks at the upper door on the far left; the pages that
    // follow point at the clothes on the far right, past the 853 points a
    // 4:3 screen shows.
    useFrame(engine::Size(1024, 768));
    ASSERT_TRUE(playWalkthroughUpTo("until layer Guide_8")) << harness().getFailure();
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    const auto cameraX = [&] {
        const StageProbe probe = stage->probe();
        return probe.heroWorldPosition.x - probe.heroPosition.x;
    };
    const float followingTheHero = cameraX();
    for (const char* page : {"Guide_8", "Guide_9"}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(harness().untilLayer(page, 10)) << harness().getFailure();
        const std::vector<engine::Node*> holes =
            NodeQuery::findTouchAreas(engine::Director::getInstance()->getRunningScene(), "Mask");
        ASSERT_FALSE(holes.empty());
        const engine::Rect box = holes.front()->getBoundingBox();
        engine::Node* parent = holes.front()->getParent();
        EXPECT_GE(parent->convertToWorldSpace(engine::Vec2(box.getMinX(), 0)).x, 0);
        EXPECT_LE(parent->convertToWorldSpace(engine::Vec2(box.getMaxX(), 0)).x, width);
        EXPECT_LT(cameraX(), followingTheHero);
        ASSERT_TRUE(harness().tapNode("Mask")) << harness().getFailure();
    }
    // The scene runs again and the camera follows the hero to the clothes.
    advance(0.1);
    const StageProbe probe = stage->probe();
    const float expected = -std::min(std::max(probe.heroPosition.x - width / 2, 0.0f), 1136 - width);
    EXPECT_NEAR(cameraX(), expected, 0.5);
}

TEST_F(Stage1PlayTest, AGuidePageSwitchesTheHintButtonOffAndItsCloseSwitchesItOnAgain)
{
    ASSERT_TRUE(playWalkthroughUpTo("tapNode Mask")) << harness().getFailure();
    EXPECT_FALSE(hud()->isHintEnabled());
    // Nothing opens: the next command would fail on the hint picture.
    ASSERT_TRUE(play("tapWidget hint_button\nwait 0.5\n")) << harness().getFailure();
    // The close of the first page walks the hero with the touch off; the
    // button is on all the same.
    ASSERT_TRUE(play("tapNode Mask\n")) << harness().getFailure();
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_TRUE(hud()->isHintEnabled());
    ASSERT_TRUE(play("until layer Guide_2\n")) << harness().getFailure();
    EXPECT_FALSE(hud()->isHintEnabled());
    // The second page's close leaves the touch on: the step's picture shows.
    ASSERT_TRUE(play("tapNode Mask\ntapWidget hint_button\nuntil layer LayerTips timeout 1\n"))
        << harness().getFailure();
    EXPECT_TRUE(stage->isPaused());
}

} // namespace
