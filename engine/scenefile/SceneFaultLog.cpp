/*
 * Passes each distinct message to the log once and drops exact repeats of it.
 */
#include "engine/scenefile/SceneFaultLog.h"

#include "engine/base/Log.h"

namespace engine {

void SceneFaultLog::report(const std::string& message) {
    if (!m_reported.insert(message).second) return;
    log("scene file '%s': %s", m_fileName.c_str(), message.c_str());
}

} // namespace engine
