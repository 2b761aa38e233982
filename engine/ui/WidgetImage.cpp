/*
 * Keeps a picture's settings (name, source, nine-part mode, cap insets) and builds from them one
 * retained node, either a plain sprite or a nine-part one. A change of name or mode throws the
 * node away and builds it anew. The node never joins the tree: each draw fits it to the given area
 * and hands it to the renderer.
 */
#include "engine/ui/WidgetImage.h"

#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Texture2D.h"

namespace engine::ui {

WidgetImage::~WidgetImage() { drop(); }

void WidgetImage::drop() {
    if (m_sprite) m_sprite->release();
    if (m_scale9) m_scale9->release();
    // Cleared so that a later drop, from rebuild or the destructor, does not release twice.
    m_sprite = nullptr;
    m_scale9 = nullptr;
}

void WidgetImage::load(const std::string& name, Widget::TextureResType type) {
    m_name = name;
    m_type = type;
    rebuild();
}

void WidgetImage::setScale9Enabled(bool enabled) {
    if (enabled == m_scale9Enabled) return;
    m_scale9Enabled = enabled;
    rebuild();
}

void WidgetImage::setCapInsets(const Rect& capInsets) {
    m_capInsets = capInsets;
    // With a plain sprite or no picture the insets are only stored, and used when a nine-part one
    // is built.
    if (m_scale9) m_scale9->setCapInsets(capInsets);
}

void WidgetImage::rebuild() {
    drop();
    // Both pointers stay null here, which makes draw do nothing and getOriginalSize answer zero.
    if (m_name.empty()) return;
    bool local = m_type == Widget::TextureResType::LOCAL;
    if (!m_scale9Enabled) {
        m_sprite = Sprite::create();
        m_sprite->retain();
        // A missing picture leaves the sprite showing its placeholder.
        if (local) {
            m_sprite->setTexture(m_name);
        } else {
            m_sprite->setSpriteFrame(m_name);
        }
        // With a zero anchor the position set in draw is the corner at the area's origin.
        m_sprite->setAnchorPoint(Vec2::ZERO);
        return;
    }
    m_scale9 = Scale9Sprite::create();
    m_scale9->retain();
    if (local) {
        Texture2D* texture = TextureCache::getInstance()->addImage(m_name);
        // A file has no sprite frame of its own, so one covering the whole texture is made.
        SpriteFrame* frame =
            texture ? SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())) : nullptr;
        if (frame) {
            m_scale9->setSpriteFrame(frame, m_capInsets);
        } else {
            m_scale9->setSpriteFrame(m_name);  // logs and shows the placeholder
        }
    } else {
        m_scale9->setSpriteFrame(m_name);
        m_scale9->setCapInsets(m_capInsets);
    }
    m_scale9->setAnchorPoint(Vec2::ZERO);
}

Size WidgetImage::getOriginalSize() const {
    if (m_sprite) return m_sprite->getContentSize();
    if (m_scale9) {
        // The nine-part node's content size is whatever the last draw stretched it to, so the
        // frame is asked first.
        SpriteFrame* frame = m_scale9->getSpriteFrame();
        return frame ? frame->getOriginalSize() : m_scale9->getContentSize();
    }
    return Size::ZERO;
}

void WidgetImage::draw(Renderer& renderer, const AffineTransform& toWorld, const Rect& area, const Color3B& tint,
                       float opacity) {
    if (area.size.width <= 0 || area.size.height <= 0) return;
    Node* picture = nullptr;
    if (m_sprite) {
        const Size& own = m_sprite->getContentSize();
        // Guards the divisions below.
        if (own.width <= 0 || own.height <= 0) return;
        // A 64 x 32 picture over a 128 x 48 area gets scales 2 and 1.5.
        m_sprite->setScale(area.size.width / own.width, area.size.height / own.height);
        picture = m_sprite;
    } else if (m_scale9) {
        // Resized, not scaled, so that the nine-part layout does the stretching.
        m_scale9->setContentSize(area.size);
        picture = m_scale9;
    } else {
        return;
    }
    picture->setPosition(area.origin);
    picture->setColor(tint);
    renderer.visit(picture, toWorld, opacity);
}

// Copies the settings and builds a node of its own; sharing the other's pointers would release
// them twice.
void WidgetImage::copyFrom(const WidgetImage& other) {
    m_name = other.m_name;
    m_type = other.m_type;
    m_scale9Enabled = other.m_scale9Enabled;
    m_capInsets = other.m_capInsets;
    rebuild();
}

} // namespace engine::ui
