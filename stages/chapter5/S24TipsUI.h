#pragma once

#include "stage/PictureViewer.h"

// The paper clue of the vault: a picture over the stage until its "CloseBT"
// closes it with "ui_close.mp3". It opens with no sound, takes no touches of
// its own (its scene file's full-screen panel keeps them off the stage),
// tells the stage nothing and does not pause it.
class S24TipsUI : public PictureViewer {
public:
    static constexpr const char* SCENE_FILE = "layer_05_04_04_paper_ui.csb";
    // The look of stage 24's clue pictures.
    static constexpr Look LOOK{"CloseBT", "", CLOSE_SOUND, false, false};

    S24TipsUI() = default;

    bool init() override;
};
