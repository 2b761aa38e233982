#pragma once

#include <string>

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace engine {

// The text system behind labels: fontconfig restricted to the engine's own
// font configuration (engine/fonts/fonts.conf) and one pango context with
// fixed font options, so that text measures the same on every machine and
// does not depend on where it is drawn.
//
// The configuration is loaded at the first use. When it cannot be read the
// library logs once and goes on with the system's configuration.
class FontLibrary {
public:
    static FontLibrary* getInstance();

    // A fresh layout on the shared context; the caller unrefs it.
    PangoLayout* createLayout();

    // The pango family list for a font name: "" is the default font.
    static std::string familyForFontName(const std::string& fontName);

    // Path of the configuration file read at start-up.
    static std::string configFilePath();
    // True when that file was loaded (false: the system's configuration).
    bool isUsingProjectConfig() const { return m_projectConfig; }

private:
    FontLibrary();
    PangoContext* m_context = nullptr;
    bool m_projectConfig = false;
};

} // namespace engine
