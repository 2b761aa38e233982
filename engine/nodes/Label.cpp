/*
 * Lays out text with pango and paints it with cairo. Setters that affect layout store their value
 * and call relayout, which pushes the whole state into the one pango layout, measures it and sets
 * the node's content size. Painting reuses that layout and the measured size, so a change to text,
 * font, dimensions or horizontal alignment must go through relayout first. Text colour and
 * vertical alignment are read only when painting.
 */
#include "engine/nodes/Label.h"

#include "engine/base/Utf8.h"
#include "engine/nodes/FontLibrary.h"
#include "engine/render/Renderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>

namespace engine {

Label* Label::create() {
    auto* label = new Label();
    if (label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    if (label->initWithSystemFont(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label::~Label() {
    if (m_layout) g_object_unref(m_layout);
}

bool Label::init() { return initWithSystemFont("", "", 12, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP); }

bool Label::initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                               const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Node::init()) return false;
    // A repeated init reuses the layout. It must exist before relayout and getStringNumLines,
    // which use it unchecked.
    if (!m_layout) m_layout = FontLibrary::getInstance()->createLayout();
    if (!m_layout) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_text = text;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text again costs no layout work.
    if (text == m_text) return;
    m_text = text;
    relayout();
}

void Label::setSystemFontName(const std::string& fontName) {
    m_fontName = fontName;
    relayout();
}

void Label::setSystemFontSize(float fontSize) {
    m_fontSize = fontSize;
    relayout();
}

void Label::setDimensions(float width, float height) {
    // Negative values become 0, so a width of -50 means as wide as the text.
    m_dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) { setAlignment(alignment, m_vAlignment); }

void Label::setVerticalAlignment(TextVAlignment alignment) { setAlignment(m_hAlignment, alignment); }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    relayout();
}

int Label::getStringNumLines() const { return pango_layout_get_line_count(m_layout); }

void Label::relayout() {
    // Pango counts in units of 1/1024, so size 12 is passed as 12288; sizes below 1 are raised to
    // 1. The layout copies the description, which can be freed right after.
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FontLibrary::familyForFontName(m_fontName).c_str());
    // Sizes are in design units, which the renderer maps to pixels.
    pango_font_description_set_absolute_size(font, std::max(1.0f, m_fontSize) * PANGO_SCALE);
    pango_layout_set_font_description(m_layout, font);
    pango_font_description_free(font);

    // pango refuses text that is not UTF-8; the label keeps its own string.
    const std::string shown = validUtf8(m_text);
    pango_layout_set_text(m_layout, shown.c_str(), static_cast<int>(shown.size()));
    pango_layout_set_wrap(m_layout, PANGO_WRAP_WORD_CHAR);
    // A word broken because it does not fit gets no hyphen.
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(m_layout, attributes);
    // The layout holds its own reference to the list.
    pango_attr_list_unref(attributes);
    // A width of 200 is passed as 204800; -1 turns wrapping off, leaving only the text's own line
    // breaks.
    pango_layout_set_width(m_layout, m_dimensions.width > 0 ? static_cast<int>(m_dimensions.width * PANGO_SCALE) : -1);
    PangoAlignment alignment = m_hAlignment == TextHAlignment::CENTER  ? PANGO_ALIGN_CENTER
                               : m_hAlignment == TextHAlignment::RIGHT ? PANGO_ALIGN_RIGHT
                                                                       : PANGO_ALIGN_LEFT;
    pango_layout_set_alignment(m_layout, alignment);

    PangoRectangle logical;
    // The logical rectangle follows font metrics rather than the inked shapes, so the size
    // includes the full line height.
    pango_layout_get_extents(m_layout, nullptr, &logical);
    m_textSize = Size(static_cast<float>(logical.width) / PANGO_SCALE, static_cast<float>(logical.height) / PANGO_SCALE);
    // Each dimension falls back on its own: dimensions 200 x 0 around text measuring 150 x 40 give
    // a content size of 200 x 40.
    setContentSize(Size(m_dimensions.width > 0 ? m_dimensions.width : m_textSize.width,
                        m_dimensions.height > 0 ? m_dimensions.height : m_textSize.height));
}

void Label::paint(cairo_t* cr, float opacity) const {
    // An empty text still has one line and a height, but there is nothing to paint.
    if (m_text.empty()) return;
    const Size& box = getContentSize();
    float top = 0;  // from the top of the box down to the text
    // In a box 100 high, text 40 high starts at 30 when centred and at 60 at the bottom. Text 140
    // high starts at -20 or -40, so its upper part is cut off.
    if (m_vAlignment == TextVAlignment::CENTER) top = (box.height - m_textSize.height) / 2;
    if (m_vAlignment == TextVAlignment::BOTTOM) top = box.height - m_textSize.height;

    Color3B tint = getDisplayedColor();
    cairo_save(cr);
    // Pango lays out downwards from the top-left corner.
    cairo_translate(cr, 0, box.height);
    // The origin is now the top-left corner with y pointing down, so the clip rectangle and the
    // text offset below are measured from the top.
    cairo_scale(cr, 1, -1);
    // Clipping needs a fixed height; with a width alone, the box already grows to hold every line.
    if (m_dimensions.height > 0) {
        cairo_rectangle(cr, 0, 0, box.width, box.height);
        cairo_clip(cr);
    }
    // Both colours run from 0 to 255, so their product is divided by 255 twice: 255 tinted by 128
    // gives about 0.5. Alpha combines the text colour's own with the opacity passed in.
    cairo_set_source_rgba(cr, m_textColor.r * tint.r / (255.0 * 255.0), m_textColor.g * tint.g / (255.0 * 255.0),
                          m_textColor.b * tint.b / (255.0 * 255.0), m_textColor.a / 255.0 * opacity);
    cairo_move_to(cr, 0, top);
    pango_cairo_show_layout(cr, m_layout);
    cairo_restore(cr);
}

// The renderer's cairo context already carries this node's transform, so toWorld is not needed.
void Label::draw(Renderer& renderer, const AffineTransform& /*toWorld*/, float opacity) {
    paint(renderer.cairo(), opacity);
}

} // namespace engine
