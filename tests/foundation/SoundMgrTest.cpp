/*
 * Checks how SoundMgr decides whether a sound may start, which file it plays and what its two
 * switches silence. The fixture writes a small Sound.csv before it asks for the manager, and the
 * tests then move Clock forward by hand instead of waiting. Results are read from two sides: the
 * id that SoundMgr returns, with INVALID_AUDIO_ID for a refusal, and the calls and states that
 * AudioEngine recorded. No time passes between two calls unless a test advances the clock, so
 * repeats fall within a sound's interval.
 */
#include "foundation/SoundMgr.h"

#include "tests/foundation/ManagerTestFixture.h"

#include <string>
#include <vector>

namespace {

using engine::AudioEngine;
using engine::Clock;

class SoundMgrTest : public test::ManagerTest {
protected:
    void SetUp() override
    {
        test::ManagerTest::SetUp();
        // Interval is in milliseconds. The two rows for repeated.mp3 differ on purpose, to show
        // which of them counts.
        putTable("Sound.csv", "ID,IsMusic,Interval\r\n"
                              "click.mp3,0,500\r\n"
                              "door_move.mp3,0,300\r\n"
                              "repeated.mp3,0,100\r\n"
                              "repeated.mp3,0,700\r\n"
                              "bgm_main.mp3,1,0\r\n");
        m_sounds = SoundMgr::getInstance();
    }

    // Clock takes seconds. The divisor must be a floating-point number: 499 / 1000 in integers
    // would be 0 and the clock would stand still.
    static void advanceMillis(int millis) { Clock::advance(millis / 1000.0); }

    // The files the engine was asked to play (or preload), in order.
    static std::vector<std::string> filesOf(AudioEngine::Operation operation = AudioEngine::Operation::PLAY)
    {
        std::vector<std::string> files;
        for (const AudioEngine::Call& call : AudioEngine::getCalls())
            if (call.operation == operation)
                files.push_back(call.file);
        return files;
    }

    SoundMgr* m_sounds = nullptr;
};

} // namespace

TEST_F(SoundMgrTest, EachSoundKeepsItsMinimumIntervalFromTheLastAcceptedStart)
{
    struct Step {
        int afterMillis;
        const char* file;
        bool plays;
    };
    // On a running clock click.mp3 is tried at 0, 100, 500, 999 and 1000 ms. It starts at 0, 500
    // and 1000; had the refusal at 100 counted as a start, the try at 500 would come only 400 ms
    // later and fail. repeated.mp3 starts at 1000, is refused at 1500 and starts again at 1700.
    const Step steps[] = {
        {0, "click.mp3", true},
        {100, "click.mp3", false},       // 100 ms after the start
        {0, "door_move.mp3", true},      // other sounds keep their own interval
        {400, "click.mp3", true},        // 500 ms after the start: the refusal did not move it
        {499, "click.mp3", false},
        {1, "click.mp3", true},
        {0, "footstep.mp3", true},       // not in the table: no limit
        {0, "footstep.mp3", true},
        {0, "repeated.mp3", true},
        {500, "repeated.mp3", false},    // the table's last row holds: 700 ms
        {200, "repeated.mp3", true},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << index++ << " " << step.file);
        advanceMillis(step.afterMillis);
        const int id = m_sounds->playEffect(step.file);
        if (step.plays) {
            EXPECT_NE(id, SoundMgr::INVALID_AUDIO_ID);
            EXPECT_EQ(AudioEngine::getFile(id), step.file);
        } else {
            EXPECT_EQ(id, SoundMgr::INVALID_AUDIO_ID);
        }
    }
    ASSERT_NE(m_sounds->findDef("footstep.mp3"), nullptr); // a record from the first call on
    EXPECT_EQ(m_sounds->findDef("footstep.mp3")->interval, 0.0f);
    // The eight steps marked true; a refused sound never reaches the engine.
    EXPECT_EQ(filesOf().size(), 8u);
}

TEST_F(SoundMgrTest, StopEffectStopsTheSoundAndClearsItsInterval)
{
    const int looped = m_sounds->playEffect("click.mp3", true);
    ASSERT_NE(looped, SoundMgr::INVALID_AUDIO_ID);
    EXPECT_TRUE(AudioEngine::isLoop(looped));
    // A looped start counts towards the interval like any other.
    EXPECT_EQ(m_sounds->playEffect("click.mp3"), SoundMgr::INVALID_AUDIO_ID);

    // The id tells which playback to stop and the name whose interval to clear, so a caller has to
    // pass both.
    m_sounds->stopEffect(looped, "click.mp3");
    EXPECT_EQ(AudioEngine::getState(looped), AudioEngine::AudioState::NONE);
    EXPECT_NE(m_sounds->playEffect("click.mp3"), SoundMgr::INVALID_AUDIO_ID); // at once

    // The invalid id stops nothing but the name is still cleared.
    const size_t active = AudioEngine::getActiveIds().size();
    m_sounds->stopEffect(static_cast<unsigned int>(SoundMgr::INVALID_AUDIO_ID), "click.mp3");
    EXPECT_EQ(AudioEngine::getActiveIds().size(), active);
    EXPECT_NE(m_sounds->playEffect("click.mp3"), SoundMgr::INVALID_AUDIO_ID);

    // The name is taken as given: the ".wav" spelling clears a record of its own.
    ASSERT_NE(m_sounds->playEffect("door_move.wav"), SoundMgr::INVALID_AUDIO_ID);
    m_sounds->stopEffect(static_cast<unsigned int>(SoundMgr::INVALID_AUDIO_ID), "door_move.wav");
    // door_move.wav started under the record of door_move.mp3, and clearing the ".wav" name did
    // not touch that record. With no time gone by, the 300 ms still hold.
    EXPECT_EQ(m_sounds->playEffect("door_move.mp3"), SoundMgr::INVALID_AUDIO_ID);
}

TEST_F(SoundMgrTest, WavNamesPlayTheirMp3FilesUnderTheMp3Row)
{
    const char* const mapped[][2] = {
        {"bgm_in_ship.wav", "bgm_in_ship.mp3"},
        {"door_move.wav", "door_move.mp3"},
        {"explosion_01.wav", "explosion_01.mp3"},
    };
    for (const auto& pair : mapped) {
        SCOPED_TRACE(pair[0]);
        const int id = m_sounds->playEffect(pair[0]);
        EXPECT_EQ(AudioEngine::getFile(id), pair[1]);
        // No record is kept under the ".wav" name, as the name is mapped before the record is
        // looked up or made.
        EXPECT_EQ(m_sounds->findDef(pair[0]), nullptr);
    }
    // door_move.mp3's 300 ms, whichever spelling plays it.
    advanceMillis(200);
    // 200 ms after the start is less than the 300 ms of the row, and both spellings share that one
    // record.
    EXPECT_EQ(m_sounds->playEffect("door_move.mp3"), SoundMgr::INVALID_AUDIO_ID);
    EXPECT_EQ(m_sounds->playEffect("door_move.wav"), SoundMgr::INVALID_AUDIO_ID);
    // Another ".wav" is played as it is.
    EXPECT_EQ(AudioEngine::getFile(m_sounds->playEffect("bell.wav")), "bell.wav");

    m_sounds->preload("explosion_01.wav");
    m_sounds->preload("");
    // The empty name asked the engine for nothing, so one preload is on record, under the mapped
    // name.
    EXPECT_EQ(filesOf(AudioEngine::Operation::PRELOAD), std::vector<std::string>{"explosion_01.mp3"});
    const int music = m_sounds->playMusic("bgm_in_ship.wav");
    EXPECT_EQ(AudioEngine::getFile(music), "bgm_in_ship.mp3");
}

TEST_F(SoundMgrTest, SettingTheWallClockBackDoesNotSilenceSounds)
{
    ASSERT_NE(m_sounds->playEffect("click.mp3"), SoundMgr::INVALID_AUDIO_ID);
    // The interval must be measured on a clock that this call does not move. On wall time the last
    // start would lie almost an hour ahead, and the sound would stay refused until the clock
    // caught up.
    Clock::setWallSeconds(Clock::nowSeconds() - 3600);
    advanceMillis(500);
    EXPECT_NE(m_sounds->playEffect("click.mp3"), SoundMgr::INVALID_AUDIO_ID);
}

TEST_F(SoundMgrTest, SwitchesSilenceEffectsAndMusicApartAndAreSaved)
{
    m_sounds->soundSwitch();
    EXPECT_FALSE(m_sounds->isSoundOn());
    EXPECT_EQ(m_sounds->playEffect("footstep.mp3"), SoundMgr::INVALID_AUDIO_ID);
    // With effects off playEffect gives up before it makes a record, unlike a first call with
    // effects on, which leaves one even for a sound that the table lacks.
    EXPECT_EQ(m_sounds->findDef("footstep.mp3"), nullptr);
    const int music = m_sounds->playMusic("bgm_main.mp3");
    EXPECT_NE(music, SoundMgr::INVALID_AUDIO_ID);
    // Music has a switch of its own, so it plays while effects are off, and the refused footstep
    // is not among the files.
    EXPECT_EQ(filesOf(), std::vector<std::string>{"bgm_main.mp3"});

    // Off: the music stops and playMusic changes nothing.
    m_sounds->musicSwitch("bgm_main.mp3");
    EXPECT_EQ(AudioEngine::getState(music), AudioEngine::AudioState::NONE);
    EXPECT_EQ(m_sounds->playMusic("bgm_other.mp3"), SoundMgr::INVALID_AUDIO_ID);
    EXPECT_EQ(m_sounds->getMusicId(), SoundMgr::INVALID_AUDIO_ID);

    // Both switches reached the store's file.
    engine::UserDefault::getInstance()->reset();
    EXPECT_FALSE(m_sounds->isSoundOn());
    EXPECT_FALSE(m_sounds->isMusicOn());

    // On again: the music starts looped from the start.
    m_sounds->musicSwitch("bgm_main.mp3");
    // musicSwitch starts the music itself when it turns it on; no playMusic call is needed. The
    // new id shows that this is a new playback and not the old one resumed.
    const int again = m_sounds->getMusicId();
    EXPECT_NE(again, music);
    EXPECT_TRUE(AudioEngine::isLoop(again));
    EXPECT_EQ(AudioEngine::getActiveIds(), std::vector<int>{again});
    m_sounds->soundSwitch();
    EXPECT_NE(m_sounds->playEffect("footstep.mp3"), SoundMgr::INVALID_AUDIO_ID);
}

TEST_F(SoundMgrTest, PlayMusicWithoutStoppingLeavesTheOlderMusicPlaying)
{
    const int first = m_sounds->playMusic("bgm_main.mp3");
    // The second argument, false, keeps the running music. The manager remembers one music id, and
    // from here on it is that of bgm_other.mp3.
    const int second = m_sounds->playMusic("bgm_other.mp3", false);
    EXPECT_EQ(AudioEngine::getActiveIds(), (std::vector<int>{first, second}));
    // Stops the remembered music alone. The first one plays on, and whoever started it has to keep
    // its id to stop it later.
    m_sounds->stopMusic();
    EXPECT_EQ(AudioEngine::getActiveIds(), std::vector<int>{first}); // no longer remembered
    // An empty name starts nothing and leaves no music id behind.
    EXPECT_EQ(m_sounds->playMusic(""), SoundMgr::INVALID_AUDIO_ID);
    EXPECT_EQ(m_sounds->getMusicId(), SoundMgr::INVALID_AUDIO_ID);
}
