// Every stage's walkthrough played through the real menus on eight frames
// in English and in Chinese: it must reach the success layer with no message
// box, no missing node, timeline, table row or picture frame in the log, and
// the steps done in their table order.
//
// The optimised build plays all 16 frame and language pairs (400 plays); the
// sanitizer build, some ten times slower, plays every script on four of them
// (test::isPlayedInThisBuild): 2340 x 1080 in Chinese, 2520 x 1080 in
// English, 1280 x 800 in Chinese and 1024 x 768 in English.

#include "tools/zarbo-play/GamePlayer.h"
#include "tools/zarbo-play/WalkthroughFiles.h"

#include "tests/foundation/FoundationTestFixture.h"
#include "tests/play/MissingDataLines.h"
#include "tests/play/PlayFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

struct WalkthroughRun {
    WalkthroughFile file;
    test::PlayFrame frame;
    test::PlayLanguage language;
};

// How a run is named in the test's output.
void PrintTo(const WalkthroughRun& run, std::ostream* out)
{
    *out << run.file.name << " on " << run.frame.width << " x " << run.frame.height << " in " << run.language.name;
}

const char* const kScripts = "assets/walkthroughs";

std::vector<WalkthroughRun> everyRun()
{
    std::vector<WalkthroughRun> runs;
    for (const WalkthroughFile& file : findWalkthroughs(test::sourcePath(kScripts)))
        for (const test::PlayFrame& frame : test::PLAY_FRAMES)
            for (const test::PlayLanguage& language : test::PLAY_LANGUAGES)
                if (test::isPlayedInThisBuild(frame, language))
                    runs.push_back(WalkthroughRun{file, frame, language});
    return runs;
}

std::string runName(const testing::TestParamInfo<WalkthroughRun>& info)
{
    return info.param.file.name + "_" + test::playFrameName(info.param.frame, info.param.language);
}

struct PlayedRun {
    GamePlayer::StageReport report;
    // zarbo-play's exit status for the run.
    int status = GamePlayer::PASSED;
};

// Plays `run` as zarbo-play --stage N does: the report of its stage and the
// exit status, with a test failure for a missing piece of data in the log or
// for steps done out of table order.
PlayedRun playChecked(const WalkthroughRun& run)
{
    PlayerOptions options;
    options.resourceDir = test::gameResourceDir();
    options.walkthroughDir = test::sourcePath(kScripts);
    options.frameWidth = run.frame.width;
    options.frameHeight = run.frame.height;
    options.language = run.language.type;
    // Stage ids follow the stage table: five stages a chapter.
    options.stage = (run.file.chapter - 1) * 5 + run.file.stage;
    std::vector<GamePlayer::StageReport> reports;
    GamePlayer player(options);
    player.setStageReporter([&](const GamePlayer::StageReport& report) { reports.push_back(report); });
    const int status = player.run();

    if (reports.size() != 1u) {
        ADD_FAILURE() << run.file.name << " was not played (stage id " << options.stage << ")";
        return {};
    }
    const GamePlayer::StageReport& report = reports[0];
    EXPECT_EQ(report.script, run.file.name);

    for (const std::string& line : report.log) {
        const std::string kind = test::missingKind(line);
        EXPECT_EQ(kind, "") << "a missing " << kind << " in the log: " << line;
    }

    std::vector<size_t> order;
    for (const std::string& name : report.stepsDone)
        order.push_back(std::find(report.stepTable.begin(), report.stepTable.end(), name) - report.stepTable.begin());
    std::string done;
    for (const std::string& name : report.stepsDone)
        done += " " + name;
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "steps done out of table order:" << done;
    return PlayedRun{report, status};
}

class WalkthroughsTest : public testing::TestWithParam<WalkthroughRun> {};

TEST_P(WalkthroughsTest, ReachesTheSuccessLayerCleanlyWithItsStepsInTableOrder)
{
    const PlayedRun run = playChecked(GetParam());
    // A message box or an unasked dialog fails the run itself.
    EXPECT_TRUE(run.report.passed) << run.report.failure;
    EXPECT_EQ(run.status, GamePlayer::PASSED);
    EXPECT_TRUE(run.report.successShown) << "the script ended without the success layer on show";
}

INSTANTIATE_TEST_SUITE_P(EveryScript, WalkthroughsTest, testing::ValuesIn(everyRun()), runName);
// A tree without scripts has nothing to play.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WalkthroughsTest);

} // namespace
