#include "stages/chapter4/S20PianoUI.h"

#include "engine/base/Log.h"

bool S20PianoUI::init(Stage20* /*stage*/, bool /*sheetPut*/)
{
    engine::log("S20PianoUI: not built yet");
    return false;
}
