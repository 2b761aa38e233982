#pragma once

#include "stage/Step.h"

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

private:
    std::vector<Step> m_steps;
};
