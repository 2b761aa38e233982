#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

#include <string>

namespace engine::ui {

// A picture as a widget. Loading a picture gives the widget the picture's
// size, except with scale-9 on and a size already set, which stays; the
// picture is always drawn over the whole content size (in nine parts with
// scale-9 on, stretched otherwise).
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& image, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTexture(const std::string& image, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return m_image.getName(); }
    TextureResType getTextureResType() const { return m_image.getType(); }
    void setScale9Enabled(bool enabled) { m_image.setScale9Enabled(enabled); }
    bool isScale9Enabled() const { return m_image.isScale9Enabled(); }
    void setCapInsets(const Rect& capInsets) { m_image.setCapInsets(capInsets); }
    const Rect& getCapInsets() const { return m_image.getCapInsets(); }

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    ImageView() = default;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    WidgetImage m_image;
};

} // namespace engine::ui
