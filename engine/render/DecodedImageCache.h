#pragma once

#include "engine/base/WorkerPool.h"
#include "engine/render/Texture2D.h"

#include <cairo.h>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <future>
#include <memory>
#include <string>
#include <sys/types.h>
#include <unordered_map>

namespace engine {

// Pictures of PNG files, decoded and converted to a pixel format, below the
// texture cache: a file decoded once is not decoded again when the texture
// cache lets go of its texture and asks for it later, as the loading screen
// does for the shared atlases at every change of screen. Files asked for
// ahead are decoded (and converted) on worker threads meanwhile, several at
// once.
//
// What is kept stays within a budget of bytes: pictures of files asked for
// once go first, then those of files asked for again (also before they were
// last decoded), least recently used first in each, so the pictures that
// every screen shares outlast those of one screen; pictures decoded ahead
// and not asked for yet go last. A file that changed on the disk since it
// was decoded (its size, times or inode) is decoded anew; failures are never
// kept. Called on the main thread only.
class DecodedImageCache {
public:
    using PixelFormat = Texture2D::PixelFormat;
    // A picture as Texture2D::convertSurface makes it, shared with whoever
    // holds it; its pixels are never changed.
    using Surface = std::shared_ptr<cairo_surface_t>;

    DecodedImageCache(size_t budgetBytes, unsigned workers);
    ~DecodedImageCache();

    // Starts decoding the file at `format` (not AUTO) on a worker unless
    // that picture is kept and the file unchanged, or on its way.
    void prefetch(const std::string& fullPath, PixelFormat format);
    // The file's picture at `format`: kept, waited for when on its way, else
    // decoded now. Null with `error` set when the file is missing or not a
    // PNG.
    Surface get(const std::string& fullPath, PixelFormat format, std::string& error);
    // Forgets everything, after waiting for the decodes on their way.
    void clear();

    size_t getKeptBytes() const { return m_keptBytes; }
    size_t getKeptCount() const;
    // Files decoded since the cache was made, for tests and benchmarks.
    uint64_t getDecodeCount() const { return m_decodes.load(); }

private:
    // What tells one version of a file from another.
    struct FileStamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const FileStamp& other) const;
        static FileStamp of(const std::string& path);
    };
    struct Decoded {
        Surface surface;
        std::string error;
        FileStamp stamp;
    };
    struct Entry {
        std::string fullPath;
        std::shared_future<Decoded> pending;  // valid while on its way
        Decoded decoded;
        size_t bytes = 0;
        uint64_t lastUse = 0;
        // Asked for since it was decoded (not only decoded ahead).
        bool claimed = false;
    };

    static std::string keyOf(const std::string& fullPath, PixelFormat format);
    Decoded decode(const std::string& fullPath, PixelFormat format);
    // Decodes that finished join the kept pictures.
    void collectFinished();
    // Keeps a finished decode (a failure is dropped); then the budget.
    void keep(const std::string& key, const std::string& fullPath, Decoded decoded, bool claimed);
    void drop(std::unordered_map<std::string, Entry>::iterator entry);
    void trimToBudget();
    // 0 for the first to go when the budget is exceeded, 2 for the last.
    int keepingRank(const std::string& key, const Entry& entry) const;

    size_t m_budgetBytes;
    std::unordered_map<std::string, Entry> m_entries;
    // How often each picture was asked for, kept or not.
    std::unordered_map<std::string, unsigned> m_requests;
    size_t m_keptBytes = 0;
    uint64_t m_useClock = 0;
    std::atomic<uint64_t> m_decodes{0};
    // Last, so it is the first to go: its threads end before what their
    // jobs touch.
    WorkerPool m_workers;
};

} // namespace engine
