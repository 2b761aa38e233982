#include "stages/chapter4/S20ElementUI.h"

S20ElementUI::~S20ElementUI() = default;

bool S20ElementUI::init(Stage20* stage)
{
    m_stage = stage;
    return initViewer("layer_element.csb", CloseSound::AFTER_CLOSING);
}
