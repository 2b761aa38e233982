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
#include <vector>

namespace engine {

// Pictures of PNG files, decoded and converted to a pixel format, below the
// texture cache: a file decoded once is not decoded again when the texture
// cache lets go of its texture and asks for it later, as the loading screen
// does for the shared atlases at every change of screen. Files asked for
// ahead are decoded (and converted) on worker threads meanwhile, several at
// once.
//
// What is kept stays within a budget of bytes, each picture counted at the
// size its file's header gives from the moment it is asked for. Pictures of
// files asked for once go first, then those of files asked for again (also
// before they were last decoded), least recently used first in each; a
// picture asked for once never pushes out one asked for again, so the
// atlases that every screen shares outlast those of one screen. A picture
// decoded ahead is held until it is asked for (or the cache is cleared),
// whatever the budget; one that finds no room then is handed out and not
// kept.
//
// Every decision is taken on the main thread when a picture is asked for
// (ahead or not), never when a decode happens to end, so the same requests
// decode the same files in the same order on every run. A file that changed
// on the disk since it was decoded (its size, times or inode) is decoded
// anew; failures are never kept.
class DecodedImageCache {
public:
    using PixelFormat = Texture2D::PixelFormat;
    // A picture as Texture2D::convertSurface makes it, shared with whoever
    // holds it; its pixels are never changed.
    using Surface = std::shared_ptr<cairo_surface_t>;

    // One decode as it was started: the file, the format and the bytes of
    // its picture (by the file's header; 0 when that cannot be read).
    struct DecodeRecord {
        std::string fullPath;
        PixelFormat format = PixelFormat::RGBA8888;
        size_t bytes = 0;
        bool operator==(const DecodeRecord& other) const;
    };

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

    // Bytes of the pictures kept and on their way.
    size_t getKeptBytes() const { return m_keptBytes; }
    size_t getKeptCount() const;
    // Decodes finished since the cache was made, for tests and benchmarks.
    uint64_t getDecodeCount() const { return m_decodes.load(); }
    // Every decode started since the cache was made, in order.
    const std::vector<DecodeRecord>& getDecodes() const { return m_started; }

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
        std::shared_future<Decoded> pending;  // valid until asked for
        Decoded decoded;
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };
    using Entries = std::unordered_map<std::string, Entry>;

    static std::string keyOf(const std::string& fullPath, PixelFormat format);
    Decoded decode(const std::string& fullPath, PixelFormat format);
    // Notes a decode of `bytes`, in the order the decodes are asked for.
    void recordDecode(const std::string& fullPath, PixelFormat format, size_t bytes);
    // Keeps a picture asked for, once there is room for it.
    void keep(const std::string& key, const Decoded& decoded);
    void drop(Entries::iterator entry);
    // Pushes out kept pictures until `bytes` more fit, taking only those
    // that rank no higher than `rank`; false when they do not fit.
    bool makeRoom(size_t bytes, int rank);
    // 0 for a file asked for at most once, 1 for one asked for again;
    // `coming` counts a request about to be made.
    int rankOf(const std::string& key, unsigned coming) const;

    size_t m_budgetBytes;
    Entries m_entries;
    // How often each picture was asked for, kept or not.
    std::unordered_map<std::string, unsigned> m_requests;
    size_t m_keptBytes = 0;
    uint64_t m_useClock = 0;
    std::vector<DecodeRecord> m_started;
    std::atomic<uint64_t> m_decodes{0};
    // Last, so it is the first to go: its threads end before what their
    // jobs touch.
    WorkerPool m_workers;
};

} // namespace engine
