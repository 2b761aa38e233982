// Stage 7's hall of the balance played through the harness on the game's
// packed data: the ending's delay, the bridge that drops the hero, the
// ghosts' descents after the switch, the ladder, the stairs and what only
// the mask shows, the joss door, and the painting with its taps and
// shuffles.

#include "Stage7PlayFixture.h"

#include "stages/chapter2/Stage7Puzzle.h"

#include "engine/base/Random.h"

#include <string>
#include <vector>

namespace {

using test::Stage7PlayTest;

// The upper-case letters that end the ghosts' event names, as in "PeopleDownEndCallBack_A". The
// layers of the descents are named with lower-case letters, so descentsOnShow() keeps a list of
// its own.
const char* const kLetters[] = {"A", "B", "C", "D", "E"};
// Names of the goods as objects and as nodes at once. Nothing here pairs a good with the letter at
// the same index, so the order of the two tables is free.
const char* const kGoods[] = {"Meat", "Gold", "Egg", "Diamonds", "Bone"};

// The painting with a shuffle that leaves every piece at home, as fifty
// rounds may (a round may swap a piece with itself, or undo the one
// before); it keeps where the pieces stood when it ran.
class UnshuffledPuzzle : public Stage7Puzzle {
public:
    // Piece n stands at index n - 1. randGrid() appends, so 16 entries after init() also tell that
    // the shuffle ran exactly once; a second run would make it 32.
    std::vector<engine::Vec2> homes;

protected:
    // Reached through the virtual call during init(), which works because the object is fully
    // constructed by then. The places have to be noted here: once init() returns, pieces 1 and 16
    // have already changed places.
    void randGrid() override
    {
        // The pieces are numbered from 1, so the loop runs up to and including PIECES.
        for (int piece = 1; piece <= PIECES; ++piece)
            homes.push_back(UIHelper::getChild(this, "Puzzle" + std::to_string(piece))->getPosition());
    }
};

class Stage7HallTest : public Stage7PlayTest {
protected:
    // Takes the event's name with its closing underscore and adds up the five ghosts' counts. The
    // total doesn't tell which ghost it was, so a test that wants one event from each ghost has to
    // ask letter by letter.
    int firedForEveryGhost(const std::string& event)
    {
        int count = 0;
        for (const char* letter : kLetters)
            count += timesFired(event + letter);
        return count;
    }
    // Counts the descent layers that exist at this moment, where firedForEveryGhost() adds up what
    // has happened since the stage was entered. It falls back to 0 when the last descent is over.
    int descentsOnShow() const
    {
        int count = 0;
        for (const char* letter : {"a", "b", "c", "d", "e"})
            count += nodesNamed(std::string("layer_goods_") + letter + "_down");
        return count;
    }
};

// The two delays make 3 s from the hook. The first script stops at 2.9 s, just short of it, and
// the second looks from 3.1 s on with 0.1 s to spare, so a layer that comes early fails as well as
// one that comes late.
TEST_F(Stage7HallTest, TheKeyEndsTheStageWithTheSuccessLayerTwoSecondsAfterTheEndingsHook)
{
    // The ending dialogue hands over 1 s after it starts, the stage 2 s later.
    ASSERT_TRUE(play(walkthroughTo("until event KeyBigEndCallBack") + "wait 2.9")) << harness().getFailure();
    // The stage stays locked through the delay, so the player can't act between the ending and the
    // success layer.
    EXPECT_TRUE(stage->isLock());
    EXPECT_FALSE(onShow("LayerGameSuccess"));
    ASSERT_TRUE(play("wait 0.2\nuntil layer LayerGameSuccess timeout 0.1")) << harness().getFailure();
}

// The hero waits in space 24 until ghost B's good drops and leaves before the balance has swung
// left. The test then looks at the passage twice: while the bridge is open, and after its closing
// event.
TEST_F(Stage7HallTest, ThePassageOverTheBridgeIsOffWhileItIsOpenAndLeavingSpaceTwentyFourInTimeSavesTheHero)
{
    // Ghost A's good weighs the balance right; ghost B's good left, and there
    // the bridge opens.
    ASSERT_TRUE(play(inTheHall() + "tap Ground24 left\nuntil event GhostDropOverCallBack_B timeout 15\n"
                                   "tap Ground20\nuntil event MtoLEndCallBack timeout 3\nwait 0.05"))
        << harness().getFailure();
    // The hero has to be out of space 24 before the bridge opens; the checks that the stage isn't
    // locked further down rest on it.
    EXPECT_EQ(heroSpace(), Stage7::SPACE_LADDER_FLOOR);
    // Both ways into space 24 have to be off, from space 20 as well as from space 25, or the hero
    // could still walk onto the open bridge from one side.
    EXPECT_FALSE(teleporterOn("TP20To24"));
    EXPECT_FALSE(teleporterOn("TP25To24"));
    EXPECT_EQ(timesFired("MtoREndCallBack"), 1);  // ghost A's, only

    // BridgeOpenEndCallBack is the moment the passage comes back. The 0.05 s gives the stage a few
    // frames to act on the event before the teleporters are read.
    ASSERT_TRUE(play("until event BridgeOpenEndCallBack timeout 3\nwait 0.05")) << harness().getFailure();
    EXPECT_TRUE(teleporterOn("TP20To24"));
    EXPECT_TRUE(teleporterOn("TP25To24"));
    EXPECT_FALSE(stage->isLock());
    // The bridge's rotation is compared with 0 exactly, so the second has to outlast the closing
    // movement; a bridge still turning would fail.
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_EQ(node("BridgeNode")->getRotation(), 0);  // closed again
    EXPECT_FALSE(stage->isLock());
}

// Each case brings a wrong good onto the balance in another way while the hero stands in space 24,
// then follows the same course: lock, fall, failure layer.
TEST_F(Stage7HallTest, TheOpenBridgeDropsTheHeroInSpaceTwentyFourIntoExactlyOneFailureLayer)
{
    // Ghost A's descent may come at any place of the five.
    const std::string afterTheDescents = walkthroughTo("until event PeopleDownEndCallBack_A") + "wait 12\n";
    // Each script ends when the fatal good is on its way, not when the hero falls. The shared
    // "until locked" below finds that moment, so the cases may differ in how long the balance
    // takes.
    const struct {
        const char* what;
        std::string script;  // until the hero falls
        // Checked in one direction only: true demands a swing to the right during the script,
        // false demands nothing.
        bool balanceWentRight;
    } cases[] = {
        {"ghost B's good while the hero waits there", inTheHall() + "tap Ground24\n"
                                                                   "until event GhostDropOverCallBack_B timeout 15\n",
         false},
        {"a wrong good from the hero",
         afterTheDescents + "tap Gold\nuntil event ZarboRestoreStandCallBack timeout 10\nselect GoodsB\ntap BlanceRight\n",
         false},
        // The switch while ghost E walks: ghost A walks next, and the balance
        // goes right before it comes back left.
        {"a wrong good while ghost A walks",
         walkthroughTo("until step UPSTAIRSANDMASK") +
             "wait 2\nuntil event PeopleWalkEndCallBack_D timeout 40\ntap Swich\nuntil step START_UP timeout 5\n"
             "select Nubies\ntap TP23To22\nwait 3\ntap Ladder\nwait 3\n"
             "until event PeopleDownEndCallBack_E timeout 60\n"
             "tap Gold\nuntil event ZarboRestoreStandCallBack timeout 10\nselect GoodsB\ntap BlanceRight\n",
         true},
    };
    // Every case ends in the failure layer, so the next one can only begin with the stage entered
    // anew.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage();
        // Read before the script plays, so that the comparison below counts only the swings of
        // this case.
        const int goneRight = timesFired("MtoREndCallBack");
        // The stage locks before the hero falls. 0.1 s after the lock he still stands there and no
        // falling figure exists, which the next lines hold fast.
        ASSERT_TRUE(play(c.script + "until locked timeout 8\nwait 0.1")) << harness().getFailure();
        EXPECT_FALSE(stage->isTouchEnable());
        EXPECT_TRUE(hero()->isVisible());
        EXPECT_EQ(nodesNamed("zarbo_down_2_2"), 0);
        if (c.balanceWentRight) {
            EXPECT_GT(timesFired("MtoREndCallBack"), goneRight);
        }

        // Half a second later his fall takes his place.
        ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
        EXPECT_FALSE(hero()->isVisible());
        EXPECT_EQ(nodesNamed("zarbo_down_2_2"), 1);
        // The 2 s after the layer appears are for a second one: a failure reported twice would put
        // up another LayerGameFail in that time and make the count 2.
        ASSERT_TRUE(play(std::string("until event ZarboDownBirdgeEndCallBack timeout 3\n") + test::TO_THE_FAILURE_LAYER + "wait 2"))
            << harness().getFailure();
        EXPECT_EQ(nodesNamed("LayerGameFail"), 1);
        // The wrong good must not count as the diamonds on the balance, although it was laid there
        // in the same way.
        EXPECT_FALSE(stepDone("DIAMONDTOBALANCE"));
    }
}

// The first half shows that the ghosts only walk as long as the switch is untouched; the second
// follows them down after it.
TEST_F(Stage7HallTest, TheGhostsGoDownOnlyAfterTheSwitchFromTheEndOfTheWalkUnderWayFiveInAllEachLeavingItsGood)
{
    // 35 s is long enough for at least five walks to end, so the missing descents can't be put
    // down to too short a wait.
    ASSERT_TRUE(play(inTheHall() + "wait 35")) << harness().getFailure();
    EXPECT_GE(firedForEveryGhost("PeopleWalkEndCallBack_"), 5);
    EXPECT_EQ(firedForEveryGhost("PeopleDownEndCallBack_"), 0);
    for (const char* good : kGoods)
        EXPECT_FALSE(object(good)->touchable) << good;

    enterStage();
    ASSERT_TRUE(play(walkthroughTo("until step START_UP"))) << harness().getFailure();
    // Taken at the switch, while a walk may still be under way. That walk is the single one
    // allowed to be added to the count afterwards.
    const int walks = firedForEveryGhost("PeopleWalkEndCallBack_");
    // Steps on in small waits and stops at the first descent, so that the walks are counted right
    // at its start. At most 8 * 60 = 480 waits of 0.016 s are made, about 7.7 s; without a descent
    // by then, the check below finds 0 and fails.
    for (int frame = 0; frame < 8 * 60 && descentsOnShow() == 0; ++frame)
        ASSERT_TRUE(play("wait 0.016")) << harness().getFailure();
    EXPECT_EQ(descentsOnShow(), 1);
    EXPECT_EQ(firedForEveryGhost("PeopleWalkEndCallBack_"), walks + 1);

    // Time for all five ghosts to go down one after the other. The count of walks must not have
    // moved meanwhile: none goes back to walking.
    ASSERT_TRUE(play("wait 40")) << harness().getFailure();
    EXPECT_EQ(firedForEveryGhost("PeopleWalkEndCallBack_"), walks + 1);
    for (const char* letter : kLetters)
        EXPECT_EQ(timesFired(std::string("PeopleDownEndCallBack_") + letter), 1) << letter;
    // The goods couldn't be touched before the switch; each has to be on show as well as touchable
    // once its ghost has gone.
    for (const char* good : kGoods) {
        EXPECT_TRUE(object(good)->touchable) << good;
        EXPECT_TRUE(onShow(good)) << good;
    }
    EXPECT_EQ(descentsOnShow(), 0);
}

// Seven ways to take the ladder or the stairs, each judged by the space the hero ends in. A
// refused way leaves him where he was.
TEST_F(Stage7HallTest, TheLadderLeadsUpOnlyFromBelowAndTheStairsOnlyWithTheMask)
{
    // The three starting points: the ladder let down with the hero on the floor, the hero on the
    // landing, and the hero on the gallery. The waits let his walk end, since his space is read
    // only once he stands.
    const std::string ladderDown = walkthroughTo("until event StairUpOpenEndCallBacke");
    const std::string onTheLanding = walkthroughTo("tap Ladder") + "wait 4\n";
    const std::string onTheGallery = walkthroughTo("until step UPSTAIRSANDMASK") + "wait 2\n";
    const struct {
        const char* what;
        std::string script;
        int space;
        // For the two ways down it is true from the start, as the walkthrough has passed the step
        // on its way to the gallery; there it only shows that going down doesn't undo it.
        bool upstairsAndMask;
    } cases[] = {
        {"the ladder from the floor", ladderDown + "tap Ladder\nwait 4\n", Stage7::SPACE_LANDING, false},
        {"the ladder from its foot", ladderDown + "tap Ground21\nwait 3\ntap Ladder\nwait 4\n", Stage7::SPACE_LANDING,
         false},
        {"the ladder from the landing", onTheLanding + "tap Ladder\nwait 4\n", Stage7::SPACE_LADDER_FOOT, false},
        {"the stairs up without the mask", onTheLanding + "tap TP22To23\nwait 3\n", Stage7::SPACE_LANDING, false},
        {"the stairs up with it", onTheLanding + "select Nubies\ntap TP22To23\nwait 3\n", Stage7::SPACE_GALLERY, true},
        {"the stairs down without the mask", onTheGallery + "tap TP23To22\nwait 3\n", Stage7::SPACE_GALLERY, true},
        {"the stairs down with it", onTheGallery + "select Nubies\ntap TP23To22\nwait 3\n", Stage7::SPACE_LANDING,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage();
        ASSERT_TRUE(play(c.script)) << harness().getFailure();
        EXPECT_EQ(heroSpace(), c.space);
        EXPECT_EQ(stepDone("UPSTAIRSANDMASK"), c.upstairsAndMask);
        // A refused way must hand the touch back just like one that was taken; otherwise the game
        // would stand still after a tap on the stairs without the mask.
        EXPECT_TRUE(stage->isTouchEnable());
        // The stairs' teleporters read as off in all seven cases, also after the hero has just
        // come through. Their state therefore doesn't tell whether he may pass.
        EXPECT_FALSE(teleporterOn("TP22To23"));
        EXPECT_FALSE(teleporterOn("TP23To22"));
    }
}

// Looks at the same nodes with the mask on and off, first on the floor and then on the landing.
// The 0.05 s after each change gives the layers a few frames to follow.
TEST_F(Stage7HallTest, TheMaskShowsTheGhostsEverywhereAndTheWayUpOnlyOnTheLandingAndTheGallery)
{
    ASSERT_TRUE(play(inTheHall() + "select Nubies\nwait 0.05")) << harness().getFailure();
    EXPECT_TRUE(onShow("MaskLayer_2"));
    EXPECT_TRUE(onShow("layer_ghost_a_walk"));
    EXPECT_FALSE(onShow("RoadSee"));
    // The painting works the other way round from the ghosts: the mask hides it, and it returns
    // when the mask comes off.
    EXPECT_FALSE(onShow("Painting"));
    // No line takes the mask off by name; a touch on the floor does it.
    ASSERT_TRUE(play("tap Ground20\nwait 0.05")) << harness().getFailure();
    EXPECT_FALSE(onShow("MaskLayer_2"));
    EXPECT_FALSE(onShow("layer_ghost_a_walk"));
    EXPECT_TRUE(onShow("Painting"));

    enterStage();
    ASSERT_TRUE(play(walkthroughTo("tap Ladder") + "wait 4\nselect Nubies\nwait 0.05")) << harness().getFailure();
    EXPECT_TRUE(onShow("RoadSee"));
    // The hero is still on the landing, so here it is the missing mask, not his place, that hides
    // the way up.
    ASSERT_TRUE(play("tap Ground22\nwait 0.05")) << harness().getFailure();
    EXPECT_FALSE(onShow("RoadSee"));
}

TEST_F(Stage7HallTest, TheJossDoorTakesNoTouchBeforeGoodAIsOnTheBalance)
{
    ASSERT_TRUE(play(inTheHall() + "wait 8")) << harness().getFailure();
    EXPECT_FALSE(object("JossDoor")->touchable);  // also after ghost A's good
    // Touches the screen where the door lies. The 8 s afterwards leave the hero time to walk there
    // and climb in, if the touch were taken.
    touchSpotOf(node("JossDoor"));
    ASSERT_TRUE(play("wait 8")) << harness().getFailure();
    EXPECT_FALSE(stepDone("IN_CONFFIN"));
    EXPECT_TRUE(hero()->isVisible());

    enterStage();
    // The same door once the balance has swung right, so the refusal above can't come from a door
    // that never takes a touch.
    ASSERT_TRUE(play(walkthroughTo("until event MtoREndCallBack"))) << harness().getFailure();
    EXPECT_TRUE(object("JossDoor")->touchable);
}

// The painting, opened as its walkthrough opens it, the mask on.
class Stage7PaintingTest : public test::Stage7DialogTest {
protected:
    // The layer's name is enough here, as the default way to it fits; the quiz's fixture also has
    // to name the line at which its walkthrough stops.
    Stage7PaintingTest() : StageDialogTest("LayerPaintingPuzzle") {}
};

// Solves the same shuffle twice, with the mask and without, and compares what the stage makes of
// it. Both times the step, the bubble and the layer are read shortly before and shortly after the
// delay.
TEST_F(Stage7PaintingTest, ThePaintingSolvedWithTheMaskOpensTheLadderForGoodAndWithoutItOnlyGivesAHint)
{
    // With the mask: the mark fades, the stage hears it 3.2 s later.
    ASSERT_TRUE(play(paintingSwaps() + "wait 0.6"))
        << harness().getFailure();
    EXPECT_EQ(timesPlayed("light_up.mp3"), 1);
    engine::Node* mark = dialogNode("PuzzleMark");
    ASSERT_NE(mark, nullptr);
    // Strictly between the two ends: 0.6 s after the last swap the mark has to be on its way,
    // neither still waiting nor already done.
    EXPECT_GT(mark->getOpacity(), 0);
    EXPECT_LT(mark->getOpacity(), 255);
    // 0.6 + 2.4 = 3.0 s, short of the 3.2 s; the 0.25 s that follow lead to 3.25 s, just past it.
    ASSERT_TRUE(play("wait 2.4")) << harness().getFailure();
    EXPECT_FALSE(stepDone("PUZZLE"));
    ASSERT_TRUE(play("wait 0.25")) << harness().getFailure();
    EXPECT_TRUE(stepDone("PUZZLE"));
    EXPECT_EQ(nodesNamed("LayerPaintingPuzzle"), 0);
    EXPECT_EQ(object("TP21To22")->obj.Intro, "");
    // The mask goes on and comes off again because taking it off is what brings an unsolved
    // painting back into view. Only after that does its absence mean that it is gone for good.
    ASSERT_TRUE(play("until event StairUpOpenEndCallBacke timeout 5\nselect Nubies\nwait 0.05\ntap Ground20\nwait 0.05"))
        << harness().getFailure();
    EXPECT_TRUE(teleporterOn("TP21To22"));
    EXPECT_FALSE(onShow("Painting"));
    ASSERT_TRUE(play("tap Painting\nwait 3")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("LayerPaintingPuzzle"), 0);

    // Without it: the hint 2 s later, and the painting stays to be solved again.
    enterStage();
    // The seed has to stand before the tap that opens the painting, because the shuffle draws from
    // it. The walkthrough's swaps solve only the shuffle they were written for.
    const std::string plain = inTheHall() + "seed 7\ntap Painting\nuntil layer LayerPaintingPuzzle timeout 10\n";
    // The hint is due at 2 s: nothing may be said at 1.9 s, and it has to be there at 2.05 s.
    ASSERT_TRUE(play(plain + paintingSwaps() + "wait 1.9")) << harness().getFailure();
    EXPECT_EQ(bubble(), "");
    ASSERT_TRUE(play("wait 0.15")) << harness().getFailure();
    EXPECT_EQ(bubble(), text("TID_S_02_02_PUZZLE_MSG"));
    EXPECT_EQ(nodesNamed("LayerPaintingPuzzle"), 0);
    EXPECT_EQ(timesPlayed("light_up.mp3"), 0);
    EXPECT_FALSE(stepDone("PUZZLE"));
    EXPECT_TRUE(onShow("Painting"));
    EXPECT_FALSE(teleporterOn("TP21To22"));
    // The same seed gives the same shuffle, so the same swaps solve it again, this time with the
    // mask on. The 4 s cover the 3.2 s until the stage hears of it.
    ASSERT_TRUE(play("wait 2\nselect Nubies\nseed 7\ntap Painting\nuntil layer LayerPaintingPuzzle timeout 10\n" +
                     paintingSwaps() + "until step PUZZLE timeout 4"))
        << harness().getFailure();
}

// The steps build on one another in a single opened painting, so their order matters and none can
// be run by itself.
TEST_F(Stage7PaintingTest, ThePaintingsPiecesAreLiftedSwappedAndPutDownAndIgnoredOnceItIsWhole)
{
    // Read before any tap. puzzlePiece() finds a piece by its name, and the name travels with the
    // piece, so after the swap piece 1 has to report the sixth's place.
    const engine::Vec2 first = puzzlePiece(1)->getPosition();
    const engine::Vec2 sixth = puzzlePiece(6)->getPosition();
    engine::Node* frame = dialogNode("PuzzleFrame");
    const struct {
        const char* what;
        std::string taps;
        int liftedPiece;  // 0 for none
        // The total since the stage was entered, not the step's own: the tap beside the pieces
        // adds nothing to 1, and the swap adds two to 2.
        int tapSounds;
    } steps[] = {
        {"a piece lifted", "tapNode Puzzle1\n", 1, 1},
        {"a tap beside every piece", "", 1, 1},
        {"the lifted piece put down", "tapNode Puzzle1\n", 0, 2},
        {"two pieces swapped", "tapNode Puzzle1\ntapNode Puzzle6\n", 0, 4},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // A script taps nodes by name and has none for an empty spot, so this tap is injected
        // directly: a point near the frame's corner, taken from the frame's own space to the world
        // and on to the window.
        if (s.taps.empty())
            engine::InputInjector::tap(toFrame(frame->convertToWorldSpace(engine::Vec2(10, 10))));
        ASSERT_TRUE(play(s.taps + "wait 0.3")) << harness().getFailure();
        // Goes through all the pieces, so that a second one left lifted is noticed too. With
        // liftedPiece 0 no number matches and every piece has to lie flat.
        for (int piece = 1; piece <= Stage7Puzzle::PIECES; ++piece)
            EXPECT_EQ(lifted(piece), piece == s.liftedPiece) << piece;
        EXPECT_EQ(timesPlayed("tap.mp3"), s.tapSounds);
    }
    EXPECT_EQ(puzzlePiece(1)->getPosition(), sixth);
    EXPECT_EQ(puzzlePiece(6)->getPosition(), first);

    // The rest of the walkthrough's swaps make it whole: nothing acts now.
    const int closings = timesPlayed("ui_close.mp3");
    const std::string swaps = paintingSwaps();
    // Skips the first two lines of the swaps, the taps on the pieces already swapped above. The
    // inner find gives the first line's end, the outer one the second's, and one more is the start
    // of the third: of "a\nb\nc\n" it leaves "c\n".
    ASSERT_TRUE(play(swaps.substr(swaps.find('\n', swaps.find('\n') + 1) + 1) +
                     "tapNode Puzzle2\ntapWidget CloseBT\nwait 1"))
        << harness().getFailure();
    // 1 s after the taps the layer is still up, as the stage hears of the solution only after 3.2
    // s. So the close button was within reach and did nothing.
    EXPECT_EQ(nodesNamed("LayerPaintingPuzzle"), 1);
    EXPECT_FALSE(lifted(2));
    EXPECT_EQ(timesPlayed("ui_close.mp3"), closings);
    ASSERT_TRUE(play("until step PUZZLE timeout 3")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("LayerPaintingPuzzle"), 0);
}

TEST_F(Stage7PaintingTest, ThePaintingsCloseButtonLeavesWithoutAResult)
{
    const int closings = timesPlayed("ui_close.mp3");
    // Closes with a piece still lifted. The 4 s outlast both delays, the 3.2 s of the solution and
    // the 2 s of the hint, so a result that had been sent would show by now.
    ASSERT_TRUE(play("tapNode Puzzle3\ntapWidget CloseBT\nwait 4")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("LayerPaintingPuzzle"), 0);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), closings + 1);
    EXPECT_FALSE(stepDone("PUZZLE"));
    EXPECT_EQ(bubble(), "");
}

TEST_F(Stage7HallTest, NoShuffleOfAThousandSeedsLeavesThePaintingWhole)
{
    // Odd and even seeds take turns with the mask, 500 puzzles for each. The generator is seeded
    // right before each one is made, so the seed in a failure message is enough to repeat it.
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        engine::Random::seed(seed);
        Stage7Puzzle* puzzle = Stage7Puzzle::create(stage, seed % 2 == 0);
        ASSERT_NE(puzzle, nullptr);
        EXPECT_FALSE(puzzle->isRight()) << "seed " << seed;
    }
}

TEST_F(Stage7HallTest, AShuffleThatLeavesEveryPieceAtHomeIsFollowedByTheSwapOfPiecesOneAndSixteen)
{
    for (const bool maskOn : {true, false}) {
        SCOPED_TRACE(maskOn ? "with the mask" : "without the mask");
        enterStage();
        // Built by hand because Stage7Puzzle::create() would make the plain class with its real
        // shuffle. autorelease() gives up this code's own reference, so the puzzle has to join the
        // stage before any script plays on.
        auto* puzzle = new UnshuffledPuzzle();
        puzzle->autorelease();
        ASSERT_TRUE(puzzle->init(stage, maskOn));
        stage->addChild(puzzle);
        // Asserted, not just expected: the loop below reads homes up to index 15.
        ASSERT_EQ(puzzle->homes.size(), 16u);
        EXPECT_FALSE(puzzle->isRight());
        for (int piece = 1; piece <= 16; ++piece) {
            // Pieces 1 and 16 stand in each other's place, all others in their own: piece 1 is
            // looked for at homes[15], piece 16 at homes[0] and piece 5 at homes[4].
            const int shownAt = piece == 1 ? 16 : piece == 16 ? 1 : piece;
            EXPECT_EQ(puzzlePiece(piece)->getPosition(), puzzle->homes[shownAt - 1]) << "piece " << piece;
        }
        // The two swapped back, the picture is whole.
        ASSERT_TRUE(play("tapNode Puzzle1\ntapNode Puzzle16")) << harness().getFailure();
        EXPECT_TRUE(puzzle->isRight());
    }
}

} // namespace
