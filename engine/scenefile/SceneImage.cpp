/*
 * Resolves a picture name afresh on each call, so the answer can change when the frame cache does.
 */
#include "engine/scenefile/SceneImage.h"

#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

SceneImageSource SceneImage::find(const std::string& name) {
    if (SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return SceneImageSource::Frame;
    if (FileUtils::getInstance()->isFileExist(name)) return SceneImageSource::File;
    return SceneImageSource::Missing;
}

SceneImageSource SceneImage::show(Sprite* sprite, const std::string& name) {
    SceneImageSource source = find(name);
    // Missing shares the branch with Frame: the name goes to setSpriteFrame and no texture is
    // asked for.
    if (source == SceneImageSource::File)
        sprite->setTexture(name);
    else
        sprite->setSpriteFrame(name);
    return source;
}

} // namespace engine
