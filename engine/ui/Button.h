#pragma once

#include "engine/nodes/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

#include <string>

namespace engine::ui {

// A touch-enabled widget with a picture per state and an optional title
// centred on it. It shows the pressed picture while a touch holds it
// (highlighted) and the disabled picture while it is not bright (disabled);
// a state without a picture of its own shows the normal one. Loading the
// normal picture gives the button its size, except with scale-9 on and a
// size already set.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // Empty names leave that state without a picture of its own.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& normal, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& pressed, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& disabled, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return m_normal.getName(); }
    const std::string& getPressedFile() const { return m_pressed.getName(); }
    const std::string& getDisabledFile() const { return m_disabled.getName(); }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_normal.isScale9Enabled(); }
    void setCapInsets(const Rect& capInsets);

    void setTitleText(const std::string& text) { m_title->setString(text); }
    const std::string& getTitleText() const { return m_title->getString(); }
    void setTitleFontSize(float size) { m_title->setSystemFontSize(size); }
    float getTitleFontSize() const { return m_title->getSystemFontSize(); }
    void setTitleFontName(const std::string& name) { m_title->setSystemFontName(name); }
    const std::string& getTitleFontName() const { return m_title->getSystemFontName(); }
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    // The picture the button shows now: normal, pressed or disabled file.
    const std::string& getShownFile() const;

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    Button() = default;
    ~Button() override;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    // The state's picture among the three (normal, pressed, disabled).
    template <typename Image>
    static Image& pickShown(Image& normal, Image& pressed, Image& disabled, bool bright, bool highlighted);

    WidgetImage m_normal;
    WidgetImage m_pressed;
    WidgetImage m_disabled;
    Label* m_title = nullptr;  // drawn by the button, not a child
};

} // namespace engine::ui
