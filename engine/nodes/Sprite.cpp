/*
 * Shows a rectangle of a texture, or a placeholder when the picture was not found. Files, textures
 * and sprite frames are all reduced to a retained texture and a rectangle, and the rectangle sets
 * the content size. At draw time m_look supplies the surface for the current texture, rectangle,
 * tint and HSL values. The names of the HSL program are shared by all sprites and have to be set
 * before the mode is switched on, while each sprite holds its own program and values.
 */
#include "engine/nodes/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Used when a placeholder is needed and the sprite has no usable size of its own.
const Size kPlaceholderSize(64, 64);

struct HSLProgramNames {
    std::string fragmentFile;
    std::string hue;
    std::string saturation;
    std::string lightness;
};

// One set of names for the whole process, made on the first call, so it does not depend on the
// order in which static objects are built.
HSLProgramNames& hslProgram() {
    static HSLProgramNames names;
    return names;
}

} // namespace

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    if (sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::create(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    if (sprite) sprite->setTextureAndRect(texture, rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame to create from");
        return nullptr;
    }
    // Only the frame's texture and rectangle are taken over; the sprite keeps no pointer to the
    // frame.
    return createWithTexture(frame->getTexture(), frame->getRect());
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite: sprite frame '%s' not found", frameName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

// Gives back the references taken through assignRetained.
Sprite::~Sprite() {
    if (m_texture) m_texture->release();
    if (m_program) m_program->release();
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void Sprite::setTextureAndRect(Texture2D* texture, const Rect& rect) {
    assignRetained(m_texture, texture);
    m_missingName.clear();
    setTextureRect(rect);
}

void Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        showPlaceholder(file);
        return;
    }
    assignRetained(m_texture, texture);
    m_missingName.clear();
    setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::setTexture(Texture2D* texture) {
    // Has to be read before the assignment replaces the pointer. After a placeholder there is no
    // texture, so the next one is shown whole. Passing null clears the missing name too, and draw
    // then paints nothing.
    bool hadTexture = m_texture != nullptr;
    assignRetained(m_texture, texture);
    m_missingName.clear();
    if (texture && !hadTexture) setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite: sprite frame '%s' not found", frameName.c_str());
        showPlaceholder(frameName);
        return;
    }
    setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame to show");
        return;
    }
    setTextureAndRect(frame->getTexture(), frame->getRect());
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Built from the present state, not the frame that was set, so compare its content and not its
    // pointer.
    return m_texture ? SpriteFrame::createWithTexture(m_texture, m_rect) : nullptr;
}

void Sprite::showPlaceholder(const std::string& missingName) {
    assignRetained(m_texture, static_cast<Texture2D*>(nullptr));
    m_missingName = missingName;
    // A size that is already usable stays, so a missing picture does not disturb the layout; 0 by
    // 40 becomes 64 by 64. The rectangle then follows the size.
    if (getContentSize().width <= 0 || getContentSize().height <= 0) setContentSize(kPlaceholderSize);
    m_rect = Rect(Vec2::ZERO, getContentSize());
}

void Sprite::setHSLProgram(const std::string& fragmentFile, const std::string& hueUniform,
                           const std::string& saturationUniform, const std::string& lightnessUniform) {
    // Replaces the names for all sprites. A sprite already in HSL mode keeps its program, but its
    // uniforms are looked up by the new names from then on.
    hslProgram() = HSLProgramNames{fragmentFile, hueUniform, saturationUniform, lightnessUniform};
}

bool Sprite::setHSLMode(bool enabled) {
    if (!enabled) {
        assignRetained(m_program, static_cast<ShaderProgram*>(nullptr));
        return true;
    }
    // Switching on twice keeps the program and the values in its uniforms. Switching off releases
    // it, so the values have to be given again after the next switch on.
    if (m_program) return true;
    if (hslProgram().fragmentFile.empty()) {
        log("Sprite: no HSL program has been named");
        return false;
    }
    ShaderProgram* program = ShaderProgram::createWithFragmentFile(hslProgram().fragmentFile);
    // m_program is still null here, so the mode stays off.
    if (!program) return false;
    assignRetained(m_program, program);
    return true;
}

void Sprite::setHSL(float hue, float saturation, float lightness) {
    if (!m_program) {
        log("Sprite: HSL values given outside HSL mode");
        return;
    }
    const HSLProgramNames& names = hslProgram();
    // The program's uniforms are the only place the values are kept; draw reads them back from
    // there.
    m_program->setUniformFloat(names.hue, hue);
    m_program->setUniformFloat(names.saturation, saturation);
    m_program->setUniformFloat(names.lightness, lightness);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& /*toWorld*/, float opacity) {
    if (!m_texture) {
        if (!m_missingName.empty()) renderer.drawPlaceholder(getContentSize(), m_missingName, opacity);
        return;
    }
    HSLShift shift;
    if (m_program) {
        const HSLProgramNames& names = hslProgram();
        shift = HSLShift{m_program->getUniformFloat(names.hue), m_program->getUniformFloat(names.saturation),
                         m_program->getUniformFloat(names.lightness)};
    }
    Rect source;
    // A null shift asks for the look without HSL. The surface need not be the texture itself, so
    // the rectangle to draw from is taken from source and not from m_rect.
    cairo_surface_t* surface = m_look.get(m_texture, m_rect, getDisplayedColor(), m_program ? &shift : nullptr, source);
    // The drawn size is that of the rectangle, so a content size set separately does not stretch
    // the picture.
    renderer.drawImage(surface, source, m_rect.size, m_flippedX, m_flippedY, opacity, m_texture->isAntiAliased());
}

} // namespace engine
