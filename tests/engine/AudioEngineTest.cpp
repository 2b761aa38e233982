/*
 * Checks the static AudioEngine interface through what it reports: ids, states, volumes, the
 * preload cache and its record of calls. The engine and FileUtils hold state shared by the whole
 * process, so the fixture resets both before and after a test and points the file search at a
 * temporary folder of dummy sounds. The tests start sounds, change them through the ids that
 * play() returned, and read the outcome back with the getters, the log or getCalls().
 */
#include "engine/audio/AudioEngine.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/engine/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioEngine;
using State = AudioEngine::AudioState;
using Op = AudioEngine::Operation;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One byte of content is enough, since the tests need these names to be found and no real
        // audio data. missing.mp3 is not written, so tests can ask for a file that isn't there.
        m_sounds.writeFile("click.mp3", "x");
        m_sounds.writeFile("bgm.mp3", "x");
        m_sounds.writeFile("door.mp3", "x");
        engine::FileUtils::getInstance()->reset();
        // Set after the reset, so that this folder is part of the state the test starts with.
        engine::FileUtils::getInstance()->setSearchPaths({m_sounds.path()});
        // Restarts the ids at 1, which tests that compare literal ids rely on.
        AudioEngine::reset();
        // Log messages are counted exactly, so entries from an earlier test must be gone.
        engine::Log::clear();
    }
    void TearDown() override
    {
        AudioEngine::reset();
        engine::FileUtils::getInstance()->reset();
    }

    test::TempDir m_sounds;
};

TEST_F(AudioEngineTest, IdsStartAtOneAndAreNeverReused)
{
    int first = AudioEngine::play("click.mp3");
    int second = AudioEngine::play("click.mp3");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // Neither stopping sounds nor emptying the cache frees an id: after 1 and 2 the next is 3.
    AudioEngine::stop(second);
    AudioEngine::stopAll();
    AudioEngine::uncacheAll();
    EXPECT_EQ(AudioEngine::play("click.mp3"), 3);

    // A refused play uses up no number, so the next successful one gets 4 and not 5.
    EXPECT_EQ(AudioEngine::play(""), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play("click.mp3"), 4);

    AudioEngine::reset();
    EXPECT_EQ(AudioEngine::play("click.mp3"), 1);
}

TEST_F(AudioEngineTest, MissingFileStillPlaysAndLogsOncePerName)
{
    int a = AudioEngine::play("missing.mp3", true);
    int b = AudioEngine::play("missing.mp3");
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    EXPECT_EQ(AudioEngine::getState(a), State::PLAYING);
    EXPECT_EQ(engine::Log::count("missing.mp3"), 1u);
}

TEST_F(AudioEngineTest, SeveralLoopsPlayAtOnceAndStopOneByOne)
{
    int music = AudioEngine::play("bgm.mp3", true);
    int machine = AudioEngine::play("door.mp3", true, 0.5f);
    int click = AudioEngine::play("click.mp3");
    // Comparing vectors also checks the order: active ids are listed in the order the sounds were
    // started.
    EXPECT_EQ(AudioEngine::getActiveIds(), (std::vector<int>{music, machine, click}));
    EXPECT_TRUE(AudioEngine::isLoop(music));
    EXPECT_TRUE(AudioEngine::isLoop(machine));
    EXPECT_FALSE(AudioEngine::isLoop(click));
    EXPECT_EQ(AudioEngine::getVolume(machine), 0.5f);
    EXPECT_EQ(AudioEngine::getFile(machine), "door.mp3");

    AudioEngine::stop(machine);
    EXPECT_EQ(AudioEngine::getState(machine), State::NONE);
    EXPECT_EQ(AudioEngine::getState(music), State::PLAYING);
    // Stopping an id twice, an unknown id or the invalid id does nothing.
    AudioEngine::stop(machine);
    AudioEngine::stop(99);
    AudioEngine::stop(AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getActiveIds(), (std::vector<int>{music, click}));

    AudioEngine::stopAll();
    EXPECT_TRUE(AudioEngine::getActiveIds().empty());
}

TEST_F(AudioEngineTest, PauseAllAndResumeAll)
{
    int music = AudioEngine::play("bgm.mp3", true);
    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(music), State::PAUSED);
    // A sound started while everything is paused plays.
    int click = AudioEngine::play("click.mp3");
    EXPECT_EQ(AudioEngine::getState(click), State::PLAYING);
    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(music), State::PLAYING);
}

TEST_F(AudioEngineTest, SetVolumeClampsAndIgnoresUnknownIds)
{
    int music = AudioEngine::play("bgm.mp3", true);
    AudioEngine::setVolume(music, 0.25f);
    EXPECT_EQ(AudioEngine::getVolume(music), 0.25f);
    // A value above the range is stored as 1.0 and not refused; a refusal would have left 0.25.
    AudioEngine::setVolume(music, 3.0f);
    EXPECT_EQ(AudioEngine::getVolume(music), 1.0f);
    // Both calls ask for silence, so a change that leaked into the playing sound would show as 0
    // instead of 1.
    AudioEngine::setVolume(AudioEngine::INVALID_AUDIO_ID, 0.0f);
    AudioEngine::setVolume(42, 0.0f);
    EXPECT_EQ(AudioEngine::getVolume(music), 1.0f);
    EXPECT_EQ(AudioEngine::getVolume(AudioEngine::INVALID_AUDIO_ID), 0.0f);
}

TEST_F(AudioEngineTest, PreloadCachesFoundFilesAndUncacheAllEmptiesAndStops)
{
    AudioEngine::preload("click.mp3");
    AudioEngine::preload("missing.mp3");
    EXPECT_TRUE(AudioEngine::isPreloaded("click.mp3"));
    EXPECT_FALSE(AudioEngine::isPreloaded("missing.mp3"));
    int music = AudioEngine::play("bgm.mp3", true);
    // Emptying the cache also ends sounds still playing, even a loop that was never preloaded.
    AudioEngine::uncacheAll();
    EXPECT_FALSE(AudioEngine::isPreloaded("click.mp3"));
    EXPECT_EQ(AudioEngine::getState(music), State::NONE);
}

TEST_F(AudioEngineTest, EveryCallIsRecorded)
{
    AudioEngine::init();
    AudioEngine::preload("click.mp3");
    int id = AudioEngine::play("bgm.mp3", true, 0.8f);
    // The refused play is recorded too, with id -1 and the default volume of 1.0.
    AudioEngine::play("");
    AudioEngine::setVolume(id, 0.3f);
    AudioEngine::pauseAll();
    AudioEngine::resumeAll();
    AudioEngine::stop(id);
    AudioEngine::stopAll();
    AudioEngine::uncacheAll();

    struct Expected {
        Op operation;
        std::string file;
        int audioId;
        bool loop;
        float volume;
    };
    // Fields an operation doesn't use hold fillers: empty file, id -1, no loop, volume 0.
    // SET_VOLUME and STOP identify the sound by id alone, so their file is empty. stopAll() gets
    // its row although stop() had already ended the only sound.
    const Expected expected[] = {
        {Op::INIT, "", -1, false, 0.0f},        {Op::PRELOAD, "click.mp3", -1, false, 0.0f},
        {Op::PLAY, "bgm.mp3", id, true, 0.8f},  {Op::PLAY, "", -1, false, 1.0f},
        {Op::SET_VOLUME, "", id, false, 0.3f},  {Op::PAUSE_ALL, "", -1, false, 0.0f},
        {Op::RESUME_ALL, "", -1, false, 0.0f},  {Op::STOP, "", id, false, 0.0f},
        {Op::STOP_ALL, "", -1, false, 0.0f},    {Op::UNCACHE_ALL, "", -1, false, 0.0f},
    };
    const auto& calls = AudioEngine::getCalls();
    // Fatal on purpose of the loop below, which runs to calls.size() and would read past the end
    // of expected if there were more calls than rows.
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].operation, expected[i].operation);
        EXPECT_EQ(calls[i].file, expected[i].file);
        EXPECT_EQ(calls[i].audioId, expected[i].audioId);
        EXPECT_EQ(calls[i].loop, expected[i].loop);
        EXPECT_EQ(calls[i].volume, expected[i].volume);
    }
    AudioEngine::clearCalls();
    EXPECT_TRUE(AudioEngine::getCalls().empty());
}

} // namespace
