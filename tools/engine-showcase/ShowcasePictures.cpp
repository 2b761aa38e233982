/*
 * Draws pictures either with cairo or pixel by pixel, then puts each into the texture cache and
 * the sprite frame cache under the same key. The cairo pictures pass through a helper that also
 * ends the surface's life, while the checker board is built as an image and registered directly.
 */
#include "ShowcasePictures.h"

#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <cairo.h>

namespace showcase {

namespace {
void storeImage(const engine::Image& image, const std::string& key) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image, key);
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(
        texture, engine::Rect(0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, key);
}

// Takes over the surface: it is destroyed here, so the caller must not use it afterwards. The
// flush finishes pending drawing before the pixels are read.
void store(cairo_surface_t* surface, const std::string& key) {
    cairo_surface_flush(surface);
    storeImage(engine::Image::fromSurface(surface), key);
    cairo_surface_destroy(surface);
}

void setColor(cairo_pattern_t* pattern, double offset, const engine::Color4B& c) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}
} // namespace

void addButtonPicture(const std::string& key, int width, int height, const engine::Color4B& top,
                      const engine::Color4B& bottom) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The path is inset by 1 because half of the 2 pixel outline falls outside it. At 130 x 54 the
    // radius is 13.5 and the path runs from x = 1 to x = 129.
    double r = height / 4.0;
    cairo_new_sub_path(cr);
    // Four quarter turns, in radians, go clockwise from the top right corner; cairo joins each arc
    // to the one before with a straight edge.
    cairo_arc(cr, width - r - 1, r + 1, r, -1.5708, 0);
    cairo_arc(cr, width - r - 1, height - r - 1, r, 0, 1.5708);
    cairo_arc(cr, r + 1, height - r - 1, r, 1.5708, 3.14159);
    cairo_arc(cr, r + 1, r + 1, r, 3.14159, 4.71239);
    cairo_close_path(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, height);
    setColor(shade, 0, top);
    setColor(shade, 1, bottom);
    cairo_set_source(cr, shade);
    // Keeps the path, which the stroke below needs for the outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_destroy(cr);
    store(surface, key);
}

void addSoftDisc(const std::string& key, int diameter) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, diameter, diameter);
    cairo_t* cr = cairo_create(surface);
    double r = diameter / 2.0;
    cairo_pattern_t* disc = cairo_pattern_create_radial(r, r, 0, r, r, r);
    setColor(disc, 0, engine::Color4B(255, 255, 255, 255));
    setColor(disc, 0.8, engine::Color4B(255, 255, 255, 255));
    // Only alpha changes between the stops, so the rim stays white as it fades. The corners beyond
    // the radius take this last, transparent stop.
    setColor(disc, 1, engine::Color4B(255, 255, 255, 0));
    cairo_set_source(cr, disc);
    cairo_paint(cr);
    cairo_pattern_destroy(disc);
    cairo_destroy(cr);
    store(surface, key);
}

void addChecker(const std::string& key, int width, int height, int cell, const engine::Color4B& a,
                const engine::Color4B& b) {
    engine::Image image(width, height, a);
    // Integer division gives the cell indices, so `cell` must not be 0. With cell 22, pixel (30,
    // 5) is in cell (1, 0), an odd sum, and gets `b`; (5, 5) keeps `a`.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x / cell + y / cell) % 2) image.setPixel(x, y, b);
    storeImage(image, key);
}

} // namespace showcase
