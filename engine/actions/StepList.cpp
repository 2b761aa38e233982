/*
 * Clones the steps that are not null in their given order and closes the gaps, so positions in
 * `into` can differ from those in `steps`.
 */
#include "engine/actions/StepList.h"

#include "engine/base/Log.h"

namespace engine {

void cloneSteps(const char* owner, const std::vector<FiniteTimeAction*>& steps, RefVector<FiniteTimeAction>& into) {
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i]) {
            into.pushBack(steps[i]->clone());
        } else if (i + 1 < steps.size()) {
            log("%s: step %zu is missing and left out", owner, i + 1);
        }
    }
}

} // namespace engine
