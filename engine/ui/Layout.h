#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"


namespace engine::ui {

// A panel: a widget that holds other widgets, with an optional solid
// background colour and background image, and optional clipping of its
// children (and of their touches) to its box. Touch-enabled, it takes the
// touches that begin on it and swallows them, covering what lies below.
// The anchor point is the bottom-left corner.
class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    static Layout* create();
    bool init() override;

    void setBackGroundColorType(BackGroundColorType type) { m_backGroundColorType = type; }
    BackGroundColorType getBackGroundColorType() const { return m_backGroundColorType; }
    void setBackGroundColor(const Color3B& color) { m_backGroundColor = color; }
    const Color3B& getBackGroundColor() const { return m_backGroundColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { m_backGroundColorOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return m_backGroundColorOpacity; }

    // Drawn at its own size in the middle of the panel, or over the whole
    // panel in nine parts with scale-9 on; "" removes it.
    void setBackGroundImage(const std::string& image, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundImageFile() const { return m_backGroundImage.getName(); }
    TextureResType getBackGroundImageResType() const { return m_backGroundImage.getType(); }
    void setBackGroundImageScale9Enabled(bool enabled) { m_backGroundImage.setScale9Enabled(enabled); }
    bool isBackGroundImageScale9Enabled() const { return m_backGroundImage.isScale9Enabled(); }
    void setBackGroundImageCapInsets(const Rect& capInsets) { m_backGroundImage.setCapInsets(capInsets); }

    // Children are drawn, and take touches, only inside the panel's box.
    void setClippingEnabled(bool enabled) { m_clippingEnabled = enabled; }
    bool isClippingEnabled() const { return m_clippingEnabled; }

    bool drawsOwnChildren() const override { return m_clippingEnabled; }
    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    Layout() = default;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    bool clipsChildren() const override { return m_clippingEnabled; }

private:
    void drawBackground(Renderer& renderer, const AffineTransform& toWorld, float opacity);

    BackGroundColorType m_backGroundColorType = BackGroundColorType::NONE;
    Color3B m_backGroundColor;
    uint8_t m_backGroundColorOpacity = 255;
    WidgetImage m_backGroundImage;
    bool m_clippingEnabled = false;
};

} // namespace engine::ui
