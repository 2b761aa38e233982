/*
 * Judges a nine-tile picture after each completed pair of taps handed over by the base board; when
 * it counts as solved, the board freezes and a delayed report tells the stage.
 */
#include "stages/chapter4/S17OpenDoorUI.h"

#include "stages/chapter4/Stage17.h"

namespace {

constexpr float kResultDelay = 1.5f;

} // namespace

bool S17OpenDoorUI::init(Stage17* stage)
{
    if (!initDialog("layer_open_door_ui_01.csb"))
        return false;
    setCloseBTEvent();
    initBoard(stage, findNode("BoardParent"), {3, 3, "Board%d", 1});
    // A shuffle that left the picture whole: its corners change places.
    if (isRight())
        swapFirstAndLast();
    return true;
}

void S17OpenDoorUI::setCloseBTEvent()
{
    wireCloseButton(findWidget("OpenDoorUICloseBT"));
}

bool S17OpenDoorUI::isRight()
{
    const std::vector<Grid*>& board = tiles();
    // With nine tiles this visits indices 1 to 7; i + 1 keeps an empty board from wrapping the
    // unsigned size.
    for (size_t i = 1; i + 1 < board.size(); ++i)
        if (!board[i]->isInPlace())
            return false;
    return true;
}

void S17OpenDoorUI::onSwapped()
{
    if (!isRight())
        return;
    // Off before the wait, so neither a tap nor the close button can act during it.
    m_isTouchEnabled = false;
    reportLater(kResultDelay, [this] {
        if (m_stage != nullptr)
            m_stage->doSucceesOpenDoorUI();
    });
}
