#include "stages/chapter4/S20KeyboardUI.h"

#include "engine/base/Log.h"

bool S20KeyboardUI::init(Stage20* /*stage*/, bool /*clockDone*/)
{
    engine::log("S20KeyboardUI: not built yet");
    return false;
}
