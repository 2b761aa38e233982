#include "engine/render/ImageSurface.h"

#include <cstring>
#include <memory>
#include <new>
#include <png.h>

namespace engine {

namespace {

// What libpng finds wrong when it reads the whole file, "" when it reads it
// (or has no memory to try). cairo reports every fault libpng meets in a
// file as "out of memory", so a damaged picture is told apart this way.
std::string pngFault(const std::string& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return png.message;
    png.format = PNG_FORMAT_RGBA;
    // Left uninitialised: the rows are only touched as they are decoded.
    std::unique_ptr<png_byte[]> pixels(new (std::nothrow) png_byte[PNG_IMAGE_SIZE(png)]);
    std::string fault;
    if (pixels && !png_image_finish_read(&png, nullptr, pixels.get(), 0, nullptr)) fault = png.message;
    png_image_free(&png);
    return fault;
}

} // namespace

cairo_surface_t* decodePngSurface(const std::string& path, std::string& error) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    cairo_status_t status = cairo_surface_status(surface);
    if (status == CAIRO_STATUS_SUCCESS) return surface;
    cairo_surface_destroy(surface);
    const std::string fault = status == CAIRO_STATUS_FILE_NOT_FOUND ? "" : pngFault(path);
    error = fault.empty() ? cairo_status_to_string(status) : "the picture is damaged (" + fault + ")";
    return nullptr;
}

cairo_surface_t* referenceAsArgb32(cairo_surface_t* surface) {
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32) return cairo_surface_reference(surface);
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                                       cairo_image_surface_get_height(surface));
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return argb;
}

size_t surfaceBytes(cairo_surface_t* surface) {
    return static_cast<size_t>(cairo_image_surface_get_stride(surface)) * cairo_image_surface_get_height(surface);
}

} // namespace engine
