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

} // namespace

bool S11CircuitUI::init(Stage11* stage)
{
    // Without its file the dialog would take every touch with no way out.
    if (!initDialog(kFile))
        return false;
    m_stage = stage;
    m_isTouchEnabled = true;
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
    if (!m_board.tiles().empty())
        return;
    takeTouches();
    for (int i = 1; i <= PIECES; ++i)
        m_board.addTile(1, i, findWidget(format("Circuit%d", i))).curCol = START_COLUMNS[i - 1];
}

bool S11CircuitUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    const TileBoard::Tap tap = m_board.tap(UIHelper::getChild(m_rootNode, kPiecesParent), touch->getLocation());
    if (tap == TileBoard::Tap::MISSED)
        return true;
    play(tap == TileBoard::Tap::SWAPPED ? kSwapSound : kTapSound);
    if (tap != TileBoard::Tap::LIFTED && isRight())
        finishSolved();
    return true;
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
