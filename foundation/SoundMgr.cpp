/*
 * Plays effects and music through the audio engine, gated by two stored switches and, for effects,
 * by a minimum interval. The records in m_defs come from the table when the instance is created,
 * and defFor adds one for a name the table lacks. playEffect checks and sets a record's lastStart,
 * which stopEffect clears, while the remembered m_musicId ties playMusic to stopMusic.
 */
#include "foundation/SoundMgr.h"

#include "foundation/TableReader.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/platform/UserDefault.h"

#include <cstdlib>

namespace {

const char* const kSoundOnKey = "IS_SOUND_ON";
const char* const kMusicOnKey = "IS_MUSIC_ON";

SoundMgr* s_instance = nullptr;

// Names that the data spells ".wav" but whose files are ".mp3".
std::string mappedName(const std::string& file)
{
    static const char* const kMapped[][2] = {
        {"bgm_in_ship.wav", "bgm_in_ship.mp3"},
        {"door_move.wav", "door_move.mp3"},
        {"explosion_01.wav", "explosion_01.mp3"},
    };
    for (const auto& pair : kMapped)
        if (file == pair[0])
            return pair[1];
    return file;
}

} // namespace

SoundMgr* SoundMgr::getInstance()
{
    if (s_instance == nullptr)
        s_instance = new SoundMgr();
    return s_instance;
}

void SoundMgr::reset()
{
    delete s_instance;
    s_instance = nullptr;
}

SoundMgr::SoundMgr()
{
    engine::AudioEngine::init();
    TableReader::readRows("Sound.csv", [this](const Row& row) {
        SoundDef def;
        def.ID = row["ID"];
        // atoi and atof give 0 for an empty cell, which then means an effect, or no interval
        // limit.
        def.isMusic = std::atoi(row["IsMusic"].c_str()) != 0;
        def.interval = static_cast<float>(std::atof(row["Interval"].c_str()));
        m_defs[def.ID] = def; // a repeated id: the last row holds
    });
}

SoundMgr::SoundDef& SoundMgr::defFor(const std::string& file)
{
    // The map creates a missing record with interval 0 and lastStart 0, so a sound absent from the
    // table is not held back.
    SoundDef& def = m_defs[file];
    def.ID = file;
    return def;
}

const SoundMgr::SoundDef* SoundMgr::findDef(const std::string& file) const
{
    // Uses find because operator[] would create a record just by asking.
    auto found = m_defs.find(file);
    return found == m_defs.end() ? nullptr : &found->second;
}

int SoundMgr::playEffect(const std::string& file, bool loop)
{
    const std::string name = mappedName(file);
    if (!isSoundOn())
        return INVALID_AUDIO_ID;
    // The monotonic clock, so setting the wall clock back cannot silence a
    // sound until the clock catches up again.
    const int64_t now = engine::Clock::monotonicMillis();
    // The record is looked up under the mapped name, so for a mapped sound the table row that
    // counts is the one whose ID has the ".mp3" spelling.
    SoundDef& def = defFor(name);
    // With interval 500 and a last start at 10000, a call at 10300 is refused (300 < 500) and one
    // at 10500 plays.
    if (def.lastStart != 0 && static_cast<float>(now - def.lastStart) < def.interval)
        return INVALID_AUDIO_ID;
    def.lastStart = now;
    if (name.empty())
        return INVALID_AUDIO_ID;
    return engine::AudioEngine::play(name, loop, 1.0f);
}

void SoundMgr::stopEffect(unsigned int audioId, const std::string& file)
{
    // A declined playEffect's -1 arrives as a huge unsigned number; the cast turns it back into -1
    // so the check below recognises it.
    const int id = static_cast<int>(audioId);
    if (id != INVALID_AUDIO_ID)
        engine::AudioEngine::stop(id);
    if (!file.empty())
        defFor(file).lastStart = 0;
}

int SoundMgr::playMusic(const std::string& file, bool stopCurrent)
{
    const std::string name = mappedName(file);
    if (!isMusicOn())
        return INVALID_AUDIO_ID;
    // Has to come before m_musicId is assigned, because stopMusic stops the remembered id and then
    // clears it.
    if (stopCurrent)
        stopMusic();
    m_musicId = name.empty() ? INVALID_AUDIO_ID : engine::AudioEngine::play(name, true, 1.0f);
    return m_musicId;
}

void SoundMgr::stopMusic()
{
    if (m_musicId != INVALID_AUDIO_ID)
        engine::AudioEngine::stop(m_musicId);
    m_musicId = INVALID_AUDIO_ID;
}

void SoundMgr::musicSwitch(const std::string& file)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const bool on = !isMusicOn();
    // Stored before playMusic is called, which reads the switch again and would decline while it
    // still said off.
    store->setBoolForKey(kMusicOnKey, on);
    store->flush();
    if (on)
        playMusic(file, true);
    else
        stopMusic();
}

void SoundMgr::soundSwitch()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(kSoundOnKey, !isSoundOn());
    store->flush();
}

bool SoundMgr::isSoundOn() const
{
    return engine::UserDefault::getInstance()->getBoolForKey(kSoundOnKey, true);
}

bool SoundMgr::isMusicOn() const
{
    return engine::UserDefault::getInstance()->getBoolForKey(kMusicOnKey, true);
}

void SoundMgr::setVolume(int audioId, float volume)
{
    if (audioId != INVALID_AUDIO_ID)
        engine::AudioEngine::setVolume(audioId, volume);
}

void SoundMgr::preload(const std::string& file)
{
    const std::string name = mappedName(file);
    // Uses the mapped name, the same key under which playEffect looks for the record.
    defFor(name);
    if (!name.empty())
        engine::AudioEngine::preload(name);
}

void SoundMgr::pauseAll()
{
    engine::AudioEngine::pauseAll();
}

void SoundMgr::resumeAll()
{
    engine::AudioEngine::resumeAll();
}

void SoundMgr::stopAll()
{
    engine::AudioEngine::stopAll();
}

void SoundMgr::unloadAll()
{
    engine::AudioEngine::uncacheAll();
}
