// Stage 11: set-up, the lift rides, the view cut, the ladder push, the
// generator, the flood and the circuit's result.

#include "stages/chapter3/Stage11.h"

#include "foundation/Format.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace {

// In front of everything in the hero's scene.
constexpr int kTopZ = 2147482647;
constexpr float kGeneratorWait = 0.6f;

// The hero's spaces the stage sets itself.
constexpr int kSpaceLowerFloor = 10;
constexpr int kSpaceUnderWater = 13;
constexpr int kSpaceLadderFoot = 20;

constexpr const char* kSwimAnimation = "ZarboSwim";
constexpr const char* kSwimObjectType = "FloatObj";

} // namespace

Stage11* Stage11::create(const StageCfg& cfg)
{
    return createStage(new Stage11(), cfg);
}

bool Stage11::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    initScene1();
    m_isToolboxEmpty = false;
    m_isCircuitReady = false;
    return true;
}

void Stage11::onEnter()
{
    Stage::onEnter();
    setActorZorder(1);
}

void Stage11::step(float /*dt*/) {}

void Stage11::initScene1()
{
    m_digToolCount = 0;
    m_glassPropCount = 0;
    m_ladderTouchSpace = kSpaceLowerFloor;
    m_machinePressCount = 0;
    // The first flag is for touch and the second for show: false, true leaves an object in view
    // but dead to taps.
    setObj("Gloves", false, true);
    setObj("Battery", false, true);
    setObj("Space13", false, true);
    setObj("EyeGlass", false, true);
}

void Stage11::setActorZorder(int scene)
{
    putHeroBelow(format("Scene%dLightNode", scene));
}

void Stage11::zarboTakeLift(const std::string& timelineId, int scene)
{
    engine::Node* front = m_model.getCsbNode(scene == 2 ? "SceneFloor2" : "Window");
    // Without the piece to ride behind there is no ride: the hero stays out
    // rather than hidden for good.
    if (front == nullptr)
        return;
    setHeroVisible(false);
    m_isTouchEnable = false;
    // One step below the front piece and under the same parent, so that the piece covers the ride.
    newTimelineNode(front->getParent(), front->getLocalZOrder() - 1, timelineId);
}

void Stage11::zarboOutLift(int space, const std::string& objectId)
{
    if (m_actor == nullptr)
        return;
    // Without the exit object the hero keeps his old position, but still changes space and comes
    // back on show.
    if (SceneObj* exit = m_model.getSceneObj(objectId))
        if (exit->obj.node != nullptr)
            m_actor->setPosition(exit->obj.node->getPosition());
    moveHeroToSpace(space);
    m_actor->setVisible(true);
    // Gives back the touch that zarboTakeLift took.
    m_isTouchEnable = true;
}

void Stage11::S11ChgScene(int from, int to)
{
    chgScene(from, to);
}

void Stage11::doLadderPush()
{
    if (m_actor != nullptr) {
        m_actor->setVisible(false);
        // The hero's push is a timeline of its own, played under his parent while he is hidden;
        // the ladder's movement is a second timeline, chosen below.
        newTimelineNode(m_actor->getParent(), kTopZ, "ZarboPushLadder");
    }
    if (!m_stepMgr.isDone("DIG_HOLE")) {
        // No step is recorded here, so the push can still succeed once the hole is dug.
        runTimelineAction("LadderPushWrong");
    } else if (!m_stepMgr.isDone("PUSH_LADDER")) {
        doneStep("PUSH_LADDER");
        runTimelineAction("LadderPushRight");
    }
}

void Stage11::ladderPushEnd(const std::string& /*unused*/, bool pushedRight)
{
    if (pushedRight) {
        // Makes the ladder touchable again after arriveAtLadder switched it off; from now on a tap
        // on it is for climbing.
        setObj("LadderPush", true, true);
        enableTeleporter("TP20To25", true);
    }
    showActor(kSpaceLadderFoot, kTopZ, 1.0f, "EndPushLadder");
    // Has to come after showActor, which puts the hero at kTopZ; this takes him back behind the
    // light of scene 2.
    setActorZorder(2);
    m_isTouchEnable = true;
}

void Stage11::doUseGasoline()
{
    // Recorded before the waits, so the step already counts while the generator is starting.
    doneStep("START_POWER_GENERATOR");
    clearIntro("ElevatorDown");
    m_isTouchEnable = false;
    // One wait, given twice: each run of it lasts the full 0.6 s.
    engine::DelayTime* wait = engine::DelayTime::create(kGeneratorWait);
    runAction(engine::Sequence::create(wait, engine::CallFunc::create([this] { runTimelineAction("Generator"); }),
                                       wait, engine::CallFunc::create([this] {
                                           // Reached 1.2 s after the fuelling, two waits of 0.6 s.
                                           // The view is cut first so that the door's opening is
                                           // seen from its start.
                                           S11ChgScene(2, 1);
                                           runTimelineAction("ElevatorDoorOpen");
                                       })));
}

void Stage11::doFloat()
{
    // The objects are changed even when there is no hero to move.
    doFloatType();
    if (m_actor == nullptr)
        return;
    // The same space that doFloatType gives the objects, so the hero and what he can reach stay
    // together.
    moveHeroToSpace(kSpaceUnderWater);
    putHeroBelow("WaterTankNode");
    actorBinding("ZarboSwim", true);
    setActorNormalPose("ZarboSwimStand");
    m_actor->chgSkin("Zarbo");
}

void Stage11::doFloatType()
{
    for (SceneObj* object : m_model.getSceneObjs()) {
        // Changed objects are in space 13 afterwards, so a second call would pass them by.
        if (object->obj.Space != kSpaceLowerFloor)
            continue;
        object->obj.Type = kSwimObjectType;
        object->obj.Space = kSpaceUnderWater;
        object->obj.AniName = kSwimAnimation;
    }
}

void Stage11::doSuccessCircuit()
{
    doneStep("OPEN_ELECTRIC_BOX");
    runTimelineAction("DoorUpOpen");
    // The box stays in view but takes no more taps, so the solved circuit is not opened from it
    // again.
    setObj("DoorTool", false, true);
    setObj("DoorUp", false, true);
}
