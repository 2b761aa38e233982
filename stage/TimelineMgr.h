#pragma once

#include "stage/TimelineCfg.h"

#include <string>
#include <vector>

// The timelines a stage runs by id: the stage's own rows first, then the
// rows of "CommonTimeline.csv" (the hero's animations), so a stage row wins
// over a common row with the same id or event.
class TimelineMgr {
public:
    static constexpr const char* COMMON_TABLE = "CommonTimeline.csv";

    // Reads the stage's table `tableName` + ".csv" (for example
    // "Timeline_01_02"), then the common table.
    void init(const std::string& tableName);

    // A copy of the first row with that ID; a default-made record (empty)
    // for an unknown id.
    TimelineCfg getCfg(const std::string& id) const;
    // A copy of the first row whose Event is `event`; default-made when none.
    TimelineCfg getCfgByEvent(const std::string& event) const;

    const std::vector<TimelineCfg>& getCfgs() const { return m_cfgs; }

private:
    std::vector<TimelineCfg> m_cfgs;
};
