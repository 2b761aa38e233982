#include "stages/chapter4/S19HammerMechanismUI.h"

#include "engine/base/Log.h"

bool S19HammerMechanismUI::init(Stage19* /*stage*/)
{
    engine::log("S19HammerMechanismUI: not built yet");
    return false;
}
