/*
 * Maps between frame pixels and design units. Changing the frame size, or the requested design
 * size and policy, reruns updateDesignResolution, which derives the scales, the adjusted design
 * size and the viewport together. The visible area and the two point conversions only read those
 * results, so they stay consistent with each other.
 */
#include "engine/base/GLView.h"

#include <algorithm>

namespace engine {

namespace {
GLContextAttrs g_contextAttrs;
Size g_defaultFrameSize(1920, 1080);
} // namespace

GLView* GLView::create(const std::string& viewName) {
    auto* view = new GLView();
    view->m_viewName = viewName;
    view->m_frameSize = g_defaultFrameSize;
    // Frame and request start equal, so a new view with a positive default size has both scales at
    // 1.
    view->m_requestedDesignSize = g_defaultFrameSize;
    view->updateDesignResolution();
    view->autorelease();
    return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { g_contextAttrs = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return g_contextAttrs; }

void GLView::setDefaultFrameSize(const Size& size) { g_defaultFrameSize = size; }

Size GLView::getDefaultFrameSize() { return g_defaultFrameSize; }

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    m_requestedDesignSize = Size(width, height);
    m_policy = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    const Size& design = m_requestedDesignSize;
    // A zero side would end in a division by zero, so the previous mapping stays in force until
    // both sizes are positive.
    if (design.width <= 0 || design.height <= 0 || m_frameSize.width <= 0 || m_frameSize.height <= 0) return;
    m_scaleX = m_frameSize.width / design.width;
    m_scaleY = m_frameSize.height / design.height;
    m_designSize = design;
    switch (m_policy) {
    case ResolutionPolicy::NO_BORDER:
        // The larger scale covers the whole frame and lets the rest overflow: a 960x640 design on
        // a 1920x1080 frame takes 2 over 1.6875, giving a 1920x1280 view.
        m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
        break;
    case ResolutionPolicy::SHOW_ALL:
        m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        m_scaleX = m_scaleY;
        // A 1280x720 design on a 2400x1080 frame gets scale 1.5 and width 1600.
        m_designSize.width = m_frameSize.width / m_scaleX;
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        m_scaleY = m_scaleX;
        m_designSize.height = m_frameSize.height / m_scaleY;
        break;
    case ResolutionPolicy::EXACT_FIT:
        break;
    }
    float viewWidth = m_designSize.width * m_scaleX;
    float viewHeight = m_designSize.height * m_scaleY;
    // Centres the view. The offset is positive when bars remain and negative when the view
    // overflows, -100 vertically in the 1920x1280 case.
    m_viewport = Rect((m_frameSize.width - viewWidth) / 2, (m_frameSize.height - viewHeight) / 2, viewWidth,
                      viewHeight);
}

Size GLView::getVisibleSize() const {
    if (m_policy == ResolutionPolicy::NO_BORDER)
        return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
    return m_designSize;
}

Vec2 GLView::getVisibleOrigin() const {
    if (m_policy == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        // Half of what is cropped: 960x540 visible out of 960x640 starts at (0, 50).
        return Vec2((m_designSize.width - visible.width) / 2, (m_designSize.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

Vec2 GLView::frameToDesign(const Vec2& framePoint) const {
    float x = (framePoint.x - m_viewport.origin.x) / m_scaleX;
    // Frame y grows downwards, so it is flipped before the viewport offset is removed.
    float y = (m_frameSize.height - framePoint.y - m_viewport.origin.y) / m_scaleY;
    return Vec2(x, y);
}

Vec2 GLView::designToFrame(const Vec2& designPoint) const {
    float x = designPoint.x * m_scaleX + m_viewport.origin.x;
    float y = m_frameSize.height - (designPoint.y * m_scaleY + m_viewport.origin.y);
    return Vec2(x, y);
}

} // namespace engine
