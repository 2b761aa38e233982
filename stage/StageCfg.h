#pragma once

#include <string>
#include <vector>

// One row of the stage table "Stage.csv". A plain value, copied wherever it
// goes (the stage, the loading scene, the comic and the success layer keep
// their own copies). Fields bear the names of their columns because the
// screens and stage classes read them by those names.
struct StageCfg {
    // The stage id, 1 to 25; the last row carries the id of the final comic.
    int SID = 0;
    int Chapter = 0;
    // Number of the stage within its chapter, 1 to 5.
    int Stage = 0;
    // Scene layers the stage builds: scenes 1 to SceneNum.
    int SceneNum = 0;
    // Non-zero: the stage map may offer a rating after this stage.
    int NeedRate = 0;
    // Read and kept; nothing acts on it.
    int NeedPromotion = 0;
    // Music of the stage's comic.
    std::string comicSound;
    // Texture-table ids from the columns Res1 .. Res9, in column order,
    // empty cells left out.
    std::vector<std::string> Res;
};
