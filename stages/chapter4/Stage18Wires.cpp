// Stage 18: the wire circuit, and what the stage does when its dialogs
// finish.

#include "stages/chapter4/Stage18.h"

#include "stages/chapter4/S18MonitorUI.h"
#include "stages/chapter4/S18SCodeInputUI.h"
#include "stages/chapter4/S18WireUI.h"

#include "foundation/SoundMgr.h"
#include "stage/DialogOpener.h"
#include "stage/SceneObj.h"

#include "engine/actions/RotateActions.h"

#include <vector>

namespace {

constexpr float kWireTurnSeconds = 0.5f;
// Longer than the half-second wire turn, so the last swap is seen to finish before the dialog
// goes.
constexpr float kSolvedDelay = 1.5f;

// The codes of the end door and where each sends the hero (1 to 4 a
// scene, 5 the end of the stage).
const struct {
    int code[3];
    int target;
} kDeliveries[] = {
    {{4, 6, 3}, 1}, {{7, 2, 6}, 2}, {{7, 9, 6}, 3}, {{4, 3, 7}, 4}, {{5, 2, 6}, Stage18::DELIVERY_END},
};

} // namespace

void Stage18::WireNode::setLeft(bool toLeft)
{
    // The side is stored even when there is no node to turn, so the circuit can be judged without
    // the picture.
    left = toLeft;
    if (node == nullptr)
        return;
    // A turn still running is stopped first, or two rotations would pull at the wire after quick
    // clicks.
    node->stopAllActions();
    // The wire's angle by its row and kind, its end on the left or right.
    float angle = 0;
    // The angles are absolute. An upper wire of kind 2 goes to 180 on the left and 130 on the
    // right; a lower one of another kind goes to -5 and 50.
    if (up)
        angle = kind == 2 ? (toLeft ? 180 : 130) : (toLeft ? 230 : 180);
    else
        angle = kind == 2 ? (toLeft ? -50 : 5) : (toLeft ? -5 : 50);
    node->runAction(engine::RotateTo::create(kWireTurnSeconds, angle));
}

Stage18::WireNode* Stage18::getWireNode(int group, bool up, bool left) const
{
    for (WireNode* wire : m_wireNodes)
        if (wire->group == group && wire->up == up && wire->left == left)
            return wire;
    return nullptr;
}

// Compares the kinds of the two wires now on the left, upper against lower. If either is missing
// the answer is false. Group 1 also decides which way the turntable runs.
bool Stage18::isSameKind(int group) const
{
    const WireNode* upper = getWireNode(group, true, true);
    const WireNode* lower = getWireNode(group, false, true);
    return upper != nullptr && lower != nullptr && upper->kind == lower->kind;
}

void Stage18::exchangedWireDir(WireNode* a, WireNode* b)
{
    if (a == nullptr || b == nullptr)
        return;
    // The first wire takes the second one's side and the second takes the opposite, so the row
    // ends with one wire on each side.
    const bool bLeft = b->left;
    a->setLeft(bLeft);
    b->setLeft(!bLeft);
    // The circuit counts as solved when the left wires differ in both groups; one matching pair
    // keeps the puzzle open.
    if (isSameKind(1) || isSameKind(2))
        return;
    // Further clicks during the delay could undo the solved circuit, so input goes off at once.
    if (m_wireUI != nullptr)
        m_wireUI->setInputOn(false);
    runDelayed(kSolvedDelay, [this] {
        // Checked again, as the dialog may have gone during the delay. Clearing the pointer also
        // lets isTrunTransportAction see that no wire dialog is open.
        if (m_wireUI != nullptr) {
            m_wireUI->removeFromParentAndCleanup(true);
            m_wireUI = nullptr;
        }
        doneStep("REVERSE_WIRE");
        setObj("UpUIBoard", false, true);
        SoundMgr::getInstance()->playEffect("electricity_ok.mp3");
    });
}

void Stage18::swapWireRow(int group, bool up)
{
    exchangedWireDir(getWireNode(group, up, true), getWireNode(group, up, false));
}

void Stage18::wireGroup1UpClick()
{
    swapWireRow(1, true);
}

void Stage18::wireGroup1BottomClick()
{
    swapWireRow(1, false);
}

void Stage18::wireGroup2UpClick()
{
    swapWireRow(2, true);
}

void Stage18::wireGroup2BottomClick()
{
    swapWireRow(2, false);
}

void Stage18::wireUIClosed()
{
    SoundMgr::getInstance()->playEffect("ui_close.mp3");
    if (m_wireUI != nullptr)
        showNode("ControllerTurn1", !isSameKind(2));
}

void Stage18::puzzleCompleted()
{
    SoundMgr::getInstance()->playEffect("electricity_ok.mp3");
    setObj("ConsoleUiBoard", false, false);
    clearIntro("ConsoleDoor");
    runTimelineAction("OperatingPlate");
}

void Stage18::monitorResult(bool right)
{
    // A wrong answer opens a fresh dialog, and the step stays undone.
    if (!right) {
        openDialog<S18MonitorUI>(this, DIALOG_Z_DEFAULT, this);
        return;
    }
    doneStep("ENTER_CODE");
    setObj("ComputerIn4", false, true);
    runTimelineAction("FictitiousRun");
    SoundMgr::getInstance()->playEffect("light.mp3");
}

void Stage18::scodeInputCompleted(const std::vector<int>& code)
{
    if (code.size() < 3) {
        openDialog<S18SCodeInputUI>(this, DIALOG_Z_DEFAULT, this);
        return;
    }
    // Cleared before the search, so an unknown code leaves no earlier target behind. All three
    // digits must match in order: 7, 9, 6 leads to scene 3, while 7, 2, 6 leads to scene 2. Digits
    // after the third are ignored. doScene4ToOther acts on the result.
    m_deliveryTarget = NO_DELIVERY;
    for (const auto& delivery : kDeliveries)
        if (code[0] == delivery.code[0] && code[1] == delivery.code[1] && code[2] == delivery.code[2]) {
            m_deliveryTarget = delivery.target;
            break;
        }
}
