#include "stages/chapter4/S19TelescopeUI.h"

#include "engine/base/Log.h"

bool S19TelescopeUI::init(Stage19* /*stage*/)
{
    engine::log("S19TelescopeUI: not built yet");
    return false;
}
