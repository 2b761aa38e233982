#include "stages/chapter4/S19PCBUI.h"

#include "engine/base/Log.h"

bool S19PCBUI::init(Stage19* /*stage*/)
{
    engine::log("S19PCBUI: not built yet");
    return false;
}
