/*
 * Models a sound mixer in memory: a table maps ids to sounds, and a list records the calls that
 * drive it. play checks the file, takes an id, stores the sound and records the call; the getters
 * look an id up and give a neutral answer when it is unknown. Queries are not recorded. The state
 * sits in one shared object without a lock, so calls from several threads need outside ordering.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine {

namespace {

struct Sound {
    std::string file;
    bool loop = false;
    float volume = 1.0f;
    bool paused = false;
};

struct Mixer {
    std::map<int, Sound> sounds; // ordered by id, so by start
    // Names found by a lookup. play fills this too, so a file that was only played also counts as
    // preloaded.
    std::set<std::string> cache;
    std::set<std::string> reportedMissing;
    // Grows with each recorded call until clearCalls or reset empties it.
    std::vector<AudioEngine::Call> calls;
    int nextId = 1;
};

Mixer& mixer()
{
    static Mixer instance;
    return instance;
}

void record(AudioEngine::Operation operation, const std::string& file = "",
            int audioId = AudioEngine::INVALID_AUDIO_ID, bool loop = false, float volume = 0.0f)
{
    mixer().calls.push_back({operation, file, audioId, loop, volume});
}

void checkFileExists(const std::string& file)
{
    Mixer& m = mixer();
    // Either set holds a known answer, so a name is looked up once. A file that appears later
    // still counts as missing until uncacheAll or reset.
    if (m.cache.count(file) != 0 || m.reportedMissing.count(file) != 0)
        return;
    if (FileUtils::getInstance()->isFileExist(file))
        m.cache.insert(file);
    else {
        m.reportedMissing.insert(file);
        log("AudioEngine: sound file '%s' not found; playing silence", file.c_str());
    }
}

Sound* findSound(int audioId)
{
    // The pointer returned is good only until the entry is erased.
    auto it = mixer().sounds.find(audioId);
    return it == mixer().sounds.end() ? nullptr : &it->second;
}

} // namespace

bool AudioEngine::init()
{
    record(Operation::INIT);
    return true;
}

void AudioEngine::preload(const std::string& file)
{
    record(Operation::PRELOAD, file);
    if (!file.empty())
        checkFileExists(file);
}

int AudioEngine::play(const std::string& file, bool loop, float volume)
{
    // Clamped first, so the record and the stored sound agree: 1.7 becomes 1 in both.
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (file.empty()) {
        log("AudioEngine: play without a file name");
        // The failed call is recorded too, but uses up no id.
        record(Operation::PLAY, file, INVALID_AUDIO_ID, loop, volume);
        return INVALID_AUDIO_ID;
    }
    checkFileExists(file);
    Mixer& m = mixer();
    // Ids only count up, so an old id cannot reach a newer sound.
    int id = m.nextId++;
    m.sounds[id] = Sound{file, loop, volume, false};
    record(Operation::PLAY, file, id, loop, volume);
    return id;
}

void AudioEngine::stop(int audioId)
{
    record(Operation::STOP, "", audioId);
    // An unknown id erases nothing, though the call has been recorded.
    mixer().sounds.erase(audioId);
}

void AudioEngine::stopAll()
{
    record(Operation::STOP_ALL);
    mixer().sounds.clear();
}

void AudioEngine::pauseAll()
{
    record(Operation::PAUSE_ALL);
    // Only sounds present now are paused; one played afterwards starts unpaused.
    for (auto& entry : mixer().sounds)
        entry.second.paused = true;
}

void AudioEngine::resumeAll()
{
    record(Operation::RESUME_ALL);
    for (auto& entry : mixer().sounds)
        entry.second.paused = false;
}

void AudioEngine::setVolume(int audioId, float volume)
{
    volume = std::clamp(volume, 0.0f, 1.0f);
    record(Operation::SET_VOLUME, "", audioId, false, volume);
    if (Sound* sound = findSound(audioId))
        sound->volume = volume;
}

void AudioEngine::uncacheAll()
{
    record(Operation::UNCACHE_ALL);
    // Dropping a file from the cache stops whatever plays it.
    mixer().sounds.clear();
    mixer().cache.clear();
    // Missing names get a new lookup, and a new log line if they are still missing.
    mixer().reportedMissing.clear();
}

AudioEngine::AudioState AudioEngine::getState(int audioId)
{
    const Sound* sound = findSound(audioId);
    if (sound == nullptr)
        return AudioState::NONE;
    return sound->paused ? AudioState::PAUSED : AudioState::PLAYING;
}

float AudioEngine::getVolume(int audioId)
{
    const Sound* sound = findSound(audioId);
    // A sound set to volume 0 gives the same answer as an unknown id; getState tells them apart.
    return sound == nullptr ? 0.0f : sound->volume;
}

bool AudioEngine::isLoop(int audioId)
{
    const Sound* sound = findSound(audioId);
    return sound != nullptr && sound->loop;
}

std::string AudioEngine::getFile(int audioId)
{
    const Sound* sound = findSound(audioId);
    return sound == nullptr ? "" : sound->file;
}

std::vector<int> AudioEngine::getActiveIds()
{
    std::vector<int> ids;
    for (const auto& entry : mixer().sounds)
        ids.push_back(entry.first);
    return ids;
}

bool AudioEngine::isPreloaded(const std::string& file)
{
    return mixer().cache.count(file) != 0;
}

const std::vector<AudioEngine::Call>& AudioEngine::getCalls()
{
    // This is the live list, not a copy: later calls add to it and can move its elements.
    return mixer().calls;
}

void AudioEngine::clearCalls()
{
    mixer().calls.clear();
}

void AudioEngine::reset()
{
    mixer() = Mixer();
}

} // namespace engine
