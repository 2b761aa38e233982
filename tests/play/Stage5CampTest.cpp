// Stage 5's camp through the harness: the pirates' talk step by step, the
// coin dialog's moves and reopenings, the vote and the stone door's verdict.

#include "Stage5PlayFixture.h"

#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"
#include "stages/chapter1/S5GoldCoinUI.h"

#include "engine/ui/Text.h"

namespace {

// Plays stage 5's camp from the pirates' talk, through the sharing out of 30 coins, to the vote
// and the stone door. enterCamp() comes first in each test, called by the test itself or by the
// coin fixture's opener. Shares then reach the stage by taps on the dialog's buttons or through
// confirm(), which writes them directly and skips the dialog. The vote and door tables enter the
// stage anew for each case, because a verdict can leave it locked.
class Stage5CampTest : public test::Stage5PlayTest {
protected:
    // The hero dressed and in the camp, where the talk starts 1 s later.
    void enterCamp()
    {
        ASSERT_TRUE(harness().wait(2));
        // Both steps are marked by hand instead of being played. Without the costume the pirates
        // would catch the hero here, as Stage5PlayTest.cpp shows.
        stage->doneStep("ROTATE_MIRROR");
        stage->doneStep("CHANGE_CLOTHES");
        stage->checkSceneObj(object("Scene1ToScene3"));
        // Half a second more than the talk's delay, so the talk stands at step 1 on return.
        ASSERT_TRUE(harness().wait(1.5));
    }

    // The widget tapped that many times in a row, with no pause between.
    void tapTimes(const char* widget, int times)
    {
        // A failed ASSERT returns from this helper only. The calling test runs on, already marked
        // as failed.
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(harness().tapWidget(widget)) << harness().getFailure();
    }

    // Null while the dialog is closed, which the tests use to see it go. Ask again after each
    // reopening instead of keeping the pointer.
    S5GoldCoinUI* coinDialog() const { return dialog<S5GoldCoinUI>(); }

    // A split as the dialog leaves it, confirmed.
    void confirm(int hero, int captain, int cyclopia, int pipe, int scarf)
    {
        *stage->getCoins() = CoinShares{0, cyclopia, pipe, scarf, captain, hero};
        // The braces above fill CoinShares by position, in another order than the parameters:
        // confirm(27, 0, 1, 2, 0) writes {0, 1, 2, 0, 0, 27}. The dialog's refusal of a pile that
        // is not empty plays no part here, so callers must pass shares that add up to 30.
        stage->doGoldComplete();
    }
};

// The coin dialog, opened as the stage opens it once the hero is in the
// camp.
class Stage5CoinTest : public test::StageDialogTest<Stage5CampTest> {
protected:
    // The opener needs the stage and the harness, so it may run only once both exist. It captures
    // this to reach enterCamp().
    Stage5CoinTest()
        : StageDialogTest("LayerCoin", [this](test::OpenStage5* opened) {
              enterCamp();
              opened->showGoldCoinUI(false);
          })
    {
    }

    // Counts by ID over all props, because getProp("Gold") returns a single prop and could not
    // reveal a second one.
    int goldItems() const
    {
        int count = 0;
        for (Prop* prop : stage->getModel().getProps())
            count += prop->def.ID == "Gold" ? 1 : 0;
        return count;
    }
};

TEST_F(Stage5CampTest, EachTouchStepsTheTalkOnWithoutMovingTheHeroAndTwelveLeadsToFourteen)
{
    enterCamp();
    ASSERT_EQ(stage->getTalkStep(), 1);
    // A tap on Ground30 can also make the hero walk, so his position shows that the talk took the
    // touch.
    const float heroX = hero()->getPositionX();
    for (int expected : {2, 3, 4, 5}) {
        ASSERT_TRUE(harness().tap("Ground30")) << harness().getFailure();
        EXPECT_EQ(stage->getTalkStep(), expected);
    }
    // Step 6 comes with this event and not with a touch.
    ASSERT_TRUE(harness().untilEvent("ZarboSpeakCallBack", 5)) << harness().getFailure();
    EXPECT_EQ(stage->getTalkStep(), 6);
    ASSERT_TRUE(harness().tap("Ground30")) << harness().getFailure();
    EXPECT_EQ(stage->getTalkStep(), 7);
    EXPECT_FLOAT_EQ(hero()->getPositionX(), heroX);

    // At 7 the hero walks: the chest sends him on to where the captain explains.
    ASSERT_TRUE(harness().tap("Chest")) << harness().getFailure();
    // Time for the walk; step 8 is reached without another touch.
    ASSERT_TRUE(harness().wait(7));
    EXPECT_EQ(stage->getTalkStep(), 8);
    const float explainX = hero()->getPositionX();
    // 13 is left out because the touch at 12 leads straight to 14.
    for (int expected : {9, 10, 11, 12, 14, 15, 16}) {
        ASSERT_TRUE(harness().tap("Ground30")) << harness().getFailure();
        EXPECT_EQ(stage->getTalkStep(), expected);
    }
    // Step 16 must not open the dialog yet; the touch that leads to 17 does.
    EXPECT_EQ(coinDialog(), nullptr);
    ASSERT_TRUE(harness().tap("Ground30")) << harness().getFailure();
    EXPECT_EQ(stage->getTalkStep(), 17);
    EXPECT_FLOAT_EQ(hero()->getPositionX(), explainX);
    ASSERT_NE(coinDialog(), nullptr);
    EXPECT_NE(UIHelper::getChild(coinDialog(), "pExplainUI"), nullptr);

    // Closed and opened again at the kick point: no explanation this time.
    ASSERT_TRUE(harness().tapWidget("ExplainPanel")) << harness().getFailure();
    ASSERT_TRUE(harness().tapWidget("GlodCloseBT")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(0.1));
    EXPECT_EQ(coinDialog(), nullptr);
    ASSERT_TRUE(harness().tap("ZarboKickPoint")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(2));
    ASSERT_NE(coinDialog(), nullptr);
    EXPECT_EQ(UIHelper::getChild(coinDialog(), "pExplainUI"), nullptr);
}

// Even buttons give a coin from the pile and the odd ones used here take it back: 0 and 1 are the
// hero's, 2 the captain's, 4 and 5 Cyclopia's, 6 and 7 Pipe's, 8 Scarf's.
TEST_F(Stage5CoinTest, CoinsAreConservedAcrossClosingReopeningAndConfirmingAgain)
{
    ASSERT_NE(coinDialog(), nullptr);
    // Nothing to take back: no change.
    tapTimes("Button_1", 1);
    EXPECT_EQ(coinDialog()->getPile(), 30);
    tapTimes("Button_0", 5);
    tapTimes("Button_4", 2);
    tapTimes("Button_5", 1);
    // 30 - 5 - 2 + 1 = 24 in the pile, with 5 for the hero and 1 for Cyclopia: still 30 in all.
    EXPECT_EQ(coinDialog()->getPile(), 24);
    EXPECT_EQ(stage->getCoins()->hero, 5);
    EXPECT_EQ(stage->getCoins()->cyclopia, 1);
    // Closing drops the split: a fresh pile when it opens again.
    ASSERT_TRUE(harness().tapWidget("GlodCloseBT")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(0.1));
    stage->showGoldCoinUI(false);
    EXPECT_EQ(coinDialog()->getPile(), 30);
    EXPECT_EQ(stage->getCoins()->hero, 0);

    tapTimes("Button_0", 28);
    tapTimes("Button_2", 1);
    // 28 + 1 coins leave one in the pile, so the button must refuse the tap.
    EXPECT_FALSE(harness().tapWidget("GlodSureBT")) << "confirm before the pile is empty";
}

TEST_F(Stage5CoinTest, AConfirmedSplitReopensAsItWasAndASecondConfirmReplacesTheGold)
{
    tapTimes("Button_0", 28);
    tapTimes("Button_2", 1);
    tapTimes("Button_8", 1);
    // 28 + 1 + 1 have emptied the pile, so this tap changes nothing and the hero stays at 28.
    tapTimes("Button_0", 1);
    ASSERT_TRUE(harness().wait(0.1));
    ASSERT_TRUE(harness().tapWidget("GlodSureBT")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(0.1));
    EXPECT_EQ(goldItems(), 1);

    stage->showGoldCoinUI(false);
    ASSERT_NE(coinDialog(), nullptr);
    // Unlike a split dropped by closing, a confirmed one comes back with its shares and an empty
    // pile.
    EXPECT_EQ(coinDialog()->getPile(), 0);
    EXPECT_EQ(stage->getCoins()->hero, 28);
    EXPECT_EQ(stage->getCoins()->captain, 1);
    EXPECT_EQ(stage->getCoins()->scarf, 1);
    // An empty pile gives nothing more.
    tapTimes("Button_6", 1);
    EXPECT_EQ(stage->getCoins()->pipe, 0);
    // One coin goes from the hero to Scarf, 28 to 27 and 1 to 2. The pile is empty again, so the
    // split can be confirmed.
    tapTimes("Button_1", 1);
    tapTimes("Button_8", 1);
    ASSERT_TRUE(harness().wait(0.1));
    ASSERT_TRUE(harness().tapWidget("GlodSureBT")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(0.1));
    EXPECT_EQ(goldItems(), 1);
    EXPECT_EQ(stage->getModel().getProp("Gold")->def.Intro, "I got 27 gold coins.");
}

TEST_F(Stage5CampTest, TheGoldsTextTakesTheShareInItsFirstCountOnlyAndNothingAsAFormat)
{
    enterCamp();
    // Only the first %d becomes the hero's count. A printf-style call would look for an argument
    // for %s and shorten %% to %. With 0 coins the whole text gives way to a fixed sentence.
    const struct {
        const char* text;
        int hero;
        const char* shown;
    } cases[] = {
        {"%s got %d coins, %d%%", 27, "%s got 27 coins, %d%%"},
        {"no count here", 28, "no count here"},
        {"%d", 0, "I have no gold coins at all."},
    };
    for (const auto& c : cases) {
        // The text has to be set before confirm(), which builds the prop's Intro from it. The
        // cases share one stage, so each confirm must also replace the Gold of the case before.
        stage->setGoldIntro(c.text);
        confirm(c.hero, 30 - c.hero, 0, 0, 0);
        EXPECT_EQ(stage->getModel().getProp("Gold")->def.Intro, c.shown) << c.text;
    }
}

TEST_F(Stage5CampTest, TheVoteNeedsTwoOfCyclopiaPipeAndScarfAndLosingItEndsInTheWater)
{
    // Cyclopia agrees for 1 coin, Pipe and Scarf for 2 each. 27/0/1/2/0 thus gets two votes and
    // stands, while 25/3/1/1/0 gets only Cyclopia's and falls.
    const struct {
        int hero, captain, cyclopia, pipe, scarf;
        bool stands;
    } cases[] = {
        {30, 0, 0, 0, 0, false}, // nobody agrees
        {27, 0, 1, 2, 0, true},  // Cyclopia and Pipe; Scarf's no does not matter
        {27, 0, 1, 0, 2, true},  // Cyclopia and Scarf
        {26, 0, 0, 2, 2, true},  // Pipe and Scarf
        {27, 0, 0, 1, 2, false}, // Scarf alone: Pipe wants 2
        {25, 3, 1, 1, 0, false}, // the captain's coins buy no vote
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hero << "/" << c.captain << "/" << c.cyclopia << "/" << c.pipe << "/"
                                        << c.scarf);
        enterStage();
        enterCamp();
        confirm(c.hero, c.captain, c.cyclopia, c.pipe, c.scarf);
        EXPECT_TRUE(stepDone("COIN_SPLIT"));
        EXPECT_FALSE(stage->isTouchEnable());
        // Fired whichever way the vote goes, so both outcomes can wait for it.
        ASSERT_TRUE(harness().untilEvent("CaptainDisgreeEndCallBack", 5)) << harness().getFailure();
        ASSERT_TRUE(harness().wait(4));
        EXPECT_EQ(stage->getCoins()->votes >= 2, c.stands);
        // A split that stands gives touch back and leaves the stage unlocked; a lost one does
        // neither.
        EXPECT_EQ(stage->isTouchEnable(), c.stands);
        EXPECT_EQ(stage->isLock(), !c.stands);
        if (c.stands)
            continue;
        ASSERT_TRUE(harness().untilEvent("FlyEndCallBack", 5)) << harness().getFailure();
        // The failure layer follows the end of the flight with a delay, so there is none at the
        // event and exactly one 0.9 s later.
        EXPECT_EQ(failLayers(), 0);
        ASSERT_TRUE(harness().wait(0.9));
        EXPECT_EQ(failLayers(), 1);
    }
}

TEST_F(Stage5CampTest, ASplitConfirmedAgainIsVotedOnAfresh)
{
    enterCamp();
    confirm(27, 0, 1, 2, 0);
    ASSERT_TRUE(harness().untilEvent("CaptainDisgreeEndCallBack", 5)) << harness().getFailure();
    ASSERT_TRUE(harness().wait(4));
    ASSERT_FALSE(stage->isLock()) << "the first split stands";

    // Reopened, every coin taken back from the pirates and kept by the hero.
    stage->showGoldCoinUI(false);
    ASSERT_NE(coinDialog(), nullptr);
    // Cyclopia's 1 and Pipe's 2 go back to the pile, and the hero takes all 3: 27 + 3 = 30.
    tapTimes("Button_5", 1);
    tapTimes("Button_7", 2);
    tapTimes("Button_0", 3);
    ASSERT_TRUE(harness().wait(0.1));
    ASSERT_TRUE(harness().tapWidget("GlodSureBT")) << harness().getFailure();
    ASSERT_TRUE(harness().untilEvent("CaptainDisgreeEndCallBack", 5)) << harness().getFailure();
    ASSERT_TRUE(harness().wait(4));
    // The first split had two votes. Had they been carried over, this one would stand as well.
    EXPECT_EQ(stage->getCoins()->votes, 0);
    EXPECT_TRUE(stage->isLock()) << "no pirate agrees with 30 coins to the hero";
}

TEST_F(Stage5CampTest, TheStoneDoorOpensForTwentySevenCoinsAndFewerLoseTheStage)
{
    // Only the hero's own coins count: 27 held by the captain do not open the door. Each case
    // gives Cyclopia 1 and Pipe 2, so the vote is won and cannot be what loses the stage.
    const struct {
        int hero, captain;
        bool opens;
    } cases[] = {{27, 0, true}, {26, 1, false}, {0, 27, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero);
        enterStage();
        enterCamp();
        confirm(c.hero, c.captain, 1, 2, 0);
        ASSERT_TRUE(harness().untilEvent("ScarfDisagreeEndCallBack", 10)) << harness().getFailure();
        // Back on the island by the door, which has risen.
        stage->chgScene(1);
        stage->runTimelineAction("StoneDoorRise");
        object("StoneDoor")->touchable = true;
        // Space and position are set separately, since the arrival checks read curSpace and not
        // only where the hero stands.
        hero()->curSpace = 10;
        hero()->setPosition(250, 100);
        ASSERT_TRUE(harness().wait(1.5));
        // The gold must be the selected prop when the door is touched, as it is what the door
        // judges.
        ASSERT_TRUE(harness().select("Gold")) << harness().getFailure();
        ASSERT_TRUE(harness().tap("StoneDoor")) << harness().getFailure();
        if (c.opens) {
            ASSERT_TRUE(harness().untilEvent("StoneDoorOpenEndCallBack", 15)) << harness().getFailure();
            // The stage locks on success too, so the lock alone does not tell a win from a loss;
            // the count of failure layers does.
            EXPECT_TRUE(stage->isLock());
            EXPECT_EQ(failLayers(), 0);
            continue;
        }
        ASSERT_TRUE(harness().untilEvent("ShowFailUICallBack", 15)) << harness().getFailure();
        // A refused hero loses the gold as well as the stage.
        EXPECT_EQ(stage->getModel().getProp("Gold"), nullptr);
        EXPECT_EQ(failLayers(), 1);
    }
}

} // namespace
