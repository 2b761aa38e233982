// Stage 22's cells of scene 2 played through the harness: what each switch
// beams where, the card of cell 5 that stops the switches, cell 5's reader,
// and the prisoners' run to scene 3 once both cell 5 and the door are open.

#include "Stage22PlayFixture.h"

#include "foundation/GameNames.h"

#include "engine/nodes/ParticleSystem.h"

#include <array>
#include <set>

namespace {

constexpr const char* kBeam = "05_02_02_disappear.plist";
constexpr const char* kBeamSound = "robot_shoot.mp3";

class Stage22CellsTest : public test::Stage22PlayTest {
protected:
    // The cell a prisoner stands in: the one whose place for him he stands
    // at; 0 for none.
    int cellOf(const char* prisoner) const
    {
        const engine::Vec2 at = node(prisoner)->getPosition();
        for (int n = 1; n <= 5; ++n)
            if (node(format("%s%d", prisoner, n))->getPosition() == at)
                return n;
        return 0;
    }
    std::array<int, 3> cells() const { return {cellOf("PrimitiveENode"), cellOf("PipeNode"), cellOf("CyclopiaNode")}; }
    // The beams on show, by the x of where they stand.
    std::multiset<float> beams() const
    {
        std::multiset<float> found;
        for (engine::Node* child : node("CyclopiaNode1")->getParent()->getChildren())
            if (dynamic_cast<engine::ParticleSystem*>(child) != nullptr && child->getName() == kBeam)
                found.insert(child->getPositionX());
        return found;
    }
    std::multiset<float> placesOf(std::initializer_list<int> cellNumbers) const
    {
        std::multiset<float> places;
        for (const int n : cellNumbers)
            for (const char* prisoner : {"PrimitiveENode", "PipeNode", "CyclopiaNode"})
                places.insert(node(format("%s%d", prisoner, n))->getPositionX());
        return places;
    }
    void waitFrames(double seconds)
    {
        for (const double end = now() + seconds; now() < end;)
            harness().advanceFrame();
    }
};

// From cells 2, 3 and 5 each switch beams whoever stands in its two source
// cells, read at the press; both beams and both pairs of shots show even
// when they carry nobody, and 1.2 s after the press the two switches named
// after the source cells work again.
TEST_F(Stage22CellsTest, EachSwitchBeamsTheCellsAsTheyWereAtThePress)
{
    const struct {
        const char* press;
        std::array<int, 3> cells;  // of the primitive, the pipe, the cyclopia
        int firstFrom;
        int firstTo;
        int secondFrom;
        int secondTo;
    } rows[] = {
        {"Swich1", {1, 3, 5}, 2, 1, 1, 5}, {"Swich2", {4, 2, 5}, 3, 2, 2, 4}, {"Swich3", {2, 1, 3}, 5, 3, 3, 1},
        {"Swich4", {2, 3, 5}, 1, 4, 4, 3}, {"Swich5", {2, 3, 2}, 4, 5, 5, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.press);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_TRUE(playWalkthroughThrough("until event RightLiftUpOverCallBack")) << harness().getFailure();
        ASSERT_EQ(cells(), (std::array<int, 3>{2, 3, 5}));
        // Shut, to see the first transfer open it again.
        object(format("Swich%d", row.firstFrom))->touchable = false;
        const int shots = timesPlayed(kBeamSound);
        ASSERT_TRUE(harness().tap(row.press)) << harness().getFailure();
        while (timesPlayed(kBeamSound) == shots && !harness().hasFailed())
            ASSERT_TRUE(harness().wait(1.0 / 60)) << harness().getFailure();
        const double pressed = now();
        EXPECT_EQ(stage->probe().heroAnimation, ANIM_ZARBO_TOUCH);
        EXPECT_EQ(timesPlayed(kBeamSound), shots + 2);
        EXPECT_EQ(beams(), placesOf({row.firstFrom, row.secondFrom}));
        EXPECT_FALSE(object(row.press)->touchable);
        waitFrames(0.62);
        EXPECT_EQ(timesPlayed(kBeamSound), shots + 4);
        EXPECT_EQ(beams(), placesOf({row.firstFrom, row.secondFrom, row.firstTo, row.secondTo}));
        EXPECT_EQ(cells(), row.cells);
        waitFrames(pressed + 1.15 - now());
        EXPECT_FALSE(object(format("Swich%d", row.firstFrom))->touchable);
        EXPECT_FALSE(object(row.press)->touchable);
        waitFrames(0.1);
        EXPECT_TRUE(object(format("Swich%d", row.firstFrom))->touchable);
        EXPECT_TRUE(object(format("Swich%d", row.secondFrom))->touchable);
    }
}

TEST_F(Stage22CellsTest, WithCell5sCardInHandASwitchMovesNobodyAndStaysTouchable)
{
    ASSERT_TRUE(playWalkthroughThrough("until event RightLiftUpOverCallBack")) << harness().getFailure();
    const int shots = timesPlayed(kBeamSound);
    ASSERT_TRUE(play("select Cell5Card\ntap Swich1\nwait 2")) << harness().getFailure();
    EXPECT_EQ(lastWords(), text("TID_S_05_02_CELLCARD_MSG"));
    EXPECT_EQ(timesPlayed(kBeamSound), shots);
    EXPECT_EQ(cells(), (std::array<int, 3>{2, 3, 5}));
    EXPECT_TRUE(object("Swich1")->touchable);
}

// Cell 5's reader opens the cell only with its card in hand and all three
// inside; otherwise it only speaks.
TEST_F(Stage22CellsTest, TheReaderOpensCell5OnlyWithItsCardAndAllThreeInside)
{
    const struct {
        const char* what;
        bool afterTheSwitches;  // the walkthrough through its last ride down, or its first ride up
        const char* lines;
        const char* says;
    } rows[] = {
        {"all in cell 5, no card in hand", true, "tap Cell5UseCard", "TID_S_03_01_TOOLDOOR_INTRO"},
        {"the card in hand, two in other cells", false,
         "tap ElevatorRight\nuntil event RightLiftDwonOverCallBack timeout 10\nselect Cell5Card\ntap Cell5UseCard",
         "TID_S_05_02_CELLCARD_MSG"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_TRUE(row.afterTheSwitches ? playWalkthroughBefore("select Cell5Card")
                                         : playWalkthroughThrough("until event RightLiftUpOverCallBack"))
            << harness().getFailure();
        ASSERT_TRUE(play(std::string(row.lines) + "\nwait 3")) << harness().getFailure();
        EXPECT_EQ(lastWords(), text(row.says));
        EXPECT_FALSE(stepDone("OPEN_CELL5"));
        EXPECT_TRUE(object("Cell5UseCard")->touchable);
        EXPECT_NE(stage->getModel().getProp("Cell5Card"), nullptr);
    }
}

TEST_F(Stage22CellsTest, TheOpenedCellFreesThePrisonersAndStopsTheSwitches)
{
    ASSERT_TRUE(playWalkthroughThrough("until step OPEN_CELL5")) << harness().getFailure();
    EXPECT_EQ(stage->getModel().getProp("Cell5Card"), nullptr);
    EXPECT_FALSE(object("Cell5UseCard")->obj.node->isVisible());
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(object(format("Swich%d", n))->touchable) << n;
        EXPECT_TRUE(object(format("Swich%d", n))->obj.node->isVisible()) << n;
    }
    for (const char* prisoner : {"CyclopiaPanelIn2", "PipePanelIn2", "PrimitiveEPanelIn2"})
        EXPECT_TRUE(object(prisoner)->touchable) << prisoner;
    // Cell 5 first, the door not yet: nobody runs.
    EXPECT_EQ(timesPlayed("pirate_laugh.mp3"), 0);
}

// Whichever of cell 5 and the door opens last starts the run, once; while
// the prisoners run the door leads nowhere, afterwards to scene 3, where
// they appear.
TEST_F(Stage22CellsTest, TheRunStartsOnceWhicheverOpensLastAndTheDoorWaitsForItsEnd)
{
    const struct {
        const char* what;
        const char* lines;  // from the last ride down, with cell 5's card
    } rows[] = {
        {"cell 5 first", "select Cell5Card\ntap Cell5UseCard\nuntil step OPEN_CELL5 timeout 10\n"
                         "tap Door2To3\nuntil step OPEN_TOSCENE3_DOOR timeout 10"},
        {"the door first", "tap Door2To3\nuntil step OPEN_TOSCENE3_DOOR timeout 10\n"
                           "select Cell5Card\ntap Cell5UseCard\nuntil step OPEN_CELL5 timeout 10"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_TRUE(playWalkthroughBefore("select Cell5Card")) << harness().getFailure();
        ASSERT_TRUE(play(row.lines)) << harness().getFailure();
        EXPECT_EQ(timesPlayed("pirate_laugh.mp3"), 1);
        EXPECT_EQ(lastWords(), text("TID_S_05_02_CELLOUT_MSG"));
        EXPECT_FALSE(node("PipeNode")->isVisible());
        EXPECT_FALSE(object("PipePanelIn2")->touchable);
        // The door while they run.
        ASSERT_TRUE(play("tap Door2To3\nwait 0.5")) << harness().getFailure();
        EXPECT_EQ(stage->probe().curScene, 2);
        ASSERT_TRUE(play("until event RunIn3OverCallBack timeout 5\nwait 1")) << harness().getFailure();
        EXPECT_EQ(timesFired("RunIn3OverCallBack"), 1);
        EXPECT_EQ(timesPlayed("pirate_laugh.mp3"), 1);
        ASSERT_TRUE(play("tap Door2To3\nuntil scene 3 timeout 5\nwait 1")) << harness().getFailure();
        for (const char* friendNode : {"Scene3PrimitiveNode", "Scene3CyclopiaNode", "Scene3PipeNode"})
            EXPECT_TRUE(node(friendNode)->isVisible()) << friendNode;
    }
}

} // namespace
