// Stage 16 played through the harness on the game's packed data: the way
// to the end, the stairs that go up only when touched from below, the
// switch, the toolbox, the submarine's door, the scanner and the wall.

#include "Stage16PlayFixture.h"

namespace {

using test::Stage16PlayTest;

TEST_F(Stage16PlayTest, TheWalkthroughWinsOnTheClosingEventWithTheStageLockedFromTheDoorOn)
{
    ASSERT_TRUE(playWalkthroughTo("tap SubmarineDoor")) << harness().getFailure();
    ASSERT_TRUE(play("until locked timeout 10")) << harness().getFailure();
    // At the door: on board, the engine started, the closing animation on.
    EXPECT_TRUE(stepDone("ENTER_SUBMARINE"));
    EXPECT_FALSE(hero()->isVisible());
    EXPECT_EQ(timesPlayed("airship_engine_run.mp3"), 1);
    EXPECT_FALSE(NodeQuery::isOnShow(findNode("LayerGameSuccess")));

    ASSERT_TRUE(play("until event GameOverCallBack timeout 10\nuntil layer LayerGameSuccess timeout 1"))
        << harness().getFailure();
    EXPECT_TRUE(stage->isLock());
    // The hatch opened at the scan and the battery sits in the submarine.
    EXPECT_FALSE(node("SubmarineDoorHatch")->isVisible());
    EXPECT_TRUE(node("SubmarineBatteryOn")->isVisible());
}

// The stairs of both scenes take the hero up only when the touch came from
// below them; from above he walks down to them and stays. Touched from
// above or from the chair, he arrives in the same space, so only the space
// at the touch can tell. Each run goes on from where the row before left
// the hero.
TEST_F(Stage16PlayTest, StairsGoUpOnlyWhenTouchedFromBelow)
{
    struct Row {
        const char* what;
        const char* commands;
        int space;             // where the hero ends
        const char* standsAt;  // the node he ends at, in height
    };
    const struct {
        const char* last;  // the walkthrough is played up to this line
        std::vector<Row> rows;
    } runs[] = {
        {"until step PUT_CHAIR",
         {
             {"StairsIn1 from the quay (10)", "tap StairsIn1\nwait 5", 12, "TP11To12PT"},
             {"StairsIn1 from the walkway (12)", "tap StairsIn1\nwait 5", 11, "TP12To11PT"},
             {"StairsIn1 from the chair (11)", "tap StairsIn1\nwait 5", 12, "TP11To12PT"},
             {"StairsIn1 from the deck (13)", "tap Deck13\nwait 8\ntap StairsIn1\nwait 8", 12, "TP11To12PT"},
         }},
        {"until event LadderUpOverCallBack",
         {
             {"StairsIn2 from the floor (20)", "tap StairsIn2\nwait 5", 22, "TP21To22PT"},
             {"StairsIn2 from the landing (22)", "tap StairsIn2\nwait 5", 21, "TP22To21PT"},
             {"StairsIn2 from the platform (21)", "tap StairsIn2\nwait 5", 22, "TP21To22PT"},
         }},
    };
    for (const auto& run : runs) {
        enterStage();
        ASSERT_TRUE(playWalkthroughTo(run.last)) << harness().getFailure();
        for (const Row& row : run.rows) {
            SCOPED_TRACE(row.what);
            ASSERT_TRUE(play(row.commands)) << harness().getFailure();
            EXPECT_EQ(hero()->curSpace, row.space);
            EXPECT_FLOAT_EQ(hero()->getPositionY(), node(row.standsAt)->getPositionY());
            EXPECT_TRUE(stage->isTouchEnable());
        }
    }
}

TEST_F(Stage16PlayTest, TheSwitchDoesNothingUntilTheCrankIsOnIt)
{
    const struct {
        const char* what;
        const char* commands;
    } cases[] = {
        {"no crank yet", "wait 2\ntap DoorIn1To2\nuntil scene 2 timeout 10\n"},
        {"the crank carried, not used",
         "wait 2\ntap ToolBox\nuntil step PICK_CRANK timeout 10\ntap DoorIn1To2\nuntil scene 2 timeout 10\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage();
        const engine::Vec2 ladderUp = node("StairsIn2")->getPosition();
        ASSERT_TRUE(play(std::string(c.commands) + "tap SwichIn2Round\nwait 4")) << harness().getFailure();
        EXPECT_EQ(lastWords(), text("TID_S_04_01_SWITCH_MSG"));
        EXPECT_FALSE(stepDone("SHAKE_CRANK"));
        EXPECT_EQ(timesFired("LadderUpOverCallBack"), 0);
        EXPECT_EQ(node("StairsIn2")->getPosition(), ladderUp);
        EXPECT_EQ(pickedAt("SwichIn2Round"), object("SwichIn2Round"));
        EXPECT_NE(pickedAt("StairsIn2"), object("StairsIn2"));
    }
}

TEST_F(Stage16PlayTest, TheToolboxHandsOutTheCrankOnce)
{
    ASSERT_TRUE(play("wait 2\ntap ToolBox\nuntil step PICK_CRANK timeout 10\nwait 1")) << harness().getFailure();
    const std::vector<StageProbe::Item> inventory = stage->probe().inventory;
    EXPECT_EQ(std::count_if(inventory.begin(), inventory.end(), [](const auto& item) { return item.id == "Crank"; }),
              1);
    EXPECT_TRUE(node("ToolBox")->isVisible());
    EXPECT_NE(pickedAt("ToolBox"), object("ToolBox"));
    EXPECT_FALSE(harness().tap("ToolBox"));
    EXPECT_NE(harness().getFailure().find("touchable"), std::string::npos) << harness().getFailure();
}

// What the submarine's door does by the three conditions: the door's text
// before the scan, the hero going in and coming out again after it while
// the battery or the fuel is missing. Each run goes on from the row before.
TEST_F(Stage16PlayTest, TheDoorTurnsTheHeroBackUntilBatteryFuelAndScanAreAllThere)
{
    struct Row {
        const char* what;
        const char* commands;  // before the door
        bool goesIn;
    };
    const char* const scan = "select KingPhoto\ntap SubmarineScan\nuntil event SubmarineScanOverCallBack timeout 20\n";
    const char* const fuel = "select Gasoline\ntap SubmarineGasoline\nuntil step GAS_UP timeout 15\n";
    const struct {
        const char* last;  // the walkthrough is played up to this line
        std::vector<Row> rows;
    } runs[] = {
        // Right after the crane put the battery in.
        {"until event CranePutRightOverCallBack",
         {{"battery in, no fuel, no scan", "", false}, {"scanned with the battery, no fuel", scan, true}}},
        // Back on the dock with the things from upstairs.
        {"until scene 1",
         {{"scanned, no battery, no fuel", scan, true}, {"scanned with the fuel, no battery", fuel, true}}},
    };
    for (const auto& run : runs) {
        enterStage();
        ASSERT_TRUE(playWalkthroughTo(run.last)) << harness().getFailure();
        for (const Row& row : run.rows) {
            SCOPED_TRACE(row.what);
            const int backs = timesFired("ZarboGoBackOverCallback");
            ASSERT_TRUE(play(std::string(row.commands) + "tap SubmarineDoor\nwait 12")) << harness().getFailure();
            EXPECT_EQ(timesFired("ZarboGoBackOverCallback") - backs, row.goesIn ? 1 : 0);
            EXPECT_EQ(lastWords(), text(row.goesIn ? "TID_S_04_01_NOGO_MSG" : "TID_S_04_01_DOOR_MSG"));
            EXPECT_TRUE(hero()->isVisible());
            EXPECT_FALSE(stage->isLock());
            EXPECT_FALSE(stepDone("ENTER_SUBMARINE"));
            EXPECT_TRUE(stage->isTouchEnable());
        }
    }
}

TEST_F(Stage16PlayTest, AScanWithoutThePhotoWalksToScanPTAndEndsWithTheScannersTextAtDialoguePT)
{
    ASSERT_TRUE(play("wait 2\ntap SubmarineScan\nwait 0.5")) << harness().getFailure();
    engine::Node* highlight = node("SubmarineScan")->getChildByTag(SceneObj::HIGHLIGHT_TAG);
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->getOpacity(), 255);

    ASSERT_TRUE(play("until event SubmarineScanOverCallBack timeout 15")) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, object("ScanPT")->obj.Space);
    EXPECT_FLOAT_EQ(hero()->getPositionX(), node("ScanPT")->getPositionX());
    EXPECT_LT(hero()->getScaleX(), 0) << "the hero faces the scanner on his right";
    EXPECT_EQ(highlight->getOpacity(), 0);

    DialogueUI* shown = bubbleUI();
    EXPECT_EQ(lastWords(), text("TID_S_04_01_SCAN_INTRO"));
    EXPECT_GT(shown->getOpacity(), 0);
    EXPECT_FALSE(shown->isFlippedX());
    const engine::Vec2 point = worldOf(node("DialoguePT"));
    const engine::Size size = shown->getContentSize();
    EXPECT_FLOAT_EQ(shown->getPositionX(), point.x - size.width / 2);
    EXPECT_FLOAT_EQ(shown->getPositionY(), point.y + size.height / 2);
    // Nothing was scanned: the hatch stays shut, the scanner may be tried again.
    EXPECT_FALSE(stepDone("SCAN_KING_PHOTO"));
    EXPECT_TRUE(node("SubmarineDoorHatch")->isVisible());
    EXPECT_EQ(pickedAt("SubmarineScan"), object("SubmarineScan"));
}

TEST_F(Stage16PlayTest, TheWallFadesWhileTheHeroIsBehindItAndComesBackWithHim)
{
    ASSERT_TRUE(playWalkthroughTo("until step PUT_CHAIR")) << harness().getFailure();
    engine::Node* wall = node("Wall");
    ASSERT_TRUE(play("tap Walkway12\nwait 5")) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, 12);
    EXPECT_EQ(hero()->getLocalZOrder(), wall->getLocalZOrder() - 1);
    EXPECT_EQ(wall->getOpacity(), 0);

    ASSERT_TRUE(play("tap Floor10\nwait 6")) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, 10);
    EXPECT_EQ(hero()->getLocalZOrder(), Actor::HERO_Z_ORDER);
    EXPECT_EQ(wall->getOpacity(), 255);
}

} // namespace
