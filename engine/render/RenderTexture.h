#pragma once

#include "engine/nodes/Node.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <cairo.h>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Renderer;

// A picture that node trees are drawn into:
//   rt->beginWithClear(0, 0, 0, 0); node->visit(); rt->end();
// Between begin and end, Node::visit() draws into it, whether the node is in
// a scene or not; the node's own transform places it, with (0, 0) at the
// picture's bottom-left. As a node it shows its picture at its content size.
class RenderTexture : public Node {
public:
    // Accepted for the call's shape; the software renderer keeps no depth or
    // stencil buffer.
    enum class DepthStencilFormat { NONE, DEPTH24_STENCIL8 };
    using SaveCallback = std::function<void(RenderTexture*, const std::string& fullPath)>;

    // Null for a size below 1 x 1. The format is recorded; the picture is
    // always kept as 8-bit RGBA.
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888,
                                 DepthStencilFormat depthStencil = DepthStencilFormat::NONE);

    void begin();
    // Fills the picture with the colour (components 0..1), then begins.
    void beginWithClear(float r, float g, float b, float a);
    void end();
    bool isDrawing() const { return m_renderer != nullptr; }
    void clear(float r, float g, float b, float a);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Texture2D::PixelFormat getPixelFormat() const { return m_format; }
    // A copy of the picture, row 0 at the top.
    Image newImage() const;

    // Writes the picture as a PNG (with alpha unless `isRGBA` is false) to
    // `fileName` in the writable path, at once, so the file exists when this
    // returns. The callback then runs at the start of the next frame with
    // this render texture, kept alive until then, and the file's full path;
    // it runs also when the write failed (logged), with the same path.
    bool saveToFile(const std::string& fileName, bool isRGBA = true, SaveCallback callback = nullptr);

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    RenderTexture() = default;
    ~RenderTexture() override;

private:
    bool initWithSize(int width, int height, Texture2D::PixelFormat format);

    cairo_surface_t* m_surface = nullptr;
    std::unique_ptr<Renderer> m_renderer;
    int m_width = 0;
    int m_height = 0;
    Texture2D::PixelFormat m_format = Texture2D::PixelFormat::RGBA8888;
};

} // namespace engine
