// Stage 19's potion machine played through the harness: the mixes, the
// jars that take them, the colour timelines, the bubbles, and the control
// board that works it.

#include "Stage19PlayFixture.h"

namespace {

// Jar 1 takes the mix (jar 2 does from the start), and the symbols for
// yellow: taps 1 and 3 are open at the start.
constexpr const char* kYellowSymbols = "jar 1: 2, jar 3: 3";

// The jars and the potion board's buttons, as the stage's own calls work
// them.
class Stage19JarsTest : public test::Stage19PlayTest {
protected:
    // The selected jar moved to `jar` and its symbol clicked on to
    // `symbol`, as the board's buttons do.
    void setSymbol(int jar, int symbol)
    {
        while (selected() != jar)
            stage->potionUIRightClick();
        for (; m_symbols[jar] != symbol; m_symbols[jar] = m_symbols[jar] % 3 + 1)
            stage->potionUISymbolClick();
    }
    int selected() const
    {
        const float x = stage->getPotionMarker()->getPositionX();
        for (int k = 1; k <= 3; ++k)
            if (node("PipeRed" + std::to_string(k))->getPositionX() == x)
                return k;
        return 0;
    }
    // The symbol a jar shows, read from its symbol's frame.
    int shownSymbol(int jar) const
    {
        for (int s = 1; s <= 3; ++s)
            if (showsFrame("Element" + std::to_string(jar), "s_04_04_03_symbol_" + std::to_string(s) + ".png"))
                return s;
        return 0;
    }
    // Settles the symbols' own timelines, then pours.
    bool pour() { return play("wait 0.3") && (stage->potionUIOkClick(), play("wait 0.2")); }
    bool streaming(int jar) const { return node("Stream" + std::to_string(jar))->isVisible(); }
    // The colour the jar's liquid shows (0 the big jar).
    std::string colourOf(int jar) const
    {
        const engine::Node* liquid = node(jar == 0 ? "BigJarLiquid" : "Jar" + std::to_string(jar) + "Liquid");
        const engine::Color3B c = liquid->getColor();
        const struct {
            const char* letter;
            engine::Color3B rgb;
        } colours[] = {{"G", {90, 200, 90}}, {"Y", {230, 210, 60}}, {"B", {70, 110, 230}}, {"R", {220, 60, 60}}};
        for (const auto& colour : colours)
            if (colour.rgb.r == c.r && colour.rgb.g == c.g && colour.rgb.b == c.b)
                return colour.letter;
        return "?";
    }
    void yellowReady()
    {
        ASSERT_TRUE(play("tap Button1\nuntil step OPEN_JAR_1 timeout 10\nwait 1")) << harness().getFailure();
        setSymbol(1, 2);
        setSymbol(3, 3);
    }
    // Jar 3's wheel put on its dock.
    void installSwitch3()
    {
        ASSERT_NO_FATAL_FAILURE(giveProp("Switch3"));
        ASSERT_TRUE(play("select Switch3\ntap SwitchDock\nuntil step INSTALL_SWITCH timeout 10\nwait 1"))
            << harness().getFailure();
    }
    bool turn(const std::string& wheel) { return play("tap " + wheel + "\nwait 3.5"); }

private:
    // The symbols the jars show, 1 to 3 (from 1).
    int m_symbols[4] = {0, 1, 1, 1};
};

// The jars' room, the hero in it.
class Stage19PotionsTest : public Stage19JarsTest {
protected:
    void SetUp() override
    {
        Stage19JarsTest::SetUp();
        ASSERT_TRUE(settle()) << harness().getFailure();
        enterScene(3);
    }
};

TEST_F(Stage19PotionsTest, YellowFillsTheJarsThatTakeItShrinksThePrimitiveOnceAndGreenTurnsThemBack)
{
    SCOPED_TRACE(kYellowSymbols);
    ASSERT_NO_FATAL_FAILURE(yellowReady());
    setSymbol(2, 3);  // the yellow mix does not look at jar 2
    ASSERT_TRUE(pour()) << harness().getFailure();
    EXPECT_TRUE(streaming(1));
    EXPECT_FALSE(streaming(2));
    EXPECT_TRUE(streaming(3));
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_EQ(colourOf(0), "Y");
    EXPECT_EQ(colourOf(1), "Y");
    EXPECT_EQ(colourOf(2), "Y");
    EXPECT_EQ(colourOf(3), "G") << "jar 3 does not take the mix";
    EXPECT_TRUE(stepDone("MATCH_SMALL_POTION"));
    EXPECT_EQ(lastWords(), text("TID_S_04_04_NARRO_INTRO"));
    EXPECT_FALSE(stage->getPotionMarker()->isVisible());

    // The same again: no colour changes, so no colour timeline runs.
    ASSERT_TRUE(pour() && play("wait 1")) << harness().getFailure();
    EXPECT_EQ(timesFired("Jar1ToYEndCallBack"), 1);
    EXPECT_EQ(timesFired("BigJarToYEndCallBack"), 1);

    // Every tap shut: nothing pours, green, and the jars turn back.
    ASSERT_NO_FATAL_FAILURE(installSwitch3());
    ASSERT_TRUE(turn("Switch1") && turn("Switch3Installed")) << harness().getFailure();
    ASSERT_TRUE(pour()) << harness().getFailure();
    EXPECT_FALSE(streaming(1) || streaming(2) || streaming(3));
    EXPECT_EQ(lastWords(), text("TID_S_04_04_DRUG_MSG"));
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_EQ(colourOf(0), "G");
    EXPECT_EQ(colourOf(1), "G");
    EXPECT_EQ(colourOf(2), "G");
    // Yellow once more in jar 1: its colour only.
    ASSERT_TRUE(turn("Switch1") && turn("Switch3Installed") && pour() && play("wait 1")) << harness().getFailure();
    EXPECT_EQ(colourOf(1), "Y");
    EXPECT_EQ(timesFired("Jar1ToYEndCallBack"), 2);
    EXPECT_EQ(timesFired("BigPrimitiveSmallStartCallBack"), 1);
    const auto& done = harness().getStepsDone();
    EXPECT_EQ(std::count(done.begin(), done.end(), "MATCH_SMALL_POTION"), 1);
}

TEST_F(Stage19PotionsTest, BlueIgnoresJarOnesSymbolAndFillsJarTwoWithTheTouchOffUntilItsTimelinesEnd)
{
    ASSERT_TRUE(turn("Switch1") && turn("Switch2")) << harness().getFailure();
    setSymbol(1, 3);
    setSymbol(2, 2);
    setSymbol(3, 1);
    ASSERT_TRUE(pour()) << harness().getFailure();
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_TRUE(object("Button2")->obj.node->isVisible());
    EXPECT_FALSE(object("Button2")->touchable);
    EXPECT_EQ(lastWords(), text("TID_S_04_04_ENLARGE_INTRO"));
    ASSERT_TRUE(play("until event CloseJar2EndCallBack timeout 10\nwait 0.1")) << harness().getFailure();
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(colourOf(2), "B");
    EXPECT_TRUE(stepDone("MATCH_BIG_POTION"));
    EXPECT_TRUE(showsFrame("PotionSwitch2", "s_04_04_03_refuse.png"));
    // The giant knocked switch 3 off its shelf meanwhile.
    EXPECT_EQ(timesFired("Switch3FallEndCallBack"), 1);
    EXPECT_TRUE(object("Switch3")->touchable);
}

TEST_F(Stage19PotionsTest, RedIgnoresJarThreesSymbolAndBlowsTheJarAndTheFloorOpen)
{
    ASSERT_NO_FATAL_FAILURE(installSwitch3());
    ASSERT_TRUE(turn("Switch2") && turn("Switch3Installed")) << harness().getFailure();
    placeHero(32, "Floor32");
    ASSERT_TRUE(play("tap Button3\nuntil step OPEN_JAR_3 timeout 10\nwait 1")) << harness().getFailure();
    setSymbol(1, 1);
    setSymbol(2, 3);
    setSymbol(3, 2);
    ASSERT_TRUE(pour()) << harness().getFailure();
    EXPECT_TRUE(stepDone("MATCH_RED_POTION"));
    EXPECT_TRUE(showsFrame("PotionSwitch3", "s_04_04_03_refuse.png"));
    EXPECT_FALSE(stage->isTouchEnable());
    ASSERT_TRUE(play("until event BlastStartCallBack timeout 10")) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboSurprisedShort");
    EXPECT_FALSE(node("Jar3Node")->isVisible());
    EXPECT_EQ(object("Button3"), nullptr);
    EXPECT_TRUE(object("HoleToScene4")->touchable);
    ASSERT_TRUE(play("until event Jar3BlastEndCallBack timeout 10")) << harness().getFailure();
    EXPECT_TRUE(stage->isTouchEnable());
}

// A second change of the big jar within the 3 s of the first starts the
// bubbles' 3 s again; one bubble loop plays, and stops with them.
TEST_F(Stage19PotionsTest, ASecondChangeWithinThreeSecondsRestartsTheBubblesWithOneLoop)
{
    ASSERT_NO_FATAL_FAILURE(yellowReady());
    ASSERT_TRUE(pour()) << harness().getFailure();
    EXPECT_TRUE(node("DrugParticle")->isVisible());
    EXPECT_EQ(playing("bubble_loop.mp3"), 1);
    setSymbol(1, 3);
    ASSERT_TRUE(pour()) << harness().getFailure();  // green: no bubbles of its own
    setSymbol(1, 2);
    ASSERT_TRUE(play("wait 0.5") && pour()) << harness().getFailure();  // yellow again, 1.5 s after the first
    EXPECT_EQ(playing("bubble_loop.mp3"), 1);
    ASSERT_TRUE(play("wait 2.5")) << harness().getFailure();
    EXPECT_TRUE(node("DrugParticle")->isVisible()) << "3 s from the second change";
    EXPECT_EQ(playing("bubble_loop.mp3"), 1);
    ASSERT_TRUE(play("wait 0.6")) << harness().getFailure();
    EXPECT_FALSE(node("DrugParticle")->isVisible());
    EXPECT_EQ(playing("bubble_loop.mp3"), 0);
    EXPECT_EQ(timesPlayed("bubble_loop.mp3"), 2);
}

// ---- The control board.

// The potion board, opened in the jars' room.
class Stage19PotionBoardTest : public test::StageDialogTest<Stage19JarsTest> {
protected:
    Stage19PotionBoardTest()
        : StageDialogTest("LayerFormulaBoard", [this](Stage19* opened) {
              enterScene(3);
              opened->showPotionUI();
          })
    {
    }
};

TEST_F(Stage19PotionBoardTest, TheArrowsGoRoundTheJarsBothWays)
{
    EXPECT_TRUE(stage->getPotionMarker()->isVisible());
    const struct {
        const char* press;
        std::vector<int> jars;
    } cases[] = {
        {"Button_1", {2, 3, 1}},
        {"Button_2", {3, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        for (int jar : c.jars) {
            ASSERT_TRUE(play(std::string("tapWidget ") + c.press)) << harness().getFailure();
            EXPECT_EQ(selected(), jar);
        }
    }
    ASSERT_TRUE(play("tapWidget Button_3\nwait 0.3")) << harness().getFailure();
    EXPECT_EQ(shownSymbol(1), 2);
    EXPECT_TRUE(onShow("LayerFormulaBoard"));
}

TEST_F(Stage19PotionBoardTest, ATouchOnTheBoardKeepsItOpenAndOneOutsideClosesItWithoutPouring)
{
    ASSERT_TRUE(play("tapNode Bg\nwait 0.3")) << harness().getFailure();
    EXPECT_TRUE(onShow("LayerFormulaBoard"));
    ASSERT_TRUE(play("tapNode LayerFormulaBoard\nwait 0.3")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerFormulaBoard"));
    EXPECT_FALSE(stage->getPotionMarker()->isVisible());
    EXPECT_FALSE(streaming(1) || streaming(3));
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    EXPECT_EQ(timesFired("BigJarToGEndCallBack"), 0);
}

TEST_F(Stage19PotionBoardTest, OkAlwaysClosesTheBoard)
{
    ASSERT_TRUE(play("tapWidget Button_4\nwait 0.3")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerFormulaBoard"));
    EXPECT_EQ(lastWords(), text("TID_S_04_04_DRUG_MSG"));
    EXPECT_TRUE(streaming(1));
    EXPECT_TRUE(streaming(3));
}

} // namespace
