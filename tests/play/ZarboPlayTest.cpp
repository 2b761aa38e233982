// The headless player: its command line, its walkthrough files and whole
// runs from start-up on the game's packed resources.
#include "tools/zarbo-play/GamePlayer.h"
#include "tools/zarbo-play/PlayerOptions.h"
#include "tools/zarbo-play/WalkthroughFiles.h"

#include "foundation/StageData.h"
#include "stage/StageMgr.h"

#include "GameStageFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives the folder that holds "resources". ZARBO_BINARY_DIR wins when it is set, even if it is
// empty; otherwise the result is two levels above the running executable, so /b/tests/player_test
// gives /b. That fallback reads /proc/self/exe and therefore needs Linux.
std::string binaryDir()
{
    if (const char* dir = std::getenv("ZARBO_BINARY_DIR"))
        return dir;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path().string();
}

// A folder of its own for one test, removed afterwards.
class Folder {
public:
    Folder()
    {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string and the real folder name is read from that same buffer after the call.
        std::string pattern = (fs::temp_directory_path() / "zarbo-play-test-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) != nullptr ? pattern : "";
    }
    ~Folder()
    {
        // The overload with an error code reports a failed removal instead of throwing; an
        // exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a player reads it. Opening truncates, so writing the same name twice replaces the
    // first script.
    void write(const std::string& name, const std::string& text) const { std::ofstream(m_path + "/" + name) << text; }

private:
    std::string m_path;
};

// Runs the real parser on a list of words. The list is taken by value because argv needs writable
// characters, and argv points into those strings, so the list must not change once the pointers
// are collected.
bool parse(std::vector<std::string> words, PlayerOptions& options, std::string& error)
{
    // Stands in the place of argv[0], the program name; without it the first option would sit
    // there.
    words.insert(words.begin(), "zarbo-play");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    return PlayerOptions::parse(static_cast<int>(argv.size()), argv.data(), options, error);
}

// Pairs the game's packed resources with a scripts folder chosen by the test. All other options
// keep their defaults until the caller sets them.
PlayerOptions runOptions(const std::string& walkthroughs)
{
    PlayerOptions options;
    options.resourceDir = binaryDir() + "/resources";
    options.walkthroughDir = walkthroughs;
    return options;
}

TEST(PlayerOptionsTest, ReadsEveryOption)
{
    PlayerOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--stage", "3", "--shots", "out", "--lang", "zh", "--size", "2340x1080", "--resources", "r",
                       "--walkthroughs", "w"},
                      options, error))
        << error;
    EXPECT_EQ(options.stage, 3);
    EXPECT_EQ(options.shotsDir, "out");
    EXPECT_EQ(options.language, engine::LanguageType::CHINESE);
    EXPECT_EQ(options.frameWidth, 2340);
    EXPECT_EQ(options.frameHeight, 1080);
    EXPECT_EQ(options.resourceDir, "r");
    EXPECT_EQ(options.walkthroughDir, "w");
}

TEST(PlayerOptionsTest, RefusesWhatItCannotUse)
{
    // Each row breaks one rule: a stage below 1 or not a number, an option without its value, an
    // unsupported language, an unknown option, or a size that is not exactly two decimal numbers
    // around one x. "0x10" must not pass as hexadecimal, and "9x9x9" has text left over after a
    // valid 9x9.
    const std::vector<std::vector<std::string>> cases = {
        {"--stage", "0"},   {"--stage", "two"},  {"--stage"},         {"--lang", "fr"}, {"--size", "1920"},
        {"--size", "0x10"}, {"--size", "10x"},   {"--size", "9x9x9"}, {"--fast", "1"},
    };
    for (const auto& words : cases) {
        // Options and error are new for each row, so a message left by an earlier row cannot
        // satisfy the check for a non-empty error.
        PlayerOptions options;
        std::string error;
        EXPECT_FALSE(parse(words, options, error)) << words[0];
        EXPECT_NE(error, "") << words[0];
    }
}

TEST(WalkthroughFilesTest, NamesAndStageOrder)
{
    int chapter = 0;
    int stage = 0;
    EXPECT_TRUE(parseWalkthroughName("stage_02_05.play", chapter, stage));
    EXPECT_EQ(chapter, 2);
    EXPECT_EQ(stage, 5);
    // Two digits are needed for both numbers, the ending must match to the last character, and
    // chapters count from 1, which rules out stage_00_01.
    for (const char* name : {"stage_1_1.play", "stage_01_01.txt", "stage_01_01.play~", "README.md", "stage_00_01.play"})
        EXPECT_FALSE(parseWalkthroughName(name, chapter, stage)) << name;

    Folder folder;
    // Written out of order on purpose: the result must be sorted by chapter and then stage, leave
    // out README.md, and carry names without their ending.
    for (const char* name : {"stage_02_01.play", "stage_01_03.play", "README.md", "stage_01_01.play"})
        folder.write(name, "wait 1\n");
    std::vector<std::string> names;
    for (const WalkthroughFile& file : findWalkthroughs(folder.path()))
        names.push_back(file.name);
    EXPECT_EQ(names, (std::vector<std::string>{"stage_01_01", "stage_01_03", "stage_02_01"}));
    // A missing folder gives an empty list here rather than an exception. The player itself tells
    // the two apart: an empty folder can pass, a missing one is CANNOT_RUN.
    EXPECT_TRUE(findWalkthroughs(folder.path() + "/missing").empty());
}

TEST(GamePlayerTest, WithoutWalkthroughsStartsTheGameShowsItsScreensAndPasses)
{
    Folder walkthroughs;
    Folder shots;
    PlayerOptions options = runOptions(walkthroughs.path());
    options.shotsDir = shots.path();
    // Having no scripts at all is not a failure: the run shows the game's screens and passes.
    ASSERT_EQ(GamePlayer(options).run(), GamePlayer::PASSED);
    for (const char* picture : {"01_LaunchScene.png", "02_LoadingUI.png"})
        EXPECT_TRUE(fs::exists(shots.path() + "/" + picture)) << picture;
}

TEST(GamePlayerTest, AWalkthroughThatIsNotPlayedFailsTheRun)
{
    Folder walkthroughs;
    // No stage 9 script: --stage 9 has nothing to play.
    walkthroughs.write("stage_01_01.play", "wait 1\n");
    PlayerOptions options = runOptions(walkthroughs.path());
    options.stage = 9;
    EXPECT_EQ(GamePlayer(options).run(), GamePlayer::FAILED);
    // A script with faults is never played.
    walkthroughs.write("stage_01_01.play", "wait soon\n");
    // With stage 9 still chosen the run would fail for the earlier reason; 0 lifts that choice, so
    // the faulty script, now under the same file name, decides the result.
    options.stage = 0;
    EXPECT_EQ(GamePlayer(options).run(), GamePlayer::FAILED);
}

TEST(GamePlayerTest, AStageIsReachedThroughTheMapAndItsComicOnceItIsOpen)
{
    Folder walkthroughs;
    Folder shots;
    walkthroughs.write("stage_01_01.play", "wait 1\n");
    PlayerOptions options = runOptions(walkthroughs.path());
    options.shotsDir = shots.path();
    options.stage = 1;
    // The script ends before the success layer, so the stage fails.
    ASSERT_EQ(GamePlayer(options).run(), GamePlayer::FAILED);
    // FAILED alone would not show how far the run came. These pictures prove that it went through
    // the map and the comic before the script ran out.
    for (const char* picture : {"05_SelectScene.png", "06_ComicScene.png"})
        EXPECT_TRUE(fs::exists(shots.path() + "/" + picture)) << picture;

    // Stage 2 of a fresh save is locked: its script cannot be reached.
    Folder locked;
    locked.write("stage_01_02.play", "wait 1\n");
    EXPECT_EQ(GamePlayer(runOptions(locked.path())).run(), GamePlayer::FAILED);
}

TEST(GamePlayerTest, AScriptThatEndsBeforeTheSuccessLayerFailsAlsoWhenItIsTheOnlyOne)
{
    const struct {
        const char* file;
        const char* script;
        // The option takes the stage's running number, not its number within the chapter:
        // stage_05_05 is chosen with 25, not 5.
        int stage;
    } cases[] = {
        {"stage_01_01.play", "", 1},
        {"stage_01_01.play", "# nothing but a comment\n\n", 1},
        // A second of the last stage, far from its success layer.
        {"stage_05_05.play", "wait 1\n", 25},
    };
    for (const auto& c : cases) {
        Folder walkthroughs;
        walkthroughs.write(c.file, c.script);
        PlayerOptions options = runOptions(walkthroughs.path());
        options.stage = c.stage;
        bool reported = false;
        GamePlayer player(options);
        // The flag turns true only if the reporter is called and the success layer was not shown.
        // A run that failed before any stage report would leave it false, so this separates a
        // script that ended early from one that never started.
        player.setStageReporter([&](const GamePlayer::StageReport& report) { reported = !report.successShown; });
        EXPECT_EQ(player.run(), GamePlayer::FAILED) << c.file << ": '" << c.script << "'";
        EXPECT_TRUE(reported) << c.file;
    }
}

TEST(GamePlayerTest, TheFirstStagesWalkthroughPlaysThroughOnTheDefaultScreen)
{
    // zarbo-play --stage 1 with the source tree's scripts.
    PlayerOptions options = runOptions(test::sourcePath("assets/walkthroughs"));
    options.stage = 1;
    EXPECT_EQ(GamePlayer(options).run(), GamePlayer::PASSED);
}

struct WholeRun {
    int width;
    int height;
    engine::LanguageType language;
    // Used as the suffix of the test's name, where GoogleTest takes only letters, digits and
    // underscores; hence "Tablet4By3" rather than "4:3".
    const char* name;
};

// GoogleTest finds this function through the type's namespace and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const WholeRun& run, std::ostream* out) { *out << run.name; }

class GamePlayerWholeRunTest : public testing::TestWithParam<WholeRun> {};

TEST_P(GamePlayerWholeRunTest, AFreshSavePlaysEveryScriptEachStageOpenedByTheOneBeforeOrAfterAGapInTheSave)
{
    // Every script in stage order through the map; a stage whose
    // predecessor has no script yet opens in the save.
    const std::string dir = test::sourcePath("assets/walkthroughs");
    std::vector<std::string> scripts;
    for (const WalkthroughFile& file : findWalkthroughs(dir))
        scripts.push_back(file.name);
    // Guards against an empty success: a run without scripts passes, and two empty lists would
    // compare equal below.
    ASSERT_FALSE(scripts.empty());
    PlayerOptions options = runOptions(dir);
    options.frameWidth = GetParam().width;
    options.frameHeight = GetParam().height;
    options.language = GetParam().language;
    std::vector<std::string> passed;
    GamePlayer player(options);
    player.setStageReporter([&](const GamePlayer::StageReport& report) {
        if (report.passed && report.successShown)
            passed.push_back(report.script);
    });
    EXPECT_EQ(player.run(), GamePlayer::PASSED);
    // Comparing whole lists checks the order as well: a stage that is skipped, repeated, failed or
    // played out of turn makes them differ.
    EXPECT_EQ(passed, scripts);
}

// zarbo-play with no options, on a 4:3 tablet (--size 1024x768), and on a
// phone wider than 13:6 in Chinese (--size 2400x1080 --lang zh).
INSTANTIATE_TEST_SUITE_P(
    Frames, GamePlayerWholeRunTest,
    testing::Values(WholeRun{1136, 640, engine::LanguageType::OTHER, "Default"},
                    WholeRun{1024, 768, engine::LanguageType::OTHER, "Tablet4By3"},
                    WholeRun{2400, 1080, engine::LanguageType::CHINESE, "Wide2400x1080Chinese"}),
    [](const testing::TestParamInfo<WholeRun>& info) { return std::string(info.param.name); });

TEST(GamePlayerTest, TheLastStagesSuccessGoesOnThroughTheFinalComicToTheMap)
{
    // zarbo-play --stage 25 --shots DIR with the source tree's scripts.
    Folder shots;
    PlayerOptions options = runOptions(test::sourcePath("assets/walkthroughs"));
    options.stage = StageMgr::LAST_STAGE_ID;
    options.shotsDir = shots.path();
    ASSERT_EQ(GamePlayer(options).run(), GamePlayer::PASSED);
    // The pictures in the order they were taken, their numbers left out:
    // the run ends on the map that follows the final comic.
    std::vector<std::string> pictures;
    for (const fs::directory_entry& entry : fs::directory_iterator(shots.path()))
        pictures.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order. The pictures start with a zero-padded number, as in
    // 01_LaunchScene.png, so sorting by name restores the order in which they were taken.
    std::sort(pictures.begin(), pictures.end());
    // Cuts only up to the first underscore: a name such as 12_stage_05_05_success.png keeps the
    // underscores of its own.
    for (std::string& picture : pictures)
        picture = picture.substr(picture.find('_') + 1);
    const auto success = std::find(pictures.begin(), pictures.end(), "stage_05_05_success.png");
    ASSERT_NE(success, pictures.end());
    // Compares everything from the success picture to the end, so an extra screen after the map
    // fails the test just as a missing one does.
    EXPECT_EQ(std::vector<std::string>(success, pictures.end()),
              (std::vector<std::string>{"stage_05_05_success.png", "ComicScene.png", "final_comic.png",
                                        "LoadingUI.png", "SelectScene.png"}));

    // A save that finished the game before: the success layer goes straight
    // back to the map, and the run that expects the final comic fails.
    options.shotsDir = "";
    GamePlayer finishedBefore(options);
    // The save is changed by a hook during the run, because the player starts the game itself
    // inside run().
    finishedBefore.setAfterLaunch([] {
        StageData::getInstance()->unlockStage(StageMgr::getInstance()->getRowCount());
        StageData::getInstance()->setNewStageUnlocked(false);
    });
    EXPECT_EQ(finishedBefore.run(), GamePlayer::FAILED);
}

// Each run has one folder in place and the other missing, so CANNOT_RUN can be traced to a single
// cause. It is a result apart from FAILED, which the tests above get from runs whose folders
// exist.
TEST(GamePlayerTest, AMissingResourceOrWalkthroughFolderStopsTheRunAtOnce)
{
    Folder walkthroughs;
    PlayerOptions options = runOptions(walkthroughs.path());
    options.resourceDir = walkthroughs.path() + "/no-resources";
    EXPECT_EQ(GamePlayer(options).run(), GamePlayer::CANNOT_RUN);
    EXPECT_EQ(GamePlayer(runOptions(walkthroughs.path() + "/no-walkthroughs")).run(), GamePlayer::CANNOT_RUN);
}

} // namespace
