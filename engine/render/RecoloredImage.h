#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/HSLShift.h"

#include <cairo.h>

namespace engine {

class Texture2D;

// A region of a texture with a colour tint and an optional HSL shift applied
// to its pixels, kept until one of them changes, so a tinted sprite costs
// one conversion rather than one per frame.
class RecoloredImage {
public:
    RecoloredImage() = default;
    ~RecoloredImage();
    RecoloredImage(const RecoloredImage&) = delete;
    RecoloredImage& operator=(const RecoloredImage&) = delete;

    // What to draw for `region` of `texture`: the texture's own surface and
    // `region` when nothing changes its pixels (white tint, no shift),
    // otherwise the converted copy and its full rectangle.
    cairo_surface_t* get(Texture2D* texture, const Rect& region, const Color3B& tint, const HSLShift* shift,
                         Rect& sourceRect);

private:
    void clear();

    cairo_surface_t* m_surface = nullptr;
    Texture2D* m_texture = nullptr;  // retained while cached, so its address stays its own
    Rect m_region;
    Color3B m_tint;
    bool m_shifted = false;
    HSLShift m_shift;
};

// Multiplies every pixel of an ARGB32 surface by `tint`.
void tintSurface(cairo_surface_t* surface, const Color3B& tint);

} // namespace engine
