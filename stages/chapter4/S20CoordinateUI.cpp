#include "stages/chapter4/S20CoordinateUI.h"

#include "engine/base/Log.h"

bool S20CoordinateUI::init(Stage20* /*stage*/)
{
    engine::log("S20CoordinateUI: not built yet");
    return false;
}
