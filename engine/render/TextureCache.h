#pragma once

#include "engine/base/RefMap.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {


// Loaded textures by the full path of their file.
//
// Asynchronous loads decode on a worker thread, but their callbacks always run
// on the main thread at the start of the frame after the request (the frame
// waits for the decode if need be), so runs are the same on every machine.
// That holds for a texture already cached and for a missing file too: the
// callback never runs inside addImageAsync. A missing or damaged file calls
// back with null.
class TextureCache {
public:
    using Callback = std::function<void(Texture2D*)>;

    static TextureCache* getInstance();

    // The texture of the PNG that `path` names (resolved on the search
    // paths), loaded at the default pixel format when not cached yet. Null
    // and one log line when the file is missing or damaged.
    Texture2D* addImage(const std::string& path);
    // A texture made from `image`, cached under `key` (replacing another).
    Texture2D* addImage(const Image& image, const std::string& key);
    // The pixel format is the default at the time of the request.
    void addImageAsync(const std::string& path, Callback callback);
    // Drops pending loads of `path` (as it was requested or resolved) with
    // their callbacks.
    void unbindImageAsync(const std::string& path);
    void unbindAllImageAsync();
    size_t getPendingAsyncCount() const { return m_pending.size(); }

    // By full path or by a name that resolves to it; null when not cached.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    size_t getTextureCount() const { return m_textures.size(); }

    // Tests: no textures, no pending loads, default pixel formats.
    void reset();

private:
    struct AsyncLoad {
        uint64_t id = 0;
        std::string requested;
        std::string fullPath;
        Texture2D::PixelFormat format = Texture2D::PixelFormat::AUTO;
        Callback callback;
        std::future<std::pair<Image, std::string>> decoded;  // the image and the reason it failed
    };

    TextureCache() = default;
    std::string keyFor(const std::string& path) const;
    void finishAsync(uint64_t id);

    RefMap<std::string, Texture2D> m_textures;
    std::vector<std::unique_ptr<AsyncLoad>> m_pending;
    uint64_t m_nextAsyncId = 1;
};

} // namespace engine
