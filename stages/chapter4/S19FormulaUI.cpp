#include "stages/chapter4/S19FormulaUI.h"

S19FormulaUI::~S19FormulaUI() = default;

bool S19FormulaUI::init(Stage19* stage)
{
    m_stage = stage;
    return initViewer("layer_alien_formula.csb", CloseSound::NONE);
}
