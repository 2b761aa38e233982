// Stage 24: the touch hook, the per-frame watch of the guard, the wall gun
// and the light trap, and the three ways the hero dies.

#include "stages/chapter5/Stage24.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"

namespace {

// Seconds a runner takes per unit of distance.
constexpr float kRunnerPace = 0.006f;
// The electrified table kills this long after the hero touches it.
constexpr float kElectricDelay = 0.6f;

// Touching a person or a machine sends the hero to its standing point.
const struct {
    const char* touched;
    const char* post;
} kStandingPoints[] = {
    {"Child", "GiveBreadPost"},
    {"ClothMan", "GiveTicketPost"},
    {"WashCarMan", "WashCarGiveZarboPost"},
    {"Robot", "GiveHatCardPost"},
    {"ElevatorIn3", "Scene3LiftZarbo"},
};

} // namespace

// Returning false means the touch was dealt with here, and so the redirected branches call
// touchBegan() on the object themselves. True leaves it to the normal handling.
bool Stage24::sceneObjTouchBegan(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    for (const auto& point : kStandingPoints)
        if (id == point.touched) {
            searchPath(point.post);
            object->touchBegan();
            return false;
        }
    if (id == "RobotIn3Panel")
        return touchRobotIn3Panel();
    if (id == "RobotIn3LiftPanel" || id == "ElevatorIn4") {
        searchPath(id == "ElevatorIn4" ? "Scene4LiftZarbo" : "TouchLift3RobotPost");
        object->touchBegan();
        return false;
    }
    if (id == "MiddleTable" && m_model.isPropActive("Gun")) {
        // Touches go off before the walk, so the hero cannot be sent elsewhere on his way to the
        // shot.
        m_isTouchEnable = false;
        searchPath("ShootTableZarbo");
        object->touchBegan();
        return false;
    }
    return true;
}

bool Stage24::touchRobotIn3Panel()
{
    const SceneObj* robot = m_model.getSceneObj("RobotIn3Panel");
    // A missing robot gets space -1, which keeps the push branch below from matching.
    const int robotSpace = robot != nullptr ? robot->obj.Space : -1;
    if (m_model.isPropActive("Handset") && !isDone("ROBOT_STOP_MOVE") && !m_robotStopPending) {
        // This compares the space constants by size, so it depends on their order: a hero in a
        // space numbered above the lower lift cannot call the robot.
        if (m_actor == nullptr || m_actor->curSpace > SPACE_LAB_LIFT_LOWER)
            return true;
        // Called from where he stands: the robot stops at the end of its walk.
        cleanAI();
        if (Prop* handset = m_model.getProp("Handset"))
            handset->setSelected(false);
        setSpeakDirection("Scene3DropRobot", false);
        actorBinding("ZarboTouch", true);
        // The robot is not stopped here. robotWalkOver() reads this flag at the next end of the
        // walk, and while it is set further touches do not repeat the call.
        m_robotStopPending = true;
        return false;
    }
    // Pushing needs the robot at rest on the lower floor. Once it is in the lift its space
    // differs, and this branch is closed.
    if (robotSpace == SPACE_LAB_LOWER && isDone("ROBOT_STOP_MOVE")) {
        m_isTouchEnable = false;
        searchPath("ZarboPushRobotNode");
        return false;
    }
    return true;
}

// Each watched space has one danger, tied to a step or flag that disarms it: the hat for the
// guard, the handset for the gun, the trap's own flag for the light.
void Stage24::step(float /*dt*/)
{
    if (m_actor == nullptr)
        return;
    switch (m_actor->curSpace) {
    case SPACE_STREET:
        if (!isDone("USE_HAT_PROP") && heroRightOf("Scene1LeftCar"))
            catchByGuard();
        break;
    case SPACE_LAB_UPPER:
        if (!isDone("IN_UPSTAIRS_USE_HANDSET_PROP") && heroLeftOf("Scene3ZaboBeKillPost"))
            fireWallGun();
        break;
    case SPACE_LAB_LOWER:
        if (!m_scene3Triggered && heroRightOf("Scene3DoLightPost"))
            springLightTrap();
        break;
    default:
        break;
    }
}

// Requires m_actor to be set, which step() checks first. A missing node gives false, so its danger
// does not go off. Both x values are relative to the nodes' own parents and are compared as they
// are.
bool Stage24::heroRightOf(const std::string& nodeName) const
{
    const engine::Node* node = m_model.getCsbNode(nodeName);
    return node != nullptr && m_actor->getPositionX() > node->getPositionX();
}

bool Stage24::heroLeftOf(const std::string& nodeName) const
{
    const engine::Node* node = m_model.getCsbNode(nodeName);
    return node != nullptr && m_actor->getPositionX() < node->getPositionX();
}

void Stage24::catchByGuard()
{
    SoundMgr::getInstance()->playEffect("robot_say.mp3", false);
    m_isTouchEnable = false;
    // The hero's walk is dropped before the surprised pose, so he stays at the spot the guard will
    // run to.
    cleanAI();
    setHeroScaleX(FACE_RIGHT);
    actorBinding("ZarboSurprised", true);
    runTimelineAction("GuardRun");
    m_isLock = true;
    engine::Node* guard = m_model.getCsbNode("GuardNode");
    if (guard == nullptr || guard->getParent() == nullptr || m_actor->getParent() == nullptr)
        return;
    // The hero's position is converted into the guard's parent's coordinates because the move is
    // made there. It is read once, and a distance of 500 takes 500 * 0.006 = 3 seconds.
    const engine::Vec2 hero = positionIn(m_actor, guard->getParent());
    guard->runAction(engine::Sequence::create(createMoveTo(guard->getPosition(), hero, kRunnerPace),
                                              engine::CallFunc::create([this, guard] {
                                                  guard->removeFromParentAndCleanup(true);
                                                  actorBinding("ZarboFight", true);
                                              })));
}

void Stage24::fireWallGun()
{
    m_isLock = true;
    // Sets the light trap's flag too, so the trap cannot spring after the gun has fired.
    m_scene3Triggered = true;
    m_isTouchEnable = false;
    cleanAI();
    setHeroScaleX(FACE_LEFT);
    actorBinding("ZarboSurprised", true);
    runTimelineAction("GunKill");
}

void Stage24::springLightTrap()
{
    // step() runs every frame, and this flag keeps the trap from starting its timeline again while
    // the hero stands past the post.
    m_scene3Triggered = true;
    m_isTouchEnable = false;
    cleanAI();
    // Brings the hero back to his normal pose after his walk is cut off; unlike the other two
    // dangers, no surprised pose follows here.
    actorRestoreNormalPose();
    setHeroScaleX(FACE_RIGHT);
    runTimelineAction("LigthIn3");
    // The lower door stays in view but no longer takes touches.
    setObj("DoorIn3Down", false, true);
}

void Stage24::arriveAtMiddleTable()
{
    // Touches stay off through the 0.6 s between the touch pose and the shock, so the hero cannot
    // walk away in between.
    m_isTouchEnable = false;
    actorBinding("ZarboTouch", true);
    runDelayed(kElectricDelay, [this] {
        SoundMgr::getInstance()->playEffect("electricityair_spawn.mp3", false);
        actorBinding("ZarboElectricDead", true);
    });
}
