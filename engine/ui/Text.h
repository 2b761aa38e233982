#pragma once

#include "engine/nodes/Label.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {

// A text widget: a system-font label whose size is the widget's content
// size (the text area when one is set).
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return m_label->getString(); }
    void setFontSize(float size);
    float getFontSize() const { return m_label->getSystemFontSize(); }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_label->getSystemFontName(); }
    void setTextColor(const Color4B& color) { m_label->setTextColor(color); }
    const Color4B& getTextColor() const { return m_label->getTextColor(); }
    // Wrap width and box height; 0 follows the text.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return m_label->getDimensions(); }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return m_label->getHorizontalAlignment(); }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return m_label->getVerticalAlignment(); }

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    Text() = default;
    ~Text() override;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void fitToLabel();

    Label* m_label = nullptr;  // drawn by this widget, not a child
};

} // namespace engine::ui
