/*
 * Sets up the stage's state and hands each hook to the handlers of the three scenes, asked in
 * order until one claims the id or event. A touch may be sent on to a post instead of the object;
 * the hero's arrival at that post then comes back through checkSceneObj and does the real work.
 * Stair touches record the space he started from, which the arrival handlers read later. Doors and
 * portals open in two parts: a timeline starts here, and its end event enables the way through.
 */
#include "stages/chapter5/Stage23.h"

#include "stages/chapter5/S23InputPasswordUI.h"

#include "stage/Actor.h"
#include "stage/DialogOpener.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/nodes/ParticleSystem.h"

namespace {

// The step each prop's pick-up marks.
struct PickUp {
    const char* prop;
    const char* step;
};
// Ids are compared whole, and one without a row marks no step. The charged gun and battery have
// none because charge's caller marks theirs.
constexpr PickUp kPickUps[] = {
    {"GunIn1", "GET_GUN_PROP"},
    {"GunBarrelIn1", "GET_GUNBARREL_PROP"},
    {"GunCompoundIn1", "GET_COMPOUND_GUN_PROP"},
    {"WheelIn1", "GET_WHEELIN1_PROP"},
    {"BatteryIn1", "GET_BATTERY_PROP"},
    {"StairOnRubbish", "GET_STAIRIN1_PROP"},
    {"Pliers", "GET_PLLERS_PROP"},
    {"WheelIn2", "GET_WHEELIN2_PROP"},
    {"WheelCompoundIn2", "GET_COUMPOUND_WHEELIN2"},
    {"CupIn3", "GET_CUP_PROP"},
    {"OpenerTool", "GET_TOOL_PROP"},
};

} // namespace

Stage23* Stage23::create(const StageCfg& cfg)
{
    return createStage(new Stage23(), cfg);
}

bool Stage23::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    runTimelineAction("PatrolWalk");
    runTimelineAction("PullIn3Worry");
    return true;
}

void Stage23::onEnter()
{
    Stage::onEnter();
    initScene1();
    initScene2();
    initScene3();
}

void Stage23::initScene1()
{
    // Until a stair is touched, the arrival tests see the hero as coming from space 10.
    m_lastTouchSpace = SPACE_START;
    setObj("Scene1PullBoxZarbo", false, false);
    setObj("Scene1ShootDoorZarbo", false, false);
}

void Stage23::initScene2()
{
    m_talkNums = 0;
    m_isPatrolDown = false;
    setObj("TalkHulkLeftPost", false, false);
    setObj("TalkHulkRightPost", false, false);
}

void Stage23::initScene3()
{
    // The field starts at 0 in the class, so this sets the value that means no sound is playing.
    m_electricSoundId = -1;
    setObj("SpeakWithPullOnePost", false, false);
}

void Stage23::resetSceneCallback()
{
    m_isLock = false;
    initScene1();
    initScene2();
    initScene3();
}

bool Stage23::sceneObjTouchBegan(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    // With no actor the space is 0, which matches no space the rules name.
    const int heroSpace = m_actor != nullptr ? m_actor->curSpace : 0;
    // The outlet still shut: nothing of space 22 can be reached from 21.
    if (heroSpace == SPACE_LEDGE && obj.Space == SPACE_PATROL && !isTeleporterOn("TP21To22"))
        return false;

    if (obj.ID == "BePullBox") {
        // The push starts on arrival at the post, not at the box, so the hero is in place when the
        // timeline takes over. Returning false keeps the touch from also walking him to the box.
        searchPath("Scene1PullBoxZarbo");
        object->touchBegan();
        return false;
    }
    if (obj.ID == "StairsFloor1Left" || obj.ID == "StairsFloor1Right" || obj.ID == "StairsFloor2" ||
        obj.ID == "StairsFloor3Left" || obj.ID == "StairsFloor3Right" || obj.ID == "StairIn2" || obj.ID == "CarIn2") {
        // Kept now because the walk may change his space, and the arrival handler must know which
        // end of the stair he came from.
        m_lastTouchSpace = heroSpace;
        return true;
    }
    // Without the charged gun this falls through, and the door is treated as an ordinary object.
    if (obj.ID == "DoorFloor1" && m_model.isPropActive("GunCompoundFullIn1")) {
        searchPath("Scene1ShootDoorZarbo");
        object->touchBegan();
        return false;
    }
    // Talks 0 and 1 take place at the left post and talk 2 at the right one. From 3 on the Hulk is
    // touched like any other object.
    if (obj.ID == "HulkIn2" && m_talkNums <= 2) {
        searchPath(m_talkNums <= 1 ? "TalkHulkLeftPost" : "TalkHulkRightPost");
        object->touchBegan();
        return false;
    }
    if (obj.ID == "PullOne") {
        searchPath("SpeakWithPullOnePost");
        return false;
    }
    return true;
}

void Stage23::checkSceneObj(SceneObj* object)
{
    // A handler returns true for an id it knows even if it did nothing, so the later scenes are
    // asked only about ids the earlier ones don't list.
    if (!arriveInBuilding(object) && !arriveInHulkScene(object))
        arriveInPortalScene(object);
}

void Stage23::getPropCallback(Prop* prop)
{
    for (const PickUp& pickUp : kPickUps)
        if (prop->def.ID == pickUp.prop) {
            doneStep(pickUp.step);
            return;
        }
}

void Stage23::usePropCallback(Prop* prop)
{
    if (!useInBuilding(prop->def.ID) && !useInHulkScene(prop->def.ID))
        useInPortalScene(prop->def.ID);
}

void Stage23::timelineEventCallback(const std::string& event)
{
    if (!eventInBuilding(event) && !eventInHulkScene(event))
        eventInPortalScene(event);
}

void Stage23::showInputPasswordUI(int door)
{
    openDialog<S23InputPasswordUI>(this, TOP_Z_ORDER, this, door);
}

void Stage23::completeOpenScene1Door(int door)
{
    // The teleporter is not enabled here: eventInBuilding does that when the door's opening has
    // ended, so the hero can't pass a door still moving.
    if (door == DOOR_YELLOW) {
        setObj("DoorFloor3", false, true);
        runTimelineAction("Floor3Door");
    } else if (door == DOOR_BLUE) {
        setObj("DoorFloor4", false, true);
        runTimelineAction("Floor4Door");
    }
}

void Stage23::addScene3Particle(const std::string& file, const std::string& nodeName)
{
    engine::Node* node = m_model.getCsbNode(nodeName);
    if (node == nullptr || node->getParent() == nullptr)
        return;
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    if (particles == nullptr)
        return;
    particles->setName(file);
    particles->setAutoRemoveOnFinish(true);
    particles->setPositionType(engine::ParticlePositionType::GROUPED);
    // The particles become a sibling of the node, so its position holds unchanged in the shared
    // parent. An order one lower puts them behind it: 5 gives 4.
    particles->setPosition(node->getPosition());
    node->getParent()->addChild(particles, node->getLocalZOrder() - 1);
}

bool Stage23::isTeleporterOn(const std::string& id) const
{
    // An unknown id counts as switched off, so a way that can't be found stays shut.
    const SceneObj* teleporter = m_model.getSceneObj(id);
    return teleporter != nullptr && teleporter->obj.isTPEnable;
}

void Stage23::reshowHero(int space, float scaleX, const std::string& nodeName)
{
    showActor(space, TOP_Z_ORDER, scaleX, nodeName);
}
