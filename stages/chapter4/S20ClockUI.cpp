#include "stages/chapter4/S20ClockUI.h"

#include "engine/base/Log.h"

bool S20ClockUI::init(Stage20* /*stage*/)
{
    engine::log("S20ClockUI: not built yet");
    return false;
}
