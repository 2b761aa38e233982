// Stage 19: what the solved puzzle dialogs hand the stage.

#include "stages/chapter4/Stage19.h"

#include "stages/chapter4/S19PCBUI.h"

#include "stage/Prop.h"
#include "stage/SceneObj.h"

namespace {

// The circuit board stays on screen, dead, this long after it is solved.
constexpr float kBoardLingers = 1;

} // namespace

void Stage19::hexagonCompleted()
{
    runTimelineAction("HexagonalOpen");
    revealObj(m_model.getSceneObj("Hexagonal"));
    doneStep("PUZZLE_HEXAGON");
}

void Stage19::pcbCompleted()
{
    doneStep("PUZZLE_PCB");
    revealObj(m_model.getSceneObj("CircuitBoard"));
    m_isTouchEnable = false;
    delayed(kBoardLingers, [this] {
        m_isTouchEnable = true;
        runTimelineAction("AlienLift1Activate");
        showDialogueWithTID("TID_S_04_03_GRAPHITE_MSG", true);
        if (m_pcbUI != nullptr) {
            m_pcbUI->stopAllActions();
            m_pcbUI->removeFromParentAndCleanup(true);
            m_pcbUI = nullptr;
        }
    });
}

void Stage19::hammerMechanismCompleted()
{
    revealObj(m_model.getSceneObj("HammerMechinism"));
    runTimelineAction("HammerWindowOpen");
    doneStep("PUZZLE_HAMMER_UI");
}

void Stage19::starComputerCompleted()
{
    revealObj(m_model.getSceneObj("StarComputer"));
    if (Prop* chips = m_propMgr.createProp("Chips"))
        m_model.pushBackProp(chips);
    doneStep("PUZZLE_COMPUTER");
}

void Stage19::doSuccessTransiferOrganUI()
{
    revealObj(m_model.getSceneObj("TransiferOrgan"));
    runTimelineAction("AlienDelivery41Activate");
    doneStep("ENGAGE_TRANSFER");
}
