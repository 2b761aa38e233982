#pragma once

#include "stages/chapter5/S24PictureUI.h"

// The password picture of the vault (S24PictureUI).
class S24Scene4PasswordUI : public S24PictureUI {
public:
    static constexpr const char* SCENE_FILE = "layer_05_04_04_password_ui.csb";

    static S24Scene4PasswordUI* create();
    bool init() override;

protected:
    S24Scene4PasswordUI() = default;
};
