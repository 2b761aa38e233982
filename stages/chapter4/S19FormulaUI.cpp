#include "stages/chapter4/S19FormulaUI.h"

namespace {

// "BackBT" closes it without a sound; every touch is taken.
const PictureViewer::Look kLook{"BackBT", PictureViewer::OPEN_SOUND, "", false, true};

} // namespace

S19FormulaUI::~S19FormulaUI() = default;

bool S19FormulaUI::init(Stage19* stage)
{
    m_stage = stage;
    return initViewer("layer_alien_formula.csb", kLook);
}
