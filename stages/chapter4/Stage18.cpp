// Stage 18: the set-up of the four scenes and the per-frame checks.

#include "stages/chapter4/Stage18.h"

#include "stages/chapter4/S18WireUI.h"

#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/DialogOpener.h"
#include "stage/SceneObj.h"


#include <cmath>

namespace {

// The flying robot is sent for once the hero in space 45 comes this near
// to the teleporter back to the lift.
constexpr float kFlyRobotCallDistance = 50;

// The wires of the wiring panel, in the order of the records.
const struct {
    // Each group has an upper and a lower row with a left and a right wire. At the start the left
    // wires are all of kind 2 and the right ones of kind 1, so both left ends of a group match
    // until a row is swapped.
    const char* widget;
    int group;
    int kind;
    bool up;
    bool left;
} kWires[] = {
    {"Wire1", 1, 2, true, true},   {"Wire2", 1, 1, true, false}, {"Wire3", 1, 2, false, true},
    {"Wire4", 1, 1, false, false}, {"Wire5", 2, 2, true, true},  {"Wire6", 2, 1, true, false},
    {"Wire7", 2, 2, false, true},  {"Wire8", 2, 1, false, false},
};

} // namespace

// The constructor is protected, so outside code gets a stage through here, with the configuration
// already handed on.
Stage18* Stage18::create(const StageCfg& cfg)
{
    return createStage(new Stage18(), cfg);
}

Stage18::~Stage18()
{
    // Only the records are deleted. The widgets they point to belong to the wire dialog.
    for (WireNode* wire : m_wireNodes)
        delete wire;
}

bool Stage18::init(const StageCfg& cfg)
{
    // A failed base set-up returns before any scene is prepared, as the scene set-ups work on the
    // stage's objects and timelines.
    if (!Stage::init(cfg))
        return false;
    initScene1();
    initScene2();
    initScene3();
    initScene4();
    return true;
}

void Stage18::onEnter()
{
    Stage::onEnter();
    initWireNodes();
}

void Stage18::initScene1()
{
    // Both cabins start at the same stop, and 0 means that no lift is in use.
    m_leftLiftState = ElevatorStop1;
    m_rightLiftState = ElevatorStop1;
    m_liftInUse = 0;
    runTimelineAction("Scene1AlienPatro");
    setHeroZ(zBehind("Scene1Railing"));
    setObj("UseScene1RLiftPoint", false, false);
    setObj("UseScene1LLiftPoint", false, false);
}

void Stage18::initScene2()
{
    m_heroHidden = false;
    m_oilPicked = false;
    m_oilOnWindow = true;
    m_mouseComing = false;
    m_mouseOut = false;
    m_mouseDead = false;
    m_touchSpace = 0;
    m_alienAngrySounds = false;
    setObj("Space23", false, true);
    setObj("StairsIn2", false, true);
    setObj("KitchenDoorZarbo", false, false);
    setObj("Arm", false, true);
}

void Stage18::initScene3()
{
    // The turntable starts at rest on post 1 in its straight set, with its two platforms, Space31
    // and Space32, closed to touch.
    m_transportStopRequested = false;
    m_transportRunning = false;
    m_transportPost = POST_1;
    m_rideSteps = 8;
    m_transportStraight = true;
    setTranSpaceTouch(false);
    setObj("CardTo4", false, true);
    setObj("UpUIBoard", false, true);
    if (engine::Node* hand = childOf("NoArmRobotInLayer", "HandLeft"))
        hand->setVisible(false);
}

void Stage18::initScene4()
{
    m_scene4LiftState = ElevatorStop1;
    m_resumeAfterBlank = true;
    m_deliveryTarget = NO_DELIVERY;
    // An empty program: length 0 and all entries cleared, with the arm at post 1, the left one.
    m_programLength = 0;
    m_armPost = 1;
    m_actionStepIndex = 0;
    m_heroOnArm = false;
    m_alienOnArm = false;
    m_inhaling = false;
    m_flyRobotArrived = false;
    m_flyRobotCalled = false;
    m_endDoorOpened = false;
    m_inhaleWaiting = false;
    m_robotMoveSoundId = 0;
    m_program.fill(0);
    setObj("UseScene4LiftPoint", false, false);
}

void Stage18::initWireNodes()
{
    // The dialog is made now but kept hidden, so that the records can point to its widgets before
    // the panel is first opened.
    m_wireUI = openDialog<S18WireUI>(this, DIALOG_Z_DEFAULT, this);
    if (m_wireUI != nullptr)
        m_wireUI->hide();
    for (const auto& wire : kWires) {
        auto* record = new WireNode();
        record->group = wire.group;
        record->kind = wire.kind;
        record->up = wire.up;
        record->left = wire.left;
        // Without a dialog the records are still made with a null node, so the list holds all
        // eight wires either way.
        if (m_wireUI != nullptr)
            record->node = UIHelper::getChild(m_wireUI, wire.widget);
        m_wireNodes.push_back(record);
    }
}

void Stage18::setTranSpaceTouch(bool touchable)
{
    setObj("Space31", touchable, true);
    setObj("Space32", touchable, true);
}

engine::Node* Stage18::getTransprotNode(bool straight) const
{
    // The const_cast is needed because the lookup is given a non-const node; the stage itself is
    // not changed here.
    return UIHelper::getChild(const_cast<Stage18*>(this),
                              straight ? "TransportDeviceActionNode" : "TransportDeviceActionTrunNode");
}

// The order is fixed: the check for a caught hero runs first, in all scenes. The others run only
// in their own scene or space and stop once their flag says they are over.
void Stage18::step(float /*dt*/)
{
    updatZarboDead();
    if (m_curScene == 2 && !m_mouseDead)
        updatMose();
    if (isHeroInSpace(45) && !m_flyRobotCalled)
        updatRobotToCenter();
    if (m_curScene == 4 && m_inhaleWaiting)
        updatGetZarboUp();
}

void Stage18::updatMose()
{
    engine::Node* point = m_model.getCsbNode("MoseBackTargetPoint");
    if (point == nullptr || m_actor == nullptr)
        return;
    // Standing exactly on the point counts as not past it, so a mouse that is out goes back.
    const bool pastPoint = m_actor->getPositionX() > point->getPositionX();
    if (!pastPoint && m_mouseOut) {
        m_mouseOut = false;
        runTimelineAction("MouseBack");
    } else if (pastPoint && !m_mouseOut && !m_mouseComing) {
        runTimelineAction("MouseCome");
        m_mouseComing = true;
    }
}

void Stage18::updatRobotToCenter()
{
    engine::Node* teleporter = m_model.getCsbNode("TP45To41");
    if (teleporter == nullptr || m_actor == nullptr)
        return;
    // The distance counts on both sides. With the teleporter at x 400, a hero at 351 or 449 calls
    // the robot, while one at 350 or 450 does not.
    if (std::fabs(m_actor->getPositionX() - teleporter->getPositionX()) >= kFlyRobotCallDistance)
        return;
    // Set before the robot starts, this keeps step from sending for it again on the next frame.
    m_flyRobotCalled = true;
    setObj("FlyRobot", false, true);
    runTimelineAction("FlyRobotMove");
}
