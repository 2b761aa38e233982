#include "engine/render/Image.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

// One ARGB32 pixel (native-endian, premultiplied) from straight RGBA.
uint32_t premultiply(const uint8_t* rgba) {
    uint32_t a = rgba[3];
    auto scale = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | scale(rgba[0]) << 16 | scale(rgba[1]) << 8 | scale(rgba[2]);
}

void unpremultiply(uint32_t argb, uint8_t* rgba) {
    uint32_t a = argb >> 24;
    if (a == 255) {  // most pixels of a rendered frame: no division
        rgba[0] = static_cast<uint8_t>(argb >> 16);
        rgba[1] = static_cast<uint8_t>(argb >> 8);
        rgba[2] = static_cast<uint8_t>(argb);
        rgba[3] = 255;
        return;
    }
    auto unscale = [a](uint32_t c) { return static_cast<uint8_t>(a == 0 ? 0 : (c * 255 + a / 2) / a); };
    rgba[0] = unscale(argb >> 16 & 0xff);
    rgba[1] = unscale(argb >> 8 & 0xff);
    rgba[2] = unscale(argb & 0xff);
    rgba[3] = static_cast<uint8_t>(a);
}

} // namespace

Image::Image(int width, int height, const Color4B& fill)
    : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0) {
    m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4);
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = fill.r;
        m_pixels[i + 1] = fill.g;
        m_pixels[i + 2] = fill.b;
        m_pixels[i + 3] = fill.a;
    }
}

Color4B Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B(0, 0, 0, 0);
    const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, const Color4B& color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

cairo_surface_t* Image::createSurface() const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return surface;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < m_height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        const uint8_t* src = &m_pixels[static_cast<size_t>(y) * m_width * 4];
        for (int x = 0; x < m_width; ++x) row[x] = premultiply(src + x * 4);
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

Image Image::fromSurface(cairo_surface_t* surface) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return Image();
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    // Other formats (opaque RGB, 16-bit PNGs) go through an ARGB32 copy.
    cairo_surface_t* argb = surface;
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    cairo_surface_flush(argb);
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    int stride = cairo_image_surface_get_stride(argb);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* dst = &image.m_pixels[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) unpremultiply(row[x], dst + x * 4);
    }
    if (argb != surface) cairo_surface_destroy(argb);
    return image;
}

bool Image::savePNG(const std::string& path, bool withAlpha) const {
    if (empty()) {
        log("Image: nothing to save to '%s'", path.c_str());
        return false;
    }
    cairo_surface_t* surface = createSurface();
    if (!withAlpha) {
        cairo_surface_t* opaque = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_width, m_height);
        cairo_t* cr = cairo_create(opaque);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        surface = opaque;
    }
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        log("Image: cannot write '%s': %s", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

Image Image::decodePNG(const std::string& path, std::string& error) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    cairo_status_t status = cairo_surface_status(surface);
    Image image;
    if (status == CAIRO_STATUS_SUCCESS) {
        image = fromSurface(surface);
    } else {
        error = cairo_status_to_string(status);
    }
    cairo_surface_destroy(surface);
    return image;
}

bool Image::loadPNG(const std::string& path) {
    std::string error;
    *this = decodePNG(path, error);
    if (!error.empty()) {
        log("Image: cannot read '%s': %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

} // namespace engine
