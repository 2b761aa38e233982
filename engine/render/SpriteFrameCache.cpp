/*
 * Fills a name-to-frame map from JSON atlas files and answers lookups from it. An atlas path is
 * resolved, its text parsed and its texture loaded before the first frame is added, so a failure
 * up to that point leaves the map as it was. Resolved paths of finished atlases are kept beside
 * the frames and make a second request return at once. The two collections are emptied together,
 * but removing a single frame leaves its atlas marked as loaded.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <json/json.h>

#include <memory>

namespace engine {

namespace {

// Keeps the trailing slash so a file name can be appended directly: "ui/main.plist" gives "ui/",
// and "main.plist" gives "".
std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// A dot before the last slash belongs to a directory, so "v1.2/atlas" becomes "v1.2/atlas.png",
// while "main.plist" becomes "main.png".
std::string withExtension(const std::string& path, const std::string& extension) {
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + extension;
    return path.substr(0, dot) + extension;
}

// The atlas's texture sits beside the atlas file; failing that it is looked
// up on the search paths.
Texture2D* loadAtlasTexture(const std::string& atlasPath, const std::string& textureName) {
    FileUtils* files = FileUtils::getInstance();
    std::string beside = directoryOf(atlasPath) + textureName;
    // front() needs a non-empty name, which the caller ensures by filling in a default first.
    std::string path = textureName.front() != '/' && files->isFileExist(beside) ? beside : textureName;
    return TextureCache::getInstance()->addImage(path);
}

bool readRect(const Json::Value& value, Rect& rect) {
    if (!value.isArray() || value.size() != 4) return false;
    for (const Json::Value& number : value)
        if (!number.isNumeric()) return false;
    rect = Rect(value[0].asFloat(), value[1].asFloat(), value[2].asFloat(), value[3].asFloat());
    // An empty or negative size is refused here, but the position is not checked; rect has already
    // been overwritten when this returns false.
    return rect.size.width > 0 && rect.size.height > 0;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& atlasFile) {
    FileUtils* files = FileUtils::getInstance();
    std::string atlasPath = files->fullPathForFilename(atlasFile);
    if (atlasPath.empty()) {
        log("SpriteFrameCache: atlas '%s' not found", atlasFile.c_str());
        return false;
    }
    // Compared by resolved path, so two spellings of the same file count as one.
    if (m_loadedFiles.count(atlasPath)) return true;

    std::string text = files->getStringFromFile(atlasPath);
    Json::Value root;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    // The isObject test must come before the lookup, because JsonCpp does not accept a string key
    // on an array or a plain value.
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject() ||
        !root["frames"].isArray()) {
        log("SpriteFrameCache: atlas '%s' is damaged: %s", atlasFile.c_str(),
            errors.empty() ? "no \"frames\" list" : errors.c_str());
        return false;
    }
    const Json::Value& textureValue = root["texture"];
    std::string textureName = textureValue.isString() ? textureValue.asString() : "";
    // Without a slash, rfind gives npos and adding 1 wraps to 0, which keeps the whole name;
    // "ui/main.plist" looks for "main.png".
    if (textureName.empty()) textureName = withExtension(atlasFile.substr(atlasFile.rfind('/') + 1), ".png");
    Texture2D* texture = loadAtlasTexture(atlasPath, textureName);
    if (!texture) {
        log("SpriteFrameCache: atlas '%s' has no texture '%s'", atlasFile.c_str(), textureName.c_str());
        return false;
    }

    Json::ArrayIndex index = 0;
    for (const Json::Value& entry : root["frames"]) {
        // An entry that is not an object gets a null name, which fails isString below before
        // entry["rect"] is evaluated.
        const Json::Value& name = entry.isObject() ? entry["name"] : Json::Value();
        Rect rect;
        SpriteFrame* frame = nullptr;
        if (name.isString() && !name.asString().empty() && readRect(entry["rect"], rect))
            frame = SpriteFrame::createWithTexture(texture, rect);
        if (frame) {
            addSpriteFrame(frame, name.asString());
        } else {
            log("SpriteFrameCache: atlas '%s' frame %u is bad and skipped", atlasFile.c_str(), index);
        }
        ++index;
    }
    // Marked only after the texture was found, so an atlas that failed earlier can be tried again.
    m_loadedFiles.insert(atlasPath);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& atlasFile) const {
    std::string atlasPath = FileUtils::getInstance()->fullPathForFilename(atlasFile);
    return !atlasPath.empty() && m_loadedFiles.count(atlasPath) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) m_frames.insert(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const { return m_frames.at(name); }

// The atlas stays marked as loaded, so adding it again does not bring this frame back until
// removeSpriteFrames is called.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { m_frames.erase(name); }

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_loadedFiles.clear();
}

} // namespace engine
