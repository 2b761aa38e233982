#pragma once

#include <cairo.h>
#include <cstddef>
#include <string>

namespace engine {

// cairo image surfaces as the engine's pictures hold them: premultiplied
// ARGB32 (see PixelMath.h), row 0 at the top.

// The PNG file at `path` as cairo decodes it (premultiplied ARGB32, or
// another format for an opaque or 16-bit file); the caller owns it. Null
// with `error` set when the file is missing or is not a whole PNG ("the
// picture is damaged (<what libpng found>)"). Safe on any thread.
cairo_surface_t* decodePngSurface(const std::string& path, std::string& error);

// A new reference to an ARGB32 surface of the same picture: `surface`
// itself when it is one, else a converted copy. The caller owns it.
cairo_surface_t* referenceAsArgb32(cairo_surface_t* surface);

// The bytes that the surface's pixels take.
size_t surfaceBytes(cairo_surface_t* surface);

} // namespace engine
