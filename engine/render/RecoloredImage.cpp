/*
 * Hands out pixels for a texture region, recoloured when needed, and keeps the last recoloured
 * copy until the texture, region, tint or shift changes. RecoloredImage::get() returns the
 * texture's own surface when there is nothing to change; otherwise it cuts the region into a new
 * ARGB32 surface, applies the HSL shift, then the tint, each in a pass of forEachPixel. The copy
 * stays owned by the object: a later get() with other arguments destroys it, so a caller that
 * needs it longer must take its own reference.
 */
#include "engine/render/RecoloredImage.h"

#include "engine/render/PixelMath.h"
#include "engine/render/Texture2D.h"

#include <cmath>

namespace engine {

namespace {

template <typename PixelFunction>
void forEachPixel(cairo_surface_t* surface, PixelFunction function) {
    // Pending cairo drawing has to reach memory before the bytes are read, and mark_dirty at the
    // end tells cairo that they changed outside its own calls.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    for (int y = 0; y < height; ++y) {
        // Rows start stride bytes apart, which may be more than width * 4, so the step is taken in
        // bytes before the cast to pixels.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) row[x] = function(row[x]);
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace

void tintSurface(cairo_surface_t* surface, const Color3B& tint) {
    if (tint == Color3B::WHITE) return;
    // Premultiplied channels scale directly; alpha stays.
    forEachPixel(surface, [&tint](uint32_t argb) {
        // Rounds to nearest: c = 200 with t = 128 gives 25727 / 255 = 100. As t is at most 255 the
        // result never exceeds c, so a channel stays within its alpha.
        auto scale = [](uint32_t c, uint32_t t) { return (c * t + 127) / 255; };
        return (argb & 0xff000000u) | scale(argb >> 16 & 0xff, tint.r) << 16 | scale(argb >> 8 & 0xff, tint.g) << 8 |
               scale(argb & 0xff, tint.b);
    });
}

RecoloredImage::~RecoloredImage() { clear(); }

void RecoloredImage::clear() {
    if (m_surface) cairo_surface_destroy(m_surface);
    if (m_texture) m_texture->release();
    m_surface = nullptr;
    m_texture = nullptr;
}

cairo_surface_t* RecoloredImage::get(Texture2D* texture, const Rect& region, const Color3B& tint,
                                     const HSLShift* shift, Rect& sourceRect) {
    if (tint == Color3B::WHITE && !shift) {
        clear();
        sourceRect = region;
        return texture->getSurface();
    }
    // m_shift keeps its old value after a call without a shift, so m_shifted decides first whether
    // that value counts.
    bool same = m_surface && m_texture == texture && m_region == region && m_tint == tint &&
                m_shifted == (shift != nullptr) && (!shift || m_shift == *shift);
    if (!same) {
        clear();
        int x = static_cast<int>(std::lround(region.origin.x)), y = static_cast<int>(std::lround(region.origin.y));
        int w = static_cast<int>(std::lround(region.size.width)), h = static_cast<int>(std::lround(region.size.height));
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(m_surface);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        // The negative offset moves the region's corner to (0, 0): for a region at (32, 16) the
        // texture is painted at (-32, -16), and what falls outside the w x h copy is dropped.
        cairo_set_source_surface(cr, texture->getSurface(), -x, -y);
        cairo_paint(cr);
        cairo_destroy(cr);
        if (shift) {
            HSLShift s = *shift;
            // The shift works on straight colour, so each pixel is unpremultiplied and multiplied
            // back. A fully transparent pixel has no colour to recover and passes unchanged.
            forEachPixel(m_surface, [&s](uint32_t argb) { return argb >> 24 == 0 ? argb : premultipliedPixel(s.apply(straightColor(argb))); });
        }
        tintSurface(m_surface, tint);
        texture->retain();
        m_texture = texture;
        m_region = region;
        m_tint = tint;
        m_shifted = shift != nullptr;
        if (shift) m_shift = *shift;
    }
    sourceRect = Rect(0, 0, static_cast<float>(cairo_image_surface_get_width(m_surface)),
                      static_cast<float>(cairo_image_surface_get_height(m_surface)));
    return m_surface;
}

} // namespace engine
