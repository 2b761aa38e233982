#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

#include <string>

namespace engine::ui {

// A bar that shows `percent` of its picture: from the left edge with
// direction LEFT, from the right edge with RIGHT. Loading the picture gives
// the bar the picture's size.
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& image, float percent = 0);
    static LoadingBar* create(const std::string& image, TextureResType type, float percent = 0);
    bool init() override;

    void loadTexture(const std::string& image, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return m_image.getName(); }
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return m_percent; }
    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    LoadingBar() = default;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    WidgetImage m_image;
    float m_percent = 100;
    Direction m_direction = Direction::LEFT;
};

} // namespace engine::ui
