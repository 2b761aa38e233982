/*
 * Keeps pictures as tightly packed straight-alpha RGBA bytes and converts them to and from cairo
 * surfaces and PNG files. Reading goes from a decoded cairo surface through `fromSurface`, which
 * undoes the premultiplication; writing hands the bytes straight to libpng, with no surface
 * between. Encoding builds the whole file in memory first, so `savePNG` touches the disk only once
 * there is a complete PNG to write.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ImageSurface.h"
#include "engine/render/PixelMath.h"

#include <cstring>
#include <png.h>

namespace engine {

// Negative sizes count as 0, giving an empty picture instead of a huge allocation when cast to
// size_t.
Image::Image(int width, int height, const Color4B& fill)
    : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0) {
    // Resizing clears to transparent black already.
    m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4);
    if (fill == Color4B(0, 0, 0, 0)) return;
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = fill.r;
        m_pixels[i + 1] = fill.g;
        m_pixels[i + 2] = fill.b;
        m_pixels[i + 3] = fill.a;
    }
}

Color4B Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B(0, 0, 0, 0);
    // Widened before multiplying, so a large picture does not overflow int. At width 10, pixel (3,
    // 2) starts at byte (2 * 10 + 3) * 4 = 92.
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
    // A failed surface is returned in its error state, not as null, so the caller checks its
    // status and still destroys it.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return surface;
    // Cairo wants a flush before its pixels are touched directly and a mark_dirty after they are
    // written; without these it may work from stale contents.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < m_height; ++y) {
        // Rows are found by cairo's stride, which may exceed width * 4, while the source rows have
        // no padding. Each ARGB32 pixel is one 32-bit word in the machine's byte order.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        const uint8_t* src = &m_pixels[static_cast<size_t>(y) * m_width * 4];
        for (int x = 0; x < m_width; ++x, src += 4) row[x] = premultipliedPixel(src[0], src[1], src[2], src[3]);
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

Image Image::fromSurface(cairo_surface_t* surface) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return Image();
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    // Other formats (opaque RGB, 16-bit PNGs) go through an ARGB32 copy.
    cairo_surface_t* argb = referenceAsArgb32(surface);
    cairo_surface_flush(argb);
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    int stride = cairo_image_surface_get_stride(argb);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* dst = &image.m_pixels[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) unpremultiplyPixel(row[x], dst + x * 4);
    }
    // Gives up only the reference taken above; the surface passed in still belongs to the caller.
    cairo_surface_destroy(argb);
    return image;
}

namespace {

// The io pointer is the output string that `writePng` registers with png_set_write_fn.
void appendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Passed because a null flush function makes libpng fall back to its own, which takes the io
// pointer for a FILE.
void flushNothing(png_structp) {}

// Writes the PNG of `rows` (height rows of `rowBytes`, RGBA or RGB) into
// `out`; false with `error` set when libpng gives up. Only plain data lives
// here, as libpng leaves by a long jump on an error.
bool writePng(std::string& out, const uint8_t* rows, png_uint_32 width, png_uint_32 height, bool withAlpha,
              int level, const char*& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both failures, since info is null too when png could not be made.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    // Any later libpng error lands here, so this must precede the calls that can fail. Neither png
    // nor info is assigned after it, which keeps their values defined after the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng failed";
        return false;
    }
    png_set_write_fn(png, &out, appendToString, flushNothing);
    png_set_IHDR(png, info, width, height, 8, withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    // Every row unfiltered, said as the one filter allowed: with none named
    // libpng still weighs the filters for each row, four times the cost of
    // the whole write, to pick the same.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, level);
    png_write_info(png, info);
    // Rows follow each other without padding: a width of 5 takes 20 bytes with alpha and 15
    // without.
    const size_t rowBytes = static_cast<size_t>(width) * (withAlpha ? 4 : 3);
    for (png_uint_32 y = 0; y < height; ++y) png_write_row(png, rows + y * rowBytes);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::string Image::encodePNG(bool withAlpha, int zlibLevel) const {
    if (empty()) {
        log("Image: nothing to encode as PNG");
        return "";
    }
    // This buffer and the output string live out here, so a jump inside `writePng` skips no
    // destructor. On failure the partly filled string is thrown away.
    std::vector<uint8_t> opaque;
    if (!withAlpha) {
        // Drawn over black: the colour scaled by its alpha.
        opaque.resize(static_cast<size_t>(m_width) * m_height * 3);
        for (size_t i = 0, o = 0; i < m_pixels.size(); i += 4, o += 3)
            for (int c = 0; c < 3; ++c)
                opaque[o + c] = static_cast<uint8_t>(premultiplyChannel(m_pixels[i + c], m_pixels[i + 3]));
    }
    std::string bytes;
    // Half the raw size is only a starting guess; the string grows when a picture compresses
    // worse.
    bytes.reserve(m_pixels.size() / 2);
    const char* error = nullptr;
    if (!writePng(bytes, withAlpha ? m_pixels.data() : opaque.data(), static_cast<png_uint_32>(m_width),
                  static_cast<png_uint_32>(m_height), withAlpha, zlibLevel, error)) {
        log("Image: cannot encode a %d x %d PNG: %s", m_width, m_height, error);
        return "";
    }
    return bytes;
}

bool Image::savePNG(const std::string& path, bool withAlpha, int zlibLevel) const {
    // Checked here as well as in `encodePNG`, so the log line can name the path.
    if (empty()) {
        log("Image: nothing to save to '%s'", path.c_str());
        return false;
    }
    const std::string bytes = encodePNG(withAlpha, zlibLevel);
    // A failed encode gives no bytes and stops here, before any file is written.
    return !bytes.empty() && FileUtils::getInstance()->writeDataToFile(bytes, path);
}

Image Image::decodePNG(const std::string& path, std::string& error) {
    cairo_surface_t* surface = decodePngSurface(path, error);
    if (!surface) return Image();
    Image image = fromSurface(surface);
    cairo_surface_destroy(surface);
    return image;
}

// The old picture is replaced before the outcome is looked at, so it is gone even when reading
// fails. Success is judged by the error text alone, which starts out empty.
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
