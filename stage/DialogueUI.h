#pragma once

#include "foundation/BaseNode.h"

#include <string>

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

// A speech bubble: a stretchable bubble picture with a text inside, sized
// around the text. Both children sit centred on the node's origin, so the
// node's position is the bubble's centre. The node cascades its opacity, so
// one fade hides bubble and text together.
class DialogueUI : public BaseNode {
public:
    static constexpr const char* BUBBLE_FRAME = "bubble.png";

    static DialogueUI* create();
    bool init() override;

    // Sets the text and resizes the bubble (and the node) around it; the
    // text sits a little toward the bubble's wide side, away from its tail.
    void setMsg(const std::string& text);
    // Mirror the bubble picture (its tail then points the other way); the
    // vertical flag also decides where the next setMsg puts the text.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    // Another bubble picture from the sprite-frame cache; size, flips and
    // text stay.
    void setFrame(const std::string& frameName);

    engine::Scale9Sprite* getBubble() const { return m_bubble; }
    engine::Label* getText() const { return m_text; }

protected:
    DialogueUI() = default;

private:
    engine::Scale9Sprite* m_bubble = nullptr;
    engine::Label* m_text = nullptr;
    // The bubble picture's own size, before any stretching: the smallest
    // the bubble gets.
    engine::Size m_pictureSize;
    bool m_flippedX = false;
    bool m_flippedY = false;
};
