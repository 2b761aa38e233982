// The play harness's `never`: time passes while what must not happen is
// watched for, a step done too early, a failure layer, a frame event of a
// code wrongly taken.

#include "tools/playharness/PlayHarness.h"

#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/PlayFormat.h"

#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"

#include <algorithm>

namespace {

engine::Director* director() { return engine::Director::getInstance(); }

} // namespace

bool PlayHarness::doNever(const PlayCommand& command)
{
    const double start = director()->getElapsedSeconds();
    const auto failHere = [&] {
        return fail(describeCondition(command) + " happened within " + formatSeconds(command.seconds) +
                    " (from " + formatSeconds(start) + "), after " +
                    formatSeconds(director()->getElapsedSeconds() - start) + "\n" + describeState());
    };
    // A misspelt step would never be done, and the line would pass for
    // nothing.
    if (!checkStepKnown(command))
        return false;
    // The forbidden layer may be a dialog nobody asked for: it is named as
    // what must not have come, before the watch names it as unexpected.
    if (hasHappened(command))
        return failHere();
    if (!checkWatch(true))
        return false;
    const long long frames = framesIn(command.seconds);
    for (long long i = 0; i < frames; ++i) {
        advanceFrame();
        if (hasHappened(command))
            return failHere();
        if (!checkWatch(false))
            return false;
    }
    return true;
}

bool PlayHarness::hasHappened(const PlayCommand& command)
{
    switch (command.condition) {
    case PlayCommand::Condition::EVENT: {
        // From the start of the command before, as an until counts, but not
        // what an until has taken already.
        const size_t from = std::min(std::max(m_currentCommandEvents, m_eventsUsed), m_frameEvents.size());
        return std::find(m_frameEvents.begin() + static_cast<std::ptrdiff_t>(from), m_frameEvents.end(),
                         command.name) != m_frameEvents.end();
    }
    case PlayCommand::Condition::LAYER:
        return !NodeQuery::findOnShow(director()->getRunningScene(), command.name).empty();
    case PlayCommand::Condition::STEP:
    case PlayCommand::Condition::LOCKED:
    case PlayCommand::Condition::SCENE:
        // What the stage says of itself: asking changes nothing.
        return isMet(command);
    }
    return false;
}
