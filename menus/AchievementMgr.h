#pragma once

#include "menus/AchievementDef.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

// The achievements of "Achievement.csv" and when each is earned. Every
// lookup takes the first row of the table that matches; when that row is
// already earned nothing is shown and no later row is tried. An achievement
// earned for the first time is saved in the player data before its
// announcement (ShowAchievementUI) opens over the given parent; the getters
// return whether it opened.
class AchievementMgr {
public:
    static AchievementMgr* getInstance();
    // Tests: the next getInstance reads the table again.
    static void destroyInstance();

    // The stage's first "inNums" row needing at most the entries counted.
    bool getStageInNumsAchievement(engine::Node* parent, int stageId);
    // The stage's first "success" row.
    bool getStageSuccessAchievement(engine::Node* parent, int stageId);
    // The stage's first row of that step, whatever its type.
    bool getStageStepAchievement(engine::Node* parent, int stageId, const std::string& step);
    // The first row whose failure count equals the total; none at 0.
    bool getDeadAchievement(engine::Node* parent);

    // The stage's first row of `type` that matches: "inNums" with
    // stageNums <= count, or "success"; null for any other type.
    const AchievementDef* getStageAchievementDef(int stageId, const std::string& type, int count) const;
    // Saves the row as earned and opens its announcement over `parent` at
    // the top z-order; false for null, an earned row, no parent, or an
    // announcement that could not be built.
    bool showAchievevment(engine::Node* parent, const AchievementDef* row);

    const std::vector<AchievementDef>& getAchievementDefs() const { return m_defs; }

private:
    AchievementMgr();

    std::vector<AchievementDef> m_defs;
};
