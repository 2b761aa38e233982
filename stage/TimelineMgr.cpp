/*
 * Fills one list from two tables, the stage's rows first and the common rows after them, and
 * answers lookups with a copy of the first match. A stage row therefore wins over a common row
 * with the same id or event.
 */
#include "stage/TimelineMgr.h"

#include "foundation/TableReader.h"

#include <cstdlib>

namespace {

bool readFlag(const Row& row, const char* column)
{
    // Any non-zero number is true; "0", a blank cell or a word reads as false.
    return std::atoi(row[column].c_str()) != 0;
}

} // namespace

void TimelineMgr::init(const std::string& tableName)
{
    m_cfgs.clear();
    TableReader::readRows(tableName + ".csv", [this](const Row& row) {
        TimelineCfg cfg;
        cfg.ID = row["ID"];
        cfg.NameInCsb = row["NameInCsb"];
        cfg.File = row["File"];
        cfg.Animation = row["Animation"];
        cfg.Next = row["Next"];
        cfg.Event = row["Event"];
        cfg.Sound = row["Sound"];
        cfg.Replace = readFlag(row, "Replace");
        cfg.Loop = readFlag(row, "Loop");
        cfg.BlockTouch = readFlag(row, "BlockTouch");
        cfg.RestoreTouch = readFlag(row, "RestoreTouch");
        cfg.Remove = readFlag(row, "Remove");
        cfg.empty = false;
        m_cfgs.push_back(cfg);
    });
    // The hero's animations play on the hero, never on a scene-file node, and
    // are never replaced or removed: the common table has no such columns.
    TableReader::readRows(COMMON_TABLE, [this](const Row& row) {
        // Fields not read here keep their defaults: NameInCsb, Animation and Next are empty,
        // Replace and Remove false.
        TimelineCfg cfg;
        cfg.ID = row["ID"];
        cfg.File = row["File"];
        cfg.Event = row["Event"];
        cfg.Sound = row["Sound"];
        cfg.Loop = readFlag(row, "Loop");
        cfg.BlockTouch = readFlag(row, "BlockTouch");
        cfg.RestoreTouch = readFlag(row, "RestoreTouch");
        cfg.empty = false;
        m_cfgs.push_back(cfg);
    });
}

TimelineCfg TimelineMgr::getCfg(const std::string& id) const
{
    for (const TimelineCfg& cfg : m_cfgs)
        if (cfg.ID == id)
            return cfg;
    return TimelineCfg();
}

TimelineCfg TimelineMgr::getCfgByEvent(const std::string& event) const
{
    // An empty name would match the first row whose Event is blank, so pass a real event name.
    for (const TimelineCfg& cfg : m_cfgs)
        if (cfg.Event == event)
            return cfg;
    return TimelineCfg();
}
