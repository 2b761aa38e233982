// Stage 15: the moves between its scenes and its machines: the blinking
// lights of scene 3, the lift rides, the botany lamp, the turning handles
// and the flying iron plate of scene 6.

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"

#include <cmath>
#include <vector>

namespace {

// Light nodes are numbered from 1, so DarkLight1 to DarkLight3 exist and darkLightIndex is
// compared on that same count.
constexpr int kLights = 3;
constexpr float kBlinkSeconds = 1.0f;
// Two blinks in a period of one second give half a second for a blink.
constexpr int kBlinksAPeriod = 2;
// The lamp moves, or stands while its sound plays, this long.
constexpr float kLampSeconds = 2.0f;
// Nearer than this the lamp already stands at its post.
constexpr float kLampAtPost = 1.0f;
constexpr float kTurnSeconds = 2.0f;
// Two full turns in kTurnSeconds, so one turn a second.
constexpr float kTurnDegrees = 720;
constexpr const char* kTouchPose = "ZarboTouch";

// The post nodes, BotanyLampPost in order.
const char* const kLampPosts[] = {"botanyStartPoint", "VineWorkPost", "BotanyWrongPoint", "FlowerWorkPoint"};

} // namespace

void Stage15::chgToScene1()
{
    chgScene(1, "UpWall");
}

void Stage15::chgToScene2()
{
    chgScene(2, "Floor2");
}

void Stage15::chgToScene4()
{
    chgScene(4, "Scene4floor_2");
}

void Stage15::chgToScene6()
{
    chgScene(6, "floor2");
}

void Stage15::chgToScene7()
{
    // The lantern fish eats on every visit after the first arrival at the door.
    if (isStepDone("ENTER_SCENCE7"))
        runTimelineAction("LaternFishEating");
    chgScene(7, "Scence7Ladder");
}

// Brings the three lights in line with darkLightIndex, so call it after that field has changed.
// With an index of 2, DarkLight2 starts to blink with its sound while 1 and 3 are stopped and
// hidden. An index outside 1 to 3 matches no light and leaves them all dark.
void Stage15::refreshScene3Light()
{
    for (int light = 1; light <= kLights; ++light) {
        engine::Node* node = m_model.getCsbNode(format("DarkLight%d", light));
        if (node == nullptr)
            continue;
        if (light == darkLightIndex) {
            SoundMgr::getInstance()->playEffect("light.mp3");
            node->runAction(engine::RepeatForever::create(engine::Blink::create(kBlinkSeconds, kBlinksAPeriod)));
        } else {
            // Stop first, then hide: a blink still running would switch the visibility back on at
            // its next step.
            node->stopAllActions();
            node->setVisible(false);
        }
    }
}

// Starts a ride and returns at once. The touch locked here comes back in elevatorEndAction, which
// liftEvent calls when the ride's end event arrives, so a new ride timeline needs such an event or
// the stage stays locked.
void Stage15::doElevatorAction(const std::string& timeline)
{
    SoundMgr::getInstance()->playEffect("button_press.mp3");
    setHeroScaleX(-1);
    m_isTouchEnable = false;
    actorBinding(kTouchPose, true);
    runTimelineAction(timeline);
}

// Picks the neighbouring post in the direction of the push and hands it to ActorAndBotanyDoMove. A
// lamp to the hero's right goes one index down in kLampPosts, otherwise one up. At either end the
// index stays as it was, and the push is then played with the lamp standing still. The two x
// values are compared directly, which needs lamp and hero to share a coordinate space.
void Stage15::doPushBotanyLamp()
{
    engine::Node* lamp = m_model.getCsbNode("BotanyLampNode");
    if (lamp == nullptr || m_actor == nullptr)
        return;
    const bool lampOnHisRight = lamp->getPositionX() - m_actor->getPositionX() > 0;
    int post = botanyLampPost;
    if (lampOnHisRight && post > LAMP_AT_START)
        --post;
    else if (!lampOnHisRight && post < LAMP_AT_FLOWER)
        ++post;
    ActorAndBotanyDoMove(static_cast<BotanyLampPost>(post));
}

// Plays one push of kLampSeconds towards the given post, or a push on the spot when the lamp is
// already there. The lamp goes to an absolute x and the hero moves by the same difference, which
// keeps the gap between them: with the lamp at 300, the hero at 240 and the post at 500, both move
// by 200 and the hero ends at 440.
void Stage15::ActorAndBotanyDoMove(BotanyLampPost post)
{
    engine::Node* lamp = m_model.getCsbNode("BotanyLampNode");
    float targetX = 0;
    // The range test keeps the index inside kLampPosts.
    if (post >= LAMP_AT_START && post <= LAMP_AT_FLOWER)
        if (engine::Node* mark = m_model.getCsbNode(kLampPosts[post]))
            targetX = mark->getPositionX();
    actorBinding("ZarboPush", true);
    m_isTouchEnable = false;
    // Stays -1 when there is no lamp and so no sound to stop later.
    int soundId = -1;
    if (lamp != nullptr) {
        const float lampX = lamp->getPositionX();
        if (std::fabs(targetX - lampX) > kLampAtPost) {
            soundId = SoundMgr::getInstance()->playEffect("gear_door_move.mp3", true);
            runTimelineAction("BotanyLampMove");
            lamp->runAction(engine::MoveTo::create(kLampSeconds, engine::Vec2(targetX, lamp->getPositionY())));
            if (m_actor != nullptr)
                m_actor->runAction(engine::MoveBy::create(kLampSeconds, engine::Vec2(targetX - lampX, 0)));
        } else {
            soundId = SoundMgr::getInstance()->playEffect("Iron_move.mp3", true);
        }
    }
    // Waits as long as the moves take, then ends the push. botanyLampPost changes here and not at
    // the start, so during the push it still names the old post; the touch is locked for that
    // time, which keeps doPushBotanyLamp from counting on from it.
    runDelayed(kLampSeconds, [this, post, lamp, soundId] {
        m_isTouchEnable = true;
        botanyLampPost = post;
        actorRestoreNormalPose();
        if (lamp != nullptr)
            lamp->stopAllActions();
        // The sound was started as a loop, so it plays on until it is stopped by its id.
        if (soundId != -1)
            SoundMgr::getInstance()->stopEffect(static_cast<unsigned>(soundId), "");
    });
}

// Turns an object's node for kTurnSeconds while the hero plays his turning pose, then runs
// followUp if one was given. An object without a node ends the call before anything starts, and
// followUp is not run either.
void Stage15::doActorRotatAction(SceneObj* obj, engine::FiniteTimeAction* followUp)
{
    if (obj == nullptr || obj->obj.node == nullptr)
        return;
    engine::Node* handle = obj->obj.node;
    const int soundId = SoundMgr::getInstance()->playEffect("Iron_move.mp3", true);
    m_isTouchEnable = false;
    const float facing = m_actor != nullptr ? m_actor->getScaleX() : 1.0f;
    // The hero's x scale gives the direction: 1 turns the handle by 720 degrees, -1 by -720.
    // Without a hero it turns by 720.
    handle->runAction(engine::RotateBy::create(kTurnSeconds, kTurnDegrees * facing));
    actorBinding("ZarboRotation", true);
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::DelayTime::create(kTurnSeconds),
        engine::CallFunc::create([this, handle, soundId] {
            SoundMgr::getInstance()->stopEffect(static_cast<unsigned>(soundId), "");
            m_isTouchEnable = true;
            actorRestoreNormalPose();
            handle->stopAllActions();
        })};
    // Added behind the callback, so it starts after the sound has stopped and the touch and normal
    // pose are back.
    if (followUp != nullptr)
        steps.push_back(followUp);
    // The sequence runs on the stage and not on the handle: the callback stops all the handle's
    // actions, which would also end a sequence running there before followUp had its turn.
    runAction(engine::Sequence::create(steps));
}

// Makes the hero a child of ZarboFlyNode, so that the node's movement carries him. At the ledge,
// space 65, he takes his height from TP65To62; at space 61 he keeps the one he has.
void Stage15::actorUpIronPlate(int space)
{
    engine::Node* carrier = m_model.getCsbNode("ZarboFlyNode");
    if (carrier != nullptr)
        moveHeroInto(carrier, TOP_Z, space, space == 65 ? "TP65To62" : "");
}

// Puts the hero back beside floor2, under the same parent and one z step behind it. At space 62
// his height comes from TP62To65, otherwise it is left alone.
void Stage15::actorDownIronPlate(int space)
{
    engine::Node* floor = m_model.getCsbNode("floor2");
    if (floor != nullptr && floor->getParent() != nullptr)
        moveHeroInto(floor->getParent(), floor->getLocalZOrder() - 1, space, space == 62 ? "TP62To65" : "");
}

void Stage15::moveHeroInto(engine::Node* parent, int z, int space, const std::string& level)
{
    if (m_actor == nullptr)
        return;
    // The stage's own reference keeps the hero while he changes parents; he
    // keeps his position, and the named object's node gives his height.
    m_actor->removeFromParentAndCleanup(true);
    // A node can have one parent at a time, so the removal above has to come first.
    parent->addChild(m_actor, z);
    if (SceneObj* edge = level.empty() ? nullptr : m_model.getSceneObj(level); edge != nullptr && edge->obj.node)
        m_actor->setPositionY(edge->obj.node->getPositionY());
    // A new parent: his pose is bound afresh.
    m_actor->clearBindingFile();
    actorRestoreNormalPose();
    // Set before the callers in plateArrival send him on with gotoSceneObj.
    moveHeroToSpace(space);
    m_isTouchEnable = false;
}

// Finishes a ride: unlocks the touch, then finds the row for the current scene and records where
// the lift stopped. For example, state ElevatorStop1 and space 52 in scene 5 set lift5State, move
// Lifter15Stick5 to space 52 and show the hero at Elevator5ZarboNode. In a scene without a row
// just the touch changes.
void Stage15::elevatorEndAction(ElevatorState state, int space, int /*unused*/)
{
    m_isTouchEnable = true;
    // The lift of the scene on show: its state, its stick, where the hero
    // stands in it and the piece he stands behind. Elsewhere there is none.
    const struct {
        int scene;
        // A pointer to the scene's own field, so one loop can write any of the three states.
        ElevatorState* state;
        const char* stick;
        const char* heroNode;
        const char* zNode;
    } lifts[] = {{7, &lift7State, "Lifter15Stick7", "ElevatorZarbo7Node", "Scence7Ladder"},
                 {5, &lift5State, "Lifter15Stick5", "Elevator5ZarboNode", "Space_50"},
                 {4, &lift4State, "Lifter15Stick4", "Elevator4ZarboNode", "Scene4floor_2"}};
    for (const auto& lift : lifts) {
        if (m_curScene != lift.scene)
            continue;
        *lift.state = state;
        // The stick travels with the lift, so its space has to become the one where the lift
        // stopped.
        if (SceneObj* stick = m_model.getSceneObj(lift.stick))
            stick->obj.Space = space;
        // Brings back the hero whom liftEvent hid during the ride, one z step behind the named
        // piece.
        showActor(space, zOrderOf(lift.zNode) - 1, -1, lift.heroNode);
        return;
    }
}

// Handles the lifts' timeline events and returns false for an event that is not theirs. In these
// calls an upward ride ends at ElevatorStop1 and a downward one at ElevatorStop3.
bool Stage15::liftEvent(const std::string& event)
{
    if (event == "LifterStickEndCallBack" || event == "LifterStick5EndCallBack") {
        // The ride's timeline shows the lift; the hero is in it.
        setHeroVisible(false);
    } else if (event == "Lifter4UpEndCallBack") {
        elevatorEndAction(ElevatorStop1, 44, 0);
    } else if (event == "Lifter4DownEndCallBack") {
        elevatorEndAction(ElevatorStop3, 43, 0);
    } else if (event == "Lifter5UpEndCallBack") {
        elevatorEndAction(ElevatorStop1, 52, 0);
    } else if (event == "Lifter5DownEndCallBack") {
        elevatorEndAction(ElevatorStop3, 51, 0);
    } else if (event == "Lifter7Up1EndCallBack") {
        // Its first ride comes up empty and opens the way to it.
        enableTeleporter("TP71To76", true);
        if (SceneObj* stick = m_model.getSceneObj("Lifter15Stick7"))
            stick->obj.Space = 76;
        // Written directly instead of through elevatorEndAction, which would also show the hero
        // inside the lift although he has not ridden in it.
        lift7State = ElevatorStop1;
    } else if (event == "Lifter7UpEndCallBack") {
        elevatorEndAction(ElevatorStop1, 76, 0);
        // Undoes the setObj with which lastRoomArrival switched the stick off when it was used;
        // without this the lift could be taken once.
        setObj("Lifter15Stick7", true, true);
    } else if (event == "Lifter7DownEndCallBack") {
        // With ElevatorStop3 recorded, lastRoomArrival sends the hero to Lifter7DownPoint next
        // time, where the upward ride starts.
        elevatorEndAction(ElevatorStop3, 77, 0);
        setObj("Lifter15Stick7", true, true);
    } else {
        return false;
    }
    return true;
}
