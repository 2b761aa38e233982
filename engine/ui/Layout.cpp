/*
 * Draws a panel's background and, when clipping is on, its children too. Without clipping, draw()
 * paints only the background and leaves the children alone. drawsOwnChildren() reports the same
 * flag that draw() branches on, so the two must change together.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"

#include <cairo.h>

namespace engine::ui {

Layout* Layout::create() {
    auto* layout = new Layout();
    if (layout->init()) {
        layout->autorelease();
        return layout;
    }
    delete layout;
    return nullptr;
}

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ZERO);
    return true;
}

void Layout::setBackGroundImage(const std::string& image, TextureResType type) { m_backGroundImage.load(image, type); }

void Layout::drawBackground(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    const Size& size = getContentSize();
    // The colour has its own opacity on top of the panel's: 0.5 with 128 gives about 0.25. The
    // image, painted over it, uses the panel's alone.
    if (m_backGroundColorType == BackGroundColorType::SOLID)
        renderer.fillRect(Rect(Vec2::ZERO, size), m_backGroundColor, opacity * m_backGroundColorOpacity / 255.0f);
    if (!m_backGroundImage.isLoaded()) return;
    Rect area(Vec2::ZERO, size);
    if (!m_backGroundImage.isScale9Enabled()) {
        Size own = m_backGroundImage.getOriginalSize();
        // Centres the image: 40 x 20 in a 100 x 60 panel starts at (30, 20). A larger image gets a
        // negative offset and sticks out evenly.
        area = Rect((size.width - own.width) / 2, (size.height - own.height) / 2, own.width, own.height);
    }
    m_backGroundImage.draw(renderer, toWorld, area, getDisplayedColor(), opacity);
}

void Layout::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    if (!m_clippingEnabled) {
        drawBackground(renderer, toWorld, opacity);
        return;
    }
    // Drawing the children here, in the usual order, inside the box.
    cairo_t* cr = renderer.cairo();
    // cairo_clip only narrows the clip, so the save and restore confine it to this panel;
    // returning between them would leave later drawing clipped.
    cairo_save(cr);
    const Size& size = getContentSize();
    cairo_rectangle(cr, 0, 0, size.width, size.height);
    cairo_clip(cr);
    float childOpacity = isCascadeOpacityEnabled() ? opacity : 1.0f;
    // A copy, so the index stays valid if a visit changes the panel's own list.
    RefVector<Node> children = getChildren();
    size_t i = 0;
    // Relies on children sorted by z-order: with -2, -1, 0, 3, two are drawn behind the background
    // and two in front.
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i)
        renderer.visit(children.at(i), toWorld, childOpacity);
    drawBackground(renderer, toWorld, opacity);
    for (; i < children.size(); ++i) renderer.visit(children.at(i), toWorld, childOpacity);
    cairo_restore(cr);
}

Widget* Layout::createCloneInstance() const { return Layout::create(); }

void Layout::copySpecialProperties(const Widget* model) {
    Widget::copySpecialProperties(model);
    auto* layout = dynamic_cast<const Layout*>(model);
    if (!layout) return;
    m_backGroundColorType = layout->m_backGroundColorType;
    m_backGroundColor = layout->m_backGroundColor;
    m_backGroundColorOpacity = layout->m_backGroundColorOpacity;
    m_backGroundImage.copyFrom(layout->m_backGroundImage);
    m_clippingEnabled = layout->m_clippingEnabled;
}

} // namespace engine::ui
