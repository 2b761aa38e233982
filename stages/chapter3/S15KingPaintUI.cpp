#include "stages/chapter3/S15KingPaintUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"

#include "engine/events/Touch.h"

namespace {

constexpr const char* kSceneFile = "layer_king_painting.csb";
constexpr int kStrips = 4;
// Strips 1 to 4 stand in these columns when the dialog opens.
constexpr int kStartColumns[kStrips] = {3, 1, 4, 2};
constexpr float kSuccessDelay = 1.5f;
// The bobbing strip rises by a tenth of its height, 0.6 s each way.
constexpr float kBobShare = 0.1f;
constexpr float kBobSeconds = 0.6f;

} // namespace

bool S15KingPaintUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    m_isTouchEnabled = true;
    m_stage = stage;
    return createUINode();
}

bool S15KingPaintUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    setCloseBTEvent();
    return true;
}

void S15KingPaintUI::setCloseBTEvent()
{
    closeOn("KingPaintingCloseBT", CLOSE_SOUND, [this] { return m_isTouchEnabled; });
}

void S15KingPaintUI::onEnter()
{
    PuzzleDialog::onEnter();
    if (!m_board.tiles().empty())
        return;
    m_touchListener = takeTouches();
    for (int k = 1; k <= kStrips; ++k)
        m_board.addTile(1, k, findNode(format("Painting%d", k))).curCol = kStartColumns[k - 1];
}

bool S15KingPaintUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    const TileBoard::Tap tap =
        m_board.tap(UIHelper::getChild(this, "PaintingParent"), touch->getLocation(), &doFloatAction);
    if (tap == TileBoard::Tap::MISSED)
        return true;
    play("tap.mp3");
    // A second tap swaps the two strips (the same strip only stops bobbing).
    if (tap == TileBoard::Tap::LIFTED || !isRight())
        return true;
    m_isTouchEnabled = false;
    reportLater(kSuccessDelay, [this] { m_stage->doSuceessKingUI(); });
    return true;
}

void S15KingPaintUI::doFloatAction(engine::Node* node)
{
    Grid::bob(node, kBobShare, kBobSeconds);
}
