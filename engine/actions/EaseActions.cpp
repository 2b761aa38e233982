/*
 * Wraps an interval action and drives it by progress instead of by its own clock. The base class
 * owns a clone of the action, starts and stops it together with itself, and on update passes it
 * the value of the subclass's ease(). Each subclass supplies little more than that curve, so a new
 * ease needs only create, clone and ease.
 */
#include "engine/actions/EaseActions.h"

#include "engine/base/Log.h"

#include <cmath>

namespace engine {

namespace {
// How far the back eases swing past their ends (about 10 %).
constexpr float kBackOvershoot = 1.70158f;

// progress^exponent; progress below 0 (from an overshooting curve inside)
// passes through rather than turning into NaN.
float power(float progress, float exponent) { return progress <= 0 ? progress : std::pow(progress, exponent); }
} // namespace

ActionEase::~ActionEase() {
    if (m_inner) m_inner->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("Ease: no action to ease");
        return false;
    }
    // Working on a clone leaves the caller's action free to run elsewhere. The reference retained
    // here is the one the destructor releases.
    assignRetained(m_inner, action->clone());
    // The ease lasts as long as the inner action, so its progress can be handed on without
    // rescaling time.
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::update(float progress) {
    if (m_target) m_inner->update(ease(progress));
}

void ActionEase::stop() {
    // The inner action is stopped first, while the target is still set; the check keeps a second
    // stop from reaching it.
    if (m_target) m_inner->stop();
    ActionInterval::stop();
}

bool EaseIn::initWithAction(ActionInterval* action, float rate) {
    // Checked before anything is cloned. A rate of 0 would turn the curve into a constant 1.
    if (rate <= 0) {
        log("EaseIn: rate %g is not positive", static_cast<double>(rate));
        return false;
    }
    m_rate = rate;
    return ActionEase::initWithAction(action);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* ease = new EaseIn();
    return autoreleaseIfInitialised(ease, ease->initWithAction(action, rate));
}

// create clones the inner action again, so the two eases never share one.
EaseIn* EaseIn::clone() const { return create(m_inner, m_rate); }

// With rate 2, progress 0.5 becomes 0.25.
float EaseIn::ease(float progress) const { return power(progress, m_rate); }

bool EaseOut::initWithAction(ActionInterval* action, float rate) {
    // Zero must be refused because ease() divides by the rate.
    if (rate <= 0) {
        log("EaseOut: rate %g is not positive", static_cast<double>(rate));
        return false;
    }
    m_rate = rate;
    return ActionEase::initWithAction(action);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseOut();
    return autoreleaseIfInitialised(ease, ease->initWithAction(action, rate));
}

EaseOut* EaseOut::clone() const { return create(m_inner, m_rate); }

// With rate 2, progress 0.25 becomes 0.5.
float EaseOut::ease(float progress) const { return power(progress, 1 / m_rate); }

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    auto* ease = new EaseBackIn();
    return autoreleaseIfInitialised(ease, ease->initWithAction(action));
}

EaseBackIn* EaseBackIn::clone() const { return create(m_inner); }

// Halfway the result is about -0.088, so a move is then behind its start.
float EaseBackIn::ease(float t) const { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    auto* ease = new EaseBackOut();
    return autoreleaseIfInitialised(ease, ease->initWithAction(action));
}

EaseBackOut* EaseBackOut::clone() const { return create(m_inner); }

// The back-in curve turned round: u runs from -1 to 0, and halfway the result is about 1.088.
float EaseBackOut::ease(float t) const {
    float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

EaseCubicActionIn* EaseCubicActionIn::create(ActionInterval* action) {
    auto* ease = new EaseCubicActionIn();
    return autoreleaseIfInitialised(ease, ease->initWithAction(action));
}

EaseCubicActionIn* EaseCubicActionIn::clone() const { return create(m_inner); }

float EaseCubicActionIn::ease(float t) const { return t * t * t; }

EaseCubicActionOut* EaseCubicActionOut::create(ActionInterval* action) {
    auto* ease = new EaseCubicActionOut();
    return autoreleaseIfInitialised(ease, ease->initWithAction(action));
}

EaseCubicActionOut* EaseCubicActionOut::clone() const { return create(m_inner); }

// Halfway u is -0.5, which gives 0.875.
float EaseCubicActionOut::ease(float t) const {
    float u = t - 1;
    return u * u * u + 1;
}

} // namespace engine
