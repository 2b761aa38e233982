#pragma once

#include <string>

// One row of a stage's prop table "Prop_CC_SS.csv": a thing the hero can
// carry. A plain value; the stage code copies it freely. Fields bear the
// names the stage code uses.
struct PropDef {
    std::string ID;
    // "Obj": used on a scene object; "Prop": combined with another prop.
    std::string Type;
    // The scene object that hands the prop over when the hero arrives there.
    std::string From;
    // For "Obj" the scene object it is used on, for "Prop" the prop it
    // combines with.
    std::string Target;
    // For "Prop": the prop the combination makes.
    std::string Result;
    // Sprite-frame name of the item's picture (the cell + ".png").
    std::string Resource;
    // Hero animation ids played on picking the prop up and on using it.
    std::string ActionGet;
    std::string ActionUse;
    // Localised texts of the cells "NameTID" and "IntroTID".
    std::string Name;
    std::string Intro;
    // The item leaves the inventory when it is used.
    bool Consumable = false;
    // Not handed over on arrival at From: the stage's own code gives it.
    bool ConditionGet = false;
};
