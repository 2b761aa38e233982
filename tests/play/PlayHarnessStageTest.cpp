// The harness on the test stage: taps that reach the stage's touch handler
// and pick the object meant, on every screen and after scene changes;
// items selected in the bar; refusals; the stage's conditions and the probe
// in a timeout's message.

#include "PlayStageFixture.h"

#include "tools/playharness/WalkthroughScript.h"

#include "stage/CircleEffect.h"
#include "stage/GameScene.h"
#include "stage/PropUI.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Layer.h"

using namespace engine;

namespace {

using test::PlayStageTest;
using Ids = std::vector<std::string>;

class PlayHarnessStageTest : public PlayStageTest {
protected:
    static double now() { return Director::getInstance()->getElapsedSeconds(); }
};

TEST_F(PlayHarnessStageTest, ATapWaitsForTheStagesTouchAndPicksTheObjectMeant)
{
    // Crate is listed first and overlaps the centre of Box, which is drawn
    // on top: the harness finds a point where the stage picks Box.
    ASSERT_TRUE(harness().tap("Box")) << harness().getFailure();
    EXPECT_GE(now(), 1.8);
    EXPECT_EQ(stage->touchedObjects, (Ids{"Box"}));
    ASSERT_TRUE(harness().tap("Crate")) << harness().getFailure();
    // Nothing listed before Crate lies at its centre: it is tapped there.
    EXPECT_NEAR(stage->touchPos().x, 400, 0.01);
    EXPECT_NEAR(stage->touchPos().y, 300, 0.01);
    // A declined touch still reaches the hook.
    ASSERT_TRUE(harness().tap("Lamp")) << harness().getFailure();
    EXPECT_EQ(stage->touchedObjects, (Ids{"Box", "Crate", "Lamp"}));
    EXPECT_TRUE(harness().finish()) << harness().getFailure();
}

// The stage picks touchable objects by their boxes, shown or hidden, so a
// hidden one in the scene on show can be tapped as a player can.
TEST_F(PlayHarnessStageTest, AHiddenTouchableObjectOfTheSceneOnShowIsTapped)
{
    ASSERT_TRUE(harness().wait(2));
    stage->getModel().getSceneObj("Crate")->obj.node->setVisible(false);
    ASSERT_TRUE(harness().tap("Crate")) << harness().getFailure();
    EXPECT_EQ(stage->touchedObjects, (Ids{"Crate"}));
}

TEST_F(PlayHarnessStageTest, AfterASceneChangeTapsFindTheNewScenesObjectsOnceTheIrisHasGone)
{
    ASSERT_TRUE(harness().wait(2));
    stage->chgScene(2);
    ASSERT_TRUE(harness().untilScene(2, 0.1)) << harness().getFailure();
    const double changedAt = now();
    ASSERT_TRUE(harness().tap("Pillar")) << harness().getFailure();
    EXPECT_GE(now() - changedAt, CircleEffect::DURATION - 1e-6);
    EXPECT_EQ(stage->touchedObjects, (Ids{"Pillar"}));

    // Scene 1 is parked out of sight now.
    EXPECT_FALSE(harness().tap("Crate"));
    EXPECT_EQ(harness().getFailure().rfind("tap Crate (at ", 0), 0u);
    EXPECT_NE(harness().getFailure().find("scene_09_01_01/Scene1/RootPanel/Crate (Node)) is not on show"), std::string::npos)
        << harness().getFailure();
}

TEST_F(PlayHarnessStageTest, AHiddenObjectInASceneOnShowIsATouchAreaAndTakesTheTap)
{
    stage->getModel().getSceneObj("Crate")->obj.node->setVisible(false);
    ASSERT_TRUE(harness().tap("Crate")) << harness().getFailure();
    EXPECT_EQ(stage->touchedObjects, (Ids{"Crate"}));
}

TEST_F(PlayHarnessStageTest, OnAWideScreenTheTapFollowsTheCameraThatScaledAndMovedTheScenes)
{
    PlaySettings settings;
    settings.frameSize = Size(2340, 1080);
    startStage(settings);
    ASSERT_TRUE(harness().wait(2));
    stage->chgScene(2);
    ASSERT_TRUE(harness().wait(1));
    // The scenes fill the wider screen and follow the hero up and down.
    ASSERT_GT(stage->sceneNode()->getScale(), 1.2f);
    ASSERT_TRUE(harness().tap("ExitTo3")) << harness().getFailure();
    ASSERT_TRUE(harness().tap("Pillar")) << harness().getFailure();
    EXPECT_EQ(stage->touchedObjects, (Ids{"ExitTo3", "Pillar"}));
    EXPECT_NEAR(stage->touchPos().x, 600, 0.01);
    EXPECT_NEAR(stage->touchPos().y, 300, 0.01);
}

TEST_F(PlayHarnessStageTest, OnANarrowScreenAnObjectPastTheEdgeIsRefusedAsOffScreen)
{
    PlaySettings settings;
    settings.frameSize = Size(1024, 768);
    startStage(settings);
    EXPECT_FALSE(harness().tap("ExitTo2"));
    EXPECT_NE(harness().getFailure().find("is off screen: its centre (1100.0, 300.0) is at frame pixel (1320.0, "
                                          "408.0), outside the 1024 x 768 frame"),
              std::string::npos)
        << harness().getFailure();
    EXPECT_TRUE(stage->touchedObjects.empty());
}

TEST_F(PlayHarnessStageTest, ATapToASideLandsOnTheFloorAsFarAsTheScreenShowsIt)
{
    // Floor2 spans x 640 to 1120, the last row of points at 10 % to 90 %
    // of it; a narrow screen shows the scene up to x 853.
    const struct {
        Size frame;
        PlayCommand::Side side;
        float x;
    } cases[] = {
        {Size(1136, 640), PlayCommand::Side::RIGHT, 1072},
        {Size(1136, 640), PlayCommand::Side::LEFT, 688},
        {Size(1024, 768), PlayCommand::Side::RIGHT, 832},
        {Size(1024, 768), PlayCommand::Side::LEFT, 688},
    };
    for (const auto& c : cases) {
        PlaySettings settings;
        settings.frameSize = c.frame;
        startStage(settings);
        ASSERT_TRUE(harness().tap("Floor2", c.side)) << harness().getFailure();
        EXPECT_EQ(stage->touchedObjects, (Ids{"Floor2"}));
        EXPECT_NEAR(stage->touchPos().x, c.x, 0.01) << c.frame.width;
        EXPECT_NEAR(stage->touchPos().y, 60, 0.01) << c.frame.width;
    }
}

TEST_F(PlayHarnessStageTest, ADialogOverTheStageRefusesTheTapAndNamesItsShield)
{
    ASSERT_TRUE(harness().wait(2));
    Layer* dialog = Layer::create();
    Node* root = Node::create();
    root->setName("LayerGameFail");
    dialog->addChild(root);
    makeWidget(root, "ShieldPanel", Rect(0, 0, 1136, 640));
    stage->addChild(dialog, 2147482647);

    // Unawaited, the dialog itself is the fault.
    EXPECT_FALSE(harness().tap("Crate"));
    EXPECT_NE(harness().getFailure().find("an unexpected dialog opened: 'LayerGameFail' (Layer, open since 2.00 s)"),
              std::string::npos)
        << harness().getFailure();

    PlayHarness awaiting;
    ASSERT_TRUE(awaiting.untilLayer("LayerGameFail")) << awaiting.getFailure();
    EXPECT_FALSE(awaiting.tap("Crate"));
    EXPECT_EQ(awaiting.getFailure(),
              "tap Crate (at 2.00 s): the scene object 'Crate' (scene_09_01_01/Scene1/RootPanel/Crate (Node)) cannot be tapped: its "
              "centre (400.0, 300.0) is under LayerGameFail/ShieldPanel (Widget), and no other point of its box "
              "does better");
    EXPECT_TRUE(stage->touchedObjects.empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(PlayHarnessStageTest, ATimeoutSaysWhatItWaitedForAndDumpsTheProbe)
{
    EXPECT_FALSE(harness().untilStep("OPEN_CRATE", 2.5));
    EXPECT_EQ(harness().getFailure(),
              "until step OPEN_CRATE timeout 2.5 (at 2.50 s): the step 'OPEN_CRATE' done did not happen within 2.50 s "
              "(from 0.00 s)\n"
              "  now: 2.50 s, frame 150\n"
              "  stage 2: scene 1 (last 0), not locked, touch on\n"
              "  hero: space 1 (last -1) at (200.0, 111.0), on screen (200.0, 111.0), animation 'TestHeroStand'\n"
              "  inventory: empty\n"
              "  steps: OPEN_CRATE open, REACH_SCENE_3 open\n"
              "  no dialog is open\n"
              "  no frame event yet");
}

TEST_F(PlayHarnessStageTest, TheStagesConditionsHoldAsItsProbeSays)
{
    ASSERT_TRUE(harness().untilScene(1)) << harness().getFailure();
    EXPECT_EQ(now(), 0);
    scene->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { stage->doneStep("OPEN_CRATE"); })));
    ASSERT_TRUE(harness().untilStep("OPEN_CRATE", 1)) << harness().getFailure();
    EXPECT_NEAR(now(), 0.5, 0.02);
    stage->lock();
    ASSERT_TRUE(harness().untilLocked(0.5)) << harness().getFailure();
    // Nothing can be tapped on a locked stage (once the opening iris is
    // gone).
    EXPECT_FALSE(harness().tap("Crate"));
    EXPECT_EQ(harness().getFailure().rfind("tap Crate (at 0.80 s): the stage is locked, so it takes no touch\n", 0),
              0u)
        << harness().getFailure();

    PlayHarness unknown;
    EXPECT_FALSE(unknown.untilStep("NO_SUCH_STEP"));
    EXPECT_EQ(unknown.getFailure().rfind("until step NO_SUCH_STEP (at 0.80 s): the stage has no step 'NO_SUCH_STEP'\n",
                                         0),
              0u);
}

TEST_F(PlayHarnessStageTest, NeverFailsOnceTheStagesConditionHoldsWithinItsTime)
{
    const auto play = [](PlayHarness& harness, const std::string& lines) {
        return harness.run(WalkthroughScript::parse(lines, "t.play"));
    };
    scene->runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([this] { stage->doneStep("OPEN_CRATE"); })));
    ASSERT_TRUE(play(harness(), "never step OPEN_CRATE for 0.4\nnever scene 2 for 0.05\nnever locked for 0.05"))
        << harness().getFailure();
    EXPECT_FALSE(play(harness(), "never step OPEN_CRATE for 1"));
    EXPECT_EQ(harness().getFailure().rfind("t.play:1: never step OPEN_CRATE for 1 (at 0.80 s): the step 'OPEN_CRATE' "
                                           "done happened within 1.00 s (from 0.50 s), after 0.30 s\n",
                                           0),
              0u)
        << harness().getFailure();

    // What holds already fails at once; a step the stage has not is a fault.
    stage->lock();
    const struct {
        const char* line;
        const char* failure;
    } cases[] = {
        {"never step OPEN_CRATE for 5", "the step 'OPEN_CRATE' done happened within 5.00 s (from 0.80 s), after 0.00 s"},
        {"never scene 1 for 5", "scene 1 on show happened within 5.00 s (from 0.80 s), after 0.00 s"},
        {"never locked for 5", "the stage locked happened within 5.00 s (from 0.80 s), after 0.00 s"},
        {"never step NO_SUCH_STEP for 5", "the stage has no step 'NO_SUCH_STEP'\n"},
    };
    for (const auto& c : cases) {
        PlayHarness fresh;
        EXPECT_FALSE(play(fresh, c.line));
        EXPECT_EQ(fresh.getFailure().rfind("t.play:1: " + std::string(c.line) + " (at 0.80 s): " + c.failure, 0), 0u)
            << fresh.getFailure();
    }
}

TEST_F(PlayHarnessStageTest, SelectTapsTheItemInTheBarOnce)
{
    give("Key");
    give("Rope");
    ASSERT_TRUE(harness().select("Rope")) << harness().getFailure();
    const StageProbe probe = stage->probe();
    ASSERT_EQ(probe.inventory.size(), 2u);
    EXPECT_FALSE(probe.inventory[0].selected);
    EXPECT_TRUE(probe.inventory[1].selected);
    // Selected already: no tap, so it stays selected.
    ASSERT_TRUE(harness().select("Rope")) << harness().getFailure();
    EXPECT_TRUE(stage->probe().inventory[1].selected);
    // The bar takes the touch: the stage's objects never hear of it.
    EXPECT_TRUE(stage->touchedObjects.empty());

    EXPECT_FALSE(harness().select("Lantern"));
    EXPECT_NE(harness().getFailure().find("the inventory holds no 'Lantern'\n"), std::string::npos);
    EXPECT_NE(harness().getFailure().find("inventory: Key Rope (selected)"), std::string::npos)
        << harness().getFailure();
}

TEST_F(PlayHarnessStageTest, AnObjectOfTheTableWithoutANodeOrUnknownIsRefused)
{
    const struct {
        const char* id;
        const char* reason;
    } cases[] = {
        {"Ghost", "tap Ghost (at 1.80 s): the scene object 'Ghost' has no node: no scene holds 'NoSuchNode'"},
        {"Nobody", "tap Nobody (at 1.80 s): the stage has no scene object 'Nobody'"},
    };
    for (const auto& c : cases) {
        startStage(PlaySettings());
        PlayHarness harness;
        EXPECT_FALSE(harness.tap(c.id));
        EXPECT_EQ(harness.getFailure(), c.reason);
    }
}

} // namespace
