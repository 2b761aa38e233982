/*
 * Sets the stage to its starting state and carries out what follows when one of its puzzles is
 * solved. After the base's set-up the idle timelines start, and on entry scenes 2 to 4 get their
 * fields cleared and their objects hidden or locked. Those fields and objects are then changed by
 * the arrivals, prop hooks and frame events. A solved puzzle marks its steps or flag and starts a
 * timeline, while the frame events do the final unlocking.
 */
#include "stages/chapter5/Stage24.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include <utility>

Stage24* Stage24::create(const StageCfg& cfg)
{
    return createStage(new Stage24(), cfg);
}

bool Stage24::init(const StageCfg& cfg)
{
    // The timelines start only once the base is set up; if that fails, nothing is started.
    if (!Stage::init(cfg))
        return false;
    runTimelineAction("WashCar");
    runTimelineAction("DropWalk");
    runTimelineAction("RobotWalk");
    return true;
}

void Stage24::onEnter()
{
    Stage::onEnter();
    initScene2();
    initScene3();
    initScene4();
}

void Stage24::initScene2()
{
    m_liftIn2State = NO_RIDE;
    m_skeletonClothPending = false;
    m_hatPending = false;
    for (const char* id : {"Bread", "GiveBreadPost", "GiveTicketPost", "CapCard", "GiveHatCardPost"})
        setObj(id, false, false);
}

void Stage24::initScene3()
{
    m_robotStopPending = false;
    m_hasHandset = false;
    m_hasOpenBoxCard = false;
    m_scene3Triggered = false;
    // KeyIn4 is hidden here although the key comes out of a box in scene 4;
    // Floor2LeftBoxKeyOutOverCallBack shows it.
    for (const char* id :
         {"Scene3LiftZarbo", "ZarboPushRobotNode", "RobotIn3LiftPanel", "KeyIn4", "TouchLift3RobotPost"})
        setObj(id, false, false);
}

void Stage24::initScene4()
{
    m_hasGun = false;
    m_hasCd = false;
    m_electricitySoundId = -1;
    m_floor1LeftGameDone = false;
    setObj("CdIn4", false, false);
    setObj("Scene4Gun", false, false);
    setObj("PaperIn4", false, false);
    // The table and the gate show from the start; their frame events let
    // them be touched.
    setObj("MiddleTable", false, true);
    setObj("ShootTableZarbo", false, false);
    setObj("GateGameOver", false, true);
}

void Stage24::resetSceneCallback()
{
    m_isLock = false;
    initScene2();
    initScene3();
}

int Stage24::getScene3LiftRobotSpace() const
{
    const SceneObj* robot = m_model.getSceneObj("RobotIn3LiftPanel");
    return robot != nullptr ? robot->obj.Space : -1;
}

void Stage24::setScene3LiftRobotSpace(int space)
{
    setObjSpace("RobotIn3LiftPanel", space);
}

void Stage24::setSpeakDirection(const std::string& nodeName, bool flip)
{
    if (flip) {
        Stage::setSpeakDirection(nodeName);
        return;
    }
    // Without the flip only the hero turns. The node's position is converted into his parent's
    // space first; if the node, the hero or his parent is absent, nobody turns.
    const engine::Node* node = m_model.getCsbNode(nodeName);
    if (node != nullptr && m_actor != nullptr && m_actor->getParent() != nullptr)
        setActorDirection(positionIn(node, m_actor->getParent()));
}

void Stage24::doCompleteOpenScene4DoorUI()
{
    SoundMgr::getInstance()->playEffect("diamond_door_open.mp3", false);
    // The tower stays visible but cannot be opened again. The door itself lets the hero through
    // only after DoorTo4OpenOverCallBack has marked OPEN_TO_SCENE4_DOOR.
    setObj("Test", false, true);
    runTimelineAction("DoorTo4Open");
}

void Stage24::doCompleteFloor1LeftGame()
{
    // From now on an arrival at the box opens the password picture instead of the game.
    m_floor1LeftGameDone = true;
    doneStep("COMPLETE_LEFTDOWN_GAME");
    runTimelineAction("Floor1Left");
}

void Stage24::doSuccessInputPassword()
{
    // Every clue before the code counts as seen, whichever the player
    // skipped.
    for (const char* step : {"SHOW_PAPER_UI", "COMPLETE_LEFTDOWN_GAME", "SHOW_PASSWORD_UI", "INPUT_PASSWORD"})
        doneStep(step);
    setObj("Floor2LeftBox", false, true);
    runTimelineAction("Floor2LeftKey");
}
