#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Texture2D;

// A named picture: a rectangle of a texture, in texture pixels with the
// origin at the texture's top-left corner (as in the atlas files).
class SpriteFrame : public Ref {
public:
    // Null (and a log line) when the texture cannot be loaded or the
    // rectangle lies outside it; a rectangle that sticks out is cut to it.
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);

    Texture2D* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    Size getOriginalSize() const { return m_rect.size; }

protected:
    SpriteFrame() = default;
    ~SpriteFrame() override;

private:
    bool initWithTexture(Texture2D* texture, const Rect& rect);

    Texture2D* m_texture = nullptr;
    Rect m_rect;
};

} // namespace engine
