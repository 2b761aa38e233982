#include "stages/chapter4/S19StarComputerUI.h"

#include "engine/base/Log.h"

bool S19StarComputerUI::init(Stage19* /*stage*/)
{
    engine::log("S19StarComputerUI: not built yet");
    return false;
}
