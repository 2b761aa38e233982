/*
 * Holds its own reference to the target surface, so a context in error can be destroyed and a new
 * one created on the same surface.
 */
#include "engine/render/CairoContext.h"

namespace engine {

CairoContext::CairoContext(cairo_surface_t* target)
    : m_target(cairo_surface_reference(target)), m_cr(cairo_create(target)) {}

CairoContext::~CairoContext() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_target);
}

std::string CairoContext::recover() {
    const cairo_status_t status = cairo_status(m_cr);
    if (status == CAIRO_STATUS_SUCCESS) return "";
    cairo_destroy(m_cr);
    m_cr = cairo_create(m_target);
    return cairo_status_to_string(status);
}

} // namespace engine
