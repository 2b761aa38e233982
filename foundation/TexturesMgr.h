#pragma once

#include "engine/render/Texture2D.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// Preloads a screen's textures before it is shown. The table "Textures.csv"
// names each texture ("ID", the image being ID + ".png"), whether it is an
// atlas ("Type" exactly "plist": its frames ID + ".plist" go to the sprite-
// frame cache once the texture is in) and its pixel format ("Format" exactly
// "RGBA4444", else RGBA8888).
//
// `load` takes a list of ids and loads them one after the other through the
// texture cache's asynchronous loading, each at its row's pixel format; the
// default pixel format of before the list is restored at the end, and then
// NOTIFICATION_RES_ASYNC_OVER is posted. The whole list's files are handed
// to the texture cache to decode ahead, side by side; the textures still
// arrive one a frame. `step`, called every frame by the
// loading screen, restarts a load that has not reported within 10 s and
// shows a message box saying so.
class TexturesMgr {
public:
    struct TextureDef {
        std::string ID;
        std::string Type;
        std::string Format;
    };

    static TexturesMgr* getInstance();

    // Replaces what is queued by the rows of `ids`, in order (an id the table
    // lacks queues an empty row, which asks for ".png"), and starts the first.
    // An empty list finishes at once.
    void load(const std::vector<std::string>& ids);
    // The watchdog, given the frame time in seconds.
    void step(float dt);
    // A copy of the first row of that id; an empty row when there is none.
    TextureDef getDef(const std::string& id) const;

    // Starts the front texture of the queue.
    void startAsync();
    // The front texture has reported (loaded or not): registers its frames,
    // then starts the next or finishes the list.
    void asyncOver();

    bool isBusy() const { return m_busy; }
    size_t getQueuedCount() const { return m_queue.size(); }

    // Tests: nothing queued; the next use reads the table again.
    static void reset();

    static constexpr float STALL_SECONDS = 10.0f;

private:
    TexturesMgr();
    void finish();
    static engine::Texture2D::PixelFormat formatOf(const TextureDef& def);

    std::vector<TextureDef> m_table;
    std::deque<TextureDef> m_queue;
    engine::Texture2D::PixelFormat m_savedFormat = engine::Texture2D::PixelFormat::RGBA8888;
    bool m_busy = false;
    float m_elapsed = 0.0f;
    // Counts the requests made; a report of an older request (one dropped by
    // a new list or by a restart) is ignored.
    uint64_t m_request = 0;
};
