#include "stages/chapter3/S15StoneDeskUI.h"

#include "stages/chapter3/S15DialogKit.h"
#include "stages/chapter3/Stage15.h"

#include "foundation/UIHelper.h"

namespace {

constexpr const char* kSceneFile = "layer_stone_desk.csb";

} // namespace

bool S15StoneDeskUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    // The pieces as they stand now; the view does not follow later changes.
    const std::pair<const char*, bool> pieces[] = {{"CrownInStone", m_stage->isCrownPlaced},
                                                   {"SceptreInStone", m_stage->isSceptrePlaced},
                                                   {"CrystalInStone", m_stage->isCrystalPlaced}};
    for (const auto& [name, placed] : pieces)
        if (engine::Node* piece = UIHelper::getChild(this, name); piece != nullptr && placed)
            piece->setVisible(true);
    S15DialogKit::onRelease(this, "StoneDeskCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
