#pragma once

#include "stage/PuzzleDialog.h"

// Stage 15's sky as the telescope shows it: the normal sky, or the solved one
// once the rings are right. It opens over the telescope and closes back to it.
class S15UniverseUI : public PuzzleDialog {
public:
    // Made in two phases (createDialog).
    S15UniverseUI() = default;
    ~S15UniverseUI() override = default;

    // "ui_open.mp3" and "layer_universe.csb", the normal sky hidden when
    // `solved`; false when the file cannot be loaded.
    virtual bool init(bool solved);

private:
    bool createUINode(bool solved);
    void setCloseBTEvent();
};
