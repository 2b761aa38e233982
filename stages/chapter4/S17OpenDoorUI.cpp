#include "stages/chapter4/S17OpenDoorUI.h"

#include "stages/chapter4/Stage17.h"

#include "stage/Grid.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace {

constexpr float kResultDelay = 1.5f;

} // namespace

bool S17OpenDoorUI::init(Stage17* stage)
{
    if (!BaseLayer::init())
        return false;
    if (!initBoard(stage, {"layer_open_door_ui_01.csb", "BoardParent", "OpenDoorUICloseBT", 3, 3, "Board%d", 1}))
        return false;
    // A shuffle that left the picture whole: its corners change places.
    if (isRight())
        swapTiles(tiles().front(), tiles().back());
    return true;
}

bool S17OpenDoorUI::isRight()
{
    const std::vector<Grid*>& board = tiles();
    for (size_t i = 1; i + 1 < board.size(); ++i)
        if (!board[i]->isInPlace())
            return false;
    return true;
}

void S17OpenDoorUI::onSwapped()
{
    if (!isRight())
        return;
    m_isTouchEnabled = false;
    runAction(engine::Sequence::create(engine::DelayTime::create(kResultDelay), engine::CallFunc::create([this] {
                                           if (m_stage != nullptr)
                                               m_stage->doSucceesOpenDoorUI();
                                           removeFromParentAndCleanup(true);
                                       })));
}
