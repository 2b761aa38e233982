#pragma once

#include <cstdint>
#include <map>
#include <string>

// The game's one way to the audio engine. Effects and music are played by
// file name. The table "Sound.csv" (columns "ID", "IsMusic", "Interval" in
// milliseconds) gives a sound a minimum time between two starts by
// playEffect, so a sound triggered again and again does not pile up. The
// key-value store's switches "IS_SOUND_ON" and "IS_MUSIC_ON" (both true by
// default) silence effects and music.
//
// Three names are played with another extension, before anything else
// happens to them: "bgm_in_ship.wav", "door_move.wav" and "explosion_01.wav"
// play their ".mp3" files.
//
// Every call that declines to play returns INVALID_AUDIO_ID (-1).
class SoundMgr {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    struct SoundDef {
        std::string ID;
        bool isMusic = false;   // kept from the table; nothing depends on it
        float interval = 0.0f;  // milliseconds; 0 = no limit
        int64_t lastStart = 0;  // monotonic milliseconds; 0 = never
    };

    static SoundMgr* getInstance();

    // The engine's audio id, or -1 when effects are off, the sound is
    // refused by its interval (which does not move its last start), or the
    // name is empty.
    int playEffect(const std::string& file, bool loop = false);
    // Stops that audio (-1 stops nothing) and, for a non-empty name (taken
    // as given, without the name mapping), lets that sound start again at
    // once.
    void stopEffect(unsigned int audioId, const std::string& file);

    // Plays `file` looped as the music and remembers its id; -1 with music
    // off (nothing changes then) or for an empty name. With `stopCurrent`
    // the remembered music stops first; without it an older music keeps
    // playing, no longer remembered.
    int playMusic(const std::string& file, bool stopCurrent = true);
    void stopMusic();
    // Flips the music switch and saves it; music on plays `file`, music off
    // stops the current music.
    void musicSwitch(const std::string& file);
    // Flips the effects switch and saves it; effects already playing go on.
    void soundSwitch();
    bool isSoundOn() const;
    bool isMusicOn() const;

    void setVolume(int audioId, float volume);
    // Gives the sound a record (interval 0 when it has none) and has the
    // engine preload the file.
    void preload(const std::string& file);
    void pauseAll();
    void resumeAll();
    void stopAll();
    void unloadAll();

    // The record of a sound name; null when it has none.
    const SoundDef* findDef(const std::string& file) const;
    int getMusicId() const { return m_musicId; }

    // Tests: forgets the records and the music; the next use reads the table
    // again.
    static void reset();

private:
    SoundMgr();
    SoundDef& defFor(const std::string& file);

    std::map<std::string, SoundDef> m_defs;
    int m_musicId = INVALID_AUDIO_ID;
};
