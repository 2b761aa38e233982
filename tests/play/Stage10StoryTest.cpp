// Stage 10 played through the harness on the game's packed data, most
// cases along its walkthrough up to one of its lines: the end through the
// chest, the touches that lead elsewhere, the chain, the gear stick and
// the bricks, the chains of frame events, the mirror and the water's loop,
// and every name the stage builds found in its data.

#include "Stage10PlayFixture.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "stage/PropMgr.h"
#include "stage/StageMgr.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"

#include <algorithm>

namespace {

// Plays the stage by script lines such as tap, select, wait and until, and checks steps, props,
// spaces, sounds and frame events along the way. Many cases run the walkthrough to a given line
// and branch off there; others mark steps or change the scene by hand to reach a situation without
// the way to it. Each script run is asserted with the harness's failure text, so a case stops at
// the first run that fails instead of checking a stage that never got there. The last case plays
// nothing and looks up names built from numbers and stations in the data.
constexpr const char* kWater = "water_loop.mp3";

class Stage10StoryTest : public test::Stage10PlayTest {
protected:
    // The ending on show: the first win's achievement or the success layer.
    static bool endingShown() { return onShow("LayerGameSuccess") || onShow("LayerShowAchievement"); }
};

TEST_F(Stage10StoryTest, TheChestLocksTheStageAndTheFinalDoorsEndOpensTheSuccessLayer)
{
    // The walkthrough runs up to and including the named line, so the chest has been tapped on
    // return. The lock may come later, which is why it is waited for.
    ASSERT_TRUE(playWalkthroughTo("tap Chest")) << harness().getFailure();
    ASSERT_TRUE(harness().untilLocked(5)) << harness().getFailure();
    EXPECT_TRUE(stepDone("CLICK_CHEST"));
    EXPECT_FALSE(hero()->isVisible());
    ASSERT_TRUE(play("until event ZarboWord2IN0205EndCallBack timeout 10")) << harness().getFailure();
    // The end of the words must not bring up the ending yet; that waits for the door.
    EXPECT_FALSE(endingShown());
    // The first win's achievement, then the success layer.
    ASSERT_TRUE(play("until event FinalDoorEndCallBack timeout 10\nuntil layer LayerShowAchievement timeout 2\n"
                     "tapWidget CloseBT\nuntil layer LayerGameSuccess timeout 5"))
        << harness().getFailure();
    // The event of the first word is not waited for above, so this count is what shows that it
    // came, and came once.
    EXPECT_EQ(timesFired("ZarboWord1IN0205EndCallBack"), 1);
    EXPECT_EQ(timesFired("FinalDoorEndCallBack"), 1);
}

TEST_F(Stage10StoryTest, TheRisenStatueIsPushedFromItsPointAndTheLiftIsBoardedFromTheUpperFloors)
{
    // Before the statue's anger: a touch walks to the statue itself.
    ASSERT_TRUE(playWalkthroughTo("until step POT_TO_CHAIN")) << harness().getFailure();
    // Shows the statue earlier than the story does, so that a touch can reach it while the steps
    // for pushing it are still missing.
    object("Statue1")->touchable = true;
    object("Statue1")->obj.node->setVisible(true);
    ASSERT_TRUE(play("wait 1.5\ntap Statue1\nwait 4")) << harness().getFailure();
    EXPECT_FALSE(stepDone("PUSH_STATUE"));
    EXPECT_NEAR(hero()->getPositionX(), object("Statue1")->obj.node->getPositionX(), 100);

    // After it, the walk goes to the point behind it, the statue lit.
    enterStage();
    ASSERT_TRUE(playWalkthroughTo("until step INSTALL_MIRROR")) << harness().getFailure();
    ASSERT_TRUE(play("tap Statue1")) << harness().getFailure();
    // The light is a child node found by its tag. It is read straight after the tap, before the
    // push is over.
    engine::Node* highlight = object("Statue1")->obj.node->getChildByTag(SceneObj::HIGHLIGHT_TAG);
    ASSERT_NE(highlight, nullptr);
    EXPECT_GT(highlight->getOpacity(), 0);
    ASSERT_TRUE(play("until step PUSH_STATUE timeout 10\nwait 2.5")) << harness().getFailure();
    // Pushed left onto the plate, facing it.
    EXPECT_FLOAT_EQ(hero()->getScaleX(), 1.0f);
    // The statue must end exactly at the switch's x, whereas the walk to it above is only checked
    // to within 100.
    EXPECT_FLOAT_EQ(object("Statue1")->obj.node->getPositionX(), node("StairSwitch")->getPositionX());
    // The push also opens the passage from 11 to 12 and gives the touch back, so play can go on
    // from here.
    EXPECT_TRUE(object("TP11To12")->obj.isTPEnable);
    EXPECT_TRUE(stage->isTouchEnable());

    const struct {
        int space;
        bool boards;
    } lifts[] = {{40, true}, {Stage10::ROPE_TOP_SPACE, true}, {Stage10::LIFT_SPACE, false}};
    for (const auto& lift : lifts) {
        SCOPED_TRACE(lift.space);
        enterStage();
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
        stage->chgScene(4);
        ASSERT_TRUE(play("wait 1")) << harness().getFailure();
        // Marked by hand, which spares each row the whole way to the lift.
        stage->doneStep("BRICK_ON_LIFT");
        stage->putHero(lift.space, 300);
        ASSERT_TRUE(play("tap Lifer")) << harness().getFailure();
        // untilEvent() tells whether the event came within its limit. The LIFT_SPACE row expects
        // false, so it waits the full time to show that no ride started.
        EXPECT_EQ(harness().untilEvent("LifterDownEndCallBack", 8), lift.boards);
    }
}

TEST_F(Stage10StoryTest, TheHallsLadderGoesOnUpOnlyWhenTouchedFromBelowTheLedge)
{
    ASSERT_TRUE(playWalkthroughTo("until step PUSH_STATUE")) << harness().getFailure();
    ASSERT_TRUE(play("wait 2.5\ntap Ground12\nwait 3")) << harness().getFailure();
    ASSERT_EQ(heroSpace(), 12);
    ASSERT_TRUE(play("tap S1Ladder")) << harness().getFailure();
    // At the ladder the touch goes off for the climb on.
    bool touchWentOff = false;
    // Frames are advanced one at a time because the touch is off only for part of the climb; a
    // single long wait could step over it. The limit of 600 ends the loop if the hero never
    // reaches the ledge.
    for (int frame = 0; frame < 600 && heroSpace() != Stage10::LEDGE_SPACE; ++frame) {
        harness().advanceFrame();
        touchWentOff = touchWentOff || !stage->isTouchEnable();
    }
    EXPECT_TRUE(touchWentOff);
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), Stage10::LEDGE_SPACE);
    // A climb that left the touch off would lock the player out on the ledge.
    EXPECT_TRUE(stage->isTouchEnable());

    // From the ledge it is only walked to.
    ASSERT_TRUE(play("tap S1Ladder\nwait 4")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 13);
    EXPECT_TRUE(stage->isTouchEnable());
}

TEST_F(Stage10StoryTest, TheChainTakesOnePotAtATimeAndTheLargeOneForGood)
{
    // Nothing selected and nothing hanging: nothing happens.
    ASSERT_TRUE(play("wait 2\ntap Chain\nwait 2")) << harness().getFailure();
    EXPECT_EQ(timesPlayed("try_chain.mp3"), 0);
    EXPECT_FALSE(node("ChainSmallPot")->isVisible());

    ASSERT_TRUE(play("tap SmallPot\nwait 2\nselect SmallPot\ntap Chain\nwait 2")) << harness().getFailure();
    EXPECT_FALSE(hasProp("SmallPot"));
    EXPECT_TRUE(node("ChainSmallPot")->isVisible());
    // Nothing is selected now, so the touch takes the hanging pot back into the inventory instead
    // of hanging another.
    ASSERT_TRUE(play("tap Chain\nwait 2")) << harness().getFailure();
    EXPECT_TRUE(hasProp("SmallPot"));
    EXPECT_FALSE(node("ChainSmallPot")->isVisible());
    // Counts hanging the pot and taking it down together: the sound belongs to one of the two, not
    // to both.
    EXPECT_EQ(timesPlayed("try_chain.mp3"), 1);

    // The large pot: the small one in the inventory is taken from it, the
    // middle one never picked stays where it lies, untouchable.
    ASSERT_TRUE(play("tap LargePot\nwait 2\nselect LargePot\ntap Chain\nuntil step POT_TO_CHAIN timeout 10"))
        << harness().getFailure();
    // Hanging the large pot uses up that pot and also removes the small one, so neither is left to
    // be tried on the chain, which itself stops being touchable.
    EXPECT_TRUE(stage->probe().inventory.empty());
    EXPECT_TRUE(object("MiddlePot")->obj.node->isVisible());
    EXPECT_FALSE(object("MiddlePot")->touchable);
    EXPECT_FALSE(object("Chain")->touchable);
    // The hero began in START_ROOM_SPACE. Now both he and Ground10 count as being in the hall's
    // space.
    EXPECT_EQ(heroSpace(), Stage10::HALL_SPACE);
    EXPECT_EQ(object("Ground10")->obj.Space, Stage10::HALL_SPACE);
}

TEST_F(Stage10StoryTest, TheGearStickIsPulledRightLeftAndBrokenBeforeItComesOff)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    stage->chgScene(3);
    // The rotation the stick rests at after each of three touches: 20, then -20, then 60. The
    // stick becomes a prop only at the fourth touch.
    const float pulls[] = {20, -20, 60};
    for (float rotation : pulls) {
        ASSERT_TRUE(play("wait 1\ntap PropStick\nwait 2")) << harness().getFailure();
        EXPECT_FLOAT_EQ(node("PropStick")->getRotation(), rotation);
        EXPECT_FALSE(hasProp("Stick"));
    }
    ASSERT_TRUE(play("wait 1\ntap PropStick\nuntil step PICK_STICK timeout 5")) << harness().getFailure();
    EXPECT_TRUE(hasProp("Stick"));
    EXPECT_FALSE(object("PropStick")->touchable);
    // Once it is in the inventory the object must be gone from the scene, or it could be picked a
    // second time.
    EXPECT_FALSE(object("PropStick")->obj.node->isVisible());
}

TEST_F(Stage10StoryTest, TheBoneBringsTheBricksDownEvenOnceTheyAreDown)
{
    ASSERT_TRUE(playWalkthroughTo("tap BBT_L")) << harness().getFailure();
    // The bricks are reached by a ride on the platform, so its end has to be awaited before they
    // can be tapped.
    ASSERT_TRUE(play("wait 1.2\ntap PlatformStick\nuntil event MobileEndCallBack timeout 10")) << harness().getFailure();
    // Without the bone, before it was used: nothing.
    ASSERT_TRUE(play("tap Brick_1\nwait 2")) << harness().getFailure();
    EXPECT_FALSE(stepDone("USE_BONE"));
    EXPECT_FALSE(hasProp("Brick"));

    ASSERT_TRUE(play("select Bone\ntap Brick_2\nuntil step USE_BONE timeout 10\nwait 1")) << harness().getFailure();
    // The bone is used up on the bricks, whichever of the two is touched.
    EXPECT_FALSE(hasProp("Bone"));
    // Another bone is used on the bricks again, and they are not taken.
    stage->giveProp("Bone");
    // A selected bone goes before the picking: it is spent again and the bricks stay, although
    // they are already down. Only a touch without it takes them.
    ASSERT_TRUE(play("wait 2\nselect Bone\ntap Brick_1\nwait 3")) << harness().getFailure();
    EXPECT_FALSE(hasProp("Bone"));
    EXPECT_FALSE(hasProp("Brick"));
    EXPECT_FALSE(stepDone("PICK_BRICK"));
    ASSERT_TRUE(play("tap Brick_1\nuntil step PICK_BRICK timeout 10")) << harness().getFailure();
    EXPECT_TRUE(hasProp("Brick"));
    // One touch on Brick_1 gives a single prop but removes both bricks.
    for (const char* brick : {"Brick_1", "Brick_2"}) {
        EXPECT_FALSE(object(brick)->touchable) << brick;
        EXPECT_FALSE(object(brick)->obj.node->isVisible()) << brick;
    }
}

TEST_F(Stage10StoryTest, TheBigSunBeforeItsRingOnlyHasItsWords)
{
    ASSERT_TRUE(playWalkthroughTo("until step OPEN_RING_WALL")) << harness().getFailure();
    // The wait leaves time to walk to the sun, so a missing layer does not merely mean that the
    // hero has not arrived.
    ASSERT_TRUE(play("tap Bigsun\nwait 3")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerSunCircle"));
    EXPECT_FALSE(stepDone("INSTALL_RING"));
}

TEST_F(Stage10StoryTest, TheFirstBlowOfTheCaneRaisesTheStatueAndTheNextDropsTheMirrorPiece)
{
    ASSERT_TRUE(playWalkthroughTo("until step QUESTION_ERROR")) << harness().getFailure();
    // The hall is shown while its statue rises, the garden's water is still.
    EXPECT_TRUE(stage->getScene(1)->isVisible());
    EXPECT_EQ(stage->probe().curScene, 2);
    EXPECT_EQ(playing(kWater), 0);
    EXPECT_EQ(timesPlayed("torus_frame_retract_lid_open.mp3"), 1);
    ASSERT_TRUE(play("until event Statue1UpEndCallBack timeout 10")) << harness().getFailure();
    EXPECT_TRUE(stage->getScene(2)->isVisible());
    // Once the statue is up the garden is back on show, and its water loop has to be started again
    // along with it.
    EXPECT_EQ(playing(kWater), 1);
    EXPECT_TRUE(object("Statue1")->touchable);
    EXPECT_TRUE(object("Statue1")->obj.node->isVisible());
    ASSERT_TRUE(play("until event MirrorFallCallBack timeout 10\nwait 1")) << harness().getFailure();
    EXPECT_EQ(node("MirrorPieceNode")->getPosition(), engine::Vec2::ZERO);
    // Still one play: the second blow drops the piece without raising the statue again.
    EXPECT_EQ(timesPlayed("torus_frame_retract_lid_open.mp3"), 1);
    EXPECT_TRUE(stage->getScene(2)->isVisible());
}

TEST_F(Stage10StoryTest, TheFlowerTurnsOnceBothTheSunshineAndTheWaterAreThere)
{
    // Either condition can be the last to come true, so the turn has to be started from both
    // sides. The roof rows bring the sunshine last and depend on the water; the growth rows bring
    // the grown flower last and depend on the three marks. A watered flower under the opening roof
    // turns once, a dry one does not turn at all.
    const struct {
        const char* what;
        bool watered;
        bool marks;
        // What runs first: the roof (its sunshine) or the flower's growth.
        const char* first;
        bool turns;
    } cases[] = {
        {"sunshine on a dry flower", false, true, "RoofSlideAway", false},
        {"sunshine on a watered flower", true, true, "RoofSlideAway", true},
        {"the flower grown without the marks", true, false, "FlowerGrow", false},
        {"the flower grown under the three marks", true, true, "FlowerGrow", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage();
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
        // The steps are marked before the timeline runs, because they must already hold when its
        // end decides about the turn.
        if (c.watered)
            stage->doneStep("WATER_TO_SUN_FLOWER");
        if (c.marks)
            for (const char* mark : {"ACTIVE_MARK_1", "ACTIVE_MARK_2", "ACTIVE_MARK_3"})
                stage->doneStep(mark);
        // Each timeline plays in its own scene on show: the roof in the
        // hall, the flower in the garden.
        if (std::string(c.first) == "FlowerGrow")
            stage->chgScene(2);
        stage->runTimelineAction(c.first);
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
        // The roof rows are still in the hall; the turn plays in the garden, so it could not
        // finish without this change.
        stage->chgScene(2);
        ASSERT_TRUE(play("wait 3")) << harness().getFailure();
        // The growth rows never open the roof, so they have no sunshine event to check.
        if (std::string(c.first) == "RoofSlideAway") {
            EXPECT_EQ(timesFired("ShowSunShineCallBack"), 1);
            EXPECT_TRUE(node("Sunshine")->isVisible());
        }
        EXPECT_EQ(timesFired("FlowerRotateEndCallBack"), c.turns ? 1 : 0);
        // The passage opens with the turn and not with sunshine or growth alone.
        EXPECT_EQ(object("TP23To24")->obj.isTPEnable, c.turns);
    }
}

TEST_F(Stage10StoryTest, TheWoodpeckerAndTheCrowHaveTheirWordsOnceEach)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    stage->hideDialogue();
    const std::string woodpecker = text("TID_S_02_05_WOODPECKER_MSG");
    const std::string crow = text("TID_S_02_05_CROW_MSG");
    // The frame event is fired directly, so its handler is tested without waiting for the bird's
    // animation.
    fire("CodeEndCallBack");
    EXPECT_EQ(bubble(), woodpecker);
    stage->hideDialogue();
    fire("CodeEndCallBack");
    EXPECT_EQ(bubble(), "");
    fire("CrowSingEndCallBack");
    EXPECT_EQ(bubble(), crow);
    stage->hideDialogue();
    // Each bird remembers its own words: the crow speaking in between does not let the woodpecker
    // speak again.
    fire("CrowSingEndCallBack");
    fire("CodeEndCallBack");
    EXPECT_EQ(bubble(), "");
}

TEST_F(Stage10StoryTest, TheMirrorLeadsBothWaysAndTheGardensWaterStopsOnLeavingIt)
{
    ASSERT_TRUE(playWalkthroughTo("until scene 2")) << harness().getFailure();
    EXPECT_EQ(playing(kWater), 1);
    // The hero walks just behind the sunshine.
    EXPECT_EQ(hero()->getLocalZOrder(), node("Sunshine")->getLocalZOrder() - 1);
    ASSERT_TRUE(play("tap S2ToS1Door\nuntil scene 1 timeout 10")) << harness().getFailure();
    EXPECT_EQ(playing(kWater), 0);
    EXPECT_EQ(hero()->getLocalZOrder(), Actor::HERO_Z_ORDER);

    // These two calls replace the puzzle: the finished swap is what makes the broken mirror
    // touchable.
    stage->doneStep("INSTALL_MIRROR");
    stage->swapCompleted();
    ASSERT_TRUE(play("tap Ground11 right\nwait 2.5\ntap BrokenMirror\nuntil scene 3 timeout 10"))
        << harness().getFailure();
    EXPECT_EQ(heroSpace(), 30);
    ASSERT_TRUE(play("wait 1\ntap S3ToS1Door\nuntil scene 1 timeout 10")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), Stage10::HALL_SPACE);
    // The hero's usual order must also hold after coming back from the rail room, not only from
    // the garden.
    EXPECT_EQ(hero()->getLocalZOrder(), Actor::HERO_Z_ORDER);
}

TEST_F(Stage10StoryTest, EveryNameTheStageBuildsIsInItsData)
{
    // Names put together while the game runs are not checked by the compiler; a missing one would
    // show only when that moment is played.
    auto hasTimeline = [this](const std::string& id) { return stage->hasTimelineRow(id); };
    // Two rows are enough, since a third wrong answer leads to the blow on the floor instead of a
    // further shade of anger.
    for (int wrong = 1; wrong <= 2; ++wrong)
        EXPECT_TRUE(hasTimeline(format("StatueAngry%d", wrong))) << wrong;

    // Each route's row, and its animation in the platform's file.
    engine::Timeline* rides = engine::SceneReader::getInstance()->createTimeline("anim_02_05_mobile.csb");
    ASSERT_NE(rides, nullptr);
    // Tries all 64 pairs and skips those without a route. Some routes come up repeatedly: from D
    // each of the eight targets gives DtoB.
    for (char at = 'A'; at <= 'H'; ++at)
        for (char target = 'A'; target <= 'H'; ++target)
            if (const Stage10::Route* route = Stage10::routeFor(at, target)) {
                EXPECT_TRUE(hasTimeline(route->timeline)) << route->timeline;
                EXPECT_TRUE(rides->hasAnimation(route->timeline)) << route->timeline;
                // The hero steps off into the space of the arrival station, so that station must
                // have one other than 0.
                EXPECT_NE(Stage10::stationSpace(route->arrival), 0) << route->timeline;
            }

    const std::vector<std::string> sounds = StageMgr::soundList(stage->getCFG());
    for (int goblet = 1; goblet <= 8; ++goblet) {
        // The number is padded to two digits: goblet 1 gives glass_01.mp3.
        const std::string tone = format("glass_%02d.mp3", goblet);
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), tone), sounds.end()) << tone;
    }
    for (int litres = 1; litres <= 7; ++litres) {
        // All amounts from 1 to 7 litres need a picture, although only 3 and 4 can become props.
        const std::string frame = format("water_%dl.png", litres);
        EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr) << frame;
    }

    // The dialogs' numbered nodes and pages.
    const struct {
        // Both ends of a range count: 0 to 20 asks for 21 grid nodes. In the last row the node's
        // name is the bare number, 0 or 1.
        const char* file;
        const char* format;
        int first;
        int last;
    } numbered[] = {
        {"layer_puzzle_2_5.csb", "Grid_%d", 0, 20},     {"layer_sun_circle.csb", "SunArrow_%d", 1, 10},
        {"layer_pass_word.csb", "PS_BT_%d", 1, 8},      {"layer_goblet.csb", "Button_%d", 1, 8},
        {"layer_left_right.csb", "%d", 0, 1},
    };
    for (const auto& n : numbered) {
        engine::Node* root = engine::SceneReader::getInstance()->createNode(n.file);
        ASSERT_NE(root, nullptr) << n.file;
        for (int i = n.first; i <= n.last; ++i)
            EXPECT_NE(UIHelper::getChild(root, format(n.format, i)), nullptr) << n.file << " " << i;
    }
    // One page for each of the three answers the statue counts, and each needs both buttons, or a
    // right or a wrong answer could not be given there.
    for (int question = 1; question <= 3; ++question) {
        const std::string page = format("layer_statue_question_%d.csb", question);
        engine::Node* root = engine::SceneReader::getInstance()->createNode(page);
        ASSERT_NE(root, nullptr) << page;
        EXPECT_NE(UIHelper::getChild(root, "RightBT"), nullptr) << page;
        EXPECT_NE(UIHelper::getChild(root, "ErrorBT"), nullptr) << page;
    }
}

} // namespace
