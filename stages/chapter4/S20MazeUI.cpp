#include "stages/chapter4/S20MazeUI.h"

#include "engine/base/Log.h"

bool S20MazeUI::init(Stage20* /*stage*/, bool /*first*/)
{
    engine::log("S20MazeUI: not built yet");
    return false;
}
