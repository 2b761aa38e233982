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
    // The object stays visible but takes no more touches, so the solved puzzle can't be started
    // from it again. The other results here close their objects the same way.
    setObj("Hexagonal", false, true);
    doneStep("PUZZLE_HEXAGON");
}

void Stage19::pcbCompleted()
{
    doneStep("PUZZLE_PCB");
    setObj("CircuitBoard", false, true);
    // Touch is off while the solved board lingers; the delayed call below is what gives it back.
    m_isTouchEnable = false;
    runDelayed(kBoardLingers, [this] {
        m_isTouchEnable = true;
        runTimelineAction("AlienLift1Activate");
        say("TID_S_04_03_GRAPHITE_MSG");
        // The board may already be gone, hence the test. The pointer is cleared after the removal
        // so that nothing uses the removed dialog through it.
        if (m_pcbUI != nullptr) {
            m_pcbUI->stopAllActions();
            m_pcbUI->removeFromParentAndCleanup(true);
            m_pcbUI = nullptr;
        }
    });
}

void Stage19::hammerMechanismCompleted()
{
    setObj("HammerMechinism", false, true);
    runTimelineAction("HammerWindowOpen");
    doneStep("PUZZLE_HAMMER_UI");
}

void Stage19::starComputerCompleted()
{
    setObj("StarComputer", false, true);
    // These are the chips that usePropCallback later takes for the "INSERT_CHIP" step.
    giveProp("Chips");
    doneStep("PUZZLE_COMPUTER");
}

void Stage19::doSuccessTransiferOrganUI()
{
    setObj("TransiferOrgan", false, true);
    runTimelineAction("AlienDelivery41Activate");
    doneStep("ENGAGE_TRANSFER");
}
