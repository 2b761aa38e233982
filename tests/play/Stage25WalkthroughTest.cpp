// Until stage 25 can be played to its end its walkthrough lives with the
// tests: played through the menus as zarbo-play plays it, on the four frames
// of the walkthroughs test, to its last line, where only the success layer
// is missing; no missing node, timeline, row or picture frame in the log;
// its steps done in table order.

#include "tools/zarbo-play/GamePlayer.h"

#include "tests/foundation/FoundationTestFixture.h"

#include "foundation/Format.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// What a line says when the data lacks something: each of its fragments.
const std::vector<std::vector<const char*>> kMissing = {
    {"not found csb node"}, {"no node to play"}, {"no parent for the timeline"}, {"scene file '", "not found"},
    {"timeline not found"}, {": no animation '"}, {"table ", "missing or empty"}, {"table ", "records kept"},
    {"table ", "keeping the"}, {"sprite frame '", "not found"}, {"atlas '", "not found"}, {"prop ", ": no picture frame"}};

bool saysMissing(const std::string& line)
{
    return std::any_of(kMissing.begin(), kMissing.end(), [&](const std::vector<const char*>& fragments) {
        return std::all_of(fragments.begin(), fragments.end(),
                           [&](const char* fragment) { return line.find(fragment) != std::string::npos; });
    });
}

TEST(Stage25WalkthroughTest, PlaysCleanlyToItsLastLineOnEveryFrame)
{
    for (const auto& [width, height] : {std::make_pair(1920, 1080), std::make_pair(2340, 1080),
                                        std::make_pair(1280, 800), std::make_pair(1024, 768)}) {
        SCOPED_TRACE(format("%d x %d", width, height));
        PlayerOptions options;
        options.resourceDir = test::gameResourceDir();
        options.walkthroughDir = test::sourcePath("tests/play/walkthroughs");
        options.frameWidth = width;
        options.frameHeight = height;
        options.stage = 25;
        std::vector<GamePlayer::StageReport> reports;
        GamePlayer player(options);
        player.setStageReporter([&](const GamePlayer::StageReport& report) { reports.push_back(report); });
        player.run();
        ASSERT_EQ(reports.size(), 1u);
        const GamePlayer::StageReport& report = reports[0];
        // Every line played; the stage does not end yet.
        EXPECT_TRUE(report.passed) << report.failure;
        EXPECT_FALSE(report.successShown);
        for (const std::string& line : report.log)
            EXPECT_FALSE(saysMissing(line)) << line;
        std::vector<size_t> order;
        for (const std::string& name : report.stepsDone)
            order.push_back(std::find(report.stepTable.begin(), report.stepTable.end(), name) -
                            report.stepTable.begin());
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
        EXPECT_EQ(report.stepsDone, (std::vector<std::string>{"COMPLETE_CONCOLE", "COMPLETE_RADIO_UI", "IN_SENCE2"}));
    }
}

} // namespace
