/*
 * Reads a stage's prop table into a list of records, finds records by ID or by the object that
 * hands them over, and makes items from copies of them. The setters edit the list in place, so
 * later createProp and createPropFromObj calls work with the changed rows.
 */
#include "stage/PropMgr.h"

#include "stage/Prop.h"

#include "foundation/TableReader.h"
#include "foundation/TextMgr.h"

#include <cstdlib>

void PropMgr::init(const std::string& tableName)
{
    // A second init replaces the table instead of adding to it.
    m_defs.clear();
    TableReader::readRows(tableName + ".csv", [this](const Row& row) {
        PropDef def;
        def.ID = row["ID"];
        def.From = row["From"];
        def.Type = row["Type"];
        def.Target = row["Target"];
        def.Result = row["Result"];
        def.Resource = row["Resource"] + ".png";
        def.ActionGet = row["ActionGet"];
        def.ActionUse = row["ActionUse"];
        def.Name = TextMgr::VALUE(row["NameTID"]);
        def.Intro = TextMgr::VALUE(row["IntroTID"]);
        // atoi gives 0 for an empty or non-numeric cell, so such a cell means false; 1 or another
        // non-zero number means true.
        def.Consumable = std::atoi(row["Consumable"].c_str()) != 0;
        def.ConditionGet = std::atoi(row["ConditionGet"].c_str()) != 0;
        m_defs.push_back(def);
    });
}

PropDef PropMgr::getDef(const std::string& id) const
{
    for (const PropDef& def : m_defs)
        if (def.ID == id)
            return def;
    return PropDef();
}

Prop* PropMgr::createProp(const std::string& id) const
{
    return Prop::create(getDef(id));
}

Prop* PropMgr::createPropFromObj(const std::string& objectId) const
{
    for (const PropDef& def : m_defs)
        if (!def.ConditionGet && def.From == objectId)
            return Prop::create(def);
    return nullptr;
}

// The pointer goes into m_defs and holds only until the next init; the setters use it at once.
PropDef* PropMgr::findDef(const std::string& id)
{
    for (PropDef& def : m_defs)
        if (def.ID == id)
            return &def;
    return nullptr;
}

void PropMgr::setFrom(const std::string& id, const std::string& from)
{
    if (PropDef* def = findDef(id))
        def->From = from;
}

void PropMgr::setTarget(const std::string& id, const std::string& target)
{
    if (PropDef* def = findDef(id))
        def->Target = target;
}

void PropMgr::setIntro(const std::string& id, const std::string& text)
{
    if (PropDef* def = findDef(id))
        def->Intro = text;
}
