/*
 * Blends a node's colour from the one it has at the start to a fixed end colour. update works out
 * each channel from the stored start colour, not from the colour last set, so rounding to whole
 * channel values does not build up over the frames.
 */
#include "engine/actions/TintTo.h"

#include "engine/actions/ColorMath.h"
#include "engine/nodes/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    return autoreleaseIfInitialised(action, action->initWithDuration(duration, color));
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    ActionInterval::initWithDuration(duration);
    m_endColor = color;
    return true;
}

TintTo* TintTo::clone() const { return create(m_duration, m_endColor); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so a repeated run begins from the colour the node has by then.
    m_startColor = target->getColor();
}

void TintTo::update(float progress) {
    if (!m_target) return;
    m_target->setColor(Color3B(blendChannel(m_startColor.r, m_endColor.r, progress),
                               blendChannel(m_startColor.g, m_endColor.g, progress),
                               blendChannel(m_startColor.b, m_endColor.b, progress)));
}

} // namespace engine
