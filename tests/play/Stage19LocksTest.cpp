// Stage 19's locks played through the harness: the octagram, the circuit
// board, the hammer's cubes, and what their results leave in the stage.

#include "Stage19PlayFixture.h"

#include "stages/chapter4/S19HammerMechanismUI.h"
#include "stages/chapter4/S19HexagonUI.h"
#include "stages/chapter4/S19PCBUI.h"

#include "engine/ui/Text.h"

#include <cmath>
#include <functional>
#include <map>

namespace {

using test::Stage19DialogTest;

// The locks' results, told the stage straight.
class Stage19LocksTest : public test::Stage19PlayTest {};

// A node's angle brought into the range from 0 up to 360, so that equal directions compare equal.
// The remainder keeps the sign of the angle, hence the added turn: 480 gives 120, and -90 gives
// 270.
float turned(const engine::Node* node)
{
    const float angle = std::fmod(node->getRotation(), 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

// ---- The octagram.

class Stage19OctagramTest : public Stage19DialogTest {
protected:
    // The base gets the layer's name and the stage's method that shows it, and opens the lock from
    // these.
    Stage19OctagramTest() : StageDialogTest("LayerOctagonal", &Stage19::showHexagonUI) {}

    // Where each vertex's token stands once the lock is open.
    void SetUp() override
    {
        // The lock has to be open before its nodes can be asked for their places, so the base goes
        // first.
        StageDialogTest::SetUp();
        for (const char* v : {"a", "b", "c", "d", "e", "f", "g", "h"})
            m_places[v] = dialogNode(v)->getPosition();
    }
    // The node standing at vertex v's place, by its name.
    std::string at(const std::string& v) const
    {
        // Half a unit of slack absorbs rounding in a finished move. The result is empty when no
        // node stands at the place, as can happen while two are still on their way.
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"})
            if (dialogNode(name)->getPosition().distance(m_places.at(v)) < 0.5f)
                return name;
        return "";
    }
    bool selectorShown() const { return dialogNode("Selector")->isVisible(); }

    // The vertices' places by name, noted before any move. The nodes travel, so a node's own
    // position does not tell where the vertex of that name is.
    std::map<std::string, engine::Vec2> m_places;
};

TEST_F(Stage19OctagramTest, ATokenMovesAlongALineToAnEmptyVertexWithTheInputOffMeanwhile)
{
    ASSERT_TRUE(play("tapNode b")) << harness().getFailure();
    EXPECT_TRUE(selectorShown());
    // Vertex d holds a token, so with the input on this touch would bring the selector back.
    ASSERT_TRUE(play("tapNode e\nwait 0.5\ntapNode d")) << harness().getFailure();
    EXPECT_FALSE(selectorShown()) << "a touch during the move is ignored";
    // With the half second already played this makes 1.1 seconds, enough for the move to end.
    ASSERT_TRUE(play("wait 0.6")) << harness().getFailure();
    // The two nodes change places: the empty vertex's node goes to where the token came from, so
    // b's place now holds the node named e.
    EXPECT_EQ(at("e"), "b");
    EXPECT_EQ(at("b"), "e");
    EXPECT_EQ(timesPlayed("glass_move.mp3"), 1);
}

TEST_F(Stage19OctagramTest, AnUnjoinedOrOccupiedVertexOnlyDeselectsAndAnEmptyOneFirstDoesNothing)
{
    const struct {
        const char* what;
        const char* taps;
        size_t moves;
    } cases[] = {
        {"b then c, not joined", "tapNode b\ntapNode c", 0},
        // d's token moved to g first (its node "d" now stands there).
        {"b then g, joined but holding a token", "tapNode d\ntapNode g\nwait 1.1\ntapNode b\ntapNode d", 1},
        {"b then b", "tapNode b\ntapNode b", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Calling SetUp() by hand gives each case a newly opened lock and a new sound count: the
        // third case expects no move although the second made one.
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_TRUE(play(c.taps)) << harness().getFailure();
        EXPECT_FALSE(selectorShown());
        EXPECT_EQ(timesPlayed("glass_move.mp3"), c.moves);
        // Only b, c and e are compared, because the second case moves the nodes d and g on
        // purpose.
        EXPECT_EQ(at("b"), "b");
        EXPECT_EQ(at("c"), "c");
        EXPECT_EQ(at("e"), "e");
    }
    ASSERT_NO_FATAL_FAILURE(SetUp());
    ASSERT_TRUE(play("tapNode a")) << harness().getFailure();
    EXPECT_FALSE(selectorShown()) << "an empty vertex selects nothing";
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), 0);
}

TEST_F(Stage19OctagramTest, TheWalkthroughsSixteenMovesSolveItASecondAfterTheLastAndAReopenedLockStartsOver)
{
    // The walkthrough's moves, each a token's touch, its place's and a wait.
    std::vector<std::string> taps;
    const std::string script = walkthroughTo("until step PUZZLE_HEXAGON");
    // Only the touches are kept from the walkthrough, each with its line end, because the waits
    // are set anew below. The search goes on one character further each time, so no touch is found
    // twice.
    for (size_t from = script.find("tapNode"); from != std::string::npos; from = script.find("tapNode", from + 1))
        taps.push_back(script.substr(from, script.find('\n', from) - from + 1));
    // Sixteen moves of two touches each. The check also keeps the pairing below inside the list.
    ASSERT_EQ(taps.size(), 32u);
    std::string moves;
    // A move needs its full time before the next touch counts, hence 1.1 seconds between moves.
    // The last one gets only 0.9, which stops the script just short of the goal's test; the 0.2
    // played later carries it past.
    for (size_t i = 0; i < taps.size(); i += 2)
        moves += taps[i] + taps[i + 1] + (i + 2 < taps.size() ? "wait 1.1\n" : "wait 0.9\n");
    ASSERT_TRUE(play(moves)) << harness().getFailure();
    EXPECT_FALSE(stepDone("PUZZLE_HEXAGON")) << "the goal is tested a second after the move";
    EXPECT_TRUE(onShow("LayerOctagonal"));
    ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
    EXPECT_TRUE(stepDone("PUZZLE_HEXAGON"));
    EXPECT_FALSE(onShow("LayerOctagonal"));
    EXPECT_EQ(timesPlayed("fireball_charge_move.mp3"), 1);
    EXPECT_FALSE(object("Hexagonal")->touchable);
    EXPECT_TRUE(object("Hexagonal")->obj.node->isVisible());

    // The solved object takes no more touches, so the lock is opened by the stage's method
    // directly.
    stage->showHexagonUI();
    ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
    for (const char* v : {"a", "b", "c", "d", "e", "f", "g", "h"})
        EXPECT_EQ(at(v), v);
}

TEST_F(Stage19OctagramTest, BackClosesItEvenDuringAMove)
{
    // The button is touched 0.3 seconds into the move. The second played after it runs past the
    // time at which the move would have ended, so a late result of that move would show in the
    // checks.
    ASSERT_TRUE(play("tapNode b\ntapNode e\nwait 0.3\ntapWidget BackBT\nwait 1")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerOctagonal"));
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    EXPECT_FALSE(stepDone("PUZZLE_HEXAGON"));
}

// ---- The circuit board.

// The circuit board; with the graphite used before it opens, for the
// second row.
class Stage19BoardTest : public Stage19DialogTest {
protected:
    Stage19BoardTest() : StageDialogTest("LayerPcb19", &Stage19::showPCBUI) {}
    // For a fixture that has to prepare the stage before the board is shown.
    explicit Stage19BoardTest(Opener opener) : StageDialogTest("LayerPcb19", std::move(opener)) {}

    static constexpr float kPlateAbove = S19PCBUI::PLATE_ABOVE_FINGER;

    // The drag from the pile that drops its plate on `slot`'s place.
    std::string dragTo(const std::string& slot) const
    {
        // The dragged plate hangs above the finger by kPlateAbove, so the finger has to stop that
        // much lower for the plate to land on the slot. For a slot 100 to the right of the pile
        // and 50 above it, the finger goes 100 across and 50 less kPlateAbove up.
        const engine::Vec2 offset = dialogNode(slot)->getPosition() - dialogNode("Plate")->getPosition();
        return "drag Plate " + std::to_string(offset.x) + " " + std::to_string(offset.y - kPlateAbove) + "\n";
    }
    // Both ends are included: 1 to 10 fills every right slot, and 1 to 9 leaves Right10 free.
    std::string fillRight(int from, int to) const
    {
        std::string lines;
        for (int n = from; n <= to; ++n)
            lines += dragTo("Right" + std::to_string(n));
        return lines;
    }
    // A slot's node is visible only while a plate lies in it.
    bool filled(const std::string& slot) const { return dialogNode(slot)->isVisible(); }
    std::string counter() const { return dynamic_cast<engine::ui::Text*>(dialogNode("TextNum"))->getString(); }
};

class Stage19GraphiteBoardTest : public Stage19BoardTest {
protected:
    Stage19GraphiteBoardTest()
        : Stage19BoardTest([](Stage19* opened) {
              // The step is marked first, so the board finds the graphite already used at its very
              // first opening.
              opened->doneStep("USE_GRAPHITE");
              opened->showPCBUI();
          })
    {
    }
};

TEST_F(Stage19BoardTest, TenRightPlatesDoNothingBeforeTheGraphiteAndTheNextOpeningAfterItCompletes)
{
    ASSERT_TRUE(play(fillRight(1, 10) + "wait 0.5")) << harness().getFailure();
    // The pile is empty and the plates all lie right, so only the graphite is still missing.
    EXPECT_EQ(counter(), "0");
    EXPECT_FALSE(stepDone("PUZZLE_PCB"));
    ASSERT_TRUE(play("tapWidget CloseBT\nwait 0.5")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerPcb19"));
    EXPECT_EQ(lastWords(), text("TID_S_03_01_CIRCUITBOARD_INTRO"));

    // The board is kept when it closes, and its ten plates stay in their slots. That is why the
    // next opening can complete it without another plate being laid.
    S19PCBUI* board = dialog<S19PCBUI>();
    stage->doneStep("USE_GRAPHITE");
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(dialog<S19PCBUI>(), board) << "the same board shows again";
    EXPECT_TRUE(dialogNode("GraphiteInLayer")->isVisible());
    EXPECT_TRUE(stepDone("PUZZLE_PCB"));
    EXPECT_EQ(timesPlayed("electricity_pump.mp3"), 1);
    // Touch stays off from the solving until the stage has removed the board, about a second
    // later.
    EXPECT_FALSE(stage->isTouchEnable());
    ASSERT_TRUE(play("wait 1.1")) << harness().getFailure();
    EXPECT_EQ(dialog<S19PCBUI>(), nullptr) << "the stage removes the solved board";
    EXPECT_TRUE(stage->isTouchEnable());
    ASSERT_TRUE(play("until event AlienLift1ActivateEndCallBack timeout 3")) << harness().getFailure();
    EXPECT_TRUE(object("Lift1")->touchable);
    EXPECT_EQ(lastWords(), text("TID_S_04_03_GRAPHITE_MSG"));
}

TEST_F(Stage19BoardTest, PlatesGoOnFreeSlotsOnlyAndComeBackWhenTouchedOrDroppedElsewhere)
{
    // A wrong slot takes a plate too, and leaves nine for the right ones.
    ASSERT_TRUE(play(dragTo("Wrong2"))) << harness().getFailure();
    EXPECT_TRUE(filled("Wrong2"));
    EXPECT_EQ(counter(), "9");
    // On an occupied slot, or off the board: back to the pile.
    ASSERT_TRUE(play(dragTo("Wrong2") + "drag Plate -200 300\n")) << harness().getFailure();
    EXPECT_EQ(counter(), "9");
    EXPECT_FALSE(dialogNode("MovedPlate")->isVisible());
    // Taken back, it returns to the pile.
    ASSERT_TRUE(play("tapNode Wrong2")) << harness().getFailure();
    EXPECT_FALSE(filled("Wrong2"));
    EXPECT_EQ(counter(), "10");
    stage->doneStep("USE_GRAPHITE");
    // Nine right plates and a wrong one use up all ten. With the graphite already marked, only the
    // plate missing from Right10 holds the solution back.
    ASSERT_TRUE(play(fillRight(1, 9) + dragTo("Wrong1"))) << harness().getFailure();
    EXPECT_EQ(counter(), "0");
    // With no plate left, the pile gives none.
    ASSERT_TRUE(play(dragTo("Right10"))) << harness().getFailure();
    EXPECT_FALSE(filled("Right10"));
    EXPECT_FALSE(stepDone("PUZZLE_PCB"));
    // Taking the wrong plate back refills the pile by one, and that plate completes the board at
    // once, without a new opening.
    ASSERT_TRUE(play("tapNode Wrong1\n" + dragTo("Right10") + "wait 0.2")) << harness().getFailure();
    EXPECT_TRUE(stepDone("PUZZLE_PCB"));
}

TEST_F(Stage19BoardTest, ADraggedPlateTurnsToTheEmptySlotItPassesAndKeepsThatTurn)
{
    ASSERT_TRUE(play(dragTo("Right3"))) << harness().getFailure();
    // One node serves as the dragged plate in both drags, so the turn it took at Right3 can still
    // be read after the second.
    engine::Node* plate = dialogNode("MovedPlate");
    EXPECT_FLOAT_EQ(plate->getRotation(), dialogNode("Right3")->getRotation());
    ASSERT_TRUE(play("drag Plate 0 200")) << harness().getFailure();
    EXPECT_FLOAT_EQ(plate->getRotation(), dialogNode("Right3")->getRotation()) << "off the slots it keeps its turn";
}

TEST_F(Stage19GraphiteBoardTest, ClosingAfterTheGraphiteSaysNothing)
{
    ASSERT_TRUE(play("tapWidget CloseBT\nwait 0.5")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerPcb19"));
    EXPECT_NE(lastWords(), text("TID_S_03_01_CIRCUITBOARD_INTRO"));
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
}

// ---- The hammer's lock.

class Stage19HammerTest : public Stage19DialogTest {
protected:
    Stage19HammerTest() : StageDialogTest("LayerHammerMachanism", &Stage19::showHammerMechanismUI) {}

    // Asked for anew at each call, so that the helpers follow the lock that is open after a
    // repeated SetUp().
    S19HammerMechanismUI* lock() const { return dialog<S19HammerMechanismUI>(); }
    std::vector<int> turns() const
    {
        std::vector<int> states;
        for (int position = 0; position < S19HammerMechanismUI::CUBES; ++position)
            states.push_back(lock()->getCube(position)->state);
        return states;
    }
    // Lamps are numbered from 1, like their nodes, while turns() and held() count positions from
    // 0: the cube at position 2 has lamp 3.
    std::vector<int> lit() const
    {
        std::vector<int> lamps;
        for (int n = 1; n <= S19HammerMechanismUI::CUBES; ++n)
            if (dialogNode("Light" + std::to_string(n))->isVisible())
                lamps.push_back(n);
        return lamps;
    }
    std::vector<int> held() const
    {
        std::vector<int> positions;
        for (int position = 0; position < S19HammerMechanismUI::CUBES; ++position)
            if (lock()->isCubeLocked(position))
                positions.push_back(position);
        return positions;
    }
};

TEST_F(Stage19HammerTest, TheButtonsTurnTheFreeCubesAndMoveTheHolderFromTheStartPosition)
{
    EXPECT_EQ(turns(), (std::vector<int>{3, 3, 0, 3, 1, 2}));
    EXPECT_EQ(lit(), (std::vector<int>{3}));
    // A green button turns the four free cubes, GreenBT1 by one step on and GreenBT2 by one back,
    // in a circle of four: 3 goes on to 0, and 0 goes back to 3. A lamp is lit where a free cube
    // stands at 0. A red button turns no cube but moves the holder by 60 degrees, so RedBT1 takes
    // it from positions 4 and 5 to 5 and 0.
    const struct {
        const char* press;
        std::vector<int> turns;
        std::vector<int> lit;
        std::vector<int> held;
        float holder;
    } cases[] = {
        {"GreenBT1", {0, 0, 1, 0, 1, 2}, {1, 2, 4}, {4, 5}, 0},
        {"GreenBT2", {2, 2, 3, 2, 1, 2}, {}, {4, 5}, 0},
        {"RedBT1", {3, 3, 0, 3, 1, 2}, {3}, {0, 5}, 60},
        {"RedBT2", {3, 3, 0, 3, 1, 2}, {3}, {3, 4}, -60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_TRUE(play(std::string("tapWidget ") + c.press + "\nwait 0.3")) << harness().getFailure();
        EXPECT_EQ(turns(), c.turns);
        EXPECT_EQ(lit(), c.lit);
        EXPECT_EQ(held(), c.held);
        EXPECT_FLOAT_EQ(dialogNode("Holder")->getRotation(), c.holder);
        for (int position = 0; position < S19HammerMechanismUI::CUBES; ++position) {
            const S19HammerMechanismUI::CubeNode* cube = lock()->getCube(position);
            // The cube's picture has to agree with its state: a quarter turn for each step, added
            // to the cube's own base angle. Both sides are brought within one full turn before
            // they are compared.
            EXPECT_FLOAT_EQ(turned(cube->cube), std::fmod(cube->baseAngle + 90.0f * cube->state, 360.0f)) << position;
        }
    }
}

TEST_F(Stage19HammerTest, TheEightPressesWinOnTheLastAndNothingReactsDuringTheSecondAfter)
{
    // The turns go from 3 3 0 3 1 2 to 1 1 2 1 1 2 by the two green presses. RedBT2 then holds
    // positions 3 and 4, and GreenBT2 gives 0 0 1 1 1 1. Three times RedBT1 brings the holder to 0
    // and 1, where the last GreenBT2 takes the other four to 0.
    const char* presses[] = {"GreenBT1", "GreenBT1", "RedBT2", "GreenBT2", "RedBT1", "RedBT1", "RedBT1", "GreenBT2"};
    // The loop stops one press short, so the sound count can show that nothing has won yet.
    for (size_t i = 0; i + 1 < std::size(presses); ++i)
        ASSERT_TRUE(play(std::string("tapWidget ") + presses[i])) << harness().getFailure();
    EXPECT_EQ(timesPlayed("light.mp3"), 1) << "no win before the last press";
    ASSERT_TRUE(play(std::string("tapWidget ") + presses[7] + "\nwait 0.3")) << harness().getFailure();
    EXPECT_EQ(turns(), (std::vector<int>(6, 0)));
    EXPECT_EQ(lit(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(timesPlayed("light.mp3"), 2);
    // The second after the win: dead buttons, the close button too.
    ASSERT_TRUE(play("tapWidget RedBT1\ntapWidget CloseBT\nwait 0.2")) << harness().getFailure();
    // A working RedBT1 would have moved the holder on to positions 1 and 2.
    EXPECT_EQ(held(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(onShow("LayerHammerMachanism"));
    EXPECT_FALSE(stepDone("PUZZLE_HAMMER_UI"));
    // Together with the 0.3 and 0.2 seconds played before, this passes the full second after the
    // win, when the lock closes by itself. No closing sound is therefore expected.
    ASSERT_TRUE(play("wait 0.6")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerHammerMachanism"));
    EXPECT_TRUE(stepDone("PUZZLE_HAMMER_UI"));
    EXPECT_FALSE(object("HammerMechinism")->touchable);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
}

TEST_F(Stage19HammerTest, AHeldCubeDoesNotTurnAndBase300AtTurnTwoShows120)
{
    ASSERT_TRUE(play("tapWidget GreenBT1\ntapWidget GreenBT1\nwait 0.3")) << harness().getFailure();
    // Cube 6 (base 300) is held at turn 2: 480 brought to 120.
    EXPECT_EQ(lock()->getCube(5)->state, 2);
    EXPECT_FLOAT_EQ(turned(dialogNode("Cube6")), 120);
    // Position 4 is held as well and stays at turn 1, so its picture keeps the angle it had at the
    // start.
    EXPECT_FLOAT_EQ(turned(dialogNode("Cube5")), 330);
}

// The check runs after each cube: all turns right halfway through a press
// wins, though the cubes after it still turn away.
TEST_F(Stage19HammerTest, ABoardRightHalfwayThroughAPressWins)
{
    // GreenBT1 takes the first cube from 3 to 0, and at that moment all six are at 0 and the win
    // is noted. The press still goes on to turn positions 1, 2 and 3 to 1, while 4 and 5 are held.
    const int states[] = {3, 0, 0, 0, 0, 0};
    for (int position = 0; position < S19HammerMechanismUI::CUBES; ++position)
        lock()->getCube(position)->state = states[position];
    ASSERT_TRUE(play("tapWidget GreenBT1\nwait 0.3")) << harness().getFailure();
    EXPECT_EQ(turns(), (std::vector<int>{0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(timesPlayed("light.mp3"), 2) << "the set-up's and the win's, once";
    // The win stands although the cubes are no longer right when the second is over.
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerHammerMachanism"));
    EXPECT_TRUE(stepDone("PUZZLE_HAMMER_UI"));
}

TEST_F(Stage19HammerTest, AReopenedLockStartsOver)
{
    // These presses change the turns, the held positions and the holder's angle, so each of the
    // checks below has something to find restored. Unlike the circuit board, this lock keeps
    // nothing from its last opening.
    ASSERT_TRUE(play("tapWidget GreenBT1\ntapWidget RedBT1\ntapWidget CloseBT\nwait 0.5")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerHammerMachanism"));
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(turns(), (std::vector<int>{3, 3, 0, 3, 1, 2}));
    EXPECT_EQ(held(), (std::vector<int>{4, 5}));
    EXPECT_FLOAT_EQ(dialogNode("Holder")->getRotation(), 0);
}

// ---- The results.

TEST_F(Stage19LocksTest, TheBoardsResultWithNoBoardHeldStillGivesTouchBackAndPowersTheLift)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // The result is told without the board ever having been opened, so the stage has no board to
    // remove and must still finish the rest.
    stage->pcbCompleted();
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_TRUE(stepDone("PUZZLE_PCB"));
    // The checks at 0.9 and 1.1 seconds close in on the moment, a second after the result, when
    // touch comes back.
    ASSERT_TRUE(play("wait 0.9")) << harness().getFailure();
    EXPECT_FALSE(stage->isTouchEnable());
    ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(lastWords(), text("TID_S_04_03_GRAPHITE_MSG"));
    ASSERT_TRUE(play("until event AlienLift1ActivateEndCallBack timeout 3")) << harness().getFailure();
    EXPECT_TRUE(object("Lift1")->touchable);
}

// A solved puzzle's object stays in sight and takes no more touches; its
// step is marked.
TEST_F(Stage19LocksTest, ASolvedPuzzlesObjectTakesNoTouch)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // All five results go to the same stage one after another, so each row looks only at its own
    // object and step.
    const struct {
        const char* object;
        std::function<void(Stage19&)> result;
        const char* step;
    } cases[] = {
        {"Hexagonal", [](Stage19& solved) { solved.hexagonCompleted(); }, "PUZZLE_HEXAGON"},
        {"CircuitBoard", [](Stage19& solved) { solved.pcbCompleted(); }, "PUZZLE_PCB"},
        {"HammerMechinism", [](Stage19& solved) { solved.hammerMechanismCompleted(); }, "PUZZLE_HAMMER_UI"},
        {"StarComputer", [](Stage19& solved) { solved.starComputerCompleted(); }, "PUZZLE_COMPUTER"},
        {"TransiferOrgan", [](Stage19& solved) { solved.doSuccessTransiferOrganUI(); }, "ENGAGE_TRANSFER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        c.result(*stage);
        EXPECT_FALSE(object(c.object)->touchable);
        EXPECT_TRUE(object(c.object)->obj.node->isVisible());
        EXPECT_TRUE(stepDone(c.step));
        // Looks for an object at the very centre of the solved one, as a touch there would.
        // Another object may lie at that point, so the check is only that the solved one is not
        // found.
        EXPECT_NE(stage->findSceneObjAt(NodeQuery::worldCentre(object(c.object)->obj.node)), object(c.object));
    }
    // Looked at once after all the results, so it does not tell which of them gives the prop.
    EXPECT_TRUE(hasProp("Chips"));
}

} // namespace
