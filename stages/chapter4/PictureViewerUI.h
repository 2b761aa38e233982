#pragma once

#include "foundation/BaseLayer.h"

#include <string>

// What the picture viewers of chapter 4's last stages share: a scene file
// shown over the stage until its back button closes it. The viewer takes
// every touch while it is open and tells its stage nothing; each opening
// is a new viewer.
class PictureViewerUI : public BaseLayer {
public:
    // When the back button's "ui_close.mp3" plays, if at all.
    enum class CloseSound { NONE, BEFORE_CLOSING, AFTER_CLOSING };

    ~PictureViewerUI() override;

protected:
    PictureViewerUI() = default;

    // The listener, the scene file, its back button "BackBT"; "ui_open.mp3".
    // False when the layer cannot be set up or the file cannot be loaded.
    bool initViewer(const std::string& file, CloseSound closeSound);
};
