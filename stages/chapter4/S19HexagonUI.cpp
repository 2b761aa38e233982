#include "stages/chapter4/S19HexagonUI.h"

#include "engine/base/Log.h"

bool S19HexagonUI::init(Stage19* /*stage*/)
{
    engine::log("S19HexagonUI: not built yet");
    return false;
}
