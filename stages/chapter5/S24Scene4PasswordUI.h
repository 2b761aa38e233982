#pragma once

#include "stage/PictureViewer.h"

// The password picture of the vault, a viewer of the same look as the paper
// clue (S24TipsUI).
class S24Scene4PasswordUI : public PictureViewer {
public:
    static constexpr const char* SCENE_FILE = "layer_05_04_04_password_ui.csb";

    S24Scene4PasswordUI() = default;

    bool init() override;
};
