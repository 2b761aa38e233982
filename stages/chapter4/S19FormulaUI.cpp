#include "stages/chapter4/S19FormulaUI.h"

#include "engine/base/Log.h"

bool S19FormulaUI::init(Stage19* /*stage*/)
{
    engine::log("S19FormulaUI: not built yet");
    return false;
}
