#pragma once

#include "engine/nodes/Node.h"

#include <string>

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text in a system font, laid out by pango against the engine's font
// configuration (see FontLibrary). The font name "" is the default font.
//
// Without dimensions the label is as large as its text and lines break only
// at '\n'. With a width, lines wrap at that width (between words, or between
// characters where a word does not fit, as in Chinese) and the label is that
// wide; with a height too, the label is that tall, the text is placed in it by
// the vertical alignment and what overflows is cut off. The anchor point is
// the middle.
class Label : public Node {
public:
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    bool init() override;
    bool initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return m_fontName; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return m_fontSize; }
    // 0 in a dimension means "as large as the text".
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    // The text's own colour; the node colour and opacity tint it further.
    void setTextColor(const Color4B& color) { m_textColor = color; }
    const Color4B& getTextColor() const { return m_textColor; }

    // Lines after wrapping (1 for an empty text).
    int getStringNumLines() const;

    // Draws the text on `cr`, whose transform maps node space (y up) to the
    // image: the renderer's transform for this node.
    void paint(cairo_t* cr, float opacity) const;
    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    Label() = default;
    ~Label() override;

private:
    void relayout();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12;
    Size m_dimensions;
    TextHAlignment m_hAlignment = TextHAlignment::LEFT;
    TextVAlignment m_vAlignment = TextVAlignment::TOP;
    Color4B m_textColor = Color4B::WHITE;

    PangoLayout* m_layout = nullptr;
    Size m_textSize;  // the laid-out text's logical size
};

} // namespace engine
