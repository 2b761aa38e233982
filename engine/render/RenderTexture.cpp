/*
 * Keeps an ARGB32 cairo surface that node trees draw into and that can be shown, copied or saved.
 * begin() puts a Renderer for the surface on the stack of current renderers, and end() takes it
 * off and destroys it; a non-null m_renderer marks the time between. clear(), newImage() and
 * draw() use the surface directly, without that Renderer.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format,
                                     DepthStencilFormat /*depthStencil*/) {
    auto* texture = new RenderTexture();
    if (texture->initWithSize(width, height, format)) {
        texture->autorelease();
        return texture;
    }
    // A failed object was never given to the autorelease pool, so it is deleted directly; the
    // destructor copes with a surface that was not created.
    delete texture;
    return nullptr;
}

RenderTexture::~RenderTexture() {
    // Ending an open drawing takes its renderer off the stack, which would otherwise keep a
    // dangling pointer, and must come while the surface is still held.
    if (m_renderer) end();
    if (m_surface) cairo_surface_destroy(m_surface);
}

bool RenderTexture::initWithSize(int width, int height, Texture2D::PixelFormat format) {
    if (!Node::init()) return false;
    if (width < 1 || height < 1) {
        log("RenderTexture: cannot make a %d x %d picture", width, height);
        return false;
    }
    m_width = width;
    m_height = height;
    m_format = format;
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    // cairo reports a failed allocation through the surface's status, not by a null pointer.
    return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
}

void RenderTexture::begin() {
    if (m_renderer) {
        log("RenderTexture: begin while already drawing");
        return;
    }
    m_renderer = std::make_unique<Renderer>(m_surface);
    Renderer::pushCurrent(m_renderer.get());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() {
    if (!m_renderer) {
        log("RenderTexture: end without begin");
        return;
    }
    // The stack holds a plain pointer, so it is removed before the renderer is destroyed.
    Renderer::popCurrent(m_renderer.get());
    m_renderer.reset();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    cairo_t* cr = cairo_create(m_surface);
    // SOURCE replaces the pixels, alpha included; with the default OVER, clearing to (0, 0, 0, 0)
    // would leave the old picture in place.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_paint(cr);
    cairo_destroy(cr);
}

Image RenderTexture::newImage() const {
    cairo_surface_flush(m_surface);
    return Image::fromSurface(m_surface);
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA, SaveCallback callback) {
    std::string fullPath = FileUtils::getInstance()->getWritablePath() + fileName;
    bool saved = newImage().savePNG(fullPath, isRGBA);
    if (callback) {
        // The queued function holds a reference; if the queue is dropped
        // unrun (a director reset), the reference goes to the pool rather
        // than being released inside the scheduler's teardown.
        retain();
        // The deleter balances the retain() above exactly once, when the last copy of the queued
        // function goes.
        std::shared_ptr<RenderTexture> keep(this, [](RenderTexture* texture) { texture->autorelease(); });
        Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [keep, callback = std::move(callback), fullPath]() { callback(keep.get(), fullPath); });
    }
    return saved;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& /*toWorld*/, float opacity) {
    cairo_surface_flush(m_surface);
    // The whole picture is stretched over the content size, so changing that size scales what is
    // shown and leaves the pixels alone.
    renderer.drawImage(m_surface, Rect(0, 0, static_cast<float>(m_width), static_cast<float>(m_height)),
                       getContentSize(), false, false, opacity, true);
}

} // namespace engine
