#pragma once

#include <array>
#include <vector>

// The stage map's music: seven tracks that all play at once, looped, of
// which only the one whose band holds the landscape's scroll position is
// audible. The bands are ranges of the scroll view's inner-container x (in
// design units, exclusive bounds); a position in no band keeps the track
// that was audible.
class MapMusic {
public:
    static constexpr int TRACK_COUNT = 7;
    static constexpr std::array<const char*, TRACK_COUNT> TRACKS = {
        "sound/bgm_level_01.mp3", "sound/bgm_level_02.mp3", "sound/bgm_level_03.mp3", "sound/bgm_orrery.mp3",
        "sound/bgm_level_04.mp3", "sound/bgm_dive.mp3",     "sound/bgm_concertina.mp3"};
    // Track i is audible while BOUNDS[i + 1] < x < BOUNDS[i].
    static constexpr std::array<float, TRACK_COUNT + 1> BOUNDS = {1, -590, -1700, -3800, -5600, -6700, -7700, -99710};

    // The track whose band holds x; -1 when none does.
    static int bandAt(float x);

    // Starts the seven tracks silent (ids -1 while music is off).
    void start();
    // Makes the track of x's band the audible one.
    void follow(float x);
    void stop();

    int currentId() const { return m_currentId; }
    const std::vector<int>& ids() const { return m_ids; }

private:
    std::vector<int> m_ids;
    int m_currentId = -1;
};
