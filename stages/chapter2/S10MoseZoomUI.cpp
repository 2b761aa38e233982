#include "stages/chapter2/S10MoseZoomUI.h"

bool S10MoseZoomUI::init(Stage10* stage)
{
    if (!initPuzzle(stage, "layer_code.csb"))
        return false;
    wireCloseButton();
    play(OPEN_SOUND);
    return true;
}
