#include "stages/chapter4/S20NavigationUI.h"

#include "engine/base/Log.h"

bool S20NavigationUI::init(Stage20* /*stage*/)
{
    engine::log("S20NavigationUI: not built yet");
    return false;
}
