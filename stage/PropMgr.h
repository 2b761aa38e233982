#pragma once

#include "stage/PropDef.h"

#include <string>
#include <vector>

class Prop;

// A stage's prop table and the inventory items made from it. The stage may
// change a row's From, Target and Intro while it runs; items made before
// keep their own copy.
class PropMgr {
public:
    // Reads the table `tableName` + ".csv" (for example "Prop_01_02"), the
    // two text columns through the text table.
    void init(const std::string& tableName);

    // A copy of the first row with that ID; the empty record when none.
    PropDef getDef(const std::string& id) const;
    // A new item from getDef(id); an unknown id gives an item made from the
    // empty record (no picture, empty texts).
    Prop* createProp(const std::string& id) const;
    // A new item from the first row handed over at that object (ConditionGet
    // false and From equal to objectId); null when there is none. Every call
    // makes a new item.
    Prop* createPropFromObj(const std::string& objectId) const;

    // Change the first row with that ID; nothing for an unknown id. The
    // intro text is given already localised.
    void setFrom(const std::string& id, const std::string& from);
    void setTarget(const std::string& id, const std::string& target);
    void setIntro(const std::string& id, const std::string& text);

    const std::vector<PropDef>& getDefs() const { return m_defs; }

private:
    PropDef* findDef(const std::string& id);

    std::vector<PropDef> m_defs;
};
