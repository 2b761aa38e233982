/*
 * Sets up a picture dialog from its Look: loads the scene, optionally claims touches, wires the
 * close button with its sound and plays the opening sound.
 */
#include "stage/PictureViewer.h"

bool PictureViewer::initViewer(const std::string& file, const Look& look)
{
    if (!initDialog(file))
        return false;
    if (look.takesTouches)
        takeTouches();
    const std::string sound = look.closeSound;
    if (look.closeSoundAfter)
        onRelease(look.closeButton, [this, sound](engine::ui::Widget*) {
            close();
            play(sound);
        });
    else
        closeOn(look.closeButton, sound);
    play(look.openSound);
    return true;
}
