#pragma once

#include <string>

// One row of a stage's step table "Step_CC_SS.csv". A default-made Step is
// the record that stands for "no current step": `empty` is true only there.
struct Step {
    // The step id, as the stage code names it.
    std::string Name;
    // Sprite-frame name of the step's hint picture (the cell + ".png").
    std::string File;
    // Read and kept; nothing acts on it.
    int Scene = 0;
    bool done = false;
    bool empty = true;
    // A hint has been spent on this step.
    bool hinted = false;
};
