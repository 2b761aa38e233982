/*
 * Loads the circuit layer, puts five pieces on a TileBoard when the dialog enters, and passes each
 * touch to the board as one tap. The tap's result picks the sound and decides whether the order is
 * tested. m_isTouchEnabled gates both the pieces and the close button, so neither answers between
 * the solution and the delayed report to the stage.
 */
#include "stages/chapter3/S11CircuitUI.h"

#include "stages/chapter3/Stage11.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"

#include "engine/events/Touch.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kFile = "layer_circuit_ui.csb";
constexpr const char* kPiecesParent = "Circuit";

constexpr const char* kTapSound = "electricity_tap.mp3";
constexpr const char* kSwapSound = "electricity_pump.mp3";
constexpr const char* kSolvedSound = "switch_on.mp3";

constexpr float kResultDelay = 1.5f;
// The lifted piece bobs by a twentieth of its height, 0.4 s each way.
constexpr float kBobShare = 0.05f;
constexpr float kBobSeconds = 0.4f;

} // namespace

bool S11CircuitUI::init(Stage11* stage)
{
    m_stage = stage;
    m_isTouchEnabled = true;
    // Without its file the dialog would take every touch with no way out.
    return createUINode();
}

bool S11CircuitUI::createUINode()
{
    if (!initDialog(kFile))
        return false;
    setCloseBTEvent();
    return true;
}

void S11CircuitUI::setCloseBTEvent()
{
    closeOn("CloseBT", CLOSE_SOUND, [this] { return m_isTouchEnabled; });
}

void S11CircuitUI::onEnter()
{
    PuzzleDialog::onEnter();
    // Entering again must not add a second listener or a second set of pieces.
    if (!m_board.tiles().empty())
        return;
    takeTouches();
    // Piece i is added with column i as its home, then moved to its start column: piece 1 begins
    // in column 2, piece 2 in column 5.
    for (int i = 1; i <= PIECES; ++i)
        m_board.addTile(1, i, findWidget(format("Circuit%d", i))).curCol = START_COLUMNS[i - 1];
}

bool S11CircuitUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    const TileBoard::Tap tap =
        m_board.tap(UIHelper::getChild(m_rootNode, kPiecesParent), touch->getLocation(), &doFloatAction);
    if (tap == TileBoard::Tap::MISSED)
        return true;
    play(tap == TileBoard::Tap::SWAPPED ? kSwapSound : kTapSound);
    // Lifting a piece changes no column, so the order is not tested then.
    if (tap != TileBoard::Tap::LIFTED && isRight())
        finishSolved();
    return true;
}

void S11CircuitUI::doFloatAction(engine::Node* node)
{
    Grid::bob(node, kBobShare, kBobSeconds);
}

void S11CircuitUI::finishSolved()
{
    m_isTouchEnabled = false;
    play(kSolvedSound);
    reportLater(kResultDelay, [this] {
        if (m_stage != nullptr)
            m_stage->doSuccessCircuit();
    });
}
