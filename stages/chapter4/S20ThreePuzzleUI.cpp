#include "stages/chapter4/S20ThreePuzzleUI.h"

#include "engine/base/Log.h"

bool S20ThreePuzzleUI::init(Stage20* /*stage*/, int /*variant*/)
{
    engine::log("S20ThreePuzzleUI: not built yet");
    return false;
}
