// Stage 2's pirates: the captain and the patrol watching the quay, their
// catches and joint fights, the captain of the hold, the carry shifts, and
// the run-off when the smoke rises.

#include "stages/chapter1/Stage2.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"

namespace {

// Guards and running pirates, in seconds per unit of distance.
constexpr float kRunPace = 0.006f;
// The patrol stops this many hero widths to his right.
constexpr float kPatrolStopWidths = 1.5f;
constexpr int kQuayMode = 1;
constexpr int kHoldMode = 3;

} // namespace

// Called each frame until his fight has begun, so a hero who steps into view is caught without any
// event.
void Stage2::updateForCaptain()
{
    if (m_curScene != 1 || !isHeroInSpace(1) || isActorHiddenInObj("BarrelEscapeDown"))
        return;
    scene1CaptainFight(false);
}

void Stage2::updateForPatrol()
{
    // The same conditions as for the captain: both guards watch space 1 of scene 1 and miss a hero
    // in the lower barrel.
    if (m_curScene != 1 || !isHeroInSpace(1) || isActorHiddenInObj("BarrelEscapeDown"))
        return;
    secene1PatrolFight(false);
}

// This method and secene1PatrolFight call each other, and `forced` breaks the circle: a forced
// catch does not pass the call on. One sighting thus starts both fights, and the flag test leaves
// out a guard who is already fighting.
void Stage2::scene1CaptainFight(bool forced)
{
    engine::Node* guard = m_model.getCsbNode("CaptainBreathingNode");
    if (guard == nullptr)
        return;
    // With d = 120 he stands to the hero's right: at scale 1 he looks left and catches him, at
    // scale -1 he looks away and nothing happens.
    const float d = getSubNodeWithActorX(guard);
    const float s = guard->getScaleX();
    // Scale x 1 faces left: he sees the hero on the side he looks to.
    if (!forced && !((d > 0 && s >= 0) || (d <= 0 && s <= 0)))
        return;
    guard->stopAllActions();
    runTimelineAction("CaptainRun");
    // Comes before the patrol is pulled in, because it sets m_captainFighting, which tells
    // doPatrolFight that the hero is surprised already.
    doCaptainFight(guard, kQuayMode);
    if (!forced && !m_patrolFighting)
        secene1PatrolFight(true);
}

void Stage2::secene1PatrolFight(bool forced)
{
    // The name is the stem of the patrol's nodes: "Pipe" leads to "Pipe1", "Pipe2" and "Pipe3".
    const std::string name = m_patrolIsPipe ? "Pipe" : "Cyclopia";
    const std::string run = m_patrolIsPipe ? "PipeRun" : "CyclopiaRun";
    engine::Node* guard = m_model.getCsbNode(name + "1");
    if (guard == nullptr)
        return;
    // A hero exactly level, d = 0, counts as being on the left here and is caught at scale 1. The
    // captain's test puts him on the other side.
    const float d = getSubNodeWithActorX(guard);
    const float s = guard->getScaleX();
    if (!forced && !((d >= 0 && s > 0) || (d < 0 && s < 0)))
        return;
    doPatrolFight(name, run);
    if (!forced && !m_captainFighting)
        scene1CaptainFight(true);
}

void Stage2::doCaptainFight(engine::Node* guard, int mode)
{
    m_isLock = true;
    // Ends the captain's watch in step(), which would otherwise start this fight again on the next
    // frame.
    m_captainFighting = true;
    if (guard == nullptr || m_actor == nullptr || guard->getParent() == nullptr || m_actor->getParent() == nullptr)
        return;
    // Joining the patrol's catch on the quay, the hero is surprised already.
    if (!(mode == kQuayMode && m_patrolFighting)) {
        cleanAI();
        m_isTouchEnable = false;
        m_actor->stopAllActions();
        actorBinding(ANIM_ZARBO_SURPRISED, true);
    }
    doFightScaleX(guard);
    // Taken once, in the space of the guard's parent where the move runs. The guard does not
    // follow later changes of the hero's position.
    const engine::Vec2 target = positionIn(m_actor, guard->getParent());
    // At kRunPace a hero 300 units away is reached in 300 * 0.006 = 1.8 s.
    guard->runAction(engine::Sequence::create(createMoveTo(guard->getPosition(), target, kRunPace),
                                              engine::CallFunc::create([this, guard] {
                                                  guard->stopAllActions();
                                                  guard->setVisible(false);
                                                  // In a joint catch each guard starts this on his own
                                                  // arrival.
                                                  actorBinding(ANIM_ZARBO_FIGHT, true);
                                              })));
}

void Stage2::doPatrolFight(const std::string& name, const std::string& runTimeline)
{
    m_isLock = true;
    m_patrolFighting = true;
    engine::Node* guard = m_model.getCsbNode(name + "1");
    if (guard == nullptr || guard->getParent() == nullptr || m_actor == nullptr || m_actor->getParent() == nullptr)
        return;
    // If the captain came first, the hero has been surprised and has lost touch, so only the
    // guard's part remains.
    if (!m_captainFighting) {
        m_isTouchEnable = false;
        cleanAI();
        if (getSubNodeWithActorX(guard) >= 0)
            m_actor->setScaleX(-1);
        actorBinding(ANIM_ZARBO_SURPRISED, true);
    }
    // An action left on the parent would carry the guard along during his run.
    guard->getParent()->stopAllActions();
    engine::Node* load = m_model.getCsbNode(name + "2");
    // Hidden and not removed, since its position is still needed below for the length of the run.
    if (load != nullptr)
        load->setVisible(false);
    showNode(name + "3", false);
    doFightScaleX(guard);
    runTimelineAction(runTimeline);
    // The run may have put a fresh node in the guard's place.
    guard = m_model.getCsbNode(name + "1");
    if (guard == nullptr || guard->getParent() == nullptr)
        return;
    guard->setVisible(true);

    engine::Node* group = guard->getParent();
    engine::Vec2 target = positionIn(m_actor, group);
    // A hero at x 200 who is 80 wide gives 200 + 1.5 * 80 = 320, so the patrol halts beside him
    // and not on top of him.
    target.x += kPatrolStopWidths * m_actor->getContentSize().width;
    // Measured from the load if there is one, otherwise from the guard: 250 units take 1.5 s.
    const float duration = getDuration(load ? load->getPosition() : guard->getPosition(), target, kRunPace);
    guard->runAction(engine::Sequence::create(engine::MoveTo::create(duration, target),
                                              engine::CallFunc::create([this, group] {
                                                  // None of the patrol's pieces stays.
                                                  group->removeAllChildrenWithCleanup(true);
                                                  actorBinding(ANIM_ZARBO_FIGHT, true);
                                              })));
}

void Stage2::doFightScaleX(engine::Node* guard)
{
    if (guard == nullptr || m_actor == nullptr)
        return;
    // With the guard on the right, the hero gets -1 and looks right while the guard gets 1 and
    // looks left. Being level counts as the guard on the right.
    const bool heroOnLeft = getSubNodeWithActorX(guard) >= 0;
    m_actor->setScaleX(heroOnLeft ? -1.0f : 1.0f);
    guard->setScaleX(heroOnLeft ? 1.0f : -1.0f);
}

void Stage2::pirateGoToObj(engine::Node* pirate, engine::Node* target)
{
    if (pirate == nullptr || target == nullptr)
        return;
    // Pirate and target may have different parents, so both positions are taken in one common
    // space before they are compared.
    const engine::Vec2 from = positionIn(pirate, nullptr);
    const engine::Vec2 to = positionIn(target, nullptr);
    pirate->setScaleX(from.x > to.x ? 1.0f : -1.0f);
    // The move is level but its time comes from the full distance: a target 300 across and 400 up
    // is 500 away, so the 300 units take 500 * 0.006 = 3 s.
    pirate->runAction(engine::Sequence::create(
        engine::MoveBy::create(getDuration(from, to, kRunPace), engine::Vec2(to.x - from.x, 0)),
        engine::CallFunc::create([pirate] {
            pirate->stopAllActions();
            pirate->setVisible(false);
        })));
}

void Stage2::doPirateSurprise()
{
    // Halted first, so that a carry under way does not go on while the pirates react.
    if (engine::Node* carry = m_model.getCsbNode("CyclopiaCarryNode"))
        carry->stopAllActions();

    const std::string name = m_patrolIsPipe ? "Pipe" : "Cyclopia";
    engine::Node* patrol = m_model.getCsbNode(name + "1");
    if (patrol != nullptr) {
        patrol->setVisible(true);
        patrol->setScaleX(-1);
    }
    // Only piece 1 is needed for the reaction and the run to the door.
    for (const char* piece : {"2", "3"})
        if (engine::Node* node = m_model.getCsbNode(name + piece))
            node->removeFromParentAndCleanup(true);
    // Replacing Pipe1 also ends Pipe's carry, which plays on him.
    if (patrol != nullptr)
        runTimelineAction(patrol, m_patrolIsPipe ? "pipe_surprised.csb" : "cyclopia_surprised.csb", true, "", false);
    // The run-off is finished in handlePirateEvent, where each pirate has his own surprised-end
    // event, so they may leave at different times.
    if (engine::Node* captain = m_model.getCsbNode("CaptainBreathingNode"))
        runTimelineAction(captain, "captain_surprised.csb", true, "", false);
    if (engine::Node* scarf = m_model.getCsbNode("ScarfSleepNode"))
        runTimelineAction(scarf, "scarf_surprised.csb", true, "", false);
}

bool Stage2::handlePirateEvent(const std::string& event)
{
    if (event == "CarryRightCallBack" || event == "CarryLeftCallBack") {
        // Once he is fighting, doFightScaleX has set the side he faces and a carry must not turn
        // him. The event still counts as handled.
        if (m_captainFighting)
            return true;
        SoundMgr::getInstance()->playEffect("pirate_say_no.mp3");
        // The carry decides where he can see the hero: after "CarryRightCallBack" he has scale -1
        // and looks right, so scene1CaptainFight catches on that side.
        if (engine::Node* captain = m_model.getCsbNode("CaptainBreathingNode"))
            captain->setScaleX(event == "CarryRightCallBack" ? -1.0f : 1.0f);
    } else if (event == "PipeCarryEndCallBack") {
        runTimelineAction("CyclopiaCarry");
        // Must change together with the carry, because the catch and the surprise pick their nodes
        // by it.
        m_patrolIsPipe = false;
    } else if (event == "CyclopiaCarryEndCallBack") {
        runTimelineAction("PipeCarry");
        m_patrolIsPipe = true;
    } else if (event == "CaptainDownCallBack") {
        engine::Node* captain = m_model.getCsbNode("CaptainCatchNode2");
        if (captain != nullptr)
            captain->stopAllActions();
        runTimelineAction("CaptainCatch2");
        // No test of facing, space or barrel here: in the hold the event alone starts the fight.
        doCaptainFight(captain, kHoldMode);
    } else if (event == "CaptainSurprisedEndCallBack") {
        // The timeline is started before the node is looked up, as starting it may put a fresh
        // node in the old one's place. The three runs below keep the same order.
        runTimelineAction("CaptainRun");
        pirateGoToObj(m_model.getCsbNode("CaptainBreathingNode"), m_model.getCsbNode("DoorOutside"));
    } else if (event == "PipeSurprisedEndCallBack") {
        runTimelineAction("PipeRun");
        pirateGoToObj(m_model.getCsbNode("Pipe1"), m_model.getCsbNode("DoorOutside"));
    } else if (event == "CyclopiaSurprisedEndCallBack") {
        runTimelineAction("CyclopiaRun");
        pirateGoToObj(m_model.getCsbNode("Cyclopia1"), m_model.getCsbNode("DoorOutside"));
    } else if (event == "ScarfSurprisedEndCallBack") {
        runTimelineAction("ScarfRun");
        pirateGoToObj(m_model.getCsbNode("ScarfSleepNode"), m_model.getCsbNode("DoorOutside"));
    } else {
        // Lets timelineEventCallback go on to the stage's own events.
        return false;
    }
    return true;
}
