#pragma once

#include "engine/ui/Widget.h"

#include <string>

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

    // The image fills the panel; "" removes it.
    void setBackGroundImage(const std::string& image, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundImageFile() const { return m_backGroundImage; }
    TextureResType getBackGroundImageResType() const { return m_backGroundImageType; }
    void setBackGroundImageScale9Enabled(bool enabled) { m_backGroundImageScale9 = enabled; }
    bool isBackGroundImageScale9Enabled() const { return m_backGroundImageScale9; }

    void setClippingEnabled(bool enabled) { m_clippingEnabled = enabled; }
    bool isClippingEnabled() const { return m_clippingEnabled; }

protected:
    Layout() = default;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    bool clipsChildren() const override { return m_clippingEnabled; }

private:
    BackGroundColorType m_backGroundColorType = BackGroundColorType::NONE;
    Color3B m_backGroundColor;
    uint8_t m_backGroundColorOpacity = 255;
    std::string m_backGroundImage;
    TextureResType m_backGroundImageType = TextureResType::LOCAL;
    bool m_backGroundImageScale9 = false;
    bool m_clippingEnabled = false;
};

} // namespace engine::ui
