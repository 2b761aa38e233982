#pragma once

#include "stage/Step.h"

#include <cstdint>
#include <string>
#include <vector>

// A stage's ordered chain of steps. The stage code marks steps done by name;
// the hint button shows the picture of the first step not yet done. Nothing
// is saved: a stage loaded again starts with every step open.
class StepMgr {
public:
    // Reads the table `tableName` + ".csv" (for example "Step_01_02").
    void init(const std::string& tableName);

    // The done flag of the first step of that name; false when none has it.
    bool isDone(const std::string& name) const;
    // Marks every step of that name (normally one).
    void done(const std::string& name);
    // Marks a hint spent on every step of that name.
    void hint(const std::string& name);
    // A copy of the first step not done; a default-made Step (empty) when
    // every step is done or there are none.
    Step getCurStep() const;

    const std::vector<Step>& getSteps() const { return m_steps; }
    // Changes whenever a step is done or the chain is read anew, and is
    // never the same for two chains, so a watcher that kept it knows
    // whether it must look at the steps again.
    uint64_t getChangeStamp() const { return m_changeStamp; }

private:
    // A new stamp, from a count that every chain shares.
    void changed();

    std::vector<Step> m_steps;
    uint64_t m_changeStamp = 0;
};
