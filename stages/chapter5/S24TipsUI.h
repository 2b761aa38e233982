#pragma once

#include "stages/chapter5/S24PictureUI.h"

// The paper clue of the vault (S24PictureUI).
class S24TipsUI : public S24PictureUI {
public:
    static constexpr const char* SCENE_FILE = "layer_05_04_04_paper_ui.csb";

    static S24TipsUI* create();
    bool init() override;

protected:
    S24TipsUI() = default;
};
