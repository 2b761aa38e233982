// Stage 21 played through the harness on the game's packed data: the hero's
// lines and the walkthrough so far.

#include "Stage21PlayFixture.h"

#include "tools/zarbo-play/GamePlayer.h"

#include "foundation/Format.h"

#include "engine/base/Random.h"

#include <set>
#include <utility>

namespace {

// The hero's three lines of thanks or of refusal.
std::set<std::string> linesOf(const char* family)
{
    std::set<std::string> lines;
    for (int n = 1; n <= 3; ++n)
        lines.insert(TextMgr::VALUE(format(family, n)));
    return lines;
}
const char* const kThanks = "TID_S_05_01_ZARBOTHANKWORD%d_MSG";
const char* const kRefusals = "TID_S_05_01_ZARBOFALLWORD%d_MSG";

using Stage21Test = test::Stage21PlayTest;

TEST_F(Stage21Test, TheHerosLinesAreEachOfTheThreeOfAFamily)
{
    for (const bool thanks : {true, false}) {
        std::set<std::string> seen;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            engine::Random::seed(seed);
            stage->showDialogWithPeople(thanks);
            seen.insert(bubbleText());
        }
        EXPECT_EQ(seen, linesOf(thanks ? kThanks : kRefusals));
    }
}

// Until the stage can be played to its end its walkthrough lives with the
// tests, played through the menus as zarbo-play plays it.
TEST(Stage21WalkthroughTest, WalksTheYardOnEveryFrame)
{
    for (const auto& [width, height] : {std::make_pair(1920, 1080), std::make_pair(2340, 1080),
                                        std::make_pair(1280, 800), std::make_pair(1024, 768)}) {
        SCOPED_TRACE(format("%d x %d", width, height));
        PlayerOptions options;
        options.resourceDir = test::gameResourceDir();
        options.walkthroughDir = test::sourcePath("tests/play/walkthroughs");
        options.frameWidth = width;
        options.frameHeight = height;
        options.stage = 21;
        std::string failure = "not played";
        GamePlayer player(options);
        player.setStageReporter([&](const GamePlayer::StageReport& report) { failure = report.failure; });
        EXPECT_EQ(player.run(), GamePlayer::PASSED) << failure;
        EXPECT_EQ(failure, "");
    }
}

} // namespace
