#include "stages/chapter4/S20PaperUI.h"

#include "engine/base/Log.h"

bool S20PaperUI::init(Stage20* /*stage*/)
{
    engine::log("S20PaperUI: not built yet");
    return false;
}
