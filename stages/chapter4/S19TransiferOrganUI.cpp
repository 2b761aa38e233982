#include "stages/chapter4/S19TransiferOrganUI.h"

#include "engine/base/Log.h"

bool S19TransiferOrganUI::init(Stage19* /*stage*/)
{
    engine::log("S19TransiferOrganUI: not built yet");
    return false;
}
