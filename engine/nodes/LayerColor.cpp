/*
 * Builds a layer filled with a flat colour, passing the shorter create calls on to the one that
 * takes a size.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/base/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The base init sets the window's size, so it has to run before the caller's size is applied
    // below.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

// The rectangle starts at the node's own origin, and the alpha used is the argument, not
// getOpacity().
void LayerColor::draw(Renderer& renderer, const AffineTransform& /*toWorld*/, float opacity) {
    const Size& size = getContentSize();
    renderer.fillRect(Rect(0, 0, size.width, size.height), getDisplayedColor(), opacity);
}

} // namespace engine
