/*
 * Stretches a sprite frame to the content size by cutting both into a grid of three by three and
 * scaling each cell on its own. The result is built when first drawn and kept as a cairo surface
 * together with its tint; a new frame, new insets or another size drops it, and the next draw
 * builds it again. When a frame is not found by name, the name is kept in place of the frame and
 * draw shows a placeholder.
 */
#include "engine/nodes/Scale9Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/RecoloredImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const Size kPlaceholderSize(64, 64);

// Edges of the three bands along one axis: {0, a, b, end}.
struct Bands {
    // Band i runs from edge[i] to edge[i + 1]. The edges never decrease for frame lengths of 0 or
    // more, so a band can be empty but not negative.
    int edge[4];
};

int roundToInt(double value) { return static_cast<int>(std::lround(value)); }

// Source bands from the insets; destination bands keep the caps unless they
// do not fit, then shrink them in proportion.
void bandsFor(int frameLength, double capStart, double capLength, int destLength, Bands& source, Bands& dest) {
    // Insets that reach outside the frame are cut to it, and the second edge is held at or after
    // the first.
    int first = std::clamp(roundToInt(capStart), 0, frameLength);
    int second = std::clamp(roundToInt(capStart + capLength), first, frameLength);
    source = {{0, first, second, frameLength}};
    double head = first, tail = frameLength - second;
    if (head + tail > destLength) {
        double shrink = head + tail > 0 ? destLength / (head + tail) : 0;
        head *= shrink;
        tail *= shrink;
    }
    // With a frame of 30 and caps of 10, a length of 100 gives {0, 10, 90, 100}. A length of 15
    // shrinks the caps by 0.75 to 7.5, both round to 8, and the max turns the overlap into an
    // empty centre: {0, 8, 8, 15}.
    int headEnd = roundToInt(head);
    dest = {{0, headEnd, std::max(headEnd, destLength - roundToInt(tail)), destLength}};
}

} // namespace

Scale9Sprite* Scale9Sprite::create() {
    auto* sprite = new Scale9Sprite();
    if (sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    // Wraps the whole texture in a frame, so files and sprite frames share one way of being set
    // up.
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())),
                                 capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        log("Scale9Sprite: no sprite frame to create from");
        return nullptr;
    }
    Scale9Sprite* sprite = create();
    if (sprite) sprite->setSpriteFrame(frame, capInsets);
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        log("Scale9Sprite: sprite frame '%s' not found", frameName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

Scale9Sprite::~Scale9Sprite() {
    dropStretched();
    if (m_frame) m_frame->release();
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    // A null frame leaves the present frame, insets and size as they are, unlike a missing name,
    // which removes the frame.
    if (!frame) {
        log("Scale9Sprite: no sprite frame to show");
        return;
    }
    assignRetained(m_frame, frame);
    m_missingName.clear();
    m_capInsets = capInsets;
    dropStretched();
    if (getContentSize().width <= 0 || getContentSize().height <= 0) setContentSize(frame->getOriginalSize());
}

void Scale9Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame) {
        // Passes no insets, so any set before go back to the default thirds.
        setSpriteFrame(frame);
        return;
    }
    log("Scale9Sprite: sprite frame '%s' not found", frameName.c_str());
    // Without a frame draw turns to the placeholder. The cast gives the null pointer the type
    // assignRetained needs.
    assignRetained(m_frame, static_cast<SpriteFrame*>(nullptr));
    m_missingName = frameName;
    dropStretched();
    if (getContentSize().width <= 0 || getContentSize().height <= 0) setContentSize(kPlaceholderSize);
}

void Scale9Sprite::setContentSize(const Size& size) {
    // Compares before the base class overwrites the old size. Setting the same size again keeps
    // the built surface.
    if (size != getContentSize()) dropStretched();
    Node::setContentSize(size);
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    m_capInsets = capInsets;
    dropStretched();
}

Rect Scale9Sprite::getCapInsets() const {
    // All-zero insets stand for the default: a frame of 30 by 60 gives the centre part (10, 20,
    // 10, 20). Without a frame there is nothing to divide, and the stored value is returned.
    if (!(m_capInsets == Rect::ZERO) || !m_frame) return m_capInsets;
    Size size = m_frame->getOriginalSize();
    return Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
}

void Scale9Sprite::dropStretched() {
    if (m_stretched) cairo_surface_destroy(m_stretched);
    // Clearing the pointer lets this be called repeatedly and makes stretched build anew.
    m_stretched = nullptr;
}

// Needs a frame, which draw checks first. The sprite owns the returned surface, and it is valid
// only until the next dropStretched. Flips and opacity are not part of it, so changing them costs
// no rebuild.
cairo_surface_t* Scale9Sprite::stretched(const Color3B& tint) {
    if (m_stretched && m_stretchedTint == tint) return m_stretched;
    dropStretched();
    const Rect& frameRect = m_frame->getRect();
    int frameX = roundToInt(frameRect.origin.x), frameY = roundToInt(frameRect.origin.y);
    int frameW = roundToInt(frameRect.size.width), frameH = roundToInt(frameRect.size.height);
    // A size such as 0.3 rounds to 0, so at least one pixel is kept.
    int width = std::max(1, roundToInt(getContentSize().width));
    int height = std::max(1, roundToInt(getContentSize().height));
    Rect insets = getCapInsets();
    Bands srcX, dstX, srcY, dstY;
    bandsFor(frameW, insets.origin.x, insets.size.width, width, srcX, dstX);
    bandsFor(frameH, insets.origin.y, insets.size.height, height, srcY, dstY);

    m_stretched = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(m_stretched);
    cairo_surface_t* texture = m_frame->getTexture()->getSurface();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            int sx = srcX.edge[column], sw = srcX.edge[column + 1] - sx;
            int sy = srcY.edge[row], sh = srcY.edge[row + 1] - sy;
            int dx = dstX.edge[column], dw = dstX.edge[column + 1] - dx;
            int dy = dstY.edge[row], dh = dstY.edge[row + 1] - dy;
            // An empty band has nothing to show, and a source length of 0 would divide by zero in
            // the scale below.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            // Each part samples only its own pixels (padded at its edges), so
            // stretching never pulls in the neighbouring part.
            cairo_surface_t* part = cairo_surface_create_for_rectangle(texture, frameX + sx, frameY + sy, sw, sh);
            // The clip holds the paint to this cell, since a padded source would otherwise cover
            // the whole surface. Translating before scaling puts the part's first pixel on the
            // cell's corner; 10 pixels over 80 scale by 8, while caps that fit scale by 1.
            cairo_save(cr);
            cairo_rectangle(cr, dx, dy, dw, dh);
            cairo_clip(cr);
            cairo_translate(cr, dx, dy);
            cairo_scale(cr, static_cast<double>(dw) / sw, static_cast<double>(dh) / sh);
            cairo_set_source_surface(cr, part, 0, 0);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(part);
        }
    }
    cairo_destroy(cr);
    // Tints the joined picture once and records the colour, which the test at the top compares on
    // the next draw.
    tintSurface(m_stretched, tint);
    m_stretchedTint = tint;
    return m_stretched;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& /*toWorld*/, float opacity) {
    const Size& size = getContentSize();
    if (!m_frame) {
        if (!m_missingName.empty()) renderer.drawPlaceholder(size, m_missingName, opacity);
        return;
    }
    if (size.width <= 0 || size.height <= 0) return;
    cairo_surface_t* surface = stretched(getDisplayedColor());
    // The source is in whole surface pixels while the target is the exact content size: a width of
    // 100.4 draws a 100-pixel surface over 100.4 units.
    Rect whole(0, 0, static_cast<float>(cairo_image_surface_get_width(surface)),
               static_cast<float>(cairo_image_surface_get_height(surface)));
    renderer.drawImage(surface, whole, size, m_flippedX, m_flippedY, opacity, m_frame->getTexture()->isAntiAliased());
}

} // namespace engine
