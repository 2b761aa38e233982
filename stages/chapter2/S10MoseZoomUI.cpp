/*
 * Puts up a page that takes touches and leaves by its button.
 */
#include "stages/chapter2/S10MoseZoomUI.h"

bool S10MoseZoomUI::init(Stage10* stage)
{
    if (!initDialog("layer_code.csb"))
        return false;
    m_stage = stage;
    takeTouches();
    closeOn("BackBT");
    play(OPEN_SOUND);
    return true;
}
