#include "stages/chapter4/S20ElementUI.h"

namespace {

// "BackBT" closes it, and "ui_close.mp3" plays once it is gone; every touch
// is taken.
const PictureViewer::Look kLook{"BackBT", PictureViewer::OPEN_SOUND, PictureViewer::CLOSE_SOUND, true, true};

} // namespace

S20ElementUI::~S20ElementUI() = default;

bool S20ElementUI::init(Stage20* stage)
{
    m_stage = stage;
    return initViewer("layer_element.csb", kLook);
}
