#pragma once

#include "engine/nodes/Node.h"
#include "engine/render/RecoloredImage.h"

#include <string>

namespace engine {

class ShaderProgram;
class SpriteFrame;
class Texture2D;

// A picture: a rectangle of a texture, as large as the rectangle, anchored
// at its centre. Flipping mirrors the picture, not the children. The node
// colour multiplies the picture's colours; the opacity fades it.
//
// The create functions return null (with a log line) when the file or frame
// is missing. Setting a missing texture or frame on a sprite that exists
// instead shows a placeholder: a crossed box labelled with the missing name,
// so the hole is visible in screenshots; the miss is logged once, when set.
//
// HSL mode recolours the picture (the formula is in engine/render/HSLShift.h).
// The game names the fragment program and its three float uniforms once, with
// setHSLProgram; switching the mode on gives the sprite its own program made
// from that file, and setHSL hands the three values to its uniforms.
class Sprite : public Node {
public:
    static Sprite* create();
    // A name on the search paths or a full path.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;

    // The whole picture of the file.
    void setTexture(const std::string& file);
    // Keeps the rectangle, except on a sprite that had no texture, which
    // takes the whole new texture.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    // In texture pixels, origin top-left; the content size follows it.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_rect; }

    void setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(SpriteFrame* frame);
    // A frame of the texture and rectangle shown now; null without texture.
    SpriteFrame* getSpriteFrame() const;

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedY() const { return m_flippedY; }

    // The name shown by the placeholder; empty while the picture is there.
    const std::string& getMissingName() const { return m_missingName; }

    static void setHSLProgram(const std::string& fragmentFile, const std::string& hueUniform,
                              const std::string& saturationUniform, const std::string& lightnessUniform);
    // On: a program from the HSL program's file (false and a log line when
    // none was named or the file is missing; the mode stays off). Off: the
    // plain look again.
    bool setHSLMode(bool enabled);
    bool isHSLMode() const { return m_program != nullptr; }
    void setHSL(float hue, float saturation, float lightness);
    // The program in HSL mode; null otherwise.
    ShaderProgram* getShaderProgram() const { return m_program; }

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    Sprite() = default;
    ~Sprite() override;

private:
    void setTextureAndRect(Texture2D* texture, const Rect& rect);
    void showPlaceholder(const std::string& missingName);

    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_flippedX = false;
    bool m_flippedY = false;
    std::string m_missingName;
    ShaderProgram* m_program = nullptr;
    RecoloredImage m_look;
};

} // namespace engine
