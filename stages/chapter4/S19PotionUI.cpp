#include "stages/chapter4/S19PotionUI.h"

#include "engine/base/Log.h"

bool S19PotionUI::init(Stage19* /*stage*/)
{
    engine::log("S19PotionUI: not built yet");
    return false;
}
