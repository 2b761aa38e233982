// Every run starts in the same world: a fresh writable folder, the fixed
// seed and clock, the view of the asked size and a host with known answers.

#include "tools/playharness/PlayEnvironment.h"

#include "services/AdsMgr.h"

#include "host/HostRegistry.h"
#include "host/RecordingHost.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace engine;

namespace {

// Two environments live one after the other in one process. The first notes its folder and its
// first random draw and then dirties the shared singletons; the second must match those notes and
// show none of the dirt.
TEST(PlayEnvironmentTest, EachRunStartsFromTheSameCleanWorld)
{
    std::string firstFolder;
    uint32_t firstDraw = 0;
    {
        // The inner block matters: this environment has to be destroyed before the folder check
        // and before the second one is built.
        PlayEnvironment first;
        ASSERT_EQ(first.getFault(), "");
        firstFolder = first.getWritablePath();
        EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), firstFolder);
        EXPECT_TRUE(std::filesystem::is_empty(firstFolder));
        // Drawn before anything else here asks for a number, so it can be compared with the second
        // run's first draw.
        firstDraw = Random::arc4random();
        EXPECT_EQ(Clock::nowSeconds(), 1767225600);
        // What this run leaves behind...
        UserDefault::getInstance()->setIntegerForKey("runs", 1);
        // Flushed, so that the 0 read in the second run cannot come merely from a value that was
        // never saved.
        UserDefault::getInstance()->flush();
        Device::messageBox("text", "title");
        Director::getInstance()->runFor(1);
        log("a line of the first run");
    }
    // With default settings the folder goes away together with its environment.
    EXPECT_FALSE(std::filesystem::exists(firstFolder));

    PlayEnvironment second;
    // ...the next run does not see.
    EXPECT_NE(second.getWritablePath(), firstFolder);
    EXPECT_TRUE(std::filesystem::is_empty(second.getWritablePath()));
    // The second argument is the fallback for an absent key; a leftover value would read 1.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("runs", 0), 0);
    EXPECT_TRUE(Device::getMessageBoxes().empty());
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 0u);
    EXPECT_EQ(Clock::nowSeconds(), 1767225600);
    // Holds only while nothing in the second run draws earlier; an added draw above would shift
    // the sequence.
    EXPECT_EQ(Random::arc4random(), firstDraw);
    EXPECT_TRUE(second.getLogLines().empty());
    log("a line of the second run");
    // ASSERT rather than EXPECT, since the next line indexes the first entry.
    ASSERT_EQ(second.getLogLines().size(), 1u);
    EXPECT_EQ(second.getLogLines()[0], "a line of the second run");
}

TEST(PlayEnvironmentTest, TheViewTheLanguageAndTheKeptFolderFollowTheSettings)
{
    PlaySettings settings;
    settings.frameSize = Size(2340, 1080);
    settings.language = LanguageType::CHINESE;
    settings.keepWritableFolder = true;
    std::string folder;
    {
        PlayEnvironment environment(settings);
        folder = environment.getWritablePath();
        const Size win = Director::getInstance()->getWinSize();
        // The height stays at 640 and the width follows the frame's shape: 640 * 2340 / 1080 is
        // about 1386.67.
        EXPECT_NEAR(win.width, 640.0 * 2340 / 1080, 0.01);
        EXPECT_FLOAT_EQ(win.height, 640);
        EXPECT_EQ(Director::getInstance()->getOpenGLView()->getFrameSize().width, 2340);
        EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::CHINESE);
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // A kept folder outlives its environment, so the test removes it itself.
    std::filesystem::remove_all(folder);
    // The language, unlike the folder, does not outlast the environment that set it.
    EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::OTHER);
}

TEST(PlayEnvironmentTest, TheDesktopHostOffersNoVideoUnlessTheSettingsSaySo)
{
    {
        PlayEnvironment environment;
        ASSERT_NE(environment.getDesktopHost(), nullptr);
        EXPECT_EQ(environment.getRecordingHost(), nullptr);
        EXPECT_FALSE(AdsMgr::getInstance()->isVideoReady());
    }
    PlaySettings settings;
    settings.desktopAnswers.videoReady = true;
    PlayEnvironment environment(settings);
    EXPECT_TRUE(AdsMgr::getInstance()->isVideoReady());
}

TEST(PlayEnvironmentTest, ARecordingHostRecordsTheGamesCalls)
{
    PlaySettings settings;
    settings.host = PlaySettings::HostKind::RECORDING;
    PlayEnvironment environment(settings);
    ASSERT_NE(environment.getRecordingHost(), nullptr);
    EXPECT_EQ(environment.getDesktopHost(), nullptr);
    // Set after the environment is built: the host's answers can change mid-run, and one ready
    // entry is enough for a yes.
    environment.getRecordingHost()->answers.videoReady["Vungle"] = true;
    EXPECT_TRUE(AdsMgr::getInstance()->isVideoReady());
    // The recorded call shows that the question really reached the host.
    EXPECT_FALSE(environment.getRecordingHost()->getCallsTo("com/tavol/ads/AdsMgr", "isVideoReady").empty());
}

} // namespace
