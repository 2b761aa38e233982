#pragma once

#include "engine/base/RefMap.h"
#include "engine/render/DecodedImageCache.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Loaded textures by the full path of their file.
//
// Asynchronous loads decode on worker threads, but their callbacks always run
// on the main thread at the start of the frame after the request (the frame
// waits for the decode if need be), so runs are the same on every machine.
// That holds for a texture already cached and for a missing file too: the
// callback never runs inside addImageAsync. A missing or damaged file calls
// back with null.
//
// Below the textures, a DecodedImageCache keeps the decoded files within
// DECODED_IMAGE_BUDGET bytes, so a texture dropped and loaded again is not
// decoded again; prefetchImage starts the decode of a file that is going to
// be asked for, beside the others.
class TextureCache {
public:
    using Callback = std::function<void(Texture2D*)>;

    // Room for the atlases that all of a game's screens share (about 36 MB
    // decoded here) and some of one screen's own.
    static constexpr size_t DECODED_IMAGE_BUDGET = 48u << 20;
    // The largest texture a device is sure to take, in pixels on a side; a
    // file loaded larger is logged.
    static constexpr int MAX_TEXTURE_SIDE = 4096;
    // A screen's list rarely holds more big files than this.
    static constexpr unsigned MAX_DECODE_THREADS = 4;

    static TextureCache* getInstance();

    // The texture of the PNG that `path` names (resolved on the search
    // paths), loaded at the default pixel format when not cached yet. Null
    // and one log line when the file is missing or damaged.
    Texture2D* addImage(const std::string& path);
    // A texture made from `image`, cached under `key` (replacing another).
    Texture2D* addImage(const Image& image, const std::string& key);
    // The pixel format is the default at the time of the request.
    void addImageAsync(const std::string& path, Callback callback);
    // Starts decoding the file that `path` names (resolved on the search
    // paths) at `format` on a worker thread, for a load asked for later; a
    // file not found or a texture already cached is passed over. Nothing
    // else changes: no texture is made and nothing is called back.
    void prefetchImage(const std::string& path, Texture2D::PixelFormat format = Texture2D::PixelFormat::AUTO);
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
    const DecodedImageCache& getDecodedImages() const { return m_decoded; }

    // Tests: no textures, no pending loads, no decoded files kept, default
    // pixel formats.
    void reset();

private:
    struct AsyncLoad {
        uint64_t id = 0;
        std::string requested;
        std::string fullPath;
        Texture2D::PixelFormat format = Texture2D::PixelFormat::AUTO;
        Callback callback;
    };

    TextureCache();
    std::string keyFor(const std::string& path) const;
    void finishAsync(uint64_t id);
    // A new cached texture of the file, or null with one log line.
    Texture2D* loadTexture(const std::string& fullPath, Texture2D::PixelFormat format);

    DecodedImageCache m_decoded;
    RefMap<std::string, Texture2D> m_textures;
    std::vector<std::unique_ptr<AsyncLoad>> m_pending;
    uint64_t m_nextAsyncId = 1;
};

} // namespace engine
