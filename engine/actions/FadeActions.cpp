/*
 * Blends a node's opacity between the value read at the start and a fixed end value. FadeIn and
 * FadeOut only choose that end and inherit the rest.
 */
#include "engine/actions/FadeActions.h"

#include "engine/actions/ColorMath.h"
#include "engine/nodes/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    return autoreleaseIfInitialised(action, action->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    ActionInterval::initWithDuration(duration);
    m_endOpacity = opacity;
    return true;
}

// Only the settings are copied; the start opacity is read afresh when the clone starts.
FadeTo* FadeTo::clone() const { return create(m_duration, m_endOpacity); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startOpacity = target->getOpacity();
}

void FadeTo::update(float progress) {
    // From 200 to 0, progress 0.25 sets 150. The blend clamps, so an overshooting ease cannot wrap
    // the channel round.
    if (m_target) m_target->setOpacity(blendChannel(m_startOpacity, m_endOpacity, progress));
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    return autoreleaseIfInitialised(action, action->initWithDuration(duration, 255));
}

FadeIn* FadeIn::clone() const { return create(m_duration); }

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    return autoreleaseIfInitialised(action, action->initWithDuration(duration, 0));
}

FadeOut* FadeOut::clone() const { return create(m_duration); }

} // namespace engine
