#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Renderer;
class Scale9Sprite;
class Sprite;
} // namespace engine

namespace engine::ui {

// One picture of a widget (a button state, an image view, a panel's
// background, a loading bar): loaded from a file or a sprite frame, drawn
// stretched over a rectangle of the widget, plainly or in nine parts.
// A missing picture logs once and draws the sprites' labelled placeholder.
// Not a node of the tree: the widget draws it from its own draw.
class WidgetImage {
public:
    WidgetImage() = default;
    ~WidgetImage();
    WidgetImage(const WidgetImage&) = delete;
    WidgetImage& operator=(const WidgetImage&) = delete;

    // "" removes the picture.
    void load(const std::string& name, Widget::TextureResType type);
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9Enabled; }
    // In picture pixels from its top-left; Rect::ZERO is a third each way.
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_capInsets; }

    bool isLoaded() const { return !m_name.empty(); }
    const std::string& getName() const { return m_name; }
    Widget::TextureResType getType() const { return m_type; }
    // The picture's own size (the placeholder's when missing); zero unloaded.
    Size getOriginalSize() const;

    // Draws over `area` of the node space that `toWorld` maps to the world.
    void draw(Renderer& renderer, const AffineTransform& toWorld, const Rect& area, const Color3B& tint,
              float opacity);
    void copyFrom(const WidgetImage& other);

private:
    void rebuild();
    void drop();

    std::string m_name;
    Widget::TextureResType m_type = Widget::TextureResType::LOCAL;
    bool m_scale9Enabled = false;
    Rect m_capInsets;
    Sprite* m_sprite = nullptr;
    Scale9Sprite* m_scale9 = nullptr;
};

} // namespace engine::ui
