/*
 * Draws a picture cut off at a percentage of its width. Loading the picture fixes the widget's
 * size, and drawing derives the visible strip from that size, the percent and the direction.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/render/Renderer.h"

#include <cairo.h>

#include <algorithm>

namespace engine::ui {

LoadingBar* LoadingBar::create() {
    auto* bar = new LoadingBar();
    if (bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

LoadingBar* LoadingBar::create(const std::string& image, float percent) {
    return create(image, TextureResType::LOCAL, percent);
}

// The percent defaults to 0 here, while a bar from the plain create() starts at the member's
// default of 100.
LoadingBar* LoadingBar::create(const std::string& image, TextureResType type, float percent) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(image, type);
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::init() { return Widget::init(); }

void LoadingBar::loadTexture(const std::string& image, TextureResType type) {
    m_image.load(image, type);
    setContentSize(m_image.getOriginalSize());
}

// The clamp keeps the strip worked out in draw within the bar: 130 is stored as 100 and -5 as 0.
void LoadingBar::setPercent(float percent) { m_percent = std::min(100.0f, std::max(0.0f, percent)); }

void LoadingBar::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    const Size& size = getContentSize();
    // A bar 200 wide at 25 percent shows 50 units, starting at x 0 for LEFT and at x 150 for
    // RIGHT.
    float shown = size.width * m_percent / 100;
    if (shown <= 0) return;
    cairo_t* cr = renderer.cairo();
    cairo_save(cr);
    cairo_rectangle(cr, m_direction == Direction::LEFT ? 0 : size.width - shown, 0, shown, size.height);
    cairo_clip(cr);
    // The picture is drawn at full size and cut by the clip, so a low percent hides part of it
    // instead of squeezing it. The restore below then keeps the clip from affecting later drawing.
    m_image.draw(renderer, toWorld, Rect(Vec2::ZERO, size), getDisplayedColor(), opacity);
    cairo_restore(cr);
}

Widget* LoadingBar::createCloneInstance() const { return LoadingBar::create(); }

void LoadingBar::copySpecialProperties(const Widget* model) {
    Widget::copySpecialProperties(model);
    auto* bar = dynamic_cast<const LoadingBar*>(model);
    if (!bar) return;
    m_image.copyFrom(bar->m_image);
    m_percent = bar->m_percent;
    m_direction = bar->m_direction;
}

} // namespace engine::ui
