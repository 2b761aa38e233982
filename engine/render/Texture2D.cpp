/*
 * Makes textures from cairo surfaces and reduces pixels to what a chosen pixel format can hold,
 * while still storing them as 32-bit ARGB. There are two ways in: createWithImage converts
 * straight colours and then builds a surface, while convertSurface works on premultiplied pixels
 * that are already in a surface. Either result goes through createWithSurface, which shares the
 * surface by reference count and converts nothing. The default format is process-wide state, read
 * whenever AUTO is resolved.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ImageSurface.h"
#include "engine/render/PixelMath.h"

#include <atomic>
#include <memory>

namespace engine {

namespace {

std::atomic<Texture2D::PixelFormat> g_defaultFormat{Texture2D::PixelFormat::RGBA8888};
std::atomic<bool> g_pvrPremultiplied{false};

// Keeps the top `bits` bits of an 8-bit channel, spread back over 0..255.
uint8_t quantize(uint8_t value, int bits) {
    // Both divisions round to nearest. With 5 bits there are levels 0 to 31: 100 gives level (3100
    // + 127) / 255 = 12, which spreads back to (3060 + 15) / 31 = 99. The ends are exact, as 0
    // stays 0 and 255 stays 255.
    int levels = (1 << bits) - 1;
    int level = (value * levels + 127) / 255;
    return static_cast<uint8_t>((level * 255 + levels / 2) / levels);
}

// The weights add up to 1000 and the 500 rounds to nearest, so white stays 255 and pure green
// gives 150.
uint8_t intensity(const Color4B& c) { return static_cast<uint8_t>((c.r * 299 + c.g * 587 + c.b * 114 + 500) / 1000); }

// Expects straight colours, since the channels are rounded independently of alpha. Formats without
// alpha return 255 for it, so a fully transparent pixel becomes opaque and shows its stored
// colour.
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

// A premultiplied pixel converted as convertPixel converts straight ones.
uint32_t convertPremultiplied(uint32_t argb, Texture2D::PixelFormat format) {
    // The colour has to be made straight before rounding and multiplied again by the new alpha,
    // because rounding can change alpha too: in RGBA4444 an alpha of 128 becomes 136.
    return premultipliedPixel(convertPixel(straightColor(argb), format));
}

// RGBA4444 is the usual 16-bit format of big atlases, which are converted
// at every load: a premultiplied channel at a given alpha maps straight to
// its converted value through a table made once.
class Rgba4444Table {
public:
    Rgba4444Table() {
        // Each pair of alpha and channel value gets an entry, so convert can index with raw bytes
        // and needs no range check. The steps match convertPremultiplied for one channel, and the
        // two must stay in step or the same picture would differ by path.
        for (uint32_t a = 0; a < 256; ++a) {
            m_alpha[a] = quantize(static_cast<uint8_t>(a), 4);
            for (uint32_t c = 0; c < 256; ++c)
                m_channel[a][c] = static_cast<uint8_t>(
                    premultiplyChannel(quantize(unpremultiplyChannel(c, a), 4), m_alpha[a]));
        }
    }
    uint32_t convert(uint32_t argb) const {
        const uint8_t* channel = m_channel[argb >> 24];
        // Alpha is widened to unsigned before the shift, as a value of 128 or more moved up 24
        // bits would not fit a signed int.
        return static_cast<uint32_t>(m_alpha[argb >> 24]) << 24 | channel[argb >> 16 & 0xff] << 16 |
               channel[argb >> 8 & 0xff] << 8 | channel[argb & 0xff];
    }

private:
    uint8_t m_alpha[256];
    uint8_t m_channel[256][256];
};

// A picture at the precision of `format`, from its straight colours.
Image convertToFormat(const Image& image, Texture2D::PixelFormat format) {
    Image converted(image.width(), image.height());
    const std::vector<uint8_t>& from = image.pixels();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Four bytes per pixel in the order red, green, blue, alpha; the index is computed in
            // size_t so that a large picture does not overflow int.
            const uint8_t* p = &from[(static_cast<size_t>(y) * image.width() + x) * 4];
            converted.setPixel(x, y, convertPixel(Color4B(p[0], p[1], p[2], p[3]), format));
        }
    return converted;
}

// A new ARGB32 surface of `source` (ARGB32) at the precision of `format`.
cairo_surface_t* convertArgb32(cairo_surface_t* source, Texture2D::PixelFormat format) {
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    cairo_surface_t* converted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // The failed surface is handed back as it is, and the caller sees the failure in its status;
    // initWithSurface refuses such a surface.
    if (cairo_surface_status(converted) != CAIRO_STATUS_SUCCESS) return converted;
    // Built once, on the first call that gets here; the language makes concurrent first calls wait
    // for it. It is only read afterwards, so threads can share it.
    static const auto table = std::make_unique<Rgba4444Table>();
    // Cairo requires a flush before the pixels are read directly, and mark_dirty after they were
    // written directly.
    cairo_surface_flush(source);
    const unsigned char* from = cairo_image_surface_get_data(source);
    unsigned char* to = cairo_image_surface_get_data(converted);
    const int fromStride = cairo_image_surface_get_stride(source);
    const int toStride = cairo_image_surface_get_stride(converted);
    for (int y = 0; y < height; ++y) {
        // Rows are found by stride, in bytes, because cairo may pad them beyond width * 4, and the
        // two surfaces need not have the same stride.
        const auto* in = reinterpret_cast<const uint32_t*>(from + static_cast<size_t>(y) * fromStride);
        auto* out = reinterpret_cast<uint32_t*>(to + static_cast<size_t>(y) * toStride);
        if (format == Texture2D::PixelFormat::RGBA4444) {
            for (int x = 0; x < width; ++x) out[x] = table->convert(in[x]);
        } else {
            for (int x = 0; x < width; ++x) out[x] = convertPremultiplied(in[x], format);
        }
    }
    cairo_surface_mark_dirty(converted);
    return converted;
}

} // namespace

Texture2D* Texture2D::createWithImage(const Image& image, PixelFormat format) {
    if (image.empty()) {
        log("Texture2D: cannot make a texture of an empty image");
        return nullptr;
    }
    // Converted from the straight colours, which premultiplying would round
    // away at low alpha (a format without alpha shows them).
    const PixelFormat resolved = resolvePixelFormat(format);
    cairo_surface_t* surface = resolved == PixelFormat::RGBA8888 ? image.createSurface()
                                                                 : convertToFormat(image, resolved).createSurface();
    Texture2D* texture = createWithSurface(surface, resolved);
    // Drops only the local reference. A texture that was made holds its own, and after a failure
    // this frees the surface.
    cairo_surface_destroy(surface);
    return texture;
}

cairo_surface_t* Texture2D::convertSurface(cairo_surface_t* surface, PixelFormat format) {
    cairo_surface_t* argb = referenceAsArgb32(surface);
    // AUTO is not looked up here but treated as RGBA8888; callers resolve it first to get the
    // default format.
    if (format == PixelFormat::RGBA8888 || format == PixelFormat::AUTO) return argb;
    cairo_surface_t* converted = convertArgb32(argb, format);
    // referenceAsArgb32 gave a reference of our own, which is no longer needed once the copy
    // exists.
    cairo_surface_destroy(argb);
    return converted;
}

Texture2D::PixelFormat Texture2D::resolvePixelFormat(PixelFormat format) {
    // The default may itself be AUTO, so the result is tested once more and falls back to
    // RGBA8888.
    if (format == PixelFormat::AUTO) format = g_defaultFormat.load();
    return format == PixelFormat::AUTO ? PixelFormat::RGBA8888 : format;
}

Texture2D* Texture2D::createWithSurface(cairo_surface_t* surface, PixelFormat format) {
    auto* texture = new Texture2D();
    if (texture->initWithSurface(surface, format)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

Texture2D::~Texture2D() {
    if (m_surface) cairo_surface_destroy(m_surface);
}

bool Texture2D::initWithSurface(cairo_surface_t* surface, PixelFormat format) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        log("Texture2D: cannot make a texture of a failed picture");
        return false;
    }
    m_width = cairo_image_surface_get_width(surface);
    m_height = cairo_image_surface_get_height(surface);
    // Cairo also reports a size of 0 for a surface that is not an image surface, so such a surface
    // is refused here too.
    if (m_width == 0 || m_height == 0) {
        log("Texture2D: cannot make a texture of an empty image");
        return false;
    }
    m_format = resolvePixelFormat(format);
    // Taken last, after the checks, so a failed init leaves m_surface null and the destructor has
    // nothing to release.
    m_surface = cairo_surface_reference(surface);
    return true;
}

Image Texture2D::getImage() const { return Image::fromSurface(m_surface); }

// Affects only later resolutions of AUTO; existing textures keep the format they were made with.
void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) { g_defaultFormat = format; }

Texture2D::PixelFormat Texture2D::getDefaultAlphaPixelFormat() { return g_defaultFormat.load(); }

void Texture2D::setPVRImagesHavePremultipliedAlpha(bool premultiplied) { g_pvrPremultiplied = premultiplied; }

bool Texture2D::isPVRImagesHavePremultipliedAlpha() { return g_pvrPremultiplied.load(); }

void Texture2D::resetDefaults() {
    g_defaultFormat = PixelFormat::RGBA8888;
    g_pvrPremultiplied = false;
}

} // namespace engine
