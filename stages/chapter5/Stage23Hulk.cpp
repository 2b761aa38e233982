// Stage 23, scene 2: the Hulk, the second car and the patrol. The rows of
// the arrival, use-prop and frame-event hooks, by id in the order the ids
// are compared, and the patrol's watch of space 22.

#include "stages/chapter5/Stage23.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"

#include <cmath>

namespace {

// Nearer than this the patrol sees the hero whichever way it faces.
constexpr float kPatrolReach = 50.0f;
constexpr float kPatrolRunPace = 0.006f;
// The talks with the Hulk: the pipe, the pull of the car, the jump.
constexpr int kTalkPipe = 1;
constexpr int kTalkPull = 2;
constexpr int kTalkJump = 3;

} // namespace

// Returns false only for an id outside its rows. A known id returns true even when its conditions
// let nothing happen, as with StairIn2 when the last touch was not on the Hulk's ground.
bool Stage23::arriveInHulkScene(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (id == "HulkIn2") {
        showDialogWithPeople(false);
    } else if (id == "TalkHulkLeftPost") {
        // With a count of 0 the first talk starts at once. From 1 on, the pliers and the wheels
        // must both have been used; until then the arrival only brings up the dialog.
        if (m_talkNums < kTalkPipe ||
            (m_stepMgr.isDone("USE_PLLERS_PROP") && m_stepMgr.isDone("USE_COUMPOUND_WHEELIN2")))
            talk();
        else
            showDialogWithPeople(false);
    } else if (id == "TalkHulkRightPost") {
        talk();
    } else if (id == "StairIn2") {
        // The last touched space decides: the stair leads on to the teleporter only when the
        // player touched the Hulk's ground.
        if (m_lastTouchSpace == SPACE_HULK_GROUND)
            searchPath("TP20To21");
    } else if (id == "CarIn2") {
        arriveAtCarOfScene2();
    } else if (id == "TP20To21PT") {
        doneStep("CHECK_OUTLET");
        actorBinding(ANIM_ZARBO_CLIMB, false);
        // The line is said until HulkStrakeOverCallBack switches TP21To22 on.
        if (!isTeleporterOn("TP21To22"))
            say("TID_S_05_02_WALK_MSG");
    } else if (id == "TP21To22" || id == "TP22To21PT") {
        actorBinding(ANIM_ZARBO_CLIMB, false);
    } else if (id == "TP20To21") {
        arriveAtTeleporter(object, "TID_S_05_03_OUT_MSG");
    } else if (id == "2To3") {
        doneStep("TO_SCENE3");
        chgScene(3);
    } else {
        return false;
    }
    return true;
}

// The steps select at most one case: the walk on to the teleporter once the car is pulled, one
// line with the wheels used but the car not yet pulled, another with only the pliers used. Before
// either prop is used nothing is said.
void Stage23::arriveAtCarOfScene2()
{
    const bool pulled = m_stepMgr.isDone("HULK_MOVE_CAR");
    if (pulled && m_lastTouchSpace == SPACE_HULK_GROUND) {
        searchPath("TP20To21");
    } else if (m_stepMgr.isDone("USE_COUMPOUND_WHEELIN2") && !pulled) {
        if (!m_model.isPropActive("WheelCompoundIn2"))
            say("TID_S_05_03_CAR3_MSG");
    } else if (m_stepMgr.isDone("USE_PLLERS_PROP") && !m_stepMgr.isDone("USE_COUMPOUND_WHEELIN2")) {
        say("TID_S_05_03_CAR4_MSG");
    }
}

// The two props may be used in either order. Each row marks its own step before it looks at the
// other's, so the CAR3 line comes with whichever is used second.
bool Stage23::useInHulkScene(const std::string& propId)
{
    if (propId == "Pliers") {
        doneStep("USE_PLLERS_PROP");
        // The first flag is touch, the second visibility: the lock can no longer be touched or
        // seen.
        setObj("CarLock", false, false);
        if (m_stepMgr.isDone("USE_COUMPOUND_WHEELIN2"))
            say("TID_S_05_03_CAR3_MSG");
    } else if (propId == "WheelCompoundIn2") {
        doneStep("USE_COUMPOUND_WHEELIN2");
        showNode("Scene2LeftWheel", true);
        showNode("Scene2RightWheel", true);
        if (m_stepMgr.isDone("USE_PLLERS_PROP"))
            say("TID_S_05_03_CAR3_MSG");
    } else {
        return false;
    }
    return true;
}

// The frame events carry a talk on by the count that talk() raised: at 1 to 3 the end of the
// hero's speech starts HulkOk, at 4 it starts PullIn3. hulkAnswers() reads the same count, so it
// must not change between the two events.
bool Stage23::eventInHulkScene(const std::string& event)
{
    if (event == "ZarboSpeakOverCallBack") {
        // The fourth talk is PullOne's, in scene 3.
        runTimelineAction(m_talkNums > kTalkJump ? "PullIn3" : "HulkOk");
    } else if (event == "HulkYesOverCallBack") {
        hulkAnswers();
    } else if (event == "HulkPullOverCallBack") {
        doneStep("HULK_MOVE_CAR");
        // Gives back the touch that hulkAnswers() took from both before the pull.
        setObj("CarIn2", true, true);
        setObj("HulkIn2", true, true);
        enableTeleporter("TP20To21", true);
    } else if (event == "HulkStrakeOverCallBack") {
        doneStep("HULK_OPEN_OUTLET");
        enableTeleporter("TP21To22", true);
    } else if (event == "DownTimeCallBack") {
        // Until the outlet is open the event counts as known but does nothing. Afterwards the
        // patrol goes down, and m_isPatrolDown ends the watch in step().
        if (m_stepMgr.isDone("HULK_OPEN_OUTLET")) {
            SoundMgr::getInstance()->playEffect("robot_say.mp3");
            runTimelineAction("PatrolDown");
            m_isPatrolDown = true;
        }
    } else if (event == "FightCallBack") {
        showFailedUI();
    } else {
        return false;
    }
    return true;
}

// Chooses by the number of the current talk: 1 gives the pipe, 2 starts the pull, 3 the jump. Any
// other count is passed over.
void Stage23::hulkAnswers()
{
    if (m_talkNums == kTalkPipe) {
        SoundMgr::getInstance()->playEffect("pirate_say_no.mp3");
        doneStep("GET_PIPE_PROP");
        giveProp("Pipe");
        say("TID_S_05_03_GETROUD_MSG");
    } else if (m_talkNums == kTalkPull) {
        // The car and the Hulk stay visible but cannot be touched until HulkPullOverCallBack.
        setObj("CarIn2", false, true);
        setObj("HulkIn2", false, true);
        runTimelineAction("HulkPull");
    } else if (m_talkNums == kTalkJump) {
        runTimelineAction("HulkJump");
    }
}

void Stage23::talk()
{
    // Raised before the animation, so that the events that follow find the number of this talk: a
    // count of 0 becomes 1, kTalkPipe.
    ++m_talkNums;
    setHeroScaleX(FACE_LEFT);
    actorBinding(ANIM_ZARBO_SPEAK, true);
}

void Stage23::step(float /*dt*/)
{
    if (!isHeroInSpace(SPACE_PATROL) || m_isPatrolDown)
        return;
    engine::Node* patrol = m_model.getCsbNode("Scene2PatrolNode");
    // Both parents are needed: the hero's position is converted from his own parent's space into
    // that of the patrol's parent.
    if (patrol == nullptr || patrol->getParent() == nullptr || m_actor->getParent() == nullptr)
        return;
    const engine::Vec2 at = patrol->getPosition();
    const engine::Vec2 hero = positionIn(m_actor, patrol->getParent());
    if (patrolSees(at, patrol->getScaleX(), hero))
        patrolCatches(patrol, at, hero);
}

// Only x counts. With the patrol at 400 facing left, a hero at 380 is seen because he is in front,
// one at 430 because 30 is under the reach of 50, and one at 460 is not seen. Exactly 50 behind is
// also unseen.
bool Stage23::patrolSees(const engine::Vec2& patrol, float patrolScaleX, const engine::Vec2& hero) const
{
    // Facing left (scale x 1) it looks toward smaller x, facing right (-1)
    // toward larger x; near enough it notices him either way.
    return (patrolScaleX == FACE_LEFT && hero.x < patrol.x) || (patrolScaleX == FACE_RIGHT && hero.x > patrol.x) ||
           std::fabs(patrol.x - hero.x) < kPatrolReach;
}

void Stage23::patrolCatches(engine::Node* patrol, const engine::Vec2& from, const engine::Vec2& to)
{
    // With the patrol at 400 and the hero at 300 this is -1: the hero faces right toward the
    // patrol, and the patrol gets 1 and faces left toward him.
    const float towardPatrol = to.x < from.x ? -1.0f : 1.0f;
    cleanAI();
    m_actor->setScaleX(towardPatrol);
    patrol->setScaleX(-towardPatrol);
    actorBinding(ANIM_ZARBO_SURPRISED, true);
    m_isTouchEnable = false;
    patrol->getParent()->stopAllActions();
    runTimelineAction("PatrolRun");
    // Runs as the last part of the sequence on the patrol itself, so the captured node still
    // exists when it starts. Nothing may use the node after its removal.
    auto* fight = engine::CallFunc::create([this, patrol] {
        patrol->removeFromParentAndCleanup(true);
        actorBinding(ANIM_ZARBO_FIGHT, true);
    });
    // Both ends of the move are in the space of the patrol's parent, as step() worked them out.
    patrol->runAction(engine::Sequence::create(createMoveTo(from, to, kPatrolRunPace), fight));
    // Locked until the fight's frame event opens the failure layer.
    m_isLock = true;
}
