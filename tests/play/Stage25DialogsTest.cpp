// Stage 25's pointer dials, snake game and picture puzzle played through
// the harness on the game's packed data: each opened by the stage as its
// objects open it, then touched as a player touches it.

#include "Stage25PlayFixture.h"

#include "stages/chapter5/S25RetroSnaker.h"
#include "stages/chapter5/Stage25.h"

#include "foundation/Format.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

class Stage25DialogsTest : public test::Stage25PlayTest {
protected:
    bool openDial(bool left)
    {
        if (!play("wait 2"))
            return false;
        stage->showRadioUI(left);
        return play(left ? "until layer LayerLeftPointerUI timeout 2" : "until layer LayerRightPointerUI timeout 2");
    }
    // The dial's pointer set to `degrees` and left there by a touch on it.
    bool setPointer(float degrees)
    {
        shownNode("Pointer")->setRotation(degrees);
        return play("tapNode Pointer");
    }
};

// Every touch end snaps a pointer whose whole degrees, modulo 360, lie
// within 6 of 180; closing tells the stage only at exactly 180. A pointer
// turned past 2^31 degrees (3000008704 is 184 past a whole number of turns)
// snaps as well.
TEST_F(Stage25DialogsTest, APointerReleasedNear180SnapsAndClosingThereSetsTheDial)
{
    const struct {
        float released;
        float shown;
    } rows[] = {{173.9f, 173.9f}, {186.9f, 180},         {-185.5f, 180},         {540, 180},
                {179.5f, 180},    {187, 187},            {3000008704.0f, 180}, {-3000008704.0f, 180}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.released);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_TRUE(openDial(true)) << harness().getFailure();
        ASSERT_TRUE(setPointer(row.released)) << harness().getFailure();
        EXPECT_FLOAT_EQ(shownNode("Pointer")->getRotation(), row.shown);
        ASSERT_TRUE(play("tapWidget CloseBT")) << harness().getFailure();
        EXPECT_EQ(shownNode("LayerLeftPointerUI"), nullptr);
        EXPECT_EQ(object("RadioLeft")->touchable, row.shown != 180);
    }
}

TEST_F(Stage25DialogsTest, ADragFromThePointerTurnsItAndOneFromBesideItDoesNot)
{
    ASSERT_TRUE(openDial(true)) << harness().getFailure();
    // The left pointer starts at 30 degrees: toward 60 degrees
    // counter-clockwise from +x. A finger beside it, opposite, turns nothing.
    ASSERT_TRUE(play("turn Pointer 100 240 -90")) << harness().getFailure();
    EXPECT_FLOAT_EQ(shownNode("Pointer")->getRotation(), 30);
    const int ticks = timesPlayed("turn_clock.mp3");
    ASSERT_TRUE(play("turn Pointer 100 60 -149")) << harness().getFailure();
    EXPECT_GT(timesPlayed("turn_clock.mp3"), ticks);
    EXPECT_FLOAT_EQ(shownNode("Pointer")->getRotation(), 180);
}

// Each dial reports its own side; the drill comes out once, when the second
// is set, whichever it is.
TEST_F(Stage25DialogsTest, TheSecondDialSetInEitherOrderBringsTheDrillOutOnce)
{
    for (const bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "left first" : "right first");
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_TRUE(openDial(leftFirst)) << harness().getFailure();
        ASSERT_TRUE(setPointer(180)) << harness().getFailure();
        ASSERT_TRUE(play("tapWidget CloseBT\nwait 2")) << harness().getFailure();
        EXPECT_FALSE(object(leftFirst ? "RadioLeft" : "RadioRight")->touchable);
        EXPECT_TRUE(object(leftFirst ? "RadioRight" : "RadioLeft")->touchable);
        EXPECT_FALSE(stepDone("COMPLETE_RADIO_UI"));
        EXPECT_EQ(timesFired("DrillMoveOverCallBack"), 0);
        ASSERT_TRUE(openDial(!leftFirst)) << harness().getFailure();
        ASSERT_TRUE(setPointer(180)) << harness().getFailure();
        ASSERT_TRUE(play("tapWidget CloseBT\nwait 2")) << harness().getFailure();
        EXPECT_FALSE(object("RadioLeft")->touchable);
        EXPECT_FALSE(object("RadioRight")->touchable);
        EXPECT_TRUE(stepDone("COMPLETE_RADIO_UI"));
        EXPECT_EQ(timesFired("DrillMoveOverCallBack"), 1);
    }
}

// ---- The picture puzzle.

class Stage25PuzzleTest : public Stage25DialogsTest {
protected:
    static engine::Vec2 home(int k) { return engine::Vec2(60.0f + 100 * ((k - 1) % 4), 360.0f - 100 * ((k - 1) / 4)); }
    static engine::Node* tile(int k) { return shownNode(format("Puzzle%d", k)); }
    bool openPuzzle()
    {
        if (!play("wait 2"))
            return false;
        stage->showScene3PuzzleUI();
        return play("until layer LayerPuzzleUI timeout 2");
    }
    // The tile whose place is tile k's home.
    static int tileAtHomeOf(int k)
    {
        for (int j = 1; j <= 16; ++j)
            if (tile(j)->getPosition() == home(k))
                return j;
        return 0;
    }
    // The taps that put the tiles home, from the first: each pair's two
    // tiles swapped.
    static std::vector<std::pair<int, int>> solvingSwaps()
    {
        std::vector<std::pair<int, int>> swaps;
        std::vector<engine::Vec2> places;
        for (int j = 1; j <= 16; ++j)
            places.push_back(tile(j)->getPosition());
        for (int k = 1; k <= 16; ++k) {
            const auto at = std::find(places.begin(), places.end(), home(k)) - places.begin() + 1;
            if (at == k)
                continue;
            swaps.emplace_back(k, static_cast<int>(at));
            std::swap(places[static_cast<size_t>(k - 1)], places[static_cast<size_t>(at - 1)]);
        }
        return swaps;
    }
    // Tiles put home by taps, from the first, leaving `left` swaps undone.
    bool solve(int left = 0)
    {
        const std::vector<std::pair<int, int>> swaps = solvingSwaps();
        for (size_t i = 0; i + left < swaps.size(); ++i)
            if (!play(format("tapNode Puzzle%d\ntapNode Puzzle%d", swaps[i].first, swaps[i].second)))
                return false;
        return true;
    }
};

TEST_F(Stage25PuzzleTest, ASeededBoardIsShuffledAndSolvedByTapsOnItsTiles)
{
    ASSERT_TRUE(play("seed 25")) << harness().getFailure();
    ASSERT_TRUE(openPuzzle()) << harness().getFailure();
    int home = 0;
    for (int k = 1; k <= 16; ++k)
        home += tileAtHomeOf(k) == k;
    EXPECT_LT(home, 16);
    ASSERT_TRUE(solve()) << harness().getFailure();
    EXPECT_EQ(timesPlayed("light_up.mp3"), 1);
    EXPECT_EQ(shownNode("PuzzleMark")->getOpacity() < 255, true);
    ASSERT_TRUE(play("wait 3.1")) << harness().getFailure();
    EXPECT_FALSE(stepDone("COMPLETE_PUZZLE_GAME"));
    // Meanwhile neither the tiles nor the close button take a touch.
    const int taps = timesPlayed("tap.mp3");
    ASSERT_TRUE(play("tapNode Puzzle1\ntapWidget CloseBT")) << harness().getFailure();
    EXPECT_EQ(timesPlayed("tap.mp3"), taps);
    EXPECT_NE(shownNode("LayerPuzzleUI"), nullptr);
    ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
    EXPECT_TRUE(stepDone("COMPLETE_PUZZLE_GAME"));
    EXPECT_EQ(shownNode("LayerPuzzleUI"), nullptr);
    EXPECT_FALSE(object("PuzCounter")->touchable);
}

TEST_F(Stage25PuzzleTest, TheLastSwapCompletesAtOnceAndATapOnTheLiftedTileOrBetweenTilesSwapsNothing)
{
    ASSERT_TRUE(openPuzzle()) << harness().getFailure();
    ASSERT_TRUE(solve(1)) << harness().getFailure();
    // Between the tiles: nothing; the lifted tile tapped again: put down.
    const int taps = timesPlayed("tap.mp3");
    ASSERT_TRUE(play("tapNode PuzzleUi")) << harness().getFailure();
    EXPECT_EQ(timesPlayed("tap.mp3"), taps);
    int wrong = 1;
    while (tileAtHomeOf(wrong) == wrong)
        ++wrong;
    const engine::Vec2 place = tile(wrong)->getPosition();
    ASSERT_TRUE(play(format("tapNode Puzzle%d\nwait 0.3\ntapNode Puzzle%d", wrong, wrong))) << harness().getFailure();
    EXPECT_EQ(timesPlayed("tap.mp3"), taps + 2);
    EXPECT_EQ(tile(wrong)->getPosition(), place);
    EXPECT_EQ(timesPlayed("light_up.mp3"), 0);
    // The one swap left puts both its tiles home and completes the picture.
    ASSERT_TRUE(solve()) << harness().getFailure();
    EXPECT_EQ(timesPlayed("light_up.mp3"), 1);
}

// Not a check but the maker of the walkthrough's puzzle taps: it plays the
// walkthrough until the puzzle opens after its seed and prints the taps
// that solve it as script lines. Run it with
// --gtest_also_run_disabled_tests when the shuffle or the walkthrough before
// it have changed, and put its lines in place of the old.
TEST_F(Stage25PuzzleTest, DISABLED_PrintsTheTapsThatSolveTheWalkthroughsSeededPuzzle)
{
    ASSERT_TRUE(play(walkthroughTo("until layer LayerPuzzleUI")))
        << harness().getFailure();
    std::string lines;
    for (const auto& swap : solvingSwaps())
        lines += format("tapNode Puzzle%d\ntapNode Puzzle%d\n", swap.first, swap.second);
    ASSERT_TRUE(solve()) << harness().getFailure();
    ASSERT_TRUE(play("until step COMPLETE_PUZZLE_GAME timeout 5")) << harness().getFailure();
    std::printf("%s", lines.c_str());
}

// ---- The snake game, its rules read through a game that lets a test
// call them.

class TestSnaker : public S25RetroSnaker {
public:
    static TestSnaker* create(Stage25* stage)
    {
        auto* game = new TestSnaker();
        if (!game->init(stage)) {
            delete game;
            return nullptr;
        }
        game->autorelease();
        return game;
    }
    using S25RetroSnaker::createNewLeftPoint;
    using S25RetroSnaker::doAddLeftPoint;
    using S25RetroSnaker::getNewLeftNodePost;
    using S25RetroSnaker::isCollisionMine;
    using S25RetroSnaker::isPointCollision;
    using S25RetroSnaker::isPointOut;
    using S25RetroSnaker::m_body;
    using S25RetroSnaker::m_direction;
    using S25RetroSnaker::m_leftPoints;
    using S25RetroSnaker::m_moveTime;

    // The pick-up on the field drawn again until it is a mine or, without
    // `wantMine`, until it is none.
    const LeftPoint& drawPickUp(bool wantMine)
    {
        while (m_leftPoints.empty() || (m_leftPoints.back().type == MINE) != wantMine) {
            for (const LeftPoint& point : m_leftPoints)
                point.node->removeFromParentAndCleanup(true);
            m_leftPoints.clear();
            createNewLeftPoint(false);
        }
        return m_leftPoints.back();
    }
};

class Stage25SnakeTest : public Stage25DialogsTest {
protected:
    bool openSnake()
    {
        if (!play("wait 2"))
            return false;
        stage->showRetroSnakerUI();
        // The game names its scene file's root.
        return play("until layer pCsbNode timeout 2");
    }
    static engine::Node* field() { return shownNode("PointParent"); }
    static engine::Node* head() { return shownNode("StartPoint"); }
    // Pick-ups on the field: its children but the grid's corner and the
    // snake's first segment.
    static int pickUps() { return static_cast<int>(field()->getChildrenCount()) - 2; }
};

TEST_F(Stage25SnakeTest, TheFirstStepPlacesAPickUpAndMovesRightAndThePauseLayerHoldsTheSnake)
{
    ASSERT_TRUE(openSnake()) << harness().getFailure();
    EXPECT_TRUE(stepDone("OPEN_SCENE1_GAME"));
    EXPECT_EQ(pickUps(), 1);
    const engine::Vec2 start = head()->getPosition();
    ASSERT_TRUE(play("wait 0.35")) << harness().getFailure();
    EXPECT_EQ(head()->getPosition(), start + engine::Vec2(24, 0));
    ASSERT_TRUE(play("tapWidget stop_button\nuntil layer LayerStop timeout 2\nwait 3")) << harness().getFailure();
    const engine::Vec2 held = head()->getPosition();
    EXPECT_LE(held.x, start.x + 48);
    ASSERT_TRUE(play("tapWidget ButtonContinue\nwait 0.05")) << harness().getFailure();
    EXPECT_EQ(head()->getPosition(), held);
    ASSERT_TRUE(play("wait 0.6")) << harness().getFailure();
    EXPECT_EQ(head()->getPosition(), held + engine::Vec2(24, 0));
}

TEST_F(Stage25SnakeTest, TheFieldHoldsItsEdgesAndAPickUpIsTakenFrom22PixelsAway)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    TestSnaker* game = TestSnaker::create(stage);
    ASSERT_NE(game, nullptr);
    stage->addChild(game);
    const engine::Size size = shownNode("PointParent")->getContentSize();
    EXPECT_FALSE(game->isPointOut(engine::Vec2(size.width, 24)));
    EXPECT_FALSE(game->isPointOut(engine::Vec2(0, size.height)));
    EXPECT_TRUE(game->isPointOut(engine::Vec2(size.width + 24, 24)));
    EXPECT_TRUE(game->isPointOut(engine::Vec2(24, -24)));
    engine::Node* sprite = head();
    EXPECT_TRUE(TestSnaker::isPointCollision(sprite->getPosition() + engine::Vec2(22, 0), sprite));
    EXPECT_FALSE(TestSnaker::isPointCollision(sprite->getPosition() + engine::Vec2(22.5f, 0), sprite));
    // A snake of one cannot bite itself.
    EXPECT_FALSE(game->isCollisionMine());
}

// With no free cell a pick-up is not placed, and the call returns: a field
// too small for the grid, and one whose only cell lies under the snake.
TEST_F(Stage25SnakeTest, AFieldWithNoFreeCellPlacesNothing)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    TestSnaker* game = TestSnaker::create(stage);
    ASSERT_NE(game, nullptr);
    stage->addChild(game);
    const struct {
        const char* what;
        float side;
    } rows[] = {{"no cells", 48}, {"its one cell under the head", 72}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        field()->setContentSize(engine::Size(row.side, row.side));
        head()->setPosition(24, 24);
        const int before = pickUps();
        EXPECT_FALSE(game->getNewLeftNodePost().has_value());
        game->createNewLeftPoint(false);
        EXPECT_EQ(pickUps(), before);
    }
    field()->setContentSize(engine::Size(96, 96));
    ASSERT_TRUE(game->getNewLeftNodePost().has_value());
}

// A game of the test's own on the stage, its step chain stopped so that
// only what a test calls moves it.
class Stage25StillSnakeTest : public Stage25SnakeTest {
protected:
    TestSnaker* stillGame()
    {
        if (!play("wait 2"))
            return nullptr;
        TestSnaker* game = TestSnaker::create(stage);
        if (game == nullptr)
            return nullptr;
        stage->addChild(game);
        game->stopAllActions();
        return game;
    }
};

// Every pick-up takes 0.02 s off the move time, down to 0.1 s and no lower.
TEST_F(Stage25StillSnakeTest, TheMoveTimeStaysAtATenthOfASecondFromTheTenthPickUpOn)
{
    TestSnaker* game = stillGame();
    ASSERT_NE(game, nullptr) << harness().getFailure();
    EXPECT_FLOAT_EQ(game->m_moveTime, 0.3f);
    for (int taken = 1; taken <= 12; ++taken) {
        SCOPED_TRACE(taken);
        const engine::Vec2 place = game->drawPickUp(false).node->getPosition();
        game->doAddLeftPoint(place);
        ASSERT_EQ(game->m_body.size(), static_cast<size_t>(taken + 1));
        EXPECT_FLOAT_EQ(game->m_moveTime, std::max(0.3f - 0.02f * taken, 0.1f));
    }
}

// Only a segment from the third on bites the head.
TEST_F(Stage25StillSnakeTest, ASnakeOfTwoCannotBiteItselfAndOneOfThreeCan)
{
    TestSnaker* game = stillGame();
    ASSERT_NE(game, nullptr) << harness().getFailure();
    for (int length = 2; length <= 3; ++length) {
        SCOPED_TRACE(length);
        game->doAddLeftPoint(game->drawPickUp(false).node->getPosition());
        ASSERT_EQ(game->m_body.size(), static_cast<size_t>(length));
        for (engine::Node* segment : game->m_body)
            segment->setPosition(head()->getPosition());
        EXPECT_EQ(game->isCollisionMine(), length == 3);
    }
}

// Once three greens are taken, green is no longer drawn; the other kinds
// still are.
TEST_F(Stage25StillSnakeTest, ThreeGreensTakenLeaveGreenOutOfTheDraw)
{
    TestSnaker* game = stillGame();
    ASSERT_NE(game, nullptr) << harness().getFailure();
    auto drawAfresh = [game] {
        for (const S25RetroSnaker::LeftPoint& point : game->m_leftPoints)
            point.node->removeFromParentAndCleanup(true);
        game->m_leftPoints.clear();
        game->createNewLeftPoint(false);
        return game->m_leftPoints.back();
    };
    for (int taken = 0; taken < 3;) {
        const S25RetroSnaker::LeftPoint point = drawAfresh();
        if (point.type != S25RetroSnaker::GREEN)
            continue;
        game->doAddLeftPoint(point.node->getPosition());
        ++taken;
    }
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(drawAfresh().type);
    EXPECT_EQ(drawn, (std::set<int>{S25RetroSnaker::PLAIN, S25RetroSnaker::MINE, S25RetroSnaker::YELLOW}));
}

// A mine nobody reaches goes after 3 s, and the pick-up in its place is
// never a mine.
TEST_F(Stage25StillSnakeTest, AMineNotReachedVanishesAfterThreeSecondsForAPickUpThatIsNoMine)
{
    TestSnaker* game = stillGame();
    ASSERT_NE(game, nullptr) << harness().getFailure();
    engine::Node* mine = game->drawPickUp(true).node;
    mine->retain();
    ASSERT_TRUE(play("wait 2.9")) << harness().getFailure();
    EXPECT_EQ(mine->getParent(), field());
    ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
    EXPECT_EQ(mine->getParent(), nullptr);
    mine->release();
    ASSERT_EQ(game->m_leftPoints.size(), 1u);
    EXPECT_NE(game->m_leftPoints.front().type, S25RetroSnaker::MINE);
    EXPECT_EQ(game->m_leftPoints.front().node->getParent(), field());
}

// A player's steering of the snake: at every rest of the head the arrow
// toward the first pick-up that is no mine, never out of the field, onto
// the mine or onto a segment that stays. It reads the game through
// pointers to its members, so a game the stage opened is steered as well.
// The arrows in the order of the game's directions.
const struct {
    const char* button;
    engine::Vec2 step;
} kArrows[] = {{"UpBT", {0, 24}}, {"DownBT", {0, -24}}, {"LeftBT", {-24, 0}}, {"RightBT", {24, 0}}};

class SnakeDriver : S25RetroSnaker {
public:
    // The arrow to press now; null while the head moves, at a rest already
    // decided, or when the snake goes on as it heads.
    const char* arrowFor(S25RetroSnaker& game)
    {
        const std::vector<engine::Node*>& body = game.*(&SnakeDriver::m_body);
        const std::vector<LeftPoint>& points = game.*(&SnakeDriver::m_leftPoints);
        const int heading = game.*(&SnakeDriver::m_direction);
        if (body.empty())
            return nullptr;
        engine::Node* front = body.front();
        if (front->getNumberOfRunningActions() > 0 || (front == m_decidedAt && front->getPosition() == m_decidedFrom))
            return nullptr;
        m_decidedAt = front;
        m_decidedFrom = front->getPosition();
        const engine::Vec2 from = front->getPosition();
        const LeftPoint* target = nullptr;
        for (const auto& point : points)
            if (point.type != MINE && target == nullptr)
                target = &point;
        int best = -1;
        float bestCost = 0;
        for (int direction = 0; direction < 4; ++direction) {
            if (direction == (heading ^ 1))
                continue;
            const engine::Vec2 next = from + kArrows[direction].step;
            bool blocked = (game.*(&SnakeDriver::isPointOut))(next);
            for (const auto& point : points)
                blocked = blocked || (point.type == MINE && isPointCollision(next, point.node));
            for (size_t i = 1; i + 1 < body.size(); ++i)
                blocked = blocked || body[i]->getPosition().distance(next) < 12;
            if (blocked)
                continue;
            const engine::Vec2 to = target != nullptr ? target->node->getPosition() : next;
            const float cost = std::abs(to.x - next.x) + std::abs(to.y - next.y) + (direction == heading ? 0 : 1);
            if (best < 0 || cost < bestCost) {
                best = direction;
                bestCost = cost;
            }
        }
        return best >= 0 && best != heading ? kArrows[best].button : nullptr;
    }

private:
    const engine::Node* m_decidedAt = nullptr;
    engine::Vec2 m_decidedFrom;
};

TEST_F(Stage25SnakeTest, ASeededGameWonByTheArrowsTellsTheStageOnce)
{
    ASSERT_TRUE(play("wait 2\nseed 25")) << harness().getFailure();
    TestSnaker* game = TestSnaker::create(stage);
    ASSERT_NE(game, nullptr);
    game->retain();
    stage->addChild(game);
    SnakeDriver driver;
    for (int tick = 0; tick < 6000 && game->getParent() != nullptr; ++tick) {
        ASSERT_TRUE(play("wait 0.02")) << harness().getFailure();
        if (game->getParent() == nullptr)
            break;
        if (const char* arrow = driver.arrowFor(*game)) {
            ASSERT_TRUE(play(std::string("tapWidget ") + arrow)) << harness().getFailure();
        }
    }
    EXPECT_EQ(game->getParent(), nullptr);
    game->release();
    EXPECT_TRUE(stepDone("COMPLETE_SCENE1_GAME"));
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    EXPECT_EQ(timesFired("ClothDoorOpenOVerCallBack"), 1);
}

// Not a check but the maker of the walkthrough's arrows: it plays the
// walkthrough until the circuit's game opens after its seed, steers the
// game as above frame by frame and prints each press as script lines. Run
// it with --gtest_also_run_disabled_tests when the game's draws or the
// walkthrough before it have changed, and put its lines in place of the old.
TEST_F(Stage25SnakeTest, DISABLED_PrintsTheArrowsThatWinTheWalkthroughsSeededGame)
{
    ASSERT_TRUE(play(walkthroughTo("until layer pCsbNode")))
        << harness().getFailure();
    std::string lines;
    long long frames = 0;
    SnakeDriver driver;
    for (int frame = 0; frame < 60 * 300; ++frame) {
        auto* game = dynamic_cast<S25RetroSnaker*>(dialogNode(Stage25::SNAKE_NAME));
        if (game == nullptr)
            break;
        if (const char* arrow = driver.arrowFor(*game)) {
            lines += format("wait %.4f\ntapWidget %s\n", frames / 60.0, arrow);
            ASSERT_TRUE(harness().tapWidget(arrow)) << harness().getFailure();
            frames = 0;
        }
        harness().advanceFrame();
        ++frames;
    }
    EXPECT_TRUE(stepDone("COMPLETE_SCENE1_GAME"));
    std::printf("%s", lines.c_str());
}

} // namespace
