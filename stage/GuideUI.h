#pragma once

#include "foundation/BaseLayer.h"

#include <string>

namespace engine {
class ClippingNode;
class Event;
class Sprite;
class Touch;
} // namespace engine

// The tutorial overlay: the screen darkened except for a hole shaped like
// the guide file's "Mask" node, with the file's "Light", "Arrow" and "Frame"
// (the text's frame) drawn over it. It swallows every touch; a touch inside
// the hole (or any touch, when asked for) posts NOTIFACATION_GUIDE and
// removes the overlay, so the tutorial can go on.
//
// Guide file contract: nodes named "Mask" (a sprite), "Light", "Arrow" and
// "Frame" (an image widget).
class GuideUI : public BaseLayer {
public:
    // `file` is the scene file's name with ".csb"; `text` is already
    // localised. Null (and logged) when the file cannot be loaded.
    static GuideUI* create(const std::string& file, const std::string& text, bool closeOnAnyTouch);
    using BaseLayer::init;
    virtual bool init(const std::string& file, const std::string& text, bool closeOnAnyTouch);

    // The hole's stencil, a copy of the mask.
    engine::Node* getStencil() const;
    // Found by name at call time, so a caller may move them.
    engine::Node* getArrow();
    engine::Node* getFrame();
    engine::Node* getLight() const { return m_light; }
    // Moves the hole: the stencil, the light and the mask all take `point`.
    void setStencilPostion(const engine::Vec2& point);

protected:
    GuideUI() = default;

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void placeText(const std::string& text);

    // Kept hidden: its box is where a touch closes the overlay.
    engine::Sprite* m_mask = nullptr;
    engine::Node* m_light = nullptr;
    engine::ClippingNode* m_clipping = nullptr;
    bool m_closeOnAnyTouch = false;
};
