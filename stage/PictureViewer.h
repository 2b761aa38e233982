#pragma once

#include "stage/PuzzleDialog.h"

#include <string>

// A dialog that only shows a picture (its scene file, the whole timeline
// played once) over the stage until its close button closes it. It tells
// its stage nothing and holds no state; each opening is a new viewer. What
// differs between viewers is their look: the close button's name, the
// sounds and whether the viewer itself takes the touches beside the picture.
class PictureViewer : public PuzzleDialog {
public:
    struct Look {
        const char* closeButton = "BackBT";
        // "" for none.
        const char* openSound = OPEN_SOUND;
        const char* closeSound = CLOSE_SOUND;
        // The close sound plays once the viewer is gone, not before.
        bool closeSoundAfter = false;
        // A listener of the viewer claims and swallows every touch; without
        // one only the scene file's own widgets take touches.
        bool takesTouches = true;
    };

protected:
    PictureViewer() = default;

    // The viewer over `file` with `look`; false when the layer cannot be
    // set up or the file cannot be loaded (logged).
    bool initViewer(const std::string& file, const Look& look);
};
