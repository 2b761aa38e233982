// Stage 24 through the harness: the falling-symbol game of the vault and
// the disc tower of the lab.

#include "Stage24PlayFixture.h"

#include "stages/chapter5/S24Scene4GameUI.h"

#include "foundation/Format.h"

#include "engine/nodes/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

#include <iostream>
#include <sstream>
#include <vector>

namespace {

const int kKinds[] = {5, 4, 7, 8, 11};

class Stage24GamesTest : public test::Stage24PlayTest {
protected:
    // The falling symbols: the panel's sprites drawn above the line.
    static std::vector<engine::Sprite*> symbols()
    {
        std::vector<engine::Sprite*> found;
        if (engine::Node* panel = findNode("DownPanel"))
            for (engine::Node* child : panel->getChildren())
                if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
                    if (child->getLocalZOrder() == 1 && sprite->getOpacity() == 255)
                        found.push_back(sprite);
        return found;
    }
    // The kind a symbol's picture shows; 0 for none.
    static int kindOf(engine::Sprite* sprite)
    {
        const engine::SpriteFrame* showing = sprite->getSpriteFrame();
        for (int kind : kKinds) {
            const engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(format("s_5_4_3_game_0%d.png", kind));
            if (frame->getTexture() == showing->getTexture() && frame->getRect() == showing->getRect())
                return kind;
        }
        return 0;
    }
    // The symbol's box against the line's, both in the panel.
    static bool onTheLine(engine::Sprite* sprite)
    {
        return findNode("OverLine")->getBoundingBox().intersectsRect(sprite->getBoundingBox());
    }
    // The symbol held still with the bottom of its box `above` the line's
    // top (0: touching it).
    static void holdOverTheLine(engine::Sprite* sprite, float above)
    {
        const engine::Rect line = findNode("OverLine")->getBoundingBox();
        sprite->stopAllActions();
        sprite->setPositionY(line.getMaxY() + above + sprite->getContentSize().height / 2);
    }
    static std::string textOf(const std::string& name)
    {
        auto* text = dynamic_cast<engine::ui::Text*>(findNode(name));
        return text != nullptr ? text->getString() : "";
    }
    void openGame()
    {
        ASSERT_NO_FATAL_FAILURE(enterScene(4, "Start_4_3"));
        stage->doScene4Floor1LeftGame();
        ASSERT_TRUE(harness().untilLayer("GamePanel", 1)) << harness().getFailure();
    }
    void press(int kind) { ASSERT_TRUE(harness().tapWidget(format("PatternBT%d", kind))) << harness().getFailure(); }
    // Frames pass until `count` symbols are falling, at most `seconds`.
    void untilFalling(size_t count, double seconds = 4)
    {
        for (int frame = 0; frame < seconds * 60 && symbols().size() < count; ++frame)
            harness().advanceFrame();
        ASSERT_EQ(symbols().size(), count);
    }

    void openTower()
    {
        ASSERT_NO_FATAL_FAILURE(enterScene(3, "Start_3_1"));
        stage->doOpenScene4DoorGameUI();
        ASSERT_TRUE(harness().untilLayer("TowerPanel", 1)) << harness().getFailure();
    }
    void move(int from, int to)
    {
        for (int peg : {from, to})
            ASSERT_TRUE(harness().tapNode(format("TouchPanel%d", peg))) << harness().getFailure();
    }
    // The tower's 31 moves from the first peg to the third.
    void solve(int discs = 5, int from = 0, int via = 1, int to = 2)
    {
        if (discs == 0)
            return;
        solve(discs - 1, from, to, via);
        move(from, to);
        solve(discs - 1, via, from, to);
    }
    static float discY(int size) { return findNode(format("Block%d", size))->getPositionY(); }
    static float discX(int size) { return findNode(format("Block%d", size))->getPositionX(); }
    static float pegX(int peg) { return findNode(format("TouchPanel%d", peg))->getPositionX(); }
};

TEST_F(Stage24GamesTest, StartReleasesTheFirstSymbolAtOnceAndThe25thLeavesNoneToCome)
{
    ASSERT_TRUE(play(walkthroughTo("tapWidget StartBT"))) << harness().getFailure();
    EXPECT_EQ(symbols().size(), 1u);
    EXPECT_EQ(textOf("NubText"), "24");
    EXPECT_FALSE(findNode("StartBT")->isVisible());
    // The walkthrough's presses up to the last one: all 25 are out.
    const std::string presses = walkthroughTo("until step COMPLETE_LEFTDOWN_GAME");
    const size_t from = presses.find("tapWidget StartBT\n") + std::string("tapWidget StartBT\n").size();
    const size_t last = presses.rfind("tapWidget PatternBT");
    ASSERT_TRUE(play(presses.substr(from, last - from))) << harness().getFailure();
    EXPECT_EQ(textOf("NubText"), "0");
    ASSERT_TRUE(play(presses.substr(last))) << harness().getFailure();
    // Told once in the frame the last symbol went; the box then opens.
    EXPECT_EQ(nodesNamed("GamePanel"), 0);
    ASSERT_TRUE(play("until event Floor1LeftBoxOpenOverCallBack timeout 3\nwait 2")) << harness().getFailure();
    EXPECT_EQ(timesFired("Floor1LeftBoxOpenOverCallBack"), 1);
    ASSERT_TRUE(play("tap Floor1LeftBox\nuntil layer Layer050404PasswordUI timeout 5")) << harness().getFailure();
    EXPECT_TRUE(stepDone("SHOW_PASSWORD_UI"));
}

TEST_F(Stage24GamesTest, ASymbolIsClearedOnlyOnTheLineEvenWhereItsBoxJustTouchesIt)
{
    ASSERT_NO_FATAL_FAILURE(openGame());
    ASSERT_TRUE(harness().tapWidget("StartBT")) << harness().getFailure();
    engine::Sprite* symbol = symbols().at(0);
    const int kind = kindOf(symbol);
    // Above the line: a press costs nothing and clears nothing.
    holdOverTheLine(symbol, 1);
    // Past the key sound's shortest interval.
    ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
    const int sounds = timesPlayed("tap_icon.mp3");
    ASSERT_NO_FATAL_FAILURE(press(kind));
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), sounds);
    EXPECT_EQ(symbols().size(), 1u);
    // Its box's bottom edge on the line's top edge: on the line.
    holdOverTheLine(symbol, 0);
    harness().advanceFrame();
    ASSERT_NO_FATAL_FAILURE(press(kind));
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), sounds + 1);
    EXPECT_TRUE(symbols().empty());
}

TEST_F(Stage24GamesTest, OnePressClearsTheEarlierOfTwoSymbolsOfItsKindOnTheLine)
{
    ASSERT_NO_FATAL_FAILURE(enterScene(4, "Start_4_3"));
    // A seed whose first two symbols are of one kind, both still falling.
    for (int seed = 1; seed < 100; ++seed) {
        SCOPED_TRACE(seed);
        if (nodesNamed("GamePanel") == 1) {
            ASSERT_TRUE(harness().tapWidget("CloseBT")) << harness().getFailure();
        }
        stage->doScene4Floor1LeftGame();
        ASSERT_TRUE(play(format("until layer GamePanel timeout 1\nseed %d\ntapWidget StartBT", seed)))
            << harness().getFailure();
        for (int frame = 0; frame < 4 * 60 && symbols().size() == 1; ++frame)
            harness().advanceFrame();
        const std::vector<engine::Sprite*> falling = symbols();
        if (falling.size() != 2 || kindOf(falling[0]) != kindOf(falling[1]))
            continue;
        for (engine::Sprite* symbol : falling)
            holdOverTheLine(symbol, -10);
        harness().advanceFrame();
        ASSERT_NO_FATAL_FAILURE(press(kindOf(falling[0])));
        EXPECT_EQ(symbols(), std::vector<engine::Sprite*>{falling[1]});
        return;
    }
    FAIL() << "no seed gave two symbols of one kind first";
}

TEST_F(Stage24GamesTest, AMissRestartsTheGameCleanlyWithSeveralSymbolsFalling)
{
    ASSERT_NO_FATAL_FAILURE(openGame());
    ASSERT_TRUE(harness().tapWidget("StartBT")) << harness().getFailure();
    ASSERT_NO_FATAL_FAILURE(untilFalling(2));
    // The first passes the line uncleared.
    for (int frame = 0; frame < 6 * 60 && nodesNamed("StartBT") == 1 && !findNode("StartBT")->isVisible(); ++frame)
        harness().advanceFrame();
    EXPECT_TRUE(findNode("StartBT")->isVisible());
    EXPECT_TRUE(symbols().empty());
    EXPECT_EQ(textOf("NubText"), "25");
    EXPECT_EQ(nodesNamed("GamePanel"), 1);
    // Nothing falls until the start again, then at the first speed.
    ASSERT_TRUE(play("wait 4")) << harness().getFailure();
    EXPECT_TRUE(symbols().empty());
    ASSERT_TRUE(harness().tapWidget("StartBT")) << harness().getFailure();
    engine::Sprite* symbol = symbols().at(0);
    const float y = symbol->getPositionY();
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_NEAR(y - symbol->getPositionY(), S24Scene4GameUI::START_SPEED, 4);
    EXPECT_EQ(textOf("NubText"), "24");
    EXPECT_FALSE(stepDone("COMPLETE_LEFTDOWN_GAME"));
}

TEST_F(Stage24GamesTest, ANarrowOrCrowdedPanelStillReleasesItsSymbols)
{
    // Too narrow for a symbol: every place is the panel's middle. Crowded:
    // the symbols held at the top leave no free place in the narrow right
    // half, and the draws stop all the same.
    for (float width : {60.0f, 130.0f}) {
        SCOPED_TRACE(width);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(openGame());
        engine::Node* panel = findNode("DownPanel");
        panel->setContentSize(engine::Size(width, panel->getContentSize().height));
        ASSERT_TRUE(harness().tapWidget("StartBT")) << harness().getFailure();
        for (int frame = 0; frame < 8 * 60; ++frame) {
            for (engine::Sprite* symbol : symbols())
                symbol->stopAllActions();
            harness().advanceFrame();
        }
        EXPECT_LE(std::stoi(textOf("NubText")), 22);
        const int lowest = static_cast<int>(width / 2 + 1);
        for (engine::Sprite* symbol : symbols())
            EXPECT_GE(symbol->getPositionX(), lowest);
    }
}

TEST_F(Stage24GamesTest, TheTowerCountsItsMovesAndPutsBackWhatMayNotGoThere)
{
    ASSERT_NO_FATAL_FAILURE(openTower());
    EXPECT_EQ(textOf("StepText"), "35");
    // An empty peg with nothing picked up: nothing.
    ASSERT_TRUE(harness().tapNode("TouchPanel1")) << harness().getFailure();
    EXPECT_EQ(findNode("Block1")->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(textOf("StepText"), "35");

    const struct {
        int from;
        int to;
        int disc;     // the disc that is picked up
        bool moves;
        int stepsLeft;
    } cases[] = {
        {0, 2, 1, true, 34},   // onto an empty peg
        {0, 1, 2, true, 33},   // onto an empty peg
        {1, 1, 2, false, 33},  // back onto its own peg
        {0, 2, 3, false, 33},  // onto a smaller disc
        {2, 1, 1, true, 32},   // onto a larger disc
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        const float y = discY(c.disc);
        ASSERT_TRUE(harness().tapNode(format("TouchPanel%d", c.from))) << harness().getFailure();
        EXPECT_GT(findNode(format("Block%d", c.disc))->getNumberOfRunningActions(), 0u);
        ASSERT_TRUE(harness().tapNode(format("TouchPanel%d", c.to))) << harness().getFailure();
        EXPECT_EQ(findNode(format("Block%d", c.disc))->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(textOf("StepText"), std::to_string(c.stepsLeft));
        if (c.moves) {
            EXPECT_EQ(discX(c.disc), pegX(c.to));
        } else {
            EXPECT_EQ(discY(c.disc), y);
            EXPECT_EQ(discX(c.disc), pegX(c.from));
        }
    }
    // Disc 1 lies on disc 2: one disc's height above it.
    EXPECT_FLOAT_EQ(discY(1) - discY(2), findNode("Block1")->getContentSize().height);
}

TEST_F(Stage24GamesTest, TheTowerWinsWithinItsMovesAndRestartsAfterThe35th)
{
    const struct {
        int wasted;  // moves of the top disc there and back first
        bool solved;
    } cases[] = {{0, true}, {4, true}, {35, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wasted);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(openTower());
        for (int m = 0; m < c.wasted; ++m) {
            ASSERT_NO_FATAL_FAILURE(move(m % 2 == 0 ? 0 : 1, m % 2 == 0 ? 1 : 0));
        }
        if (c.solved) {
            ASSERT_NO_FATAL_FAILURE(solve());
        }
        EXPECT_EQ(textOf("StepText"), c.solved ? std::to_string(4 - c.wasted) : "0");
        // The pegs are deaf until the end: nothing is picked up.
        ASSERT_TRUE(harness().tapNode("TouchPanel0")) << harness().getFailure();
        for (int size = 1; size <= 5; ++size)
            EXPECT_EQ(findNode(format("Block%d", size))->getNumberOfRunningActions(), 0u) << size;
        ASSERT_TRUE(play("wait 0.7")) << harness().getFailure();
        EXPECT_EQ(nodesNamed("TowerPanel"), 1);
        ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
        if (c.solved) {
            EXPECT_EQ(nodesNamed("TowerPanel"), 0);
            EXPECT_EQ(timesPlayed("diamond_door_open.mp3"), 1);
            EXPECT_FALSE(object("Test")->touchable);
            ASSERT_TRUE(play("until step OPEN_TO_SCENE4_DOOR timeout 3")) << harness().getFailure();
        } else {
            EXPECT_EQ(textOf("StepText"), "35");
            for (int size = 1; size <= 5; ++size)
                EXPECT_EQ(discX(size), pegX(0)) << size;
            EXPECT_FALSE(stepDone("OPEN_TO_SCENE4_DOOR"));
        }
    }
}

// Prints the walkthrough's lines that win the game after its seed: each
// symbol's button pressed once the symbol's centre has come down to the
// line's middle.
TEST_F(Stage24GamesTest, DISABLED_PrintsThePressesThatWinTheGameAfterTheWalkthroughsSeed)
{
    ASSERT_TRUE(play(walkthroughTo("tapWidget StartBT"))) << harness().getFailure();
    std::ostringstream lines;
    long long frames = 0;
    for (int frame = 0; frame < 60 * 120 && nodesNamed("DownPanel") == 1; ++frame) {
        const engine::Node* line = findNode("OverLine");
        engine::Sprite* due = nullptr;
        for (engine::Sprite* sprite : symbols())
            if (onTheLine(sprite) && sprite->getPositionY() <= line->getPositionY() + line->getContentSize().height)
                due = due == nullptr ? sprite : due;
        if (due == nullptr) {
            harness().advanceFrame();
            ++frames;
            continue;
        }
        const int kind = kindOf(due);
        lines << format("wait %.4f\n", frames / 60.0) << "tapWidget PatternBT" << kind << "\n";
        ASSERT_TRUE(harness().tapWidget(format("PatternBT%d", kind))) << harness().getFailure();
        frames = 0;
    }
    EXPECT_TRUE(stepDone("COMPLETE_LEFTDOWN_GAME"));
    std::cout << lines.str();
}

} // namespace
