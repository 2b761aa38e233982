/*
 * Keeps several tracks running from start on and switches only their volumes; start must come
 * before follow, which returns early while there are no ids.
 */
#include "menus/MapMusic.h"

#include "foundation/SoundMgr.h"

// The bounds are exclusive: -1000 lies between -1700 and -590 and gives 1, while -590 itself gives
// -1.
int MapMusic::bandAt(float x)
{
    for (int i = 0; i < TRACK_COUNT; ++i)
        if (BOUNDS[i + 1] < x && x < BOUNDS[i])
            return i;
    return -1;
}

void MapMusic::start()
{
    SoundMgr* sound = SoundMgr::getInstance();
    for (const char* track : TRACKS) {
        // Without stopping the one before, so all seven play together.
        const int id = sound->playMusic(track, false);
        sound->setVolume(id, 0);
        m_ids.push_back(id);
    }
}

void MapMusic::follow(float x)
{
    const int band = bandAt(x);
    if (band < 0 || band >= static_cast<int>(m_ids.size()))
        return;
    const int id = m_ids[band];
    if (id == m_currentId)
        return;
    SoundMgr* sound = SoundMgr::getInstance();
    sound->setVolume(m_currentId, 0);
    sound->setVolume(id, 1);
    m_currentId = id;
}

void MapMusic::stop()
{
    for (int id : m_ids)
        SoundMgr::getInstance()->stopEffect(static_cast<unsigned int>(id), "");
}
