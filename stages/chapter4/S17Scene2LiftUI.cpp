#include "stages/chapter4/S17Scene2LiftUI.h"

#include "stages/chapter4/Stage17.h"

#include "foundation/Format.h"

#include "engine/actions/Blink.h"

#include <array>

namespace {

constexpr int kColumns = 4;
constexpr float kBlinkSeconds = 3;
constexpr int kBlinks = 3;
// The lamp sound at 1, 2 and 3 s after the solving swap; the power at 3.5 s.
constexpr float kLampSoundSeconds[] = {1, 2, 3};
constexpr float kResultDelay = 3.5f;

} // namespace

bool S17Scene2LiftUI::init(Stage17* stage)
{
    if (!initDialog("layer_lift_ui_02.csb"))
        return false;
    setCloseBTEvent();
    initBoard(stage, findNode("CBoardParent"), {4, kColumns, "CBoard%d", 2});
    updateRightVisible();
    // A shuffle that left the board solved: its first and last tiles change
    // places; the lamps stay as they are until the first swap.
    if (allHome())
        swapFirstAndLast();
    return true;
}

void S17Scene2LiftUI::updateRightVisible()
{
    std::array<bool, kColumns> lit;
    lit.fill(true);
    const std::vector<Grid*>& board = tiles();
    for (size_t i = 0; i < board.size(); ++i)
        if (!board[i]->isInPlace())
            lit[i % kColumns] = false;
    for (int k = 1; k <= kColumns; ++k)
        if (engine::Node* lamp = findNode(format("CircuitOk%d", k)))
            lamp->setVisible(lit[k - 1]);
}

void S17Scene2LiftUI::setCloseBTEvent()
{
    wireCloseButton(findWidget("Scene2LiftUICloseBT"));
}

bool S17Scene2LiftUI::isRight()
{
    updateRightVisible();
    return allHome();
}

void S17Scene2LiftUI::onSwapped()
{
    if (!isRight())
        return;
    m_isTouchEnabled = false;
    if (engine::Node* light = findNode("CircuitLight")) {
        light->setOpacity(255);
        light->runAction(engine::Blink::create(kBlinkSeconds, kBlinks));
    }
    for (float seconds : kLampSoundSeconds)
        later(seconds, [] { play("light.mp3"); });
    reportLater(kResultDelay, [this] {
        play("electricity_ok.mp3");
        if (m_stage != nullptr)
            m_stage->doSuccessScene2LiftUI();
    });
}
