// Stage 14 played through the harness on the game's packed data: the
// scarf's disguise, the scanning door, the bridge, the doors and stairs
// that only speak before their steps or from other spaces, the keys held
// one at a time, the alien and the rope, and the king's talk to the end.

#include "Stage14PlayFixture.h"

#include "stage/Actor.h"
#include "stage/Prop.h"
#include "tools/playharness/NodeQuery.h"

#include "engine/base/GLView.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Sprite.h"

namespace {

using test::Stage14PlayTest;

// The inventory item of `id` tapped in the bar: it toggles its selection.
void touchItem(Stage* stage, const std::string& id)
{
    Prop* prop = stage->getModel().getProp(id);
    ASSERT_NE(prop, nullptr) << id;
    engine::InputInjector::tap(
        engine::Director::getInstance()->getOpenGLView()->designToFrame(NodeQuery::worldCentre(prop->getNormalBg())));
}

TEST_F(Stage14PlayTest, TheScarfDressesTheHeroWhileSelectedAndTheClothMakesTheDisguise)
{
    const Actor* hero = stage->getActor();
    EXPECT_EQ(hero->getSkinName(), "Greek");
    EXPECT_FALSE(object("Scarf")->touchable);
    ASSERT_TRUE(play("until event PutScarfOverCalBack timeout 10")) << harness().getFailure();
    EXPECT_TRUE(object("Scarf")->touchable);
    EXPECT_TRUE(objectShown("Scarf"));

    ASSERT_TRUE(play("tap Cloth")) << harness().getFailure();
    EXPECT_EQ(nextWords(600), stageText("CLOTH_INTRO"));
    ASSERT_TRUE(play("tap Scarf\nuntil step PICK_SCARF timeout 5\nwait 1\nselect Scarf")) << harness().getFailure();
    EXPECT_EQ(hero->getSkinName(), "Scarf");
    touchItem(stage, "Scarf");
    ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
    EXPECT_FALSE(stage->getModel().isPropActive("Scarf"));
    EXPECT_EQ(hero->getSkinName(), "Greek");
    EXPECT_FALSE(stepDone("WEAR_SCARF"));

    // Worn at the cloth: "Greek" again as the use deselects it, then the
    // disguise; the scarf is used up.
    ASSERT_TRUE(play("select Scarf\ntap Cloth\nuntil step WEAR_SCARF timeout 5")) << harness().getFailure();
    EXPECT_EQ(hero->getSkinName(), "Greek1");
    EXPECT_FALSE(stage->probe().hasItem("Scarf"));
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(bubble(), stageText("ZARBOMAKEUP_MSG"));
}

TEST_F(Stage14PlayTest, TheScanningDoorIgnoresTheHeroWhileItScansAndLetsInOnlyTheDisguise)
{
    // The door scans the porter's cart: the hero arriving meanwhile starts
    // no scan of his own, and its end changes nothing.
    ASSERT_TRUE(play("wait 2\ntap DoorTestingIn1\nuntil event ScanStartCallBack timeout 10")) << harness().getFailure();
    ASSERT_TRUE(play("wait 1.2")) << harness().getFailure();
    ASSERT_EQ(timesFired("ScanOverCallBack"), 0) << "the hero must arrive while the cart's scan runs";
    EXPECT_NEAR(stage->probe().heroPosition.x, node("DoorTestingIn1")->getPositionX(), 1);
    ASSERT_TRUE(play("until event ScanOverCallBack timeout 5\nwait 3")) << harness().getFailure();
    EXPECT_EQ(timesFired("ScanStartCallBack"), 1);
    EXPECT_TRUE(stage->isTouchEnable());

    // Asked without the disguise: the scan runs with touch off and sends
    // him away.
    ASSERT_TRUE(play("tap DoorTestingIn1\nuntil event ScanStartCallBack timeout 5")) << harness().getFailure();
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_EQ(stage->getActor()->getScaleX(), -1);
    ASSERT_TRUE(play("until event ScanOverCallBack timeout 5\nwait 3")) << harness().getFailure();
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(heroSpace(), 10);

    // Disguised: in through the door, up the stairs, and the window speaks
    // once.
    enterStage();
    ASSERT_TRUE(play(walkthroughTo("tap DoorTestingIn1") + "until event ScanOverCallBack timeout 5\nwait 1.9"))
        << harness().getFailure();
    EXPECT_EQ(heroSpace(), 10);
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_EQ(nextWords(600), stageText("WINDOW_INTRO"));
    EXPECT_EQ(heroSpace(), 11);
    EXPECT_EQ(stage->getActor()->getLocalZOrder(), UIHelper::TOP_Z_ORDER);
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(object("UpstairPT_3")->obj.Intro, "");

    // With the cart the door only says so.
    enterStage();
    ASSERT_TRUE(play(walkthroughTo("until step PUSH_CART") + "tap DoorTestingIn1")) << harness().getFailure();
    EXPECT_EQ(nextWords(600), stageText("BARROW_INTRO"));
    const int scans = timesFired("ScanStartCallBack");
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    EXPECT_EQ(timesFired("ScanStartCallBack"), scans);
}

TEST_F(Stage14PlayTest, TheBridgeGuardLetsOnlyTheCartThrough)
{
    ASSERT_TRUE(play("until event ScanOverCallBack timeout 10\ntap TP10To12")) << harness().getFailure();
    EXPECT_EQ(nextWords(600), stageText("BRIDGE_INTRO"));
    ASSERT_TRUE(play("until event BridgeDownOverCallBack timeout 5")) << harness().getFailure();
    // The guard's angry look gives touch back, not the bridge.
    EXPECT_FALSE(stage->isTouchEnable());
    ASSERT_TRUE(play("until event LookAngryOverCallBack timeout 5\nwait 0.1")) << harness().getFailure();
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_FALSE(stepDone("SECURITY_CHECK"));
    EXPECT_NE(object("TP10To12"), nullptr);
    EXPECT_EQ(object("ToSceond")->obj.Space, 12);
    EXPECT_EQ(nodesNamed("anim_03_04_look_angry"), 0);

    enterStage();
    ASSERT_TRUE(play(walkthroughTo("until step SECURITY_CHECK") + "wait 1")) << harness().getFailure();
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(timesFired("LookNodOverCallBack"), 1);
    EXPECT_EQ(object("TP10To12"), nullptr);
    EXPECT_EQ(object("ToSceond")->obj.Space, 10);
    EXPECT_EQ(heroSpace(), 10);
}

// A door that the hero reaches too early, or stairs that he reaches from
// their top: he says the object's intro at most, and stays where he came.
struct StopCase {
    const char* object;
    const char* through;  // the walkthrough up to this line
    const char* then;     // and these lines
    const char* words;    // the intro's text id, "" for none
    int space;            // the hero's space afterwards
    int scene;
};

class Stage14StopTest : public Stage14PlayTest {
protected:
    void check(const StopCase& c)
    {
        enterStage();
        ASSERT_TRUE(play(walkthroughTo(c.through) + c.then + "tap " + c.object)) << c.object << ": " << harness().getFailure();
        if (*c.words != '\0') {
            EXPECT_EQ(nextWords(600), stageText(c.words)) << c.object;
        }
        ASSERT_TRUE(play("wait 5")) << c.object << ": " << harness().getFailure();
        const StageProbe probe = stage->probe();
        EXPECT_EQ(probe.heroSpace, c.space) << c.object;
        EXPECT_EQ(probe.curScene, c.scene) << c.object;
        EXPECT_TRUE(probe.touchEnabled) << c.object;
        EXPECT_FALSE(probe.locked) << c.object;
    }
};

TEST_F(Stage14StopTest, DoorsOnlySpeakBeforeTheirSteps)
{
    const StopCase cases[] = {
        {"Vehicle", "until event ScanOverCallBack", "wait 1\n", "VEHICLE_INTRO", 10, 1},
        {"DoorDown1", "until event ZarboFallFrom2OverCallBack", "", "DOORDOWN1_INTRO", 30, 3},
        {"DoorDown2", "until event ZarboFallFrom2OverCallBack", "", "DOORDOWN2_INTRO", 30, 3},
        {"DoorIn3Floor1Left", "until event ZarboFallFrom2OverCallBack", "", "LIFTDOOR_INTRO", 30, 3},
        // The key board behind the shut wooden door.
        {"KeyRight", "tap DoorIn3Floor1Left              # up", "wait 1\n", "WOODDOOR_INTRO", 32, 3},
        {"DoorOutIn3", "until step PICK_KEY", "", "DOOROUT_INTRO", 34, 3},
        {"DoorIn5Floor1Left", "until scene 5", "", "LIFTCARD_INTRO", 50, 5},
        {"Ladder", "until step PICK_WHEEL", "", "LADDER_INTRO", 54, 5},
    };
    for (const StopCase& c : cases)
        check(c);
}

TEST_F(Stage14StopTest, StairsTakeTheHeroOnOnlyFromTheirFoot)
{
    const StopCase cases[] = {
        {"S3Stairs", "tap SoapProp", "until step PICK_SOAP timeout 5\n", "", 30, 3},
        {"StairsIn5Right", "until event SwichIn5UpOverCallBack", "", "", 52, 5},
        {"StairsIn5Left", "until step PICK_DOOR_CARD", "", "", 52, 5},
        {"StairsIn6", "until event ZarboBeScaredOverCallBack", "", "", 61, 6},
    };
    for (const StopCase& c : cases)
        check(c);
}

TEST_F(Stage14PlayTest, TheKeysAreHeldOneAtATime)
{
    ASSERT_TRUE(play(walkthroughTo("until step USE_CONTROL_UPSTAIRS"))) << harness().getFailure();
    const char* const keys[] = {"KeyWrong1", "KeyWrong2", "KeyRight"};
    // Each key taken puts the one held before back on the board.
    for (const char* taken : {"KeyWrong1", "KeyRight", "KeyWrong2"}) {
        ASSERT_TRUE(play(std::string("tap ") + taken + "\nwait 2.5")) << taken << ": " << harness().getFailure();
        for (const char* key : keys) {
            const bool held = std::string(key) == taken;
            EXPECT_EQ(stage->probe().hasItem(key), held) << taken << ", " << key;
            EXPECT_EQ(object(key)->touchable, !held) << taken << ", " << key;
            EXPECT_EQ(objectShown(key), !held) << taken << ", " << key;
        }
    }
    EXPECT_TRUE(stepDone("PICK_KEY"));

    // A wrong key does not fit: the door only says it is locked.
    ASSERT_TRUE(play("select KeyWrong2\ntap DoorOutIn3")) << harness().getFailure();
    EXPECT_EQ(nextWords(600), stageText("DOOROUT_INTRO"));
    ASSERT_TRUE(play("wait 2\ntap KeyRight\nuntil step PICK_KEY timeout 5\nwait 1\nselect KeyRight\n"
                     "tap DoorOutIn3\nuntil step OPEN_WITH_KEY timeout 5"))
        << harness().getFailure();
    for (const char* key : {"KeyWrong1", "KeyWrong2"}) {
        EXPECT_FALSE(object(key)->touchable) << key;
        EXPECT_FALSE(objectShown(key)) << key;
    }
}

TEST_F(Stage14PlayTest, TheAlienFallsOnlyAfterTheSwitchAndTheRopeWaitsForTheShield)
{
    // Its shots go on, harmless, until the switch is pressed.
    ASSERT_TRUE(play(walkthroughTo("until event ZarboBeScaredOverCallBack") + "wait 5")) << harness().getFailure();
    EXPECT_GE(timesFired("ShootActionOverCallBack"), 1);
    EXPECT_EQ(timesFired("KillActionOverCallBack"), 0);

    ASSERT_TRUE(play("tap LadderButton\nuntil event KillActionOverCallBack timeout 5\ntap TP64To65"))
        << harness().getFailure();
    EXPECT_EQ(nextWords(600), stageText("ROPE_INTRO"));
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    EXPECT_FALSE(stepDone("GRAB_ROPE"));
    EXPECT_EQ(heroSpace(), 64);
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_FALSE(node("ZarboSlideRope")->isVisible());

    // With the shield the hero takes the rope and swings onto the fallen
    // alien, to the king's side.
    ASSERT_TRUE(play("tap ShieldProp\nuntil step PICK_SHIELD timeout 10\ntap TP64To65\n"
                     "until event ZarboKillAlienOverCallBack timeout 15"))
        << harness().getFailure();
    EXPECT_TRUE(stepDone("GRAB_ROPE"));
    EXPECT_EQ(stage->getActor()->getSkinName(), "Shield");
    EXPECT_EQ(heroSpace(), 65);
    EXPECT_TRUE(stage->getActor()->isVisible());
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(nodesNamed("KingAction2Node"), 0);
    EXPECT_TRUE(node("KingAction3Node")->isVisible());
}

TEST_F(Stage14PlayTest, TheKingTalksLineByLineWhileTheHeroStandsAndTheGemstoneEndsTheStage)
{
    ASSERT_TRUE(play(walkthroughTo("until step CLICK_KING"))) << harness().getFailure();
    const engine::Vec2 standing = stage->probe().heroPosition;
    EXPECT_EQ(bubble(), stageText("ENDING1_MSG"));
    EXPECT_FALSE(object("King")->touchable);
    EXPECT_FALSE(object("Gemstone")->touchable);
    for (int line = 2; line <= 7; ++line) {
        ASSERT_TRUE(play("tapNode DialogueSpace\nwait 0.5")) << line << ": " << harness().getFailure();
        EXPECT_EQ(bubble(), stageText("ENDING" + std::to_string(line) + "_MSG")) << line;
        EXPECT_EQ(stage->probe().heroPosition, standing) << line;
    }
    ASSERT_TRUE(play("tapNode DialogueSpace\nwait 0.5")) << harness().getFailure();
    EXPECT_EQ(bubble(), "");
    EXPECT_EQ(stage->probe().heroPosition, standing);
    EXPECT_FALSE(object("DialogueSpace")->touchable);
    EXPECT_TRUE(object("Gemstone")->touchable);
    EXPECT_TRUE(objectShown("Gemstone"));
    // The talk is over: a tap there says nothing more.
    ASSERT_TRUE(play("tapNode DialogueSpace\nwait 1")) << harness().getFailure();
    EXPECT_EQ(bubble(), "");
    EXPECT_EQ(stage->probe().heroPosition, standing);

    // The hero goes into the gemstone; its closing event opens the success
    // layer.
    ASSERT_TRUE(play("tap Gemstone\nuntil step CLICK_GEM timeout 5")) << harness().getFailure();
    EXPECT_FALSE(stage->getActor()->isVisible());
    EXPECT_EQ(nodesNamed("LayerGameSuccess"), 0);
    ASSERT_TRUE(play("until event GameOverCallBack timeout 5\nuntil layer LayerGameSuccess timeout 1"))
        << harness().getFailure();
    EXPECT_TRUE(stage->isLock());
}

} // namespace
