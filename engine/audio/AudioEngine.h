#pragma once

#include <string>
#include <vector>

namespace engine {

// Stand-in for the sound device: it keeps the state a real mixer would have
// (which ids play, loop, are paused, at what volume) and records every call,
// but makes no sound. Ids start at 1 and are never reused until `reset`;
// INVALID_AUDIO_ID is never a playing sound.
//
// The mixer does not decode files, so it cannot know when a one-shot sound
// would end: a sound counts as playing until it is stopped (the game stops
// all audio at every change of screen).
class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    enum class AudioState { NONE, PLAYING, PAUSED };

    enum class Operation { INIT, PRELOAD, PLAY, STOP, STOP_ALL, PAUSE_ALL, RESUME_ALL, SET_VOLUME, UNCACHE_ALL };
    struct Call {
        Operation operation;
        std::string file;     // PRELOAD, PLAY
        int audioId;          // PLAY (the id returned), STOP, SET_VOLUME
        bool loop;            // PLAY
        float volume;         // PLAY, SET_VOLUME
    };

    static bool init();
    // Resolves the file on the search paths and keeps it in the cache.
    static void preload(const std::string& file);
    // INVALID_AUDIO_ID for an empty name. A file that cannot be found still
    // plays (silently, with one log line per name), as the mixer of a device
    // would not tell the caller either.
    static int play(const std::string& file, bool loop = false, float volume = 1.0f);
    static void stop(int audioId);
    static void stopAll();
    static void pauseAll();
    static void resumeAll();
    // Volume in 0..1 (clamped); unknown ids and INVALID_AUDIO_ID are ignored.
    static void setVolume(int audioId, float volume);
    static void uncacheAll();

    static AudioState getState(int audioId);
    static float getVolume(int audioId);     // 0 for an unknown id
    static bool isLoop(int audioId);
    static std::string getFile(int audioId); // "" for an unknown id
    // Ids of the sounds playing or paused, in the order they started.
    static std::vector<int> getActiveIds();
    static bool isPreloaded(const std::string& file);

    static const std::vector<Call>& getCalls();
    static void clearCalls();
    // Tests: no sounds, empty cache and record, ids from 1 again.
    static void reset();
};

} // namespace engine
