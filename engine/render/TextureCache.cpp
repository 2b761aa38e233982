/*
 * Maps full file paths, or keys chosen by the caller, to loaded textures. A synchronous load
 * resolves the path, looks in the map, and otherwise takes the decoded surface from m_decoded and
 * wraps it in a texture. An asynchronous load is an entry in m_pending plus a queued main-thread
 * call that finds the entry again by id. Unbinding just deletes entries, and a queued call whose
 * entry is gone does nothing.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/AllocatorArenas.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <thread>

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

namespace {

unsigned decodeThreads() {
    // Before the decode threads start, so they allocate from the heap that
    // the pictures they free go back to.
    shareOneAllocatorArena();
    // hardware_concurrency may return 0 when the count is unknown, which the lower bound turns
    // into one thread; 16 cores give 4.
    return std::clamp(std::thread::hardware_concurrency(), 1u, TextureCache::MAX_DECODE_THREADS);
}

} // namespace

TextureCache::TextureCache() : m_decoded(DECODED_IMAGE_BUDGET, decodeThreads()) {}

std::string TextureCache::keyFor(const std::string& path) const {
    return FileUtils::getInstance()->fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string fullPath = keyFor(path);
    if (fullPath.empty()) {
        log("TextureCache: image '%s' not found", path.c_str());
        return nullptr;
    }
    // The format is not part of the key, so a cached texture is returned as it was loaded even if
    // the default format has changed since.
    if (Texture2D* cached = m_textures.at(fullPath)) return cached;
    return loadTexture(fullPath, Texture2D::resolvePixelFormat(Texture2D::PixelFormat::AUTO));
}

Texture2D* TextureCache::loadTexture(const std::string& fullPath, Texture2D::PixelFormat format) {
    std::string error;
    DecodedImageCache::Surface surface = m_decoded.get(fullPath, format, error);
    if (!surface) {
        log("Image: cannot read '%s': %s", fullPath.c_str(), error.c_str());
        return nullptr;
    }
    // The texture takes its own reference to the surface, so the local one can go when this method
    // returns.
    Texture2D* texture = Texture2D::createWithSurface(surface.get(), format);
    if (!texture) return nullptr;
    // Only a warning: the oversized texture is still cached and returned.
    if (texture->getPixelsWide() > MAX_TEXTURE_SIDE || texture->getPixelsHigh() > MAX_TEXTURE_SIDE)
        log("TextureCache: '%s' is %d x %d pixels, larger than a device takes (%d on a side)", fullPath.c_str(),
            texture->getPixelsWide(), texture->getPixelsHigh(), MAX_TEXTURE_SIDE);
    m_textures.insert(fullPath, texture);
    return texture;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    Texture2D* texture = Texture2D::createWithImage(image);
    m_textures.insert(key, texture);
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, Callback callback) {
    auto load = std::make_unique<AsyncLoad>();
    load->id = m_nextAsyncId++;
    load->requested = path;
    load->fullPath = keyFor(path);
    // Resolved now and stored, so a change of the default before finishAsync runs does not affect
    // this load, and the prefetch and the later load ask for the same format.
    load->format = Texture2D::resolvePixelFormat(Texture2D::getDefaultAlphaPixelFormat());
    load->callback = std::move(callback);
    if (!load->fullPath.empty() && !m_textures.at(load->fullPath)) m_decoded.prefetch(load->fullPath, load->format);
    // Copied out because the next line moves the entry away. The queued function carries the id
    // and not a pointer, since unbinding may destroy the entry first.
    uint64_t id = load->id;
    m_pending.push_back(std::move(load));
    Director::getInstance()->getScheduler()->performFunctionInMainThread([this, id]() { finishAsync(id); });
}

void TextureCache::finishAsync(uint64_t id) {
    auto it = std::find_if(m_pending.begin(), m_pending.end(), [id](const auto& load) { return load->id == id; });
    if (it == m_pending.end()) return;  // unbound meanwhile
    std::unique_ptr<AsyncLoad> load = std::move(*it);
    m_pending.erase(it);

    Texture2D* texture = nullptr;
    if (load->fullPath.empty()) {
        log("TextureCache: image '%s' not found", load->requested.c_str());
    } else if ((texture = m_textures.at(load->fullPath)) == nullptr) {
        texture = loadTexture(load->fullPath, load->format);
    }
    // The callback may start the next load or unbind everything: the entry
    // is already off the list.
    if (load->callback) load->callback(texture);
}

void TextureCache::prefetchImage(const std::string& path, Texture2D::PixelFormat format) {
    std::string fullPath = keyFor(path);
    if (!fullPath.empty() && !m_textures.at(fullPath))
        m_decoded.prefetch(fullPath, Texture2D::resolvePixelFormat(format));
}

void TextureCache::unbindImageAsync(const std::string& path) {
    std::string fullPath = keyFor(path);
    // Only the entries go; a decode that was already requested is not called off here. The test
    // for an empty path matters because every missing file resolves to "", and unbinding one would
    // otherwise drop the others.
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                   [&](const auto& load) {
                                       return load->requested == path ||
                                              (!fullPath.empty() && load->fullPath == fullPath);
                                   }),
                    m_pending.end());
}

void TextureCache::unbindAllImageAsync() { m_pending.clear(); }

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    // The key is tried as given first, because textures added from an Image are stored under a key
    // that need not be a file path.
    if (Texture2D* texture = m_textures.at(key)) return texture;
    std::string fullPath = keyFor(key);
    return fullPath.empty() ? nullptr : m_textures.at(fullPath);
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (const auto& entry : m_textures) {
        if (entry.second == texture) {
            // Copied because entry.first is destroyed with the entry. The erase also ends the
            // validity of the loop's position, hence the return right after it.
            std::string key = entry.first;
            m_textures.erase(key);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (m_textures.at(key)) {
        m_textures.erase(key);
        return;
    }
    std::string fullPath = keyFor(key);
    if (!fullPath.empty()) m_textures.erase(fullPath);
}

// Leaves m_decoded alone, so a file loaded again may still find its decoded pixels there.
void TextureCache::removeAllTextures() { m_textures.clear(); }

void TextureCache::reset() {
    // Calls already queued with the scheduler still run, but find no entry and return.
    unbindAllImageAsync();
    removeAllTextures();
    m_decoded.clear();
    Texture2D::resetDefaults();
}

} // namespace engine
