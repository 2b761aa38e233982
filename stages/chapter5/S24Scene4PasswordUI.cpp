/*
 * Opens its picture through the common viewer setup with a borrowed look.
 */
#include "stages/chapter5/S24Scene4PasswordUI.h"

#include "stages/chapter5/S24TipsUI.h"

bool S24Scene4PasswordUI::init()
{
    return initViewer(SCENE_FILE, S24TipsUI::LOOK);
}
