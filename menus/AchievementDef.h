#pragma once

#include <string>

// One achievement: a row of "Achievement.csv". The fields bear the names of
// the table's columns.
struct AchievementDef {
    // The earned record is saved under this id ("GetAchievement_" + id).
    std::string id;
    // The stage it belongs to; 0 when none.
    int stageSid = 0;
    // "inNums" (entering the stage often enough) or "success" (finishing
    // it); any other value matches no stage lookup.
    std::string stagetype;
    // A step id of the stage whose completion earns it, or "".
    std::string step;
    // Entries of the stage that an "inNums" achievement needs.
    int stageNums = 0;
    // The failure total over all stages that earns it; 0 = none.
    int deadNums = 0;
    // Sprite frame of the picture: the table's cell with ".png" added.
    std::string resource;
    // Text ids of the title and the description.
    std::string title;
    std::string msg;
};
