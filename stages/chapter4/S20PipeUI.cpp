#include "stages/chapter4/S20PipeUI.h"

#include "engine/base/Log.h"

bool S20PipeUI::init(Stage20* /*stage*/)
{
    engine::log("S20PipeUI: not built yet");
    return false;
}
