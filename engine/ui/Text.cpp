/*
 * Wraps a label that it owns and draws itself, outside the node tree. Setters change the label
 * first and then take over its size, so the widget's content size follows the text.
 */
#include "engine/ui/Text.h"

#include "engine/render/Renderer.h"

namespace engine::ui {

Text* Text::create() { return create("", "", 10); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    auto* widget = new Text();
    if (widget->init(text, fontName, fontSize)) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

Text::~Text() {
    // Balances the retain in init. The label is still null when init failed before creating it.
    if (m_label) m_label->release();
}

bool Text::init() { return init("", "", 10); }

bool Text::init(const std::string& text, const std::string& fontName, float fontSize) {
    if (!Widget::init()) return false;
    // A repeated init keeps the existing label and ignores the new arguments.
    if (!m_label) {
        m_label = Label::createWithSystemFont(text, fontName, fontSize);
        if (!m_label) return false;
        // The label has no parent to hold it, so this reference is what keeps it alive between
        // frames.
        m_label->retain();
        // A zero anchor lines the label's corner up with the widget's origin.
        m_label->setAnchorPoint(Vec2::ZERO);
    }
    fitToLabel();
    return true;
}

// Has to run after each change that can alter the label's size. The alignment setters do not call
// it.
void Text::fitToLabel() { setContentSize(m_label->getContentSize()); }

void Text::setString(const std::string& text) {
    m_label->setString(text);
    fitToLabel();
}

void Text::setFontSize(float size) {
    m_label->setSystemFontSize(size);
    fitToLabel();
}

void Text::setFontName(const std::string& name) {
    m_label->setSystemFontName(name);
    fitToLabel();
}

void Text::setTextAreaSize(const Size& size) {
    m_label->setDimensions(size.width, size.height);
    fitToLabel();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) { m_label->setHorizontalAlignment(alignment); }

void Text::setTextVerticalAlignment(TextVAlignment alignment) { m_label->setVerticalAlignment(alignment); }

void Text::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    // The label is not a child and so gets no colour from the widget by itself; it is handed over
    // before each drawing.
    m_label->setColor(getDisplayedColor());
    renderer.visit(m_label, toWorld, opacity);
}

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copySpecialProperties(const Widget* model) {
    Widget::copySpecialProperties(model);
    auto* text = dynamic_cast<const Text*>(model);
    if (!text) return;
    // Values are written straight to the label instead of through the setters, so the size is
    // fitted once, after the string and the settings that shape it are all in place.
    const Label* from = text->m_label;
    m_label->setSystemFontName(from->getSystemFontName());
    m_label->setSystemFontSize(from->getSystemFontSize());
    m_label->setDimensions(from->getDimensions().width, from->getDimensions().height);
    m_label->setAlignment(from->getHorizontalAlignment(), from->getVerticalAlignment());
    m_label->setTextColor(from->getTextColor());
    m_label->setString(from->getString());
    fitToLabel();
}

} // namespace engine::ui
