/*
 * Sets up the stage's starting state room by room and passes arrivals and timeline events on to
 * the handlers of the single rooms. The base init runs first, then the scene setups; on entry
 * touch stays off until the crystal is given. A touch may note the hero's space, which the arrival
 * later compares with the foot of a ladder. Arrivals and events are each offered to a list of
 * handlers until one returns true. Between them, step watches the hero's position in scene 4 to
 * move the ladybug.
 */
#include "stages/chapter3/Stage15.h"

#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kSwimPose = "ZarboSwimStand";
// The crystal comes, and the touch with it, this long after the entry.
constexpr float kCrystalDelay = 2.0f;
// The starting values of keyHoleAngles, each 38 more than the one before.
constexpr float kFirstLockAngle = 38;
constexpr float kSecondLockAngle = 76;
constexpr float kThirdLockAngle = 114;
constexpr const char* kKeyholeRight = "s_03_05_02_door_08.png";
constexpr const char* kKeyholeWrong = "s_03_05_02_door_06.png";
// Touched, these keep the space the hero stood in for their arrival.
const char* const kClimbingObjects[] = {"Ladder1",  "StoneStairs3", "Ladder2",        "StoneStairs1",
                                        "StoneStairs2", "Ladder3",  "Ladder4",        "BigVine",
                                        "Rail",     "Ladder5",      "Ladder6",        "WholeLadder",
                                        "FoldingLadders", "TelescopeLadder", "HugeVine", "Scence7Ladder"};

} // namespace

Stage15* Stage15::create(const StageCfg& cfg)
{
    return createStage(new Stage15(), cfg);
}

// If the base init fails, none of the scene setups runs, since they change objects and nodes that
// the base must have loaded.
bool Stage15::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    initScene1();
    initScene2();
    initScene3();
    initScene4();
    initScene5();
    initScene6();
    lift7State = ElevatorStop3;
    setObj("FinalDoor", false, true);
    return true;
}

void Stage15::initScene1()
{
    isCrystalInserted = false;
    isGlassInserted = false;
    isCrownPlaced = false;
    isSceptrePlaced = false;
    isCrystalPlaced = false;
    isSafeboxDoorDown = false;
    wallHitCount = 0;
    touchStartSpace = 0;
    setActorNormalPose(kSwimPose);
    setObj("TableLeg", false, true);
    setObj("Crown", false, true);
    // The hero passes behind the room's upper wall.
    setHeroZ(zOrderOf("UpWall") - 1);
}

void Stage15::initScene2()
{
    keyHoleAngles[0] = kFirstLockAngle;
    keyHoleAngles[1] = kSecondLockAngle;
    keyHoleAngles[2] = kThirdLockAngle;
    setObj("StoneStairs3", false, true);
    setObj("WholeLadder", false, false);
    setObj("Iron", false, false);
}

void Stage15::initScene3()
{
    isToolboxOpen = false;
    darkLightIndex = 0;
    for (bool& open : stairOpen)
        open = false;
    // These stay in view but take no touch at the start.
    for (const char* id : {"Ladder2", "StoneStairs1", "StoneStairs2", "Door4Key"})
        setObj(id, false, true);
    runTimelineAction("NormalGearBox");
}

void Stage15::initScene4()
{
    isLadybugInMicroscope = false;
    lift4State = ElevatorStop3;
    // The ladybug's states: 0 is down, 1 is moving and 2 is up; updateLadyBug reads them.
    ladybugState = 0;
    botanyLampPost = LAMP_AT_START;
    // Goes through the setter so that the plate's picture starts out agreeing with the flag.
    setIsKeyHoleRight(false);
    setObj("Hook", false, true);
    setObj("Kettle", false, true);
    setObj("WaterKettle", false, false);
    for (const char* id : {"OilBottle", "EmptyBottle", "BigVine", "Turntable15"})
        setObj(id, false, true);
    setObj("Sunflower15", false, false);
    // The pipe over the kettle's place drips for good; the drops count once
    // the kettle stands there.
    runTimelineAction("WaterDrop");
}

void Stage15::initScene5()
{
    lift5State = ElevatorStop3;
    loopSoundId = -1;
    isMouldOut = false;
    isMaterialFull = false;
    mouldShape = 0;
    for (const char* id : {"BigSword", "NavySword", "Katana"})
        setObj(id, false, false);
    setObj("Mould", false, true);
    setObj("Iron", false, false);
    for (int& position : mouldPanelPos)
        position = 1;
}

void Stage15::initScene6()
{
    isPressureSwitchArmed = true;
    setObj("CrankInstalled", false, false);
    setObj("Scene6CodePanel", false, true);
    setObj("FoldingLadders", false, false);
    setObj("Telescope", false, true);
    setObj("Doo7Lock4Switch", false, true);
}

// Holds touch back until the crystal is in the bag. The lock comes after the base onEnter, so
// nothing done there can lift it.
void Stage15::onEnter()
{
    Stage::onEnter();
    m_isTouchEnable = false;
    runDelayed(kCrystalDelay, [this] {
        giveProp("Crystal");
        m_isTouchEnable = true;
    });
}

// Keeps the flag and the picture together, so the flag should be changed only here. If the plate
// is missing or is not a sprite, the cast gives null and only the flag changes.
void Stage15::setIsKeyHoleRight(bool right)
{
    isKeyHoleRight = right;
    if (auto* plate = dynamic_cast<engine::Sprite*>(UIHelper::getChild(this, "Scence4Keyhole")))
        plate->setSpriteFrame(right ? kKeyholeRight : kKeyholeWrong);
}

void Stage15::step(float /*dt*/)
{
    // Checked on every step, but only while the hero is in scene 4 and the ladybug is still free.
    if (m_curScene == 4 && !isStepDone("CATCH_LADYBUG"))
        updateLadyBug();
}

// Moves the ladybug as the hero crosses LadybugFlyPoint. With the mark at x 500, a hero at 480 and
// state 0 starts LadyBugUp; once the state is 2, his return to 500 or beyond starts LadyBugDown.
void Stage15::updateLadyBug()
{
    engine::Node* mark = m_model.getCsbNode("LadybugFlyPoint");
    if (mark == nullptr || m_actor == nullptr)
        return;
    const float markX = mark->getPositionX();
    const float heroX = m_actor->getPositionX();
    if (heroX < markX && ladybugState == 0) {
        runTimelineAction("LadyBugUp");
    } else if (heroX >= markX && ladybugState == 2) {
        runTimelineAction("LadyBugDown");
    } else {
        return;
    }
    // State 1 matches neither branch above, so the timeline is not restarted on every step while
    // it plays. This function never leaves state 1 itself; the state has to be set elsewhere when
    // the movement ends. The ladybug cannot be touched meanwhile.
    ladybugState = 1;
    setObj("LadyBug15", false, true);
}

// Returns false when the usual walk to the touched object must not follow, either because it is
// refused or because another walk was started here.
bool Stage15::sceneObjTouchBegan(SceneObj* obj)
{
    const std::string& id = obj->obj.ID;
    // A climb starts only from where the ladder begins: the arrival compares
    // where the walk began.
    if (std::find(std::begin(kClimbingObjects), std::end(kClimbingObjects), id) != std::end(kClimbingObjects)) {
        touchStartSpace = m_actor != nullptr ? m_actor->curSpace : 0;
        return true;
    }
    const int space = m_actor != nullptr ? m_actor->curSpace : 0;
    if (id == "LadyBug15") {
        // With the net selected and the hero in space 44 or 45, he goes to CatchLadybugPoint
        // rather than to the insect, with touch off so the catch is not interrupted. In other
        // cases the touch is an ordinary one.
        if (m_model.isPropActive("Net") && (space == 44 || space == 45)) {
            m_isTouchEnable = false;
            obj->touchBegan();
            gotoSceneObj("CatchLadybugPoint");
            return false;
        }
        return true;
    }
    // From space 65 the hero cannot walk straight to Space60.
    if (id == "Space60")
        return space != 65;
    return true;
}

// Offers the arrival to the handlers in the listed order and stops at the first that returns true.
// A handler must return false for objects it does not know, or those after it never see them.
void Stage15::checkSceneObj(SceneObj* obj)
{
    using ArrivalHandler = bool (Stage15::*)(SceneObj*);
    for (ArrivalHandler handler : {&Stage15::firstRoomArrival, &Stage15::hubArrival, &Stage15::stairsRoomArrival,
                                   &Stage15::botanyRoomArrival, &Stage15::foundryArrival, &Stage15::plateArrival,
                                   &Stage15::plateRoomArrival, &Stage15::lastRoomArrival, &Stage15::tankAndDoorArrival})
        if ((this->*handler)(obj))
            return;
}

// Works like checkSceneObj: the first handler that returns true ends the search, and an event none
// of them knows is dropped.
void Stage15::timelineEventCallback(const std::string& event)
{
    using EventHandler = bool (Stage15::*)(const std::string&);
    for (EventHandler handler : {&Stage15::firstRoomEvent, &Stage15::hubEvent, &Stage15::stairsEvent,
                                 &Stage15::liftEvent, &Stage15::botanyEvent, &Stage15::foundryEvent,
                                 &Stage15::plateEvent, &Stage15::lastRoomEvent})
        if ((this->*handler)(event))
            return;
}

// Does not ask which dialogue ended: completing one wins the stage.
void Stage15::completedDialogueCallback()
{
    showSuccessedUI();
}

void Stage15::S15ChgScene(int from, int to)
{
    chgScene(from, to);
}

// Changes how a space is walked. Every object in it gets the animation ani, but only those of type
// fromType become toType, so objects of other types keep theirs.
void Stage15::chgSpaceType(int space, const std::string& fromType, const std::string& toType, const std::string& ani)
{
    // A copy holds the objects while they change.
    const engine::RefVector<SceneObj> objects = m_model.getSceneObjs();
    for (SceneObj* object : objects) {
        if (object->obj.Space != space)
            continue;
        object->obj.AniName = ani;
        if (object->obj.Type == fromType)
            object->obj.Type = toType;
    }
}

// Touches only the node's visibility; unlike setObj it leaves the object's touch state alone. An
// unknown ID or an object without a node is ignored.
void Stage15::setObjVisible(const std::string& id, bool visible)
{
    if (SceneObj* object = m_model.getSceneObj(id))
        if (object->obj.node != nullptr)
            object->obj.node->setVisible(visible);
}

// An unknown ID counts as switched off.
bool Stage15::isTeleportOn(const std::string& id) const
{
    const SceneObj* object = m_model.getSceneObj(id);
    return object != nullptr && object->obj.isTPEnable;
}

// Gives a depth to place the hero against: with UpWall at 20, initScene1 puts him at 19. If the
// node is missing, his own depth is returned, or TOP_Z when there is no actor either, so callers
// always get a usable number.
int Stage15::zOrderOf(const std::string& nodeName) const
{
    if (engine::Node* node = m_model.getCsbNode(nodeName))
        return node->getLocalZOrder();
    return m_actor != nullptr ? m_actor->getLocalZOrder() : TOP_Z;
}

bool Stage15::isStepDone(const std::string& name) const
{
    return m_stepMgr.isDone(name);
}
