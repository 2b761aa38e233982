#include "stages/chapter4/S19TelescopeUI.h"

namespace {

// "BackBT" plays "ui_close.mp3" and then closes it; every touch is taken.
const PictureViewer::Look kLook{"BackBT", PictureViewer::OPEN_SOUND, PictureViewer::CLOSE_SOUND, false, true};

} // namespace

S19TelescopeUI::~S19TelescopeUI() = default;

bool S19TelescopeUI::init(Stage19* stage)
{
    m_stage = stage;
    return initViewer("layer_alien_telescope.csb", kLook);
}
