#include "stages/chapter4/S19TelescopeUI.h"

S19TelescopeUI::~S19TelescopeUI() = default;

bool S19TelescopeUI::init(Stage19* stage)
{
    m_stage = stage;
    return initViewer("layer_alien_telescope.csb", CloseSound::BEFORE_CLOSING);
}
