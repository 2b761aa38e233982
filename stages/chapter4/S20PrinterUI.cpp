#include "stages/chapter4/S20PrinterUI.h"

#include "engine/base/Log.h"

bool S20PrinterUI::init(Stage20* /*stage*/)
{
    engine::log("S20PrinterUI: not built yet");
    return false;
}
