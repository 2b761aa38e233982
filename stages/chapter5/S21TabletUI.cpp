/*
 * Loads the tablet's scene, writes the localised clue into its text widget if that exists, and
 * wires the close button.
 */
#include "stages/chapter5/S21TabletUI.h"

#include "engine/ui/Text.h"

bool S21TabletUI::init()
{
    if (!initDialog(SCENE_FILE))
        return false;
    createUINode();
    return true;
}

void S21TabletUI::createUINode()
{
    if (engine::ui::Text* text = findText("PasswordText"))
        text->setString(localString("TID_S_05_01_WORD_MSG"));
    setCloseBTEvent();
}

void S21TabletUI::setCloseBTEvent()
{
    closeOn("CloseBT");
}
