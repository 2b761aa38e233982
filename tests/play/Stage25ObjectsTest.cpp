// Stage 25's objects of the puzzle chain played through the harness on the
// game's packed data: the space suit, the cutting desk, the colour rooms'
// counters, switches, posts, robot and synthesizing platform, and the two
// deaths. A scene is put on show by the stage's own scene change, a colour
// room opened as its door opens it, and props put into the inventory
// through the model; the rest is touched as a player touches it.

#include "Stage25PlayFixture.h"

#include "stage/Actor.h"
#include "stage/Prop.h"

#include "engine/scenefile/BoneNode.h"
#include "engine/scenefile/SkeletonNode.h"

#include <string>
#include <vector>

namespace {

// Opens a colour room of scene 3 as the stage's doors do.
struct RoomOpener : Stage25 {
    static void open(Stage25& stage, int room) { (stage.*(&RoomOpener::setScene3SpaceType))(room, true); }
};

class Stage25ObjectsTest : public test::Stage25PlayTest {
protected:
    void SetUp() override
    {
        Stage25PlayTest::SetUp();
        ASSERT_TRUE(settle()) << harness().getFailure();
    }

    // Scene 3 with the colour room `room` open and the hero in it.
    void enterRoom(int room, const std::string& at)
    {
        stage->chgScene(3);
        RoomOpener::open(*stage, room);
        stage->showActor(room, Actor::HERO_Z_ORDER, -1, at);
        ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    }
    // The prop of the stage's table in the inventory, selected when asked,
    // and a second for the bag to show it.
    void give(const std::string& id, bool selected = false)
    {
        ASSERT_NO_FATAL_FAILURE(giveProp(id, selected));
        ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    }
    // Taps the object and lets the hero walk there and the arrival play out.
    bool reach(const std::string& id, float seconds = 4) { return play("tap " + id + "\nwait " + std::to_string(seconds)); }
    // The failure layer follows the death's last event, and only one opens.
    void expectOneFailureLayerAfter(const std::string& event)
    {
        ASSERT_TRUE(play("until event " + event + " timeout 10\n" + TO_THE_FAILURE_LAYER)) << harness().getFailure();
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
        EXPECT_EQ(nodesNamed("LayerGameFail"), 1);
    }
};

// ---- Scene 2.

// Before the drill sits in the desk it only says so; then it cuts the
// selected crystal, and without one asks for it.
TEST_F(Stage25ObjectsTest, TheCuttingDeskWantsTheDrillThenCutsTheSelectedCrystal)
{
    const struct {
        bool drillIn;
        const char* selected;
        const char* says;
    } cases[] = {
        {false, "BlueCrystal", "TID_S_05_05_DRILLDESK_MSG"},
        {true, "", "TID_S_05_05_DRILLDESKALL_MSG"},
        {true, "RedCrystal", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.drillIn ? "drill in, " : "no drill, ") + c.selected);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterScene(2, 23, "TP21To23PT"));
        if (c.drillIn) {
            ASSERT_NO_FATAL_FAILURE(give("Drill", true));
            ASSERT_TRUE(reach("Cutting")) << harness().getFailure();
            EXPECT_TRUE(stepDone("USE_DRILL"));
            EXPECT_FALSE(hasProp("Drill"));
            EXPECT_TRUE(node("DrillIn2")->isVisible());
        }
        ASSERT_NO_FATAL_FAILURE(give("BlueCrystal", std::string(c.selected) == "BlueCrystal"));
        ASSERT_NO_FATAL_FAILURE(give("RedCrystal", std::string(c.selected) == "RedCrystal"));
        const int cuts = timesFired("CutOverCallBack");
        ASSERT_TRUE(play("tap Cutting")) << harness().getFailure();
        if (*c.says != '\0') {
            EXPECT_EQ(nextWords(), text(c.says));
            ASSERT_TRUE(play("wait 3")) << harness().getFailure();
            EXPECT_EQ(timesFired("CutOverCallBack"), cuts);
            continue;
        }
        ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
        EXPECT_FALSE(stage->isTouchEnable());
        ASSERT_TRUE(play("until event CutOverCallBack timeout 5\nwait 0.5")) << harness().getFailure();
        EXPECT_TRUE(stage->isTouchEnable());
        EXPECT_FALSE(hasProp("RedCrystal"));
        EXPECT_TRUE(hasProp("RedCrystalCutOver"));
        EXPECT_TRUE(hasProp("BlueCrystal"));
        EXPECT_FALSE(stepDone("GET_ALL_CUT_CRYSTAL"));
    }
}

TEST_F(Stage25ObjectsTest, ACutEndingWithNoCrystalSelectedOnlyGivesTouchBack)
{
    ASSERT_NO_FATAL_FAILURE(enterScene(2, 23, "TP21To23PT"));
    ASSERT_NO_FATAL_FAILURE(give("GreenCrystal"));
    stage->setTouchEnable(false);
    fire("CutOverCallBack");
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_TRUE(hasProp("GreenCrystal"));
    EXPECT_FALSE(hasProp("GreenCrystalCutOver"));
}

// The suit goes on behind the closing door, and the hero's figures riding
// the two lifts wear it too, though he has not ridden since.
TEST_F(Stage25ObjectsTest, TheSpaceSuitReskinsTheHeroAndBothLiftsFigures)
{
    // The snake game won in scene 1: the door opens, seen from scene 1 in
    // scene 2's place, and the view comes back.
    stage->completeRetroSnaker();
    ASSERT_TRUE(play("until event ClothDoorOpenOVerCallBack timeout 5")) << harness().getFailure();
    EXPECT_TRUE(object("SpaceCloth")->touchable && objectShown("SpaceCloth"));
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_TRUE(stage->getScene(1)->isVisible());
    EXPECT_FALSE(stage->getScene(2)->isVisible());
    ASSERT_NO_FATAL_FAILURE(enterScene(2, 21, "Start_2_3"));
    ASSERT_TRUE(play("tap SpaceCloth\nuntil step WEAR_SPACESUIT timeout 10")) << harness().getFailure();
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_LT(hero()->getLocalZOrder(), node("ClothDoorNode")->getLocalZOrder());
    for (const char* figure : {"Scene1LiftZraboNode", "Scene2LiftZraboNode"}) {
        SCOPED_TRACE(figure);
        auto* skeleton = dynamic_cast<engine::SkeletonNode*>(node(figure));
        ASSERT_NE(skeleton, nullptr);
        for (engine::BoneNode* bone : skeleton->getAllSubBones()) {
            const std::vector<engine::Node*> shown = bone->getVisibleSkins();
            ASSERT_EQ(shown.size(), 1u) << bone->getName();
            EXPECT_EQ(shown.front()->getName(), "Space") << bone->getName();
        }
    }
    ASSERT_TRUE(play("until event ClothDoorCloseOVerCallBack timeout 5\nwait 0.5")) << harness().getFailure();
    EXPECT_NE(hero()->getSkinName(), "Space");
    ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
    EXPECT_EQ(hero()->getSkinName(), "Space");
    EXPECT_EQ(bubble(), text("TID_S_05_05_SPACESKIN_INTRO"));
    EXPECT_FALSE(objectShown("SpaceCloth"));
    ASSERT_TRUE(play("until event ClothDoorOpenOVerCallBack timeout 5")) << harness().getFailure();
    EXPECT_EQ(hero()->getLocalZOrder(), Actor::HERO_Z_ORDER);
    EXPECT_TRUE(stage->isTouchEnable());
}

// ---- The blue room and the puzzle's counter.

// The gravity changed, the five things float free; the blue wrench opens
// the valve. The puzzle's counter opens the puzzle, whose solving brings
// the hammer down.
TEST_F(Stage25ObjectsTest, TheFloatingThingsTheValveAndThePuzzlesHammerComeIntoPlay)
{
    const char* const floating[] = {"Controller", "Prop2", "Prop3", "NoEnergyBar", "WrenchInBlue"};
    ASSERT_NO_FATAL_FAILURE(enterRoom(Stage25::SPACE_BLUE_ROOM, "Ground31"));
    for (const char* id : floating)
        EXPECT_FALSE(object(id)->touchable) << id;
    fire("GravityChangeOverCallBack");
    for (const char* id : floating)
        EXPECT_TRUE(object(id)->touchable && objectShown(id)) << id;
    ASSERT_TRUE(reach("WrenchInBlue")) << harness().getFailure();
    EXPECT_TRUE(stepDone("GET_BLUE_WRENCH_PROP"));
    stage->getModel().activeProp("WrenchInBlue");
    ASSERT_TRUE(reach("Valve")) << harness().getFailure();
    EXPECT_TRUE(stepDone("USE_BLUE_WRENCH_PROP"));
    EXPECT_FALSE(hasProp("WrenchInBlue"));
    EXPECT_EQ(object("Valve")->obj.Intro, text("TID_S_05_05_VAVELEND_MSG"));

    ASSERT_NO_FATAL_FAILURE(enterRoom(Stage25::SPACE_RED_ROOM, "Ground33"));
    ASSERT_TRUE(play("tap PuzCounter\nuntil layer LayerPuzzleUI timeout 10\ntapWidget CloseBT")) << harness().getFailure();
    EXPECT_FALSE(object("Hammer")->touchable);
    stage->completePuzzle();
    ASSERT_TRUE(play("until event PuzPlatformDownOverCallBack timeout 5")) << harness().getFailure();
    ASSERT_TRUE(reach("Hammer")) << harness().getFailure();
    EXPECT_TRUE(stepDone("GET_HAMMER_PROP"));
}

// ---- The red room.

// Either counter first: powered, its switch opens its cabinet and the bar
// comes out again at its socket for the other one, whose switch then keeps
// it. A switch touched before its counter holds the bar only says no.
TEST_F(Stage25ObjectsTest, ACounterPoweredFirstOpensItsCabinetAndHandsTheBarOutAgain)
{
    const struct Counter {
        const char* counter;
        const char* socket;
        const char* swich;
        const char* inside;
        const char* step;
    } down{"CounterDown", "EnergyInRedDown", "DownSwich", "Fire", "OPEN_DOWN_GLASSCABINET"},
        left{"CounterLeft", "EnergyInRedLeft", "LeftSwich", "Prop1", "OPEN_LEFT_GLASSCABINET"};
    const struct {
        Counter first;
        Counter second;
    } orders[] = {{down, left}, {left, down}};
    for (const auto& order : orders) {
        SCOPED_TRACE(std::string(order.first.counter) + " first");
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterRoom(Stage25::SPACE_RED_ROOM, "Ground33"));
        // The glass in front of the left counter goes first.
        ASSERT_NO_FATAL_FAILURE(give("Hammer", true));
        ASSERT_TRUE(reach("CounterRight")) << harness().getFailure();
        EXPECT_TRUE(stepDone("USE_HAMMER_PROP"));
        EXPECT_FALSE(node("CounterLeftGlass")->isVisible());
        EXPECT_FALSE(object("CounterRight")->touchable);

        const Counter& first = order.first;
        const int refusals = timesPlayed("tap_icon.mp3");
        ASSERT_TRUE(play(std::string("tap ") + first.swich)) << harness().getFailure();
        EXPECT_EQ(nextWords(), text("TID_S_05_05_DOOR_MSG1"));
        EXPECT_EQ(timesPlayed("tap_icon.mp3"), refusals + 1);
        EXPECT_TRUE(object(first.swich)->touchable);
        ASSERT_TRUE(play("wait 3")) << harness().getFailure();

        ASSERT_NO_FATAL_FAILURE(give("EnergyBar", true));
        ASSERT_TRUE(reach(first.counter)) << harness().getFailure();
        EXPECT_EQ(timesPlayed("electricity_ok.mp3"), 1);
        EXPECT_FALSE(hasProp("EnergyBar"));
        EXPECT_FALSE(object(first.counter)->touchable);
        EXPECT_TRUE(object(first.socket)->touchable && objectShown(first.socket));
        ASSERT_TRUE(reach(first.swich)) << harness().getFailure();
        EXPECT_TRUE(stepDone(first.step));
        EXPECT_FALSE(object(first.swich)->touchable);
        EXPECT_TRUE(object(first.inside)->touchable && objectShown(first.inside));
        ASSERT_TRUE(reach(first.socket)) << harness().getFailure();
        EXPECT_TRUE(hasProp("EnergyBar"));
        EXPECT_FALSE(objectShown(first.socket));

        const Counter& second = order.second;
        stage->getModel().activeProp("EnergyBar");
        ASSERT_TRUE(reach(second.counter)) << harness().getFailure();
        ASSERT_TRUE(reach(second.swich)) << harness().getFailure();
        EXPECT_TRUE(stepDone(second.step));
        EXPECT_TRUE(object(second.inside)->touchable);
        // The bar stays in the second counter: its socket is out of play.
        EXPECT_FALSE(object(second.socket)->touchable);
        EXPECT_TRUE(objectShown(second.socket));
        EXPECT_FALSE(hasProp("EnergyBar"));
    }
}

// The fire leaves the red room with its crackle; the bar picked up again
// after it marks its step.
TEST_F(Stage25ObjectsTest, TheBarTakenAgainAfterTheFireMarksItsStep)
{
    ASSERT_NO_FATAL_FAILURE(enterRoom(Stage25::SPACE_RED_ROOM, "Ground33"));
    ASSERT_NO_FATAL_FAILURE(give("EnergyBar", true));
    ASSERT_TRUE(reach("CounterDown")) << harness().getFailure();
    ASSERT_TRUE(reach("DownSwich")) << harness().getFailure();
    ASSERT_TRUE(reach("Fire")) << harness().getFailure();
    EXPECT_TRUE(stepDone("GET_FIRE_PROP"));
    EXPECT_FALSE(node("SceneRedFire")->isVisible());
    EXPECT_EQ(node("FireSoundNode")->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(stepDone("GET_ENERGYBAR_PROP_AGAIN"));
    ASSERT_TRUE(reach("EnergyInRedDown")) << harness().getFailure();
    EXPECT_TRUE(hasProp("EnergyBar"));
    EXPECT_TRUE(stepDone("GET_ENERGYBAR_PROP_AGAIN"));
}

// ---- The green room.

TEST_F(Stage25ObjectsTest, TheGuardRobotTradesTheFourthPropForTheController)
{
    ASSERT_NO_FATAL_FAILURE(enterRoom(Stage25::SPACE_GREEN_ROOM, "Ground32"));
    ASSERT_TRUE(play("tap GuardRobot")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_05_05_ROBOT_MSG1"));
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    ASSERT_NO_FATAL_FAILURE(give("Controller", true));
    ASSERT_TRUE(play("tap GuardRobot\nuntil event RobotGiveOverCallBack timeout 10\nwait 2")) << harness().getFailure();
    EXPECT_FALSE(hasProp("Controller"));
    EXPECT_TRUE(hasProp("Prop4"));
    EXPECT_TRUE(stepDone("GET_PROP4"));
    EXPECT_EQ(hero()->getScaleX(), -1);
    ASSERT_TRUE(play("tap GuardRobot")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_05_05_ROBOT_MSG2"));
}

// After the trade the fire lights the platform and gives the four props
// their target, carried or not yet; the platform wants all four, then
// makes the end prop and is done.
TEST_F(Stage25ObjectsTest, TheSynthesizingPlatformMakesTheEndPropFromTheFourthPropOn)
{
    ASSERT_NO_FATAL_FAILURE(enterRoom(Stage25::SPACE_GREEN_ROOM, "Ground32"));
    ASSERT_TRUE(play("tap SynthesizingPlatform")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_05_05_DESK_MSG1"));
    ASSERT_NO_FATAL_FAILURE(give("Prop1"));
    ASSERT_NO_FATAL_FAILURE(give("Prop3"));
    // Before the fire a prop has nowhere to go: the platform keeps asking.
    stage->getModel().activeProp("Prop1");
    ASSERT_TRUE(play("wait 3\ntap SynthesizingPlatform")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_05_05_DESK_MSG1"));
    EXPECT_TRUE(hasProp("Prop1"));
    EXPECT_FALSE(node("SynthesizingProp1")->isVisible());
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    ASSERT_NO_FATAL_FAILURE(give("Controller", true));
    ASSERT_TRUE(play("tap GuardRobot\nuntil event RobotGiveOverCallBack timeout 10\nwait 2")) << harness().getFailure();
    ASSERT_NO_FATAL_FAILURE(give("Fire", true));
    ASSERT_TRUE(play("tap SynthesizingPlatform\nuntil event FireUpOverCallBack timeout 10\nwait 2"))
        << harness().getFailure();
    EXPECT_FALSE(hasProp("Fire"));
    EXPECT_TRUE(stepDone("USE_FIRE_PROP"));
    EXPECT_FALSE(stage->isLock());
    EXPECT_EQ(object("SynthesizingPlatform")->obj.Intro, text("TID_S_05_05_DESK_MSG2"));
    // The second prop still floats in the blue room: taken there after the
    // fire, it comes with its new target too.
    ASSERT_NO_FATAL_FAILURE(enterRoom(Stage25::SPACE_BLUE_ROOM, "Ground31"));
    fire("GravityChangeOverCallBack");
    ASSERT_TRUE(reach("Prop2")) << harness().getFailure();
    ASSERT_TRUE(hasProp("Prop2"));
    ASSERT_NO_FATAL_FAILURE(enterRoom(Stage25::SPACE_GREEN_ROOM, "Ground32"));
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const std::string prop = "Prop" + std::to_string(n);
        ASSERT_EQ(stage->getModel().getProp(prop)->def.Target, "SynthesizingPlatform");
        stage->getModel().activeProp(prop);
        ASSERT_TRUE(reach("SynthesizingPlatform")) << harness().getFailure();
        EXPECT_FALSE(hasProp(prop));
        EXPECT_TRUE(node("SynthesizingProp" + std::to_string(n))->isVisible());
        EXPECT_EQ(stepDone("USE_FOUR_PROPS"), n == 4);
        if (n == 3) {
            ASSERT_TRUE(play("tap SynthesizingPlatform")) << harness().getFailure();
            EXPECT_EQ(nextWords(), text("TID_S_05_05_DESK_MSG1"));
            EXPECT_FALSE(stepDone("GET_ENDPROP"));
        }
    }
    ASSERT_TRUE(play("tap SynthesizingPlatform\nuntil event SynthesisOverCallBack timeout 10\nwait 1"))
        << harness().getFailure();
    EXPECT_TRUE(stepDone("GET_ENDPROP"));
    EXPECT_EQ(timesPlayed("magic_alert.mp3"), 1);
    EXPECT_TRUE(hasProp("EndProp"));
    EXPECT_FALSE(object("SynthesizingPlatform")->touchable);
}

// ---- The deaths.

// The fire used before the robot has traded: the robot shoots the hero.
TEST_F(Stage25ObjectsTest, TheFireBeforeTheTradeRunsTheRobotsShotIntoOneFailureLayer)
{
    ASSERT_NO_FATAL_FAILURE(enterRoom(Stage25::SPACE_GREEN_ROOM, "Ground32"));
    ASSERT_NO_FATAL_FAILURE(give("Fire", true));
    ASSERT_TRUE(play("tap SynthesizingPlatform\nuntil locked timeout 10")) << harness().getFailure();
    EXPECT_FALSE(hasProp("Fire"));
    EXPECT_FALSE(hero()->isVisible());
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_FALSE(stepDone("USE_FIRE_PROP"));
    ASSERT_NO_FATAL_FAILURE(expectOneFailureLayerAfter("ZarboBeKillOverCallBack"));
}

// The field between the violet room's posts kills the hero standing in that
// room above their feet strictly between them, until the empty bar has been
// charged there.
TEST_F(Stage25ObjectsTest, TheVioletFieldKillsOnlyStrictlyBetweenThePostsAndAboveTheirFeet)
{
    const struct {
        const char* where;
        // From the left post's x toward the right one's, as a share of
        // the way, and up from their feet.
        float along;
        float up;
        bool charged;
        // The hero's space: the violet room's, or the red room's.
        int space;
        bool killed;
    } cases[] = {
        {"between, 20 up", 0.5f, 20, false, Stage25::SPACE_VIOLET_ROOM, true},
        {"between, 10.5 up", 0.5f, 10.5f, false, Stage25::SPACE_VIOLET_ROOM, true},
        {"between, 10 up", 0.5f, 10, false, Stage25::SPACE_VIOLET_ROOM, false},
        {"at the left post", 0, 20, false, Stage25::SPACE_VIOLET_ROOM, false},
        {"at the right post", 1, 20, false, Stage25::SPACE_VIOLET_ROOM, false},
        {"between, after the charge", 0.5f, 20, true, Stage25::SPACE_VIOLET_ROOM, false},
        {"between, in another space", 0.5f, 20, false, Stage25::SPACE_RED_ROOM, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterRoom(Stage25::SPACE_VIOLET_ROOM, "LeftElectrifyZarboNode"));
        stage->showActor(c.space, Actor::HERO_Z_ORDER, -1, "LeftElectrifyZarboNode");
        if (c.charged)
            stage->doneStep("GET_ENERGYBAR_PROP");
        const engine::Vec2 left = node("LeftElectrifyZarboNode")->getPosition();
        const float gap = node("RightElectrifyZarboNode")->getPositionX() - left.x;
        ASSERT_GT(gap, 0);
        ASSERT_EQ(hero()->getPosition(), left);
        hero()->setPosition(left.x + c.along * gap, left.y + c.up);
        ASSERT_TRUE(play("wait 0.1")) << harness().getFailure();
        EXPECT_EQ(stage->isLock(), c.killed);
        if (!c.killed)
            continue;
        EXPECT_EQ(timesPlayed("electricityair_spawn.mp3"), 1);
        ASSERT_NO_FATAL_FAILURE(expectOneFailureLayerAfter("ZarboElectricDeadOverCallBack"));
    }
}

// Standing at a post with the empty bar charges it, the hero turned toward
// the field; without the bar the post only warns.
TEST_F(Stage25ObjectsTest, AtAPostTheEmptyBarIsChargedAndWithoutItThePostOnlyWarns)
{
    ASSERT_NO_FATAL_FAILURE(enterRoom(Stage25::SPACE_VIOLET_ROOM, "Ground34"));
    ASSERT_TRUE(play("tap RightElectrify")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_05_05_VIOLETELECTRICITY_MSG"));
    ASSERT_TRUE(play("wait 4")) << harness().getFailure();
    ASSERT_FALSE(stage->isLock());
    ASSERT_NO_FATAL_FAILURE(give("NoEnergyBar", true));
    ASSERT_TRUE(play("tap RightElectrify\nuntil event ElectricUpOverCallBack timeout 10\nwait 1")) << harness().getFailure();
    EXPECT_EQ(hero()->getScaleX(), 1);
    EXPECT_FALSE(hasProp("NoEnergyBar"));
    EXPECT_TRUE(hasProp("EnergyBar"));
    EXPECT_TRUE(stepDone("COMEIN_VIOLET_SCENE_2"));
    EXPECT_TRUE(stepDone("GET_ENERGYBAR_PROP"));
    EXPECT_FALSE(object("LeftElectrify")->touchable || object("RightElectrify")->touchable);
    EXPECT_TRUE(objectShown("LeftElectrify") && objectShown("RightElectrify"));
}

} // namespace
