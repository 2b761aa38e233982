/*
 * Serves decoded pictures from a map of entries, each either on its way from a worker or kept.
 * `prefetch` reserves the bytes a file's header promises and posts the decode; `get` waits for
 * such an entry, hands out a kept one or decodes on the spot, then makes room by rank and last use
 * before keeping the result. File stamps taken before decoding are compared with the disk to spot
 * a changed file. The map, the request counts and the byte total have no lock and are touched only
 * by the calling thread; the jobs run `decode`, which changes just the atomic counter.
 */
#include "engine/render/DecodedImageCache.h"

#include "engine/render/ImageSurface.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The bytes of the picture the file holds, by its header (a PNG's size
// lies at a fixed place); 0 when the file is missing or not a PNG.
size_t pictureBytesOf(const std::string& path) {
    // 24 bytes reach just past the two numbers needed: 8 of signature, 8 of the first chunk's
    // length and type, then width at 16 and height at 20. A header of 256 x 128 gives 256 * 128 *
    // 4 = 131072.
    unsigned char header[24];
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return 0;
    const size_t read = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (read != sizeof header || !std::equal(std::begin(kSignature), std::end(kSignature), header)) return 0;
    const auto number = [&](int at) {
        // PNG numbers are big-endian. Widening each byte before the shift keeps a high top byte
        // out of an int's sign bit.
        return static_cast<size_t>(header[at]) << 24 | static_cast<size_t>(header[at + 1]) << 16 |
               static_cast<size_t>(header[at + 2]) << 8 | header[at + 3];
    };
    // Every decoded picture has four bytes a pixel.
    return number(16) * number(20) * 4;
}

} // namespace

// Two stamps of a missing file are equal, so `get` hands out the error of a failed prefetch
// without a second try. The change time also catches a rewrite that puts back the old size and
// modification time.
bool DecodedImageCache::FileStamp::operator==(const FileStamp& other) const {
    const auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
           same(modified, other.modified) && same(changed, other.changed);
}

DecodedImageCache::FileStamp DecodedImageCache::FileStamp::of(const std::string& path) {
    FileStamp stamp;
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = info.st_mtim;
    stamp.changed = info.st_ctim;
    return stamp;
}

DecodedImageCache::DecodedImageCache(size_t budgetBytes, unsigned workers)
    : m_budgetBytes(budgetBytes), m_workers(workers) {}

// Runs before the members go, so the jobs that captured `this` finish while everything they use
// still exists.
DecodedImageCache::~DecodedImageCache() { clear(); }

bool DecodedImageCache::DecodeRecord::operator==(const DecodeRecord& other) const {
    return fullPath == other.fullPath && format == other.format && bytes == other.bytes;
}

std::string DecodedImageCache::keyOf(const std::string& fullPath, PixelFormat format) {
    // The format is written as a number without a newline, so the last newline splits the two
    // parts and different pairs never share a key.
    return fullPath + '\n' + std::to_string(static_cast<int>(format));
}

DecodedImageCache::Decoded DecodedImageCache::decode(const std::string& fullPath, PixelFormat format) {
    Decoded decoded;
    // Stamped before reading, so a change while decoding shows as a change.
    decoded.stamp = FileStamp::of(fullPath);
    if (cairo_surface_t* surface = decodePngSurface(fullPath, decoded.error)) {
        // The last holder of the shared pointer releases the converted surface; the decoded source
        // is given up right after.
        decoded.surface = Surface(Texture2D::convertSurface(surface, format), cairo_surface_destroy);
        cairo_surface_destroy(surface);
    }
    // Atomic because workers and the calling thread both come through here.
    ++m_decodes;
    return decoded;
}

void DecodedImageCache::recordDecode(const std::string& fullPath, PixelFormat format, size_t bytes) {
    m_started.push_back({fullPath, format, bytes});
}

void DecodedImageCache::prefetch(const std::string& fullPath, PixelFormat format) {
    const std::string key = keyOf(fullPath, format);
    auto it = m_entries.find(key);
    if (it != m_entries.end()) {
        // A decode on its way is left alone even if the file has changed since; `get` compares the
        // stamps and decodes again then.
        if (it->second.pending.valid() || it->second.decoded.stamp == FileStamp::of(fullPath)) return;
        drop(it);
    }
    // Held until asked for, so room is made for it when there is some.
    const size_t bytes = pictureBytesOf(fullPath);
    // The result is ignored on purpose: the entry is held even over budget. The 1 counts the `get`
    // expected to follow, so a file asked for once before already ranks as asked for again.
    makeRoom(bytes, rankOf(key, 1));
    recordDecode(fullPath, format, bytes);
    // A packaged_task can only be moved; behind a shared pointer the job that runs it can be
    // copied.
    auto task = std::make_shared<std::packaged_task<Decoded()>>(
        [this, fullPath, format] { return decode(fullPath, format); });
    Entry& entry = m_entries[key];
    entry.pending = task->get_future().share();
    entry.bytes = bytes;
    entry.lastUse = ++m_useClock;
    m_keptBytes += bytes;
    m_workers.post([task] { (*task)(); });
}

DecodedImageCache::Surface DecodedImageCache::get(const std::string& fullPath, PixelFormat format,
                                                  std::string& error) {
    const std::string key = keyOf(fullPath, format);
    // Counted before ranking, so the present request is part of the rank.
    ++m_requests[key];
    const int rank = rankOf(key, 0);
    const FileStamp now = FileStamp::of(fullPath);
    auto it = m_entries.find(key);
    if (it != m_entries.end() && it->second.pending.valid()) {
        // Blocks until the worker is done. The result is copied out because `drop` destroys the
        // entry, and dropping first also returns the reserved bytes, which would otherwise count
        // twice in `makeRoom`.
        Decoded decoded = it->second.pending.get();
        drop(it);
        if (decoded.stamp == now) {
            error = decoded.error;
            if (decoded.surface && makeRoom(surfaceBytes(decoded.surface.get()), rank)) keep(key, decoded);
            return decoded.surface;
        }
    } else if (it != m_entries.end()) {
        if (it->second.decoded.stamp == now) {
            it->second.lastUse = ++m_useClock;
            return it->second.decoded.surface;
        }
        drop(it);
    }
    // Nothing on its way, or a decode of an older version of the file.
    Decoded decoded = decode(fullPath, format);
    const size_t bytes = decoded.surface ? surfaceBytes(decoded.surface.get()) : 0;
    recordDecode(fullPath, format, bytes);
    error = decoded.error;
    if (decoded.surface && makeRoom(bytes, rank)) keep(key, decoded);
    return decoded.surface;
}

// The key must have no entry here, as `get` ensures by dropping any old one: overwriting it would
// leave its bytes in the total for good. The size is now the surface's own, not the header's.
void DecodedImageCache::keep(const std::string& key, const Decoded& decoded) {
    Entry& entry = m_entries[key];
    entry.bytes = surfaceBytes(decoded.surface.get());
    entry.decoded = decoded;
    entry.lastUse = ++m_useClock;
    m_keptBytes += entry.bytes;
}

void DecodedImageCache::drop(Entries::iterator entry) {
    m_keptBytes -= entry->second.bytes;
    m_entries.erase(entry);
}

// With a budget of 100, 90 kept and 30 wanted, at least 20 must go: two candidates of 15 leave 60
// + 30 = 90. Equal ranks may push each other out, and entries on their way are never candidates.
bool DecodedImageCache::makeRoom(size_t bytes, int rank) {
    if (m_keptBytes + bytes <= m_budgetBytes) return true;
    // The kept pictures that may go, in the order they go.
    std::vector<std::pair<std::pair<int, uint64_t>, Entries::iterator>> candidates;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        const int entryRank = rankOf(it->first, 0);
        if (!it->second.pending.valid() && entryRank <= rank)
            candidates.push_back({{entryRank, it->second.lastUse}, it});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t freed = 0;
    size_t going = 0;
    while (going < candidates.size() && m_keptBytes - freed + bytes > m_budgetBytes)
        freed += candidates[going++].second->second.bytes;
    // Nothing goes for a picture that would not fit anyway.
    if (m_keptBytes - freed + bytes > m_budgetBytes) return false;
    // Erasing from an unordered_map invalidates only the erased iterator, so the other candidates
    // stay usable.
    for (size_t i = 0; i < going; ++i) drop(candidates[i].second);
    return true;
}

// The counts outlive the entries, so a picture pushed out and asked for again comes back with rank
// 1.
int DecodedImageCache::rankOf(const std::string& key, unsigned coming) const {
    auto requests = m_requests.find(key);
    const unsigned asked = (requests != m_requests.end() ? requests->second : 0) + coming;
    return asked > 1 ? 1 : 0;
}

void DecodedImageCache::clear() {
    // Entries are erased only after their decodes end, since the jobs still use this object.
    for (auto& [key, entry] : m_entries)
        if (entry.pending.valid()) entry.pending.wait();
    m_entries.clear();
    m_requests.clear();
    m_keptBytes = 0;
}

size_t DecodedImageCache::getKeptCount() const {
    size_t kept = 0;
    for (const auto& [key, entry] : m_entries) kept += entry.pending.valid() ? 0 : 1;
    return kept;
}

} // namespace engine
