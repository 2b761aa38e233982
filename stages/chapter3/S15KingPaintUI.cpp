#include "stages/chapter3/S15KingPaintUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kSceneFile = "layer_king_painting.csb";
constexpr int kStrips = 4;
// Strips 1 to 4 stand in these columns when the dialog opens.
constexpr int kStartColumns[kStrips] = {3, 1, 4, 2};
constexpr float kSuccessDelay = 1.5f;
constexpr float kBobShare = 0.1f;
constexpr float kBobSeconds = 0.6f;
constexpr float kBobEase = 0.8f;

} // namespace

bool S15KingPaintUI::init(Stage15* stage)
{
    if (stage == nullptr || !initDialog(kSceneFile))
        return false;
    m_isTouchEnabled = true;
    m_stage = stage;
    closeOn("KingPaintingCloseBT", CLOSE_SOUND, [this] { return m_isTouchEnabled; });
    return true;
}

void S15KingPaintUI::onEnter()
{
    PuzzleDialog::onEnter();
    if (!m_tiles.empty())
        return;
    takeTouches();
    for (int k = 1; k <= kStrips; ++k)
        if (engine::Node* node = findNode(format("Painting%d", k)))
            m_tiles.push_back(Grid{1, k, 1, kStartColumns[k - 1], node, engine::Vec2::ZERO});
}

bool S15KingPaintUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    const engine::Vec2 point = touchIn("PaintingParent", touch);
    const auto touched = std::find_if(m_tiles.begin(), m_tiles.end(), [&point](const Grid& tile) {
        return tile.node->getBoundingBox().containsPoint(point);
    });
    if (touched == m_tiles.end())
        return true;
    play("tap.mp3");
    if (m_selectedTile == nullptr) {
        m_selectedTile = &*touched;
        touched->pos = touched->node->getPosition();
        doFloatAction(touched->node);
        return true;
    }
    // A second tap swaps the two strips (the same strip only stops bobbing).
    Grid* selected = std::exchange(m_selectedTile, nullptr);
    selected->putDown();
    selected->swapPlaces(*touched);
    if (!isRight())
        return true;
    m_isTouchEnabled = false;
    reportLater(kSuccessDelay, [this] { m_stage->doSuceessKingUI(); });
    return true;
}

bool S15KingPaintUI::isRight() const
{
    return std::all_of(m_tiles.begin(), m_tiles.end(), [](const Grid& tile) { return tile.isInPlace(); });
}

void S15KingPaintUI::doFloatAction(engine::Node* node)
{
    const float rise = node->getContentSize().height * kBobShare;
    auto* up = engine::EaseOut::create(engine::MoveBy::create(kBobSeconds, engine::Vec2(0, rise)), kBobEase);
    auto* down = engine::EaseOut::create(engine::MoveBy::create(kBobSeconds, engine::Vec2(0, -rise)), kBobEase);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(up, down)));
}
