#pragma once

#include "engine/base/Color.h"

#include <cairo.h>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture in memory: width x height RGBA8 pixels with straight (not
// premultiplied) alpha, row 0 at the top as in a PNG file.
class Image {
public:
    Image() = default;
    Image(int width, int height, const Color4B& fill = Color4B(0, 0, 0, 0));

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }
    // Four bytes per pixel (r, g, b, a), rows top to bottom.
    const std::vector<uint8_t>& pixels() const { return m_pixels; }

    // Pixel at column x, row y from the top; transparent black outside.
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& color);

    // zlib levels of encodePNG: the default makes files for fast reading
    // (about three times faster to decode than with row filters and a
    // thorough level); the fastest is for a picture written once and read
    // rarely, as a photo to share.
    static constexpr int PNG_LEVEL_FOR_READING = 3;
    static constexpr int PNG_LEVEL_FASTEST = 1;

    // The bytes of a PNG file of the picture, without row filters, at the
    // zlib level given (0 to 9); with `withAlpha` false the alpha channel is
    // dropped (the picture as drawn over black). "" (and a log line) for an
    // empty image.
    std::string encodePNG(bool withAlpha = true, int zlibLevel = PNG_LEVEL_FOR_READING) const;
    // Writes encodePNG's bytes to the file at `path` through FileUtils.
    bool savePNG(const std::string& path, bool withAlpha = true, int zlibLevel = PNG_LEVEL_FOR_READING) const;
    // Replaces the picture with the PNG at `path` (a file path, not resolved
    // on the search paths); on failure logs and leaves the image empty.
    bool loadPNG(const std::string& path);
    // The same without logging, safe on any thread: the reason of a failure
    // goes to `error`.
    static Image decodePNG(const std::string& path, std::string& error);

    // Conversions to and from cairo's premultiplied ARGB32 surfaces. The
    // caller owns the returned surface.
    cairo_surface_t* createSurface() const;
    static Image fromSurface(cairo_surface_t* surface);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

} // namespace engine
