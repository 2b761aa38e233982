#pragma once

#include <cairo.h>

#include <string>

namespace engine {

// A cairo context on a surface that survives cairo's error state. Once a
// context is in error cairo ignores every later call on it, so one bad call
// (text that is not UTF-8, a restore without a save) would leave the rest of
// a picture undrawn. `recover` swaps such a context for a fresh one on the
// same surface.
class CairoContext {
public:
    explicit CairoContext(cairo_surface_t* target);
    ~CairoContext();
    CairoContext(const CairoContext&) = delete;
    CairoContext& operator=(const CairoContext&) = delete;

    cairo_t* get() const { return m_cr; }

    // When the context is in error: replaces it with a fresh one, whose
    // drawing state (transform, source, clip, saves) starts over, and returns
    // cairo's description of the error; otherwise returns "" and changes
    // nothing. Whoever still holds the old cairo_t must not use it again.
    std::string recover();

private:
    cairo_surface_t* m_target;
    cairo_t* m_cr;
};

} // namespace engine
