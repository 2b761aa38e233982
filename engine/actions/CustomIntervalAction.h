#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Base for interval actions written outside the engine. A subclass creates
// itself two-phase (calling `initWithDuration`), implements `clone` and the
// hooks below, and the base keeps the bookkeeping:
// - `onStart` runs when the action starts on a target (also at the start of
//   each round of a repeat), for recording what `onStop` puts back;
// - `onUpdate` gets the progress, 0..1 (beyond with an overshooting ease);
// - `onStop` runs exactly once for every `onStart`: when the action ends, is
//   stopped, or its node is removed with cleanup.
class CustomIntervalAction : public ActionInterval {
public:
    void startWithTarget(Node* target) final;
    void update(float progress) final;
    void stop() final;

protected:
    CustomIntervalAction() = default;

    virtual void onStart(Node* /*target*/) {}
    virtual void onUpdate(Node* target, float progress) = 0;
    virtual void onStop(Node* /*target*/) {}

private:
    bool m_started = false;
};

} // namespace engine
