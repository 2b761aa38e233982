#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<Texture2D::PixelFormat> g_defaultFormat{Texture2D::PixelFormat::RGBA8888};
std::atomic<bool> g_pvrPremultiplied{false};

// Keeps the top `bits` bits of an 8-bit channel, spread back over 0..255.
uint8_t quantize(uint8_t value, int bits) {
    int levels = (1 << bits) - 1;
    int level = (value * levels + 127) / 255;
    return static_cast<uint8_t>((level * 255 + levels / 2) / levels);
}

uint8_t intensity(const Color4B& c) { return static_cast<uint8_t>((c.r * 299 + c.g * 587 + c.b * 114 + 500) / 1000); }

Color4B convertPixel(Color4B c, Texture2D::PixelFormat format) {
    using F = Texture2D::PixelFormat;
    switch (format) {
    case F::RGB888: return Color4B(c.r, c.g, c.b, 255);
    case F::RGB565: return Color4B(quantize(c.r, 5), quantize(c.g, 6), quantize(c.b, 5), 255);
    case F::A8: return Color4B(255, 255, 255, c.a);
    case F::I8: {
        uint8_t i = intensity(c);
        return Color4B(i, i, i, 255);
    }
    case F::AI88: {
        uint8_t i = intensity(c);
        return Color4B(i, i, i, c.a);
    }
    case F::RGBA4444: return Color4B(quantize(c.r, 4), quantize(c.g, 4), quantize(c.b, 4), quantize(c.a, 4));
    case F::RGB5A1:
        return Color4B(quantize(c.r, 5), quantize(c.g, 5), quantize(c.b, 5), c.a >= 128 ? 255 : 0);
    case F::AUTO:
    case F::RGBA8888: break;
    }
    return c;
}

Texture2D::PixelFormat resolveFormat(Texture2D::PixelFormat format) {
    if (format == Texture2D::PixelFormat::AUTO) format = g_defaultFormat.load();
    return format == Texture2D::PixelFormat::AUTO ? Texture2D::PixelFormat::RGBA8888 : format;
}

Image convertToFormat(const Image& image, Texture2D::PixelFormat format) {
    Image converted = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) converted.setPixel(x, y, convertPixel(image.pixel(x, y), format));
    return converted;
}

} // namespace

Texture2D* Texture2D::createWithImage(const Image& image, PixelFormat format) {
    auto* texture = new Texture2D();
    if (texture->initWithImage(image, format)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

Texture2D::~Texture2D() {
    if (m_surface) cairo_surface_destroy(m_surface);
}

bool Texture2D::initWithImage(const Image& image, PixelFormat format) {
    if (image.empty()) {
        log("Texture2D: cannot make a texture of an empty image");
        return false;
    }
    m_format = resolveFormat(format);
    m_width = image.width();
    m_height = image.height();
    m_surface = m_format == PixelFormat::RGBA8888 ? image.createSurface() : convertToFormat(image, m_format).createSurface();
    return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
}

Image Texture2D::getImage() const { return Image::fromSurface(m_surface); }

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) { g_defaultFormat = format; }

Texture2D::PixelFormat Texture2D::getDefaultAlphaPixelFormat() { return g_defaultFormat.load(); }

void Texture2D::setPVRImagesHavePremultipliedAlpha(bool premultiplied) { g_pvrPremultiplied = premultiplied; }

bool Texture2D::isPVRImagesHavePremultipliedAlpha() { return g_pvrPremultiplied.load(); }

void Texture2D::resetDefaults() {
    g_defaultFormat = PixelFormat::RGBA8888;
    g_pvrPremultiplied = false;
}

} // namespace engine
