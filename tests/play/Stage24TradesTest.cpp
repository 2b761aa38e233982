// Stage 24 through the harness: the trades of the street and the shopping
// hall, the oven, the wardrobe, the pose, the pairs of props and the gate.

#include "Stage24PlayFixture.h"

#include <vector>

namespace {

// Checks what the hero gets, wears or hears when he deals with people and things, and that nothing
// changes hands when a condition is lacking. The tests mostly skip the story before a trade: they
// give props, mark steps or fire an event directly, then compare the inventory, bubble, touch and
// steps. Table-driven tests call SetUp again for each row, so no prop or step leaks from one case
// into the next.
class Stage24TradesTest : public test::Stage24PlayTest {
protected:
    // The ids in the stage's own order. Tests compare the whole list, so an extra prop fails them
    // as much as a lacking one.
    std::vector<std::string> inventory() const
    {
        std::vector<std::string> ids;
        for (const auto& item : stage->probe().inventory)
            ids.push_back(item.id);
        return ids;
    }
    // The hero on the upper floor of the shopping hall.
    void upstairsInTheHall()
    {
        // The scene is entered at its lower start point, and only then is the hero placed in space
        // 21.
        ASSERT_NO_FATAL_FAILURE(enterScene(2, "Start_2_1"));
        putHero(21, "TP_21_1");
    }
};

TEST_F(Stage24TradesTest, APersonReachedWithoutWhatHeWantsOnlyTurnsTheHeroAndSpeaks)
{
    // The rows with a prop selected offer the wrong one. A done step changes the line: ClothMan
    // says ROBOT2 at first, but ROBOTIN2FLOOR1 once USE_TICKET_PROP is marked.
    const struct {
        int scene;  // 1 the street, 2 the hall's lower floor, 3 its upper floor
        const char* person;
        const char* selected;  // "" for none
        const char* doneStep;  // done before, or ""
        const char* line;
    } cases[] = {
        {1, "WashCarMan", "", "", "TID_S_05_04_CARMAN_MSG"},
        {1, "WashCarMan", "Ticket", "", "TID_S_05_04_CARMAN_MSG"},
        {2, "Child", "", "", "TID_S_05_04_HELPCHILD_MSG"},
        {2, "Child", "Water", "", "TID_S_05_04_HELPCHILD_MSG"},
        {2, "ClothMan", "", "", "TID_S_05_04_ROBOT2_MSG"},
        {2, "ClothMan", "BakedBread", "USE_TICKET_PROP", "TID_S_05_04_ROBOTIN2FLOOR1_MSG"},
        {3, "Robot", "", "", "TID_S_05_04_ROBOTIN2FLOOR2_MSG1"},
        {3, "Robot", "Hat", "GET_HAT_PROP", "TID_S_05_04_ROBOTIN2FLOOR2_MSG2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.person) + " with '" + c.selected + "'");
        ASSERT_NO_FATAL_FAILURE(SetUp());
        // Scene 1 has no branch, since the stage is already in the street after SetUp.
        if (c.scene == 2) {
            ASSERT_NO_FATAL_FAILURE(enterScene(2, "Start_2_1"));
        } else if (c.scene == 3) {
            ASSERT_NO_FATAL_FAILURE(upstairsInTheHall());
        }
        if (*c.selected != '\0')
            giveProp(c.selected, true);
        if (*c.doneStep != '\0')
            stage->doneStep(c.doneStep);
        // Taken after the prop is given, so the comparison below also proves that the person did
        // not take it.
        const std::vector<std::string> held = inventory();
        // Turned left beforehand, so that the -1 checked below can only come from his turning to
        // the person.
        hero()->setScaleX(1);
        ASSERT_TRUE(play(std::string("tap ") + c.person)) << harness().getFailure();
        // The walk to each person takes its own time, so the line is polled for up to 600 frames;
        // if it never appears, the check after the loop fails.
        for (int frame = 0; frame < 600 && bubble() != text(c.line); ++frame)
            harness().advanceFrame();
        EXPECT_EQ(bubble(), text(c.line));
        EXPECT_EQ(hero()->getScaleX(), -1);
        EXPECT_EQ(inventory(), held);
        EXPECT_TRUE(stage->isTouchEnable());
    }
}

TEST_F(Stage24TradesTest, TheOvenGivesTheBakedBreadOnlyOnceAndOnlyAfterTheBread)
{
    ASSERT_NO_FATAL_FAILURE(enterScene(2, "Start_2_1"));
    // Four seconds give him time to reach the oven, so the empty inventory means a refusal and not
    // an early look.
    ASSERT_TRUE(play("tap Fire\nwait 4")) << harness().getFailure();
    EXPECT_TRUE(inventory().empty());
    EXPECT_FALSE(stepDone("GET_BAKED_BREAD"));

    // Marks the step alone, without a bread prop, so the inventory starts empty and the baked
    // bread is the only thing that can appear in it.
    stage->doneStep("USE_BREAD_PROP");
    ASSERT_TRUE(play("tap Ground20 left\nwait 3\ntap Fire\nuntil step GET_BAKED_BREAD timeout 5")) << harness().getFailure();
    EXPECT_EQ(inventory(), std::vector<std::string>{"BakedBread"});
    EXPECT_FALSE(node("BakedBread")->isVisible());
    // A third visit after the bread was taken: the list must still hold one BakedBread, not two.
    ASSERT_TRUE(play("wait 2\ntap Ground20 left\nwait 3\ntap Fire\nwait 4")) << harness().getFailure();
    EXPECT_EQ(inventory(), std::vector<std::string>{"BakedBread"});
}

TEST_F(Stage24TradesTest, EachPairOfPropsMarksItsStepWithTheSecondEitherWayRound)
{
    // Both orders are listed because the step has to be marked by whichever prop comes last; the
    // first alone must leave it undone.
    const struct {
        const char* first;
        const char* second;
        const char* step;
    } cases[] = {
        {"Handset", "OpenBoxCard", "GET_HANDSET_AND_CARD_PROP"},
        {"OpenBoxCard", "Handset", "GET_HANDSET_AND_CARD_PROP"},
        {"Gun", "CD", "GET_GUN_CD_PROP"},
        {"CD", "Gun", "GET_GUN_CD_PROP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        giveProp(c.first);
        EXPECT_FALSE(stepDone(c.step));
        giveProp(c.second);
        EXPECT_TRUE(stepDone(c.step));
    }
}

TEST_F(Stage24TradesTest, TheClothManGivesNothingBeforeTheChildHasEaten)
{
    ASSERT_NO_FATAL_FAILURE(enterScene(2, "Start_2_1"));
    // Touch is switched off by hand because the event is fired without the walk before it. Only
    // then does the check show whether the event itself turns touch on.
    stage->setTouchEnable(false);
    fire("Give2OverCallBack");
    EXPECT_TRUE(inventory().empty());
    EXPECT_FALSE(stage->isTouchEnable());

    stage->doneStep("USE_BAKED_BREAD_PROP");
    // The same event now does both things together: it hands over the cloth and gives touch back.
    fire("Give2OverCallBack");
    EXPECT_EQ(inventory(), std::vector<std::string>{"Cloth"});
    EXPECT_TRUE(stage->isTouchEnable());
}

TEST_F(Stage24TradesTest, TheDroneDropsItsCardOnlyForTheHeroPosingInTheCostume)
{
    const struct {
        bool costume;
        const char* animation;
        bool drops;
    } cases[] = {
        {false, "ZarboPoss", false},
        {true, "ZarboTouch", false},
        {true, "ZarboPoss", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + (c.costume ? " in the costume" : ""));
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(upstairsInTheHall());
        if (c.costume)
            stage->doneStep("USE_COMBINED_CLOTHES");
        // The animation's name is set without playing it. The last two rows differ in nothing
        // else, so the drop depends on this name when the event fires.
        hero()->actionName = c.animation;
        fire("LaughPointCallBack");
        // The same wait serves the rows without a drop: a card wrongly let go would have time to
        // finish its fall and be counted.
        ASSERT_TRUE(play("wait 3")) << harness().getFailure();
        EXPECT_EQ(timesFired("CardOverCallBack"), c.drops ? 1 : 0);
        EXPECT_EQ(stepDone("ALIEN_DROP_PROP"), c.drops);
        EXPECT_EQ(object("CapCard")->touchable, c.drops);
    }
}

TEST_F(Stage24TradesTest, ThePoseOnThePlatformDropsTheCardOnceTheHeroWearsTheCostume)
{
    ASSERT_NO_FATAL_FAILURE(upstairsInTheHall());
    // The whole way by taps this time. The pose plays without the costume too, and two more
    // seconds show that no card follows.
    ASSERT_TRUE(play("tap Platform\nuntil event LaughPointCallBack timeout 10\nwait 2")) << harness().getFailure();
    EXPECT_EQ(timesFired("CardOverCallBack"), 0);
    stage->doneStep("USE_COMBINED_CLOTHES");
    // He is sent away and back so that the pose plays again; marking the step alone does not bring
    // the card down.
    ASSERT_TRUE(play("tap Ground21 left\nwait 3\ntap Platform\nuntil event CardOverCallBack timeout 10"))
        << harness().getFailure();
    EXPECT_TRUE(object("CapCard")->touchable);
}

TEST_F(Stage24TradesTest, TheWardrobeDressesTheHeroInWhatWaitsInIt)
{
    const struct {
        const char* prop;  // put in the wardrobe, or ""
        const char* costume;
        const char* line;
    } cases[] = {
        {"", "", ""},
        {"SekletonCloth", "Robot1", "TID_S_05_04_NOHAT_MSG"},
        {"Hat", "Robot2", "TID_S_05_04_HAVECLOTH_MSG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prop);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(upstairsInTheHall());
        const std::string skin = hero()->getSkinName();
        // With nothing in the wardrobe its closing event changes no costume, and the doors do not
        // open again.
        if (*c.prop == '\0') {
            fire("ClothesCloseOverCallBack");
            ASSERT_TRUE(play("wait 2")) << harness().getFailure();
            EXPECT_EQ(hero()->getSkinName(), skin);
            EXPECT_EQ(timesFired("ClothesOpenOverCallBack"), 0);
            continue;
        }
        giveProp(c.prop, true);
        ASSERT_TRUE(play("tap Cabinet\nuntil event ClothesCloseOverCallBack timeout 10")) << harness().getFailure();
        // The costume changes while the doors are shut: at the closing event he already wears it,
        // the prop is gone from the inventory, and touch stays off until the doors have opened.
        EXPECT_EQ(hero()->getSkinName(), c.costume);
        EXPECT_EQ(bubble(), text(c.line));
        EXPECT_TRUE(inventory().empty());
        EXPECT_FALSE(stage->isTouchEnable());
        ASSERT_TRUE(play("until event ClothesOpenOverCallBack timeout 5")) << harness().getFailure();
        EXPECT_TRUE(stage->isTouchEnable());
        EXPECT_EQ(hero()->getLocalZOrder(), Actor::HERO_Z_ORDER);
    }
}

TEST_F(Stage24TradesTest, TheGateEndsTheStageAboutASecondAfterTheLastLineWithTheHeroHidden)
{
    ASSERT_NO_FATAL_FAILURE(enterScene(4, "Start_4_3"));
    putHero(41, "TP40To41PT");
    // The gate is set by hand, since the test plays nothing of the stage that comes before it.
    stage->setObj("GateGameOver", true, true);
    ASSERT_TRUE(play("tap GateGameOver")) << harness().getFailure();
    for (int frame = 0; frame < 600 && bubble() != text("TID_S_05_04_END_MSG"); ++frame)
        harness().advanceFrame();
    // Taken in the frame the last line is first seen; the step is marked and touch is off from
    // then on.
    const double said = now();
    EXPECT_TRUE(stepDone("SUCCESS"));
    EXPECT_FALSE(stage->isTouchEnable());
    for (int frame = 0; frame < 120 && hero()->actionName != "ZarboFadeOut"; ++frame)
        harness().advanceFrame();
    // One second is 60 frames, so with 1.5 frames of tolerance the fade may begin 59 to 61 frames
    // after the line.
    EXPECT_NEAR(now() - said, 1.0, 1.5 / 60);
    // The fade's event opens the success layer in its own frame.
    ASSERT_TRUE(play("until layer LayerGameSuccess timeout 5")) << harness().getFailure();
    // Counts the event as well as the layer, so an ending that ran twice would fail here.
    EXPECT_EQ(timesFired("ZarboFadeOverCallBack"), 1);
    EXPECT_FALSE(hero()->isVisible());
    EXPECT_EQ(nodesNamed("LayerGameSuccess"), 1);
}

} // namespace
