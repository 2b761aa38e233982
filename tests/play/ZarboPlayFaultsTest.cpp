// The headless player facing what it cannot play: a stage outside the game,
// a script it cannot read, a resource folder without packed resources or
// with a damaged stage table, and a final comic of another row.
#include "tools/zarbo-play/GamePlayer.h"

#include "foundation/Csv.h"
#include "foundation/EncryptUtil.h"
#include "stage/StageMgr.h"

#include "tests/foundation/FoundationTestFixture.h"

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test has the fixture's fresh folder for its own files.
class ZarboPlayFaultsTest : public test::FoundationTest {
protected:
    struct Outcome {
        int status = -1;
        std::string out;
        std::string errors;
    };

    // The built zarbo-play run with `arguments`.
    Outcome runPlayer(const std::string& arguments) const
    {
        const std::string out = writableDir() + "stdout.txt";
        const std::string errors = writableDir() + "stderr.txt";
        const std::string command =
            test::binaryDir() + "/tools/zarbo-play/zarbo-play " + arguments + " >" + out + " 2>" + errors;
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::readFile(out), test::readFile(errors)};
    }

    // A resource folder of the game's packed resources whose stage table is
    // `stageTable` (the file's text as it lies on the disk).
    std::string resourcesWithStageTable(const std::string& stageTable) const
    {
        const std::string root = writableDir() + "resources";
        const fs::path game = test::gameResourceDir();
        fs::create_directories(root + "/csv");
        for (const fs::directory_entry& entry : fs::directory_iterator(game))
            if (entry.path().filename() != "csv")
                fs::create_directory_symlink(entry.path(), root + "/" + entry.path().filename().string());
        for (const fs::directory_entry& entry : fs::directory_iterator(game / "csv"))
            if (entry.path().filename() != "Stage.csv")
                fs::create_symlink(entry.path(), root + "/csv/" + entry.path().filename().string());
        test::writeFile(root + "/csv/Stage.csv", stageTable);
        return root;
    }
};

TEST_F(ZarboPlayFaultsTest, AStageOutsideTheGameIsRefusedAtOnce)
{
    // Row 26 of the stage table is the final comic, no stage.
    for (const char* stage : {"0", "26", "99999"}) {
        SCOPED_TRACE(stage);
        const Outcome outcome = runPlayer(std::string("--stage ") + stage);
        EXPECT_EQ(outcome.status, GamePlayer::CANNOT_RUN);
        EXPECT_NE(outcome.errors.find(std::string("--stage takes a stage id from 1 to 25, not '") + stage + "'"),
                  std::string::npos)
            << outcome.errors;
    }
}

TEST_F(ZarboPlayFaultsTest, AScriptThatCannotBeReadStopsTheRunWithItsName)
{
    // A folder named like a script.
    const std::string walkthroughs = writableDir() + "walkthroughs";
    fs::create_directories(walkthroughs + "/stage_01_01.play");
    const Outcome outcome = runPlayer("--walkthroughs " + walkthroughs);
    EXPECT_EQ(outcome.status, GamePlayer::CANNOT_RUN);
    EXPECT_NE(outcome.errors.find("cannot read the walkthrough " + walkthroughs + "/stage_01_01.play"),
              std::string::npos)
        << outcome.errors;
}

TEST_F(ZarboPlayFaultsTest, AResourceFolderWithoutPackedResourcesSaysWhatIsMissing)
{
    const std::string empty = writableDir() + "empty";
    fs::create_directories(empty);
    const Outcome outcome = runPlayer("--resources " + empty);
    EXPECT_EQ(outcome.status, GamePlayer::CANNOT_RUN);
    EXPECT_NE(outcome.errors.find(empty + " holds no packed resources: Stage.csv, layer_start.csb, "
                                          "scene_chapter.csb not on its search paths"),
              std::string::npos)
        << outcome.errors;
}

TEST_F(ZarboPlayFaultsTest, ADamagedStageTableIsReportedAsSuch)
{
    // Cut at whole cipher blocks, halfway: the rows after the cut are gone.
    const std::string packed = test::readFile(test::gameResourceDir() + "/csv/Stage.csv");
    const std::string resources = resourcesWithStageTable(packed.substr(0, packed.size() / 2 / 64 * 64));
    const Outcome outcome =
        runPlayer("--stage 20 --resources " + resources + " --walkthroughs " + test::sourcePath("assets/walkthroughs"));
    EXPECT_EQ(outcome.status, GamePlayer::CANNOT_RUN);
    EXPECT_NE(outcome.errors.find("the stage table Stage.csv is damaged: "), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("rows read where 26 are needed"), std::string::npos) << outcome.errors;
    EXPECT_EQ(outcome.out.find("no walkthrough for stage 20"), std::string::npos) << outcome.out;
}

TEST_F(ZarboPlayFaultsTest, AFinalComicOfAnotherRowFailsTheRun)
{
    // Once stage 25 is played, row 26 of the stage table carries the id 24:
    // the success layer opens that row, whose comic is stage 24's.
    bool swapped = false;
    PlayerOptions options;
    options.resourceDir = test::gameResourceDir();
    options.walkthroughDir = test::sourcePath("assets/walkthroughs");
    options.stage = StageMgr::LAST_STAGE_ID;
    GamePlayer player(options);
    const std::string swap = writableDir() + "swap";
    fs::create_directories(swap);
    player.setStageReporter([&](const GamePlayer::StageReport&) {
        const Csv rows = EncryptUtil::loadCsv("Stage.csv", true, true);
        const std::vector<std::string>& header = rows[0].getCells();
        std::string changed;
        for (size_t r = 0; r < rows.getRowCount(); ++r) {
            std::vector<std::string> cells = rows[r].getCells();
            for (size_t c = 0; c < cells.size(); ++c) {
                if (r == static_cast<size_t>(StageMgr::LAST_STAGE_ID + 1) && header[c] == "SID")
                    cells[c] = "24";
                changed += (c == 0 ? "" : ",") + cells[c];
            }
            changed += "\r\n";
        }
        ASSERT_TRUE(EncryptUtil::writeToFile(Bytes(changed.begin(), changed.end()), swap + "/Stage.csv", true));
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        paths.insert(paths.begin(), swap);
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        StageMgr::getInstance()->reset();
        swapped = StageMgr::getInstance()->getCFG(StageMgr::LAST_STAGE_ID + 1).SID == 24;
    });
    testing::internal::CaptureStdout();
    const int result = player.run();
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(swapped);
    EXPECT_EQ(result, GamePlayer::FAILED);
    EXPECT_NE(printed.find("the final comic is layer_comic_24.csb, row 24's, not row 26's"), std::string::npos)
        << printed;
}

} // namespace
