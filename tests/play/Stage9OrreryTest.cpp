// Stage 9's clock doors, box, fire basket and orrery through the harness:
// the angle test, the doors each clock setting opens, planets put on their
// orbits and taken back, the row of lights and the box's result.

#include "Stage9PlayFixture.h"

#include "foundation/Format.h"

#include "engine/nodes/Node.h"

namespace {

using test::TestableStage9;

// The planets' target rotations, planets 1 to 8.
const float kTargets[] = {16, -15, 68, -21, 4, 5, 17.5f, 11.5f};

// The orrery tests share this fixture: enterOrrery shows scene 5, putOn places a prop by taps as a
// player would, and turnPlanet sets an angle straight on the node. Turning a planet that way makes
// no call to doPlanetLight, so a test makes that call itself before it reads litCount. Planet n
// turns on the node PlanetMoveRound n, and its target is kTargets[n - 1].
class Stage9OrreryTest : public test::Stage9PlayTest {
protected:
    std::string planet(int n) const { return format("PlanetMoveRound%d", n); }
    void turnPlanet(int n, float rotation) { node(planet(n))->setRotation(rotation); }
    // The prop into the bar, selected, and the hero sent to free orbit k.
    void putOn(const std::string& prop, int orbit)
    {
        // A test that counts pick-ups gives the prop itself beforehand; without this check it
        // would be given a second time here.
        if (!hasProp(prop))
            giveProp(prop);
        // A failed ASSERT in a helper returns from the helper only, so the calling test still runs
        // its next lines with the failure recorded.
        ASSERT_TRUE(play("select " + prop + format("\ntap CircleRound%d", orbit))) << harness().getFailure();
        ASSERT_TRUE(waitFor([&] { return !hasProp(prop); }, 5)) << prop << " was not put on orbit " << orbit;
    }
    void enterOrrery()
    {
        stage->enterScene(5);
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    }
    // A shown node at opacity 0 counts as unlit. nodeShown has to come first, since it also rules
    // out a missing node before getOpacity is called on it.
    bool lit(int n) const { return nodeShown(format("Light%d", n)) && node(format("Light%d", n))->getOpacity() > 0; }
};

TEST_F(Stage9OrreryTest, TheAngleTestTakesWholeDegreesModulo360)
{
    struct Case {
        float rotation;
        float angle;
        bool holds;
    };
    // Full turns drop out: 122 against -238 and 323 against -37 are each 360 apart, so they match.
    // The limit of 10 is itself excluded: -10 against 0 and 80 against 90 fail, while -9.9 against
    // 0 still holds.
    const Case cases[] = {{350, -10, true}, {-10, 0, false}, {122, -238, true}, {323, -37, true},
                          {-9.9f, 0, true}, {-90, 270, true}, {80, 90, false}};
    engine::Node* hand = engine::Node::create();
    for (const Case& c : cases) {
        hand->setRotation(c.rotation);
        EXPECT_EQ(Stage9::isRotateByAngle(hand, c.angle, 10), c.holds) << c.rotation << " at " << c.angle;
    }
    // A missing node must give false instead of being read.
    EXPECT_FALSE(Stage9::isRotateByAngle(nullptr, 0, 10));
}

TEST_F(Stage9OrreryTest, EachClockResultOpensItsDoorUnlessTheHeroStandsInItsRoom)
{
    struct Case {
        int state;
        int scene;        // where the hero sets the clock
        int sceneAfter;
        const char* doorEvent;   // empty: no door opens
        const char* step;
        bool organsOff;
    };
    // States 1 and 3 lead to room 4 and its moon door, states 2 and 4 to room 2 and its sun door.
    // With the clock set in that same room the scene stays and no step is marked. States 3 and 4
    // also switch the organs off.
    const Case cases[] = {
        {1, 3, 4, "MoonDoorOpenEndCallBack4", "ADJUST_MOON", false},
        {1, 4, 4, "", "ADJUST_MOON", false},
        {2, 3, 2, "SunDoorOpenEndCallBack2", "ADJUST_SUN", false},
        {2, 2, 2, "", "ADJUST_SUN", false},
        {3, 2, 4, "MoonDoorOpenEndCallBack4", "ADJUST_MOON", true},
        {4, 4, 2, "SunDoorOpenEndCallBack2", "ADJUST_SUN", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " in scene " << c.scene);
        // Steps and touch flags outlast a case, so each row needs a stage entered afresh.
        enterStage();
        stage->enterScene(c.scene);
        stage->setClockState(c.state);
        stage->doClockSuccessCallBack();
        ASSERT_TRUE(harness().untilScene(c.sceneAfter, 1)) << harness().getFailure();
        const bool opens = *c.doorEvent != '\0';
        // A row without a door expects this wait to run out, hence the comparison with opens
        // instead of a plain assertion.
        EXPECT_EQ(harness().untilEvent(opens ? c.doorEvent : "SunDoorOpenEndCallBack2", 3), opens);
        EXPECT_EQ(stepDone(c.step), opens);
        // Organ3 is expected off in every row. Organ2 and Organ4 follow organsOff: on after state
        // 1, off after state 3.
        for (const char* organ : {"Organ2", "Organ3", "Organ4"})
            EXPECT_EQ(object(organ)->touchable, !c.organsOff && std::string(organ) != "Organ3") << organ;
    }
}

TEST_F(Stage9OrreryTest, TheDoorEventsMarkTheirStepsAndClearTheDoorsTexts)
{
    // Fired by hand, without a clock setting, these are the doors the clock table above leaves
    // out: the sun door of room 4 and the moon door of room 2.
    fire("SunDoorOpenEndCallBack4");
    EXPECT_TRUE(stepDone("ADJUST_SUN"));
    fire("MoonDoorOpenEndCallBack2");
    EXPECT_TRUE(stepDone("ADJUST_MOON"));
    for (int room = 2; room <= 4; ++room) {
        EXPECT_EQ(object(format("DoorSun%d", room))->obj.Intro, "");
        EXPECT_EQ(object(format("DoorMoon%d", room))->obj.Intro, "");
        EXPECT_NE(object(format("DoorMiddle%d", room))->obj.Intro, "");
    }
}

TEST_F(Stage9OrreryTest, JupiterOnTheSecondOrbitTurnsButNeverCountsAndComesBackOnlyNearItsPickUpAngle)
{
    enterOrrery();
    giveProp("JupiterProp");
    putOn("JupiterProp", 2);
    EXPECT_EQ(stage->planetState(TestableStage9::JUPITER), 2);
    EXPECT_TRUE(nodeShown(planet(2)));
    EXPECT_FLOAT_EQ(node(planet(2))->getRotation(), -56);
    EXPECT_TRUE(stage->isOrbitTaken(2));
    EXPECT_FALSE(object("CircleRound2")->touchable);

    // At its target it is still no right planet: the lights stop before it.
    turnPlanet(1, kTargets[0]);
    // Planet 1 has to be lit first. Otherwise a count that stays put after planet 2 would prove
    // nothing about Jupiter, as the row starts at planet 1.
    stage->doPlanetLight(1);
    turnPlanet(2, kTargets[1]);
    stage->doPlanetLight(2);
    EXPECT_EQ(stage->litCount(), 1);
    EXPECT_FALSE(stage->checkPlanetAllRihgt());

    // Jupiter was put down at -56. At -52.5, 3.5 degrees off, it can't be tapped; at -53.5, 2.5
    // degrees off, it can, so the limit lies between the two.
    turnPlanet(2, -56 + 3.5f);
    // The touch flag is read after a frame has run, not straight after the turn.
    harness().advanceFrame();
    EXPECT_FALSE(object(planet(2))->touchable);
    EXPECT_FALSE(play("tap " + planet(2)));
    enterStage();
    enterOrrery();
    putOn("JupiterProp", 2);
    turnPlanet(2, -56 + 2.5f);
    ASSERT_TRUE(play("tap " + planet(2))) << harness().getFailure();
    ASSERT_TRUE(waitFor([&] { return hasProp("JupiterProp"); }, 5));
    EXPECT_EQ(stage->planetState(TestableStage9::JUPITER), 1);
    EXPECT_FALSE(stage->isOrbitTaken(2));
    EXPECT_TRUE(object("CircleRound2")->touchable);
    // The prop is back in the bar by now; the planet's node is checked one frame later.
    harness().advanceFrame();
    EXPECT_FALSE(nodeShown(planet(2)));
}

TEST_F(Stage9OrreryTest, OnlyTheFirstPickUpsOfJupiterAndSaturnCount)
{
    enterOrrery();
    giveProp("JupiterProp");
    putOn("JupiterProp", 5);
    ASSERT_TRUE(play("tap " + planet(5))) << harness().getFailure();
    ASSERT_TRUE(waitFor([&] { return hasProp("JupiterProp"); }, 5));
    // Taken back again, Jupiter is not counted twice.
    EXPECT_FALSE(stepDone("PICK_TWO_BALL"));
    // Jupiter was given, put on and taken back, which makes one ball. Saturn is the second, so the
    // step may come only here.
    giveProp("SaturnProp");
    EXPECT_TRUE(stepDone("PICK_TWO_BALL"));
}

TEST_F(Stage9OrreryTest, TheLightsComeOnInOrderFromPlanetOne)
{
    enterOrrery();
    putOn("VenusProp", 2);
    putOn("EarthProp", 3);
    turnPlanet(1, kTargets[0]);
    stage->doPlanetLight(1);
    EXPECT_EQ(stage->litCount(), 1);
    // Planet 3 right before planet 2: nothing.
    turnPlanet(3, kTargets[2]);
    stage->doPlanetLight(3);
    EXPECT_EQ(stage->litCount(), 1);
    harness().advanceFrame();
    EXPECT_FALSE(lit(3));
    // Planet 2 lights itself and planet 3 behind it, 0.2 s apart.
    const int sounds = timesPlayed("gorg_move.mp3");
    turnPlanet(2, kTargets[1]);
    stage->doPlanetLight(2);
    // The count jumps from 1 to 3 at once, while the lights themselves follow one by one. At 0.15
    // s only light 2 is on; at 0.45 s light 3 has joined it, with a second sound.
    EXPECT_EQ(stage->litCount(), 3);
    EXPECT_EQ(timesPlayed("gorg_move.mp3"), sounds + 1);
    ASSERT_TRUE(play("wait 0.15")) << harness().getFailure();
    EXPECT_TRUE(lit(2));
    EXPECT_FALSE(lit(3));
    ASSERT_TRUE(play("wait 0.3")) << harness().getFailure();
    EXPECT_TRUE(lit(3));
    EXPECT_EQ(timesPlayed("gorg_move.mp3"), sounds + 2);

    // Taken back with its light on, planet 3 puts its light out.
    turnPlanet(3, 34);
    harness().advanceFrame();
    ASSERT_TRUE(play("tap " + planet(3) + "\nwait 2")) << harness().getFailure();
    EXPECT_TRUE(hasProp("EarthProp"));
    // No doPlanetLight call was made after the turn to 34, yet the count falls from 3 to 2.
    EXPECT_EQ(stage->litCount(), 2);
    EXPECT_FALSE(lit(3));
    EXPECT_TRUE(lit(2));
}

TEST_F(Stage9OrreryTest, WithEveryOtherPlanetRightPlanetOneLightsAllNineAndOpensTheMoonWall)
{
    enterOrrery();
    const char* props[] = {"VenusProp", "EarthProp", "MarsProp", "JupiterProp", "SaturnProp"};
    // Only orbits 2 to 6 take a prop here, so props[0], Venus, goes to orbit 2 and props[4],
    // Saturn, to orbit 6.
    for (int orbit = 2; orbit <= 6; ++orbit)
        putOn(props[orbit - 2], orbit);
    // Planets 2 to 8 are turned without a light check, which leaves the whole row to the single
    // call for planet 1.
    for (int n = 2; n <= 8; ++n)
        turnPlanet(n, kTargets[n - 1]);
    turnPlanet(1, kTargets[0]);
    const double start = now();
    stage->doPlanetLight(1);
    EXPECT_EQ(stage->litCount(), 9);
    ASSERT_TRUE(harness().untilEvent("LightRun9EndCallBack", 3)) << harness().getFailure();
    // Light 9 starts after eight gaps of 0.2 s, at 1.6 s, and its end event comes 0.5 s later. Two
    // frames at 60 a second are allowed either way.
    EXPECT_NEAR(now() - start, 1.6 + 0.5, 2.0 / 60);
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(lit(n)) << n;
    // The last light alone does not free the moon; the wall has to finish opening first.
    EXPECT_FALSE(object("MoonIn5Porp")->touchable);
    ASSERT_TRUE(harness().untilEvent("MoonWallOpenEndCallBack", 3)) << harness().getFailure();
    EXPECT_TRUE(object("MoonIn5Porp")->touchable);
    EXPECT_TRUE(nodeShown("LightOverNode"));

    EXPECT_TRUE(stage->checkPlanetAllRihgt());
    EXPECT_TRUE(stepDone("INTALL_BALL"));
    EXPECT_FALSE(object("Console")->touchable);
    for (int orbit = 2; orbit <= 6; ++orbit)
        EXPECT_FALSE(object(format("CircleRound%d", orbit))->touchable);
}

TEST_F(Stage9OrreryTest, ALightGoingOutDuringTheFireBasketsDelayStillLetsMarsAppear)
{
    enterOrrery();
    turnPlanet(1, kTargets[0]);
    stage->doPlanetLight(1);
    giveProp("StoneProp");
    ASSERT_TRUE(play("select StoneProp\ntap FireBasket")) << harness().getFailure();
    ASSERT_TRUE(waitFor([&] { return !hasProp("StoneProp"); }, 5));
    EXPECT_EQ(object("FireBasket")->obj.Intro, text("TID_S_02_04_FIRE_INTRO"));
    ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
    // 5 degrees past its target, at 21, planet 1 is no longer right, and the count drops to 0
    // while the basket's event is still pending.
    turnPlanet(1, kTargets[0] + 5);
    stage->doPlanetLight(1);
    EXPECT_EQ(stage->litCount(), 0);
    ASSERT_TRUE(harness().untilEvent("MarsBoomEndCallBack", 4)) << harness().getFailure();
    EXPECT_TRUE(object("MarsProp")->touchable);
    EXPECT_TRUE(nodeShown("MarsProp"));
    ASSERT_TRUE(play("tap MarsProp")) << harness().getFailure();
    ASSERT_TRUE(harness().untilStep("THROW_MARS", 5)) << harness().getFailure();
}

TEST_F(Stage9OrreryTest, AWonBoardOpensTheBoxAndALostOneCanBePlayedAgain)
{
    enterOrrery();
    stage->doSuccess2048CallBack(false);
    EXPECT_EQ(bubble(), text("TID_S_02_04_2048_MSG"));
    EXPECT_TRUE(object("BoxJigsaw")->touchable);
    EXPECT_FALSE(stepDone("COMPLETE_GAME"));

    // The same stage goes on after the loss, so this also shows that a lost board leaves the win
    // possible.
    stage->doSuccess2048CallBack(true);
    EXPECT_TRUE(stepDone("COMPLETE_GAME"));
    EXPECT_FALSE(object("BoxJigsaw")->touchable);
    EXPECT_FALSE(nodeShown("BoxJigsaw"));
    EXPECT_FALSE(nodeShown("BoxUp"));
    EXPECT_EQ(timesPlayed("torus_frame_retract_lid_open.mp3"), 1);
    // Winning only uncovers the box. The props come with this separate tap, after which the box
    // takes no more touches.
    ASSERT_TRUE(play("tap Box")) << harness().getFailure();
    ASSERT_TRUE(harness().untilStep("OPEN_CHEST", 5)) << harness().getFailure();
    for (const char* prop : {"VenusProp", "EarthProp", "StoneProp"})
        EXPECT_TRUE(hasProp(prop)) << prop;
    EXPECT_FALSE(object("Box")->touchable);
    EXPECT_FALSE(nodeShown("VenusProp"));
}

} // namespace
