#include "engine/nodes/FontLibrary.h"

#include "engine/base/AllocatorArenas.h"
#include "engine/base/Log.h"
// Every program that draws text links this file: the leak suppression for
// fontconfig is defined here.
#include "engine/base/LeakSuppressions.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

namespace engine {

namespace {
const char* const kDefaultFamily = "sans-serif";

// Makes the project's configuration current before pango creates its font
// map, so pango and cairo resolve fonts against it.
bool installProjectConfig(const std::string& path) {
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return false;
    }
    if (!FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    FcConfigDestroy(config);  // the current-config slot keeps its own reference
    return true;
}
} // namespace

FontLibrary* FontLibrary::getInstance() {
    // Never destroyed: pango objects outlive static destruction order otherwise.
    static FontLibrary* library = new FontLibrary();
    return library;
}

std::string FontLibrary::configFilePath() { return ENGINE_FONT_CONFIG_FILE; }

FontLibrary::FontLibrary() {
    // The font map starts threads of its own, often the process's first.
    shareOneAllocatorArena();
    std::string path = configFilePath();
    m_projectConfig = installProjectConfig(path);
    if (!m_projectConfig) log("FontLibrary: cannot load font configuration '%s', using the system's", path.c_str());

    PangoFontMap* fontMap = pango_cairo_font_map_new();
    m_context = pango_font_map_create_context(fontMap);
    g_object_unref(fontMap);  // the context holds it

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(m_context, 72);
    // Line breaking and font choice follow the language; fix it instead of
    // taking the process locale.
    pango_context_set_language(m_context, pango_language_from_string("en"));
    pango_context_set_base_dir(m_context, PANGO_DIRECTION_LTR);
}

PangoLayout* FontLibrary::createLayout() { return pango_layout_new(m_context); }

std::string FontLibrary::familyForFontName(const std::string& fontName) {
    return fontName.empty() ? kDefaultFamily : fontName;
}

} // namespace engine
