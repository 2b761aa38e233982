/*
 * Keeps a stage's steps in table row order and finds them by walking the list, so that order alone
 * decides which open step counts as current.
 */
#include "stage/StepMgr.h"

#include "foundation/TableReader.h"

#include <cstdlib>

namespace {

// Raised before it is used, so the first stamp given out is 1 and 0 stays the mark of a chain
// never read.
uint64_t s_changes = 0;

} // namespace

void StepMgr::changed()
{
    m_changeStamp = ++s_changes;
}

void StepMgr::init(const std::string& tableName)
{
    m_steps.clear();
    TableReader::readRows(tableName + ".csv", [this](const Row& row) {
        Step step;
        step.Name = row["Name"];
        step.File = row["File"] + ".png";
        step.Scene = std::atoi(row["Scene"].c_str());
        step.empty = false;
        m_steps.push_back(step);
    });
    changed();
}

bool StepMgr::isDone(const std::string& name) const
{
    for (const Step& step : m_steps)
        if (step.Name == name)
            return step.done;
    return false;
}

void StepMgr::done(const std::string& name)
{
    for (Step& step : m_steps)
        if (step.Name == name && !step.done) {
            step.done = true;
            // The stamp moves only when a flag really flips; marking a finished step again wakes
            // no watcher.
            changed();
        }
}

void StepMgr::hint(const std::string& name)
{
    for (Step& step : m_steps)
        if (step.Name == name)
            step.hinted = true;
}

Step StepMgr::getCurStep() const
{
    for (const Step& step : m_steps)
        if (!step.done)
            return step;
    return Step();
}
