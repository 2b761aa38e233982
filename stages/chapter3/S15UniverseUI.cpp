/*
 * Plays the opening sound, loads the sky and, for a solved telescope, hides the upper layer; the
 * choice is made once, at opening.
 */
#include "stages/chapter3/S15UniverseUI.h"

namespace {

constexpr const char* kSceneFile = "layer_universe.csb";

} // namespace

bool S15UniverseUI::init(bool solved)
{
    return createUINode(solved);
}

bool S15UniverseUI::createUINode(bool solved)
{
    // Played before loading, so it sounds even when the file fails.
    play(OPEN_SOUND);
    if (!initDialog(kSceneFile))
        return false;
    // The normal sky lies over the solved one.
    if (engine::Node* normal = findNode("NormalUniverse"); normal != nullptr && solved)
        normal->setVisible(false);
    setCloseBTEvent();
    return true;
}

void S15UniverseUI::setCloseBTEvent()
{
    closeOn("UniverseCloseBT");
}
