// Stage 15's props and the results of its dialogs: what each does in the
// stage, as tables.

#include "Stage15PlayFixture.h"

#include <functional>
#include <vector>

namespace {

using test::Stage15PlayTest;

// A null node gives false instead of a crash, so a positive check on it simply fails. A negative
// check would pass for it, so names used with EXPECT_FALSE need extra care. Actions running on the
// node's children are not counted.
bool running(engine::Node* node)
{
    return node != nullptr && node->getNumberOfRunningActions() > 0;
}

// Each order needs its own entry, because the inserted flags and the step from the first round
// would otherwise make the second round pass by themselves.
TEST_F(Stage15PlayTest, TheGlassAndTheCrystalGoIntoTheDeviceInEitherOrder)
{
    for (const bool glassFirst : {true, false}) {
        SCOPED_TRACE(glassFirst ? "glass first" : "crystal first");
        enterStage();
        ASSERT_TRUE(settle()) << harness().getFailure();
        // The crystal is in the bag already once settle() has run past the opening, so the glass
        // is the one piece that has to be handed over.
        stage->giveProp("Glass");
        const char* first = glassFirst ? "Glass" : "Crystal";
        const char* second = glassFirst ? "Crystal" : "Glass";
        stage->useProp(first, false);
        // One piece in the device uses up its prop but does not finish the step. The step needs
        // both flags, and either piece may be the one that completes it.
        EXPECT_FALSE(stage->isStepDone("INSERT_GLASS_CRYSTAL"));
        EXPECT_FALSE(hasProp(first));
        stage->useProp(second, false);
        EXPECT_TRUE(stage->isStepDone("INSERT_GLASS_CRYSTAL"));
        EXPECT_TRUE(stage->isGlassInserted);
        EXPECT_TRUE(stage->isCrystalInserted);
        // Being in the device and lying on the desk are two separate states of the crystal. Using
        // it here sets the first, and the desk must not count it as one of its pieces yet.
        EXPECT_FALSE(stage->isCrystalPlaced);
    }
}

// The desk takes three pieces, and this is the case with two of them. Each placed piece plays the
// light sound once, giving 2, while the step stays open and the desk stays touchable for the third
// piece.
TEST_F(Stage15PlayTest, TheCrownAndTheSceptreAloneLightTheDeskButLeaveDoorTwoShut)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    for (const char* piece : {"Crown", "Sceptre"}) {
        stage->giveProp(piece);
        stage->useProp(piece, false);
    }
    EXPECT_TRUE(stage->isCrownPlaced);
    EXPECT_TRUE(stage->isSceptrePlaced);
    EXPECT_EQ(timesPlayed("light_up.mp3"), 2);
    EXPECT_FALSE(stage->isStepDone("FLIP_BOOK"));
    EXPECT_TRUE(obj("StoneDesk")->touchable);
    EXPECT_FALSE(running(node("Door_2")));
}

TEST_F(Stage15PlayTest, TheDrainedDevicesCrystalGoesOntoTheDeskAndTheThirdPieceOpensDoorTwo)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // The order of these two calls matters. The crystal goes into the device first, and the
    // mirror's result then changes its target to the desk; used before that result, it would go
    // into the device again instead of onto the desk.
    stage->useProp("Crystal", false);  // into the device
    stage->doSuccessReflectUI();
    Prop* crystal = stage->getModel().getProp("Crystal");
    ASSERT_NE(crystal, nullptr);
    EXPECT_EQ(crystal->def.Target, "StoneDesk");
    // The step is checked before each use, so it must be unset with 0, 1 and 2 pieces on the desk
    // and set after the third. The crystal goes in the middle, so the piece that completes the set
    // here is the crown and not the crystal.
    for (const char* piece : {"Sceptre", "Crystal", "Crown"}) {
        SCOPED_TRACE(piece);
        EXPECT_FALSE(stage->isStepDone("FLIP_BOOK"));
        // The bag is asked first because the crystal may be in it already, and a prop that is
        // there should not be handed over twice.
        if (!hasProp(piece))
            stage->giveProp(piece);
        stage->useProp(piece, false);
    }
    EXPECT_TRUE(stage->isCrystalPlaced);
    EXPECT_TRUE(stage->isStepDone("FLIP_BOOK"));
    // Once complete, the desk can no longer be tapped but remains visible with its pieces.
    EXPECT_FALSE(obj("StoneDesk")->touchable);
    EXPECT_TRUE(objectShown("StoneDesk"));
    EXPECT_EQ(timesPlayed("light_up.mp3"), 3);
    // The passage is read after the door's opening has ended, not straight after the third piece,
    // so its flag may be set at any point of that timeline.
    ASSERT_TRUE(harness().untilEvent("Door2OpenEndCallBack", 3)) << harness().getFailure();
    EXPECT_TRUE(obj("TP15To16")->obj.isTPEnable);
}

TEST_F(Stage15PlayTest, PropsPickedUpMarkTheirStepsAndThoseNotListedChangeNothing)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // The step names do not follow from the prop names: OilBottle marks MAKE_OIL and Mould marks
    // CLICK_BENCH. The pairs are therefore written out, and a renamed step has to be changed here
    // as well.
    const struct {
        const char* prop;
        const char* step;
    } picks[] = {
        {"Glass", "PICK_GLASS"},  {"TableLeg", "PICK_LEG"}, {"Crown", "PICK_CROWN"},   {"Sceptre", "PICK_SCEPTRE"},
        {"Stucker", "GET_TUCKER"}, {"Linker", "PICK_LINKER"}, {"Key", "PICK_KEY"},     {"Net", "PICK_NET"},
        {"Hook", "PICK_HOOK"},     {"OilBottle", "MAKE_OIL"}, {"Mould", "CLICK_BENCH"}, {"Crank", "PICK_CRANK"},
        {"Scene7Wine", "PICK_WINE"},
    };
    for (const auto& p : picks) {
        stage->giveProp(p.prop);
        EXPECT_TRUE(stage->isStepDone(p.step)) << p.prop;
    }
    // These effects are read after all the props have been handed over, so they show that the
    // changes happened but not which prop caused which.
    EXPECT_FALSE(node("SceptreShadow")->isVisible());
    EXPECT_TRUE(running(node("BrokenLadder")));
    EXPECT_TRUE(running(node("EmptyBottle")));

    // The state of every step is copied before the unlisted props are given and used, then
    // compared as a whole. A mark on an unexpected step is caught this way too, without naming the
    // steps here.
    std::vector<bool> steps;
    for (const Step& step : stage->getStepMgr().getSteps())
        steps.push_back(step.done);
    for (const char* other : {"WaterKettle", "LadyBug", "4gears", "Kettle"}) {
        stage->giveProp(other);
        stage->useProp(other, true);
    }
    std::vector<bool> after;
    for (const Step& step : stage->getStepMgr().getSteps())
        after.push_back(step.done);
    EXPECT_EQ(after, steps);
    // The glass and the crown were picked up in the table above but not used, so their flags must
    // still be false. Picking a prop up and putting it in place are separate events.
    EXPECT_FALSE(stage->isGlassInserted || stage->isCrystalInserted || stage->isCrownPlaced);
}

TEST_F(Stage15PlayTest, PropsUsedMarkTheirStepsAndOpenTheirWays)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // All the rows share one stage, so each runs on top of the earlier ones. Where the effect
    // simply returns true, the marked step is the whole check; where the step is null, the effect
    // has to carry it.
    const struct {
        const char* prop;
        const char* step;   // none for the table leg and the katana
        std::function<bool()> effect;
    } uses[] = {
        {"TableLeg", nullptr, [this] { return stage->isSafeboxDoorDown && running(node("Boxdoor")); }},
        {"Stucker", "USE_TUCKER", [this] { return node("LadderStucker1")->isVisible(); }},
        {"Linker", "INSTALL_LINKER", [] { return true; }},
        {"SunflowerSeed", "PUT_SEED_IN", [] { return true; }},
        {"NavySword", "FIT_BAVY_SWORD",
         [this] { return node("NavySwordInHole")->isVisible() && running(node("Turntable15")) &&
                         !obj("SwordHole")->obj.Intro.empty(); }},
        {"Katana", nullptr,
         [this] { return node("KatanaInHole")->isVisible() && running(node("Door6Panel")) &&
                         timesPlayed("diamond_door_open.mp3") == 1 && !obj("KatanaHole")->obj.Intro.empty(); }},
        {"Scene7Wine", "INSTALL_WINE", [this] { return running(node("FinalDoorPanel")); }},
    };
    for (const auto& u : uses) {
        SCOPED_TRACE(u.prop);
        stage->giveProp(u.prop);
        stage->useProp(u.prop, false);
        // The guard keeps a null step name from being passed on for the rows that mark none.
        if (u.step != nullptr) {
            EXPECT_TRUE(stage->isStepDone(u.step));
        }
        EXPECT_TRUE(u.effect());
    }
    // The rows asked just for a text that is not empty; here the exact texts are compared, after
    // both swords are in. That also shows that the katana's text did not replace the one on the
    // first sword's hole.
    EXPECT_EQ(obj("SwordHole")->obj.Intro, stage->localString("TID_S_03_05_SWORD_MSG"));
    EXPECT_EQ(obj("KatanaHole")->obj.Intro, stage->localString("TID_S_03_05_SWORD2_MSG"));
}

TEST_F(Stage15PlayTest, EachDialogsResultMarksItsStepAndStartsWhatItUnlocks)
{
    // The functions take the stage as an argument because every row enters a new one, and the
    // pointer has to be that of the current round. An empty step list, as for door 3 and the
    // telescope, means that no step is checked.
    const struct {
        const char* what;
        std::function<void(test::OpenStage15*)> report;
        std::vector<const char*> steps;
        std::vector<const char*> playing;  // nodes whose timelines start
        std::function<bool(test::OpenStage15*)> also;
    } results[] = {
        {"painting", [](test::OpenStage15* s) { s->doSuceessKingUI(); }, {"ADJUST_PAINTING"}, {"RodWindow"},
         [this](test::OpenStage15*) { return !obj("KingPainting")->touchable && objectShown("KingPainting"); }},
        {"door 3", [](test::OpenStage15* s) { s->doScucessScence3DoorUI(); }, {}, {"Door3Panel"},
         [this](test::OpenStage15*) { return !obj("Scence3DoorSwitch")->touchable; }},
        {"electric box", [](test::OpenStage15* s) { s->doSucessElectricBoxUI(); }, {"TURN_ON_BOX"}, {"DarkLight1"},
         [this](test::OpenStage15* s) {
             // The lights start with the first one, hence index 1 together with DarkLight1
             // running. The stair button's text is emptied in the same result, so tapping it no
             // longer has that message to show.
             return s->darkLightIndex == 1 && !obj("ElectricBox")->touchable && obj("StairButton")->obj.Intro.empty();
         }},
        {"gear box", [](test::OpenStage15* s) { s->doSuccessGearBox(); }, {"GEAR_RIGHT"},
         {"Door7Lock1", "StoneStairs3", "GearBoxLamp"},
         [this](test::OpenStage15* s) {
             // This result takes the touch away and shows scene 2 with scene 3 hidden, while the
             // timelines listed in the row start. The other rows do not check touch, so this is
             // the place that pins it.
             return !s->isTouchEnable() && s->getScene(2)->isVisible() && !s->getScene(3)->isVisible() &&
                    !obj("GearBox")->touchable;
         }},
        {"code machine", [](test::OpenStage15* s) { s->doSuccessCodeMachine(); },
         {"PICK_NET", "CATCH_LADYBUG", "INVESTIGATE_LADYBUG", "INPUT_CODE"}, {"HookWindow"}, nullptr},
        {"number pad", [](test::OpenStage15* s) { s->doSuccessCalculatorUI(); }, {"ENTER_CODE"}, {"Key4Picture"},
         nullptr},
        {"wire machine", [](test::OpenStage15* s) { s->doSuccessWireMachineUI(); }, {"SOLVE_WIRE_ORGAN"},
         {"Stairs71"}, [this](test::OpenStage15*) { return !obj("WireOrgan")->touchable; }},
        {"number rings", [](test::OpenStage15* s) { s->doSuccessNumbersRoundUI(); }, {"SOLVE_NUMBERS_ORGAN"},
         {"Stairs72"}, [this](test::OpenStage15*) { return obj("NumbersRound")->touchable; }},
        {"Morse keyer", [](test::OpenStage15* s) { s->doSuccessMoseComputerUI(); }, {"ENTER_MOSE"}, {"Lifter7Node"},
         nullptr},
        {"three arrows", [](test::OpenStage15* s) { s->doSuccessThreeArrowUI(); }, {"SOLVE_THREE_ARROW"},
         {"TankWater", "WaterOut151Node"}, nullptr},
        {"telescope", [](test::OpenStage15* s) { s->doSuccessTelescopeUI(); }, {}, {"TelescopeDoor"}, nullptr},
        {"mirror", [](test::OpenStage15* s) { s->doSuccessReflectUI(); }, {"BEAM_CRYSTAL"}, {"Door_1", "Scene1Water"},
         [this](test::OpenStage15* s) {
             // The lookup can give null, so it is tested before the target is read. The changed
             // target is what later sends the crystal to the desk instead of the device.
             const Prop* crystal = s->getModel().getProp("Crystal");
             return crystal != nullptr && crystal->def.Target == "StoneDesk" && !obj("Reflection")->touchable &&
                    !obj("Door_1")->touchable && timesPlayed("water_loop.mp3") == 1;
         }},
    };
    for (const auto& r : results) {
        SCOPED_TRACE(r.what);
        enterStage();
        ASSERT_TRUE(settle()) << harness().getFailure();
        r.report(stage);
        // The code machine's row has four steps because its result also marks the net and ladybug
        // steps, which are otherwise reached one by one. Entering the code thus completes that
        // chain even when it was skipped.
        for (const char* step : r.steps)
            EXPECT_TRUE(stage->isStepDone(step)) << step;
        for (const char* name : r.playing)
            EXPECT_TRUE(running(node(name))) << name;
        // Rows without an extra check hold an empty function, and calling one would throw, so it
        // is tested first.
        if (r.also) {
            EXPECT_TRUE(r.also(stage));
        }
    }
}

TEST_F(Stage15PlayTest, TheTelescopesResultLeavesAnOpenDoorAlone)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // In the table above the same result starts the door's timeline. Setting this flag beforehand
    // is the one difference, so it is what tells the result that the door is open and must not
    // play again.
    obj("TP63To60")->obj.isTPEnable = true;
    stage->doSuccessTelescopeUI();
    EXPECT_FALSE(running(node("TelescopeDoor")));
}

} // namespace
