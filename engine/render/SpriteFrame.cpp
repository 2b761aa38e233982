/*
 * Ties a texture to the rectangle of it that a frame shows. Both factories end in
 * initWithTexture(), which cuts the rectangle to the texture and refuses one with nothing left;
 * the frame then holds a reference to the texture until it is destroyed.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    auto* frame = new SpriteFrame();
    if (frame->initWithTexture(texture, rect)) {
        frame->autorelease();
        return frame;
    }
    delete frame;
    return nullptr;
}

SpriteFrame::~SpriteFrame() {
    if (m_texture) m_texture->release();
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return false;
    Size size = texture->getContentSize();
    // On a 100 x 100 texture, the rect (90, 90, 20, 20) is cut to (90, 90, 10, 10).
    float minX = std::max(rect.getMinX(), 0.0f), minY = std::max(rect.getMinY(), 0.0f);
    float maxX = std::min(rect.getMaxX(), size.width), maxY = std::min(rect.getMaxY(), size.height);
    // An empty rect ends up here too, as does one wholly outside: x = 120 gives minX 120 against
    // maxX 100.
    if (maxX <= minX || maxY <= minY) {
        log("SpriteFrame: rect (%g, %g, %g, %g) lies outside the %gx%g texture", rect.origin.x, rect.origin.y,
            rect.size.width, rect.size.height, size.width, size.height);
        return false;
    }
    Rect cut(minX, minY, maxX - minX, maxY - minY);
    if (!(cut == rect))
        log("SpriteFrame: rect (%g, %g, %g, %g) cut to the %gx%g texture", rect.origin.x, rect.origin.y,
            rect.size.width, rect.size.height, size.width, size.height);
    // Members are set after the checks, so a refused frame has no texture to release.
    assignRetained(m_texture, texture);
    m_rect = cut;
    return true;
}

} // namespace engine
