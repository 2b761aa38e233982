/*
 * Hands its scene file and look to the common viewer setup.
 */
#include "stages/chapter5/S24TipsUI.h"

bool S24TipsUI::init()
{
    return initViewer(SCENE_FILE, LOOK);
}
