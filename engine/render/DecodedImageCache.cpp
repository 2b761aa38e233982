#include "engine/render/DecodedImageCache.h"

#include "engine/render/ImageSurface.h"

#include <chrono>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace engine {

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

DecodedImageCache::~DecodedImageCache() { clear(); }

std::string DecodedImageCache::keyOf(const std::string& fullPath, PixelFormat format) {
    return fullPath + '\n' + std::to_string(static_cast<int>(format));
}

DecodedImageCache::Decoded DecodedImageCache::decode(const std::string& fullPath, PixelFormat format) {
    Decoded decoded;
    // Stamped before reading, so a change while decoding shows as a change.
    decoded.stamp = FileStamp::of(fullPath);
    if (cairo_surface_t* surface = decodePngSurface(fullPath, decoded.error)) {
        decoded.surface = Surface(Texture2D::convertSurface(surface, format), cairo_surface_destroy);
        cairo_surface_destroy(surface);
    }
    ++m_decodes;
    return decoded;
}

void DecodedImageCache::prefetch(const std::string& fullPath, PixelFormat format) {
    collectFinished();
    const std::string key = keyOf(fullPath, format);
    auto it = m_entries.find(key);
    if (it != m_entries.end()) {
        if (it->second.pending.valid() || it->second.decoded.stamp == FileStamp::of(fullPath)) return;
        drop(it);
    }
    auto task = std::make_shared<std::packaged_task<Decoded()>>(
        [this, fullPath, format] { return decode(fullPath, format); });
    Entry& entry = m_entries[key];
    entry.fullPath = fullPath;
    entry.pending = task->get_future().share();
    m_workers.post([task] { (*task)(); });
}

DecodedImageCache::Surface DecodedImageCache::get(const std::string& fullPath, PixelFormat format,
                                                  std::string& error) {
    collectFinished();
    const std::string key = keyOf(fullPath, format);
    ++m_requests[key];
    const FileStamp now = FileStamp::of(fullPath);
    Decoded decoded;
    bool decodedNow = false;
    auto it = m_entries.find(key);
    if (it != m_entries.end() && it->second.pending.valid()) {
        decoded = it->second.pending.get();
        m_entries.erase(it);
        decodedNow = decoded.stamp == now;
    } else if (it != m_entries.end()) {
        if (it->second.decoded.stamp == now) {
            it->second.lastUse = ++m_useClock;
            it->second.claimed = true;
            return it->second.decoded.surface;
        }
        drop(it);
    }
    // Nothing on its way, or a decode of an older version of the file.
    if (!decodedNow) decoded = decode(fullPath, format);
    Surface surface = decoded.surface;
    error = decoded.error;
    keep(key, fullPath, std::move(decoded), true);
    return surface;
}

void DecodedImageCache::collectFinished() {
    // A failure stays where it is until asked for, to be reported then.
    std::vector<std::pair<std::string, Entry>> finished;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const std::shared_future<Decoded>& pending = it->second.pending;
        if (pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
            pending.get().surface) {
            finished.emplace_back(it->first, std::move(it->second));
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, entry] : finished) keep(key, entry.fullPath, entry.pending.get(), false);
}

void DecodedImageCache::keep(const std::string& key, const std::string& fullPath, Decoded decoded, bool claimed) {
    if (!decoded.surface) return;
    Entry& entry = m_entries[key];
    entry.fullPath = fullPath;
    entry.bytes = surfaceBytes(decoded.surface.get());
    entry.decoded = std::move(decoded);
    entry.lastUse = ++m_useClock;
    entry.claimed = claimed;
    m_keptBytes += entry.bytes;
    trimToBudget();
}

void DecodedImageCache::drop(std::unordered_map<std::string, Entry>::iterator entry) {
    m_keptBytes -= entry->second.bytes;
    m_entries.erase(entry);
}

void DecodedImageCache::trimToBudget() {
    while (m_keptBytes > m_budgetBytes) {
        auto victim = m_entries.end();
        int victimRank = 0;
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->second.pending.valid()) continue;
            const int rank = keepingRank(it->first, it->second);
            if (victim == m_entries.end() || rank < victimRank ||
                (rank == victimRank && it->second.lastUse < victim->second.lastUse)) {
                victim = it;
                victimRank = rank;
            }
        }
        if (victim == m_entries.end()) return;
        drop(victim);
    }
}

int DecodedImageCache::keepingRank(const std::string& key, const Entry& entry) const {
    if (!entry.claimed) return 2;
    auto requests = m_requests.find(key);
    return requests != m_requests.end() && requests->second > 1 ? 1 : 0;
}

void DecodedImageCache::clear() {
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
