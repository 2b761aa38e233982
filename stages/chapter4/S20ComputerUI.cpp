#include "stages/chapter4/S20ComputerUI.h"

#include "engine/base/Log.h"

bool S20ComputerUI::init(Stage20* /*stage*/)
{
    engine::log("S20ComputerUI: not built yet");
    return false;
}
