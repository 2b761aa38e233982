#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cairo.h>

namespace engine {

class Image;

// A picture ready to draw. Its pixels are kept at the precision of its pixel
// format: a 16-bit format keeps 4, 5 or 6 bits per channel, so what is drawn
// and read back matches what a device would show.
class Texture2D : public Ref {
public:
    enum class PixelFormat {
        AUTO,      // the default format at the time of the load
        RGBA8888,
        RGB888,    // alpha dropped
        RGB565,
        A8,        // alpha only; the colour is white
        I8,        // intensity (grey) only, opaque
        AI88,      // intensity and alpha
        RGBA4444,
        RGB5A1,    // one bit of alpha: opaque from 128 up
        DEFAULT = AUTO,
    };

    // Null (and a log line) for an empty image.
    static Texture2D* createWithImage(const Image& image, PixelFormat format = PixelFormat::AUTO);
    // A texture that draws `surface` as it is, shared with the caller (who
    // keeps its own reference and must not change the pixels): a surface
    // that convertSurface made for `format` (not AUTO). Null (and a log line)
    // for an empty or failed surface.
    static Texture2D* createWithSurface(cairo_surface_t* surface, PixelFormat format);
    // A cairo image surface (a decoded PNG, say) at the precision of
    // `format` (not AUTO), as an ARGB32 surface: a new reference to the
    // surface itself when it is ARGB32 and the format RGBA8888, else a
    // converted copy; the caller owns it. Safe on any thread.
    static cairo_surface_t* convertSurface(cairo_surface_t* surface, PixelFormat format);
    // What AUTO stands for now: the default format (RGBA8888 when that is
    // AUTO too); other formats stand for themselves.
    static PixelFormat resolvePixelFormat(PixelFormat format);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
    // The format the pixels were converted to (never AUTO).
    PixelFormat getPixelFormat() const { return m_format; }

    // Sampling when drawn scaled or rotated: smooth (the default) or nearest.
    void setAntiAliasTexParameters() { m_antiAliased = true; }
    void setAliasTexParameters() { m_antiAliased = false; }
    bool isAntiAliased() const { return m_antiAliased; }

    // Premultiplied ARGB32 pixels, owned by the texture.
    cairo_surface_t* getSurface() const { return m_surface; }
    Image getImage() const;

    // The format that AUTO loads use; RGBA8888 unless set.
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat getDefaultAlphaPixelFormat();
    // Recorded for the loader of PVR images; PNG files always carry straight
    // alpha, so it does not change how they load.
    static void setPVRImagesHavePremultipliedAlpha(bool premultiplied);
    static bool isPVRImagesHavePremultipliedAlpha();
    // Tests: RGBA8888 and no premultiplied PVR alpha again.
    static void resetDefaults();

protected:
    Texture2D() = default;
    ~Texture2D() override;

private:
    bool initWithSurface(cairo_surface_t* surface, PixelFormat format);

    cairo_surface_t* m_surface = nullptr;
    int m_width = 0;
    int m_height = 0;
    PixelFormat m_format = PixelFormat::RGBA8888;
    bool m_antiAliased = true;
};

} // namespace engine
