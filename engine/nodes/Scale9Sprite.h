#pragma once

#include "engine/nodes/Node.h"

#include <cairo.h>
#include <string>

namespace engine {

class SpriteFrame;

// A frame stretched to its preferred size (the content size) in nine parts:
// the corners keep their size, the edges stretch along their length and the
// centre both ways. The cap insets name the centre part, in frame pixels
// with the origin at the frame's top-left; Rect::ZERO means a third of the
// frame each way. When the preferred size is smaller than two corners, the
// corners shrink to fit. Anchored at its centre.
//
// Like Sprite: the create functions return null for a missing file or frame;
// setting a missing frame shows a labelled placeholder and logs once.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect::ZERO);

    bool init() override;

    // A sprite without a preferred size takes the frame's size; otherwise the
    // preferred size stays.
    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return m_frame; }

    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;
    void setCapInsets(const Rect& capInsets);
    // The insets in use (the default third when none were given).
    Rect getCapInsets() const;

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedY() const { return m_flippedY; }

    const std::string& getMissingName() const { return m_missingName; }

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    Scale9Sprite() = default;
    ~Scale9Sprite() override;

private:
    // The frame stretched to the preferred size in whole pixels, tinted;
    // rebuilt when something it depends on changes.
    cairo_surface_t* stretched(const Color3B& tint);
    void dropStretched();

    SpriteFrame* m_frame = nullptr;
    Rect m_capInsets;
    bool m_flippedX = false;
    bool m_flippedY = false;
    std::string m_missingName;
    cairo_surface_t* m_stretched = nullptr;
    Color3B m_stretchedTint;
};

} // namespace engine
