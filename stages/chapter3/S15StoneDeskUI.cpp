/*
 * Shows a still view of the desk, reading the stage's three placed flags once while the dialog is
 * built.
 */
#include "stages/chapter3/S15StoneDeskUI.h"

#include "stages/chapter3/Stage15.h"

#include <utility>

namespace {

constexpr const char* kSceneFile = "layer_stone_desk.csb";

} // namespace

bool S15StoneDeskUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    // Must be set before createUINode, which reads the flags through it.
    m_stage = stage;
    return createUINode();
}

bool S15StoneDeskUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    // The pieces as they stand now; the view does not follow later changes.
    const std::pair<const char*, bool> pieces[] = {{"CrownInStone", m_stage->isCrownPlaced},
                                                   {"SceptreInStone", m_stage->isSceptrePlaced},
                                                   {"CrystalInStone", m_stage->isCrystalPlaced}};
    // Pieces are only ever turned on here; one not placed keeps the visibility the scene file
    // gives it. A missing node is skipped and does not fail init.
    for (const auto& [name, placed] : pieces)
        if (engine::Node* piece = findNode(name); piece != nullptr && placed)
            piece->setVisible(true);
    setCloseBTEvent();
    return true;
}

void S15StoneDeskUI::setCloseBTEvent()
{
    closeOn("StoneDeskCloseBT");
}
