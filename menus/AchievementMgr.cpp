/*
 * Loads the achievement table once, on first use, and answers the game's events from it. Each
 * getter turns an event into at most one row, using the counts kept by StageData, and hands it to
 * showAchievevment(), the single place that checks for an earned row, saves it and opens the
 * announcement. Rows keep their order in the table, which decides between several matches.
 */
#include "menus/AchievementMgr.h"

#include "menus/ShowAchievementUI.h"

#include "foundation/DataMgr.h"
#include "foundation/StageData.h"
#include "foundation/TableReader.h"
#include "foundation/UIHelper.h"

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <cstdlib>

namespace {

AchievementMgr* s_instance = nullptr;

const char* const kTable = "Achievement.csv";
const char* const kInNums = "inNums";
const char* const kSuccess = "success";

// An empty or non-numeric cell gives 0, which the fields use for "none".
int integerOf(const std::string& cell)
{
    return std::atoi(cell.c_str());
}

} // namespace

AchievementMgr* AchievementMgr::getInstance()
{
    if (s_instance == nullptr)
        s_instance = new AchievementMgr();
    return s_instance;
}

void AchievementMgr::destroyInstance()
{
    delete s_instance;
    // Cleared so that getInstance() builds a new manager. Pointers to rows of the old one are
    // dangling from here on.
    s_instance = nullptr;
}

AchievementMgr::AchievementMgr()
{
    TableReader::readRows(kTable, [this](const Row& row) {
        AchievementDef def;
        def.id = row["id"];
        def.stageSid = integerOf(row["stageSid"]);
        def.stagetype = row["stagetype"];
        def.step = row["step"];
        def.stageNums = integerOf(row["stageNums"]);
        def.deadNums = integerOf(row["deadNums"]);
        def.resource = row["resource"] + ".png";
        def.title = row["title"];
        def.msg = row["msg"];
        // m_defs is filled only here, so the row pointers that the lookups return stay valid as
        // long as the manager lives.
        m_defs.push_back(def);
    });
}

const AchievementDef* AchievementMgr::getStageAchievementDef(int stageId, const std::string& type, int count) const
{
    for (const AchievementDef& def : m_defs) {
        if (def.stageSid != stageId || def.stagetype != type)
            continue;
        // For "inNums" the count is a lower bound: a row needing 3 entries matches at 3 and also
        // at 7, but not at 2. For "success" the count plays no part.
        if ((type == kInNums && def.stageNums <= count) || type == kSuccess)
            return &def;
    }
    return nullptr;
}

bool AchievementMgr::getStageInNumsAchievement(engine::Node* parent, int stageId)
{
    const int entries = StageData::getInstance()->getInStageNums(stageId);
    return showAchievevment(parent, getStageAchievementDef(stageId, kInNums, entries));
}

bool AchievementMgr::getStageSuccessAchievement(engine::Node* parent, int stageId)
{
    return showAchievevment(parent, getStageAchievementDef(stageId, kSuccess, 0));
}

bool AchievementMgr::getStageStepAchievement(engine::Node* parent, int stageId, const std::string& step)
{
    // Compares the step text exactly. An empty `step` would match the stage's first row without a
    // step, so callers pass a real step id.
    for (const AchievementDef& def : m_defs)
        if (def.stageSid == stageId && def.step == step)
            return showAchievevment(parent, &def);
    return false;
}

bool AchievementMgr::getDeadAchievement(engine::Node* parent)
{
    const int failures = StageData::getInstance()->getAllFailNums();
    // Rows that have nothing to do with failures hold 0 in deadNums, and without this exit a total
    // of 0 would match the first of them.
    if (failures == 0)
        return false;
    for (const AchievementDef& def : m_defs)
        if (def.deadNums == failures)
            return showAchievevment(parent, &def);
    return false;
}

bool AchievementMgr::showAchievevment(engine::Node* parent, const AchievementDef* row)
{
    // The null test comes first because the second half reads the row; this lets the getters pass
    // on a failed lookup unchecked.
    if (row == nullptr || DataMgr::getInstance()->isGetAchievement(row->id))
        return false;
    if (parent == nullptr) {
        // Left unearned, so a later match can still announce it.
        engine::log("achievement %s: no parent to show it over", row->id.c_str());
        return false;
    }
    // Saved before the dialog opens: closing it or leaving the scene keeps it.
    DataMgr::getInstance()->getAchievement(row->id);
    ShowAchievementUI* announcement = ShowAchievementUI::create(*row);
    if (announcement == nullptr)
        return false;
    parent->addChild(announcement, UIHelper::TOP_Z_ORDER);
    return true;
}
