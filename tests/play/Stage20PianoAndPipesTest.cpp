// Stage 20's piano through the harness: the melody's phrases, bars and
// wrong keys.

#include "Stage20PlayFixture.h"

#include "MissingDataLines.h"

#include "foundation/Format.h"

#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

using test::Stage20PlayTest;

bool onShow(const std::string& name)
{
    return !NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), name).empty();
}

// A dialog of the stage opened afresh for each test, and again in a new
// stage for each case of a table.
class Stage20OpenedDialogTest : public Stage20PlayTest {
protected:
    explicit Stage20OpenedDialogTest(const char* layer) : m_layer(layer) {}

    void SetUp() override
    {
        Stage20PlayTest::SetUp();
        ASSERT_TRUE(settle());
        open();
    }
    // The data held every node, picture and row the dialog asked for.
    void TearDown() override
    {
        for (const std::string& line : environment().getLogLines()) {
            EXPECT_EQ(test::missingKind(line), "") << line;
            EXPECT_EQ(line.find("left out"), std::string::npos) << line;
        }
        Stage20PlayTest::TearDown();
    }
    // Opens the dialog as the stage does and waits for its opening.
    virtual void open() = 0;
    void reopen()
    {
        enterStage();
        ASSERT_TRUE(settle());
        open();
    }
    bool isOpen() const { return onShow(m_layer); }
    void checkButtons(size_t count) { checkButtonsOnEveryFrame(m_layer, count, [this] { open(); }); }

private:
    const char* m_layer;
};

// ---- The piano.

const char* const kPhrase1 = "3 2 1 2 3 5 3 ";
const char* const kPhrase2 = "7 4 6 5 8 9 3 ";

class Stage20PianoTest : public Stage20OpenedDialogTest {
protected:
    Stage20PianoTest() : Stage20OpenedDialogTest("LayerPiano") {}

    void open() override
    {
        stage20()->showPianoUI();
        ASSERT_TRUE(play("until layer LayerPiano timeout 2\nwait 0.3\n"));
    }
    // The keys of `keys` ("3 2 BackBT": a number is that key) tapped in turn.
    bool press(const std::string& keys) { return play(tapEach(keys, "Button_")); }
    static std::vector<float> bars()
    {
        std::vector<float> percents;
        for (int bar = 1; bar <= 3; ++bar)
            percents.push_back(dynamic_cast<engine::ui::LoadingBar*>(findNode(format("LightBar_%d", bar)))->getPercent());
        return percents;
    }
};

TEST_F(Stage20PianoTest, TheFirstPhraseFillsItsBarInSevenths)
{
    std::istringstream keys(kPhrase1);
    int played = 0;
    for (std::string key; keys >> key;) {
        ASSERT_TRUE(press(key));
        ++played;
        const float expected = played < 7 ? static_cast<float>(played) * 100 / 7 : 100;
        EXPECT_EQ(bars(), (std::vector<float>{expected, 0, 0})) << played;
    }
}

// A wrong key sends the phrase back to its start, and is not its first
// note itself.
TEST_F(Stage20PianoTest, AWrongKeyEmptiesTheCurrentPhraseOnly)
{
    // n sevenths of a bar, as the bar is filled.
    const auto sevenths = [](int n) { return static_cast<float>(n) * 100 / 7; };
    const struct {
        std::string keys;
        std::vector<float> bars;
    } cases[] = {
        {"3 2 3", {0, 0, 0}},
        {"3 2 3 2", {0, 0, 0}},
        {"3 2 3 3", {sevenths(1), 0, 0}},
        {std::string(kPhrase1) + "7 4 6 1", {100, 0, 0}},
        {std::string(kPhrase1) + "7 4 6 1 7", {100, sevenths(1), 0}},
        {std::string(kPhrase1) + kPhrase2 + "15 8 14", {100, 100, 0}},
        {std::string(kPhrase1) + kPhrase2 + "15 8", {100, 100, sevenths(2)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        reopen();
        ASSERT_TRUE(press(c.keys));
        EXPECT_EQ(bars(), c.bars);
    }
}

TEST_F(Stage20PianoTest, EveryKeySoundsItsOwnNote)
{
    const char* notes[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "Bb", "Db", "Eb", "Gb", "Hb", "Ib"};
    for (int key = 1; key <= 15; ++key) {
        ASSERT_TRUE(press(format("%d", key)));
        EXPECT_EQ(timesPlayed(format("sound%s.mp3", notes[key - 1])), 1) << key;
    }
}

// A wrong key flashes red, deeper for a flat key, and turns back to white.
TEST_F(Stage20PianoTest, AWrongKeyFlashesPureRedWhenFlatAndLightRedWhenNatural)
{
    const struct {
        int key;
        int green;
    } cases[] = {{10, 0}, {15, 0}, {1, 98}, {9, 98}, {3, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string name = format("Button_%d", c.key);
        ASSERT_TRUE(play("tapWidget " + name));
        engine::Node* key = findNode(name);
        int green = 255;
        int blue = 255;
        for (int frame = 0; frame < 40; ++frame) {
            EXPECT_EQ(key->getColor().r, 255);
            green = std::min<int>(green, key->getColor().g);
            blue = std::min<int>(blue, key->getColor().b);
            harness().advanceFrame();
        }
        EXPECT_EQ(green, c.green);
        EXPECT_EQ(blue, c.green);
        EXPECT_EQ(key->getColor(), engine::Color3B(255, 255, 255));
        reopen();
    }
}

TEST_F(Stage20PianoTest, TheMelodyOpensTheCrystalDoorASecondLaterAndNothingReactsMeanwhile)
{
    ASSERT_TRUE(press(std::string(kPhrase1) + kPhrase2 + "15 8 15 7 3 8"));
    EXPECT_FALSE(touchable("Crystal"));
    ASSERT_TRUE(play("tapWidget Button_6\nwait 0.3\ntapWidget Button_1\nwait 0.2\ntapWidget BackBT\nwait 0.3\n"));
    EXPECT_EQ(bars(), (std::vector<float>{100, 100, 100}));
    EXPECT_TRUE(isOpen());
    // Key 1 sounded in the first phrase only.
    EXPECT_EQ(timesPlayed("soundA.mp3"), 1);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
    EXPECT_FALSE(stepDone("PUZZLE_PIANO"));
    ASSERT_TRUE(play("wait 0.3"));
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(stepDone("PUZZLE_PIANO"));
    EXPECT_TRUE(touchable("Crystal"));
    EXPECT_FALSE(touchable("Piano"));
    EXPECT_TRUE(object("Piano")->obj.node->isVisible());
}

// Closing loses the progress; the sheet shows once it is on the piano.
TEST_F(Stage20PianoTest, EachOpeningStartsAgainAndShowsTheSheetOnceItIsPut)
{
    EXPECT_FALSE(findNode("SheetInPiano")->isVisible());
    ASSERT_TRUE(press(std::string(kPhrase1) + "7 BackBT"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    stage->doneStep("PUT_MUSIC");
    open();
    EXPECT_TRUE(findNode("SheetInPiano")->isVisible());
    EXPECT_EQ(bars(), (std::vector<float>{0, 0, 0}));
}

TEST_F(Stage20PianoTest, EveryKeyIsOnScreenAndFirstForATouch)
{
    checkButtons(16);
}

} // namespace
