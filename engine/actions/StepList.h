#pragma once

#include "engine/actions/Action.h"
#include "engine/base/RefVector.h"

#include <vector>

namespace engine {

// Fills `into` with fresh copies of `steps` for a sequence or a spawn, so the
// caller's actions stay untouched and one action may be listed twice. A
// missing step (a create that failed) is logged and left out; a null at the
// end of the list, the habit of ending a list with one, is left out quietly.
void cloneSteps(const char* owner, const std::vector<FiniteTimeAction*>& steps, RefVector<FiniteTimeAction>& into);

} // namespace engine
