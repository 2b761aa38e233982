// Stage 19: the timelines' frame events, the end of a lift ride and the
// scene-4 alien's bullet.

#include "stages/chapter4/Stage19.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int kTopZ = UIHelper::TOP_Z_ORDER;
constexpr int kSpaceGravityPad = 21;
constexpr float kBulletSpeed = 500;
constexpr float kIronManLineSeconds = 2;

// The events that end a ride, with the state and the space the ride ends
// in (lift 2's way down ends by the float's step, see onLiftEnd).
const struct {
    // Compared letter for letter, so the spelling must stay as it is: AlienLift4UpDownCallBack is
    // the entry that ends lift 4's way down, with ElevatorStop3 and space 41.
    const char* event;
    // What the next ride is chosen by: after ElevatorStop3 the arrivals play the "Up" timeline,
    // after ElevatorStop1 the "Down" one.
    ElevatorState state;
    // Both the hero and the lift's object are put in this space.
    int space;
} kLiftEnds[] = {
    {"AlienLift1UpEndCallBack", ElevatorStop1, 12},   {"AlienLift1DownEndCallBack", ElevatorStop3, 15},
    {"AlienLift2UpEndCallBack", ElevatorStop1, 25},   {"AlienLift4UpEndCallBack", ElevatorStop1, 42},
    {"AlienLift4UpDownCallBack", ElevatorStop3, 41},  {"AlienLift5UpEndCallBack", ElevatorStop1, 45},
    {"AlienLift5DownEndCallBack", ElevatorStop3, 44}, {"AlienLift6UpEndCallBack", ElevatorStop1, 54},
    {"AlienLift6DownEndCallBack", ElevatorStop3, 56},
};

} // namespace

// Asks the handlers in turn until one knows the event, so an event name belongs in one handler
// only. Ride ends come last, and a name that no one knows is dropped without effect.
void Stage19::timelineEventCallback(const std::string& event)
{
    if (onAlienEvent(event) || onHallEvent(event) || onPotionRoomEvent(event) || onFlightEvent(event) ||
        onLiftEvent(event))
        return;
    onLiftEnd(event);
}

bool Stage19::onAlienEvent(const std::string& event)
{
    if (event == "AlienDoor1OpenEndCallBack") {
        setHeroVisible(false);
        // The shield decides who is hit. It is used up by stopping the shot; without it the hero
        // is hit, and ZarboBeshotEndCallBack opens the failure dialog.
        if (m_stepMgr.isDone("PICK_SHIELD")) {
            runTimelineAction("RobotBeShot");
            erasePropWithoutAnyEffect("Shield");
        } else {
            runTimelineAction("ZarboBeShot");
        }
    } else if (event == "AlienShootEndCallBack" || event == "ZarboBeshotEndCallBack" ||
               event == "ChomperEatEndCallBack") {
        showFailedUI();
    } else if (event == "AlienBeShootEndCallBack") {
        setHeroVisible(true);
    } else if (event == "AlienAShootStartCallBack") {
        doShotZarbo();
    } else if (event == "AlienAShootStartEndCalBack") {
        if (m_curScene == 4)
            runTimelineAction("AlienShoot");
    } else if (event == "ZarboBeAteCallBack") {
        setHeroVisible(false);
    } else if (event == "AlienAppearFormLiftCallBack" || event == "AlienShootCallBack") {
        // One call serves both events: the comparison is true for the alien's appearance and false
        // for his shot, so the first shows the node and the second hides it.
        showNode("AlienInElevator4", event == "AlienAppearFormLiftCallBack");
    } else if (event == "LeftStandStartCallBack") {
        // sceneObjTouchBegan and the arrival at the shot points both read this side. Between a
        // stand's end and the next start it says that he stands nowhere, and the gun can't be
        // used.
        m_alienStandSide = ALIEN_STANDS_LEFT;
    } else if (event == "RightStandStartCallBack") {
        m_alienStandSide = ALIEN_STANDS_RIGHT;
    } else if (event == "LeftStandEndCallBack" || event == "RightStandEndCallBack") {
        m_alienStandSide = ALIEN_NOT_STANDING;
    } else if (event == "ZarboShootBoxEndCallBack") {
        // Reverses what the arrival at ShotBoxPoint did. The lens is not ready yet: LenBoxOpen has
        // to end first, and its own event enables Len.
        setHeroVisible(true);
        m_isTouchEnable = true;
        runTimelineAction("LenBoxOpen");
    } else if (event == "LenBoxOpenEndCallBack") {
        setObj("Len", true, true);
    } else if (event == "ZarboShootLAlienEndCallBack" || event == "ZarboShootRAlienEndCallBack") {
        // The facing is the opposite of the side in the event's name: after the shot from the left
        // point the hero faces right, towards the alien, and after the other one left.
        setHeroScaleX(event == "ZarboShootLAlienEndCallBack" ? FACE_RIGHT : FACE_LEFT);
        setHeroVisible(true);
        m_isTouchEnable = true;
    } else if (event == "BigPrimitiveSmallStartCallBack") {
        runTimelineAction("AlienDoubt");
    } else if (event == "SmallPrimitiveEndCallBack") {
        setObjSpace("AlienLift3", 30);
    } else if (event == "AlienResearchEndCallBack") {
        mergeObj(31, 30);
    } else {
        return false;
    }
    return true;
}

bool Stage19::onHallEvent(const std::string& event)
{
    if (event == "InflationOverCallBack") {
        // The pad blows once more after the button, then rests.
        if (++m_inflationCount <= 1)
            runTimelineAction("InflationWork");
    } else if (event == "ZarboBeSentCallBack") {
        // The pad lifts the hero only if he is in space 21, and only once. In the other cases the
        // event still counts as handled, hence true.
        if (!isHeroInSpace(kSpaceGravityPad) || m_stepMgr.isDone("GO_TO_GRAVITY"))
            return true;
        actorRestoreNormalPose();
        // The hero's pose and his current errand are cleared before the flight's timeline takes
        // over.
        cleanAI();
        doneStep("GO_TO_GRAVITY");
        newActorTimelineNode("ZarboPushedUp");
        setObj("GravityButton", false, true);
        mergeObj(21, 20);
        setObj("Space_21", false, true);
    } else if (event == "ZarboPushedUpEndCallBack") {
        actorRestoreNormalPose();
        showActor(22, "ZarboInLayer");
        runTimelineAction("InflationBroken");
    } else if (event == "AlienFlodLaddersDownEndCallBack") {
        // The ladder and its teleporters in both directions open only now, when the unfolding is
        // over, so no one can climb it half unfolded.
        setObj("CompleteLadders", true, true);
        enableTeleporter("TP20To22", true);
        enableTeleporter("TP22To20", true);
    } else if (event == "HammerChargeEndCallBack") {
        showNode("ThorHammerCharging", false);
        setObj("HammerCharged", true, true);
    } else if (event == "ZarboUseHammerEndCallBack") {
        doneStep("USE_HAMMER_FLY");
        showActor(23, "ZarboInHammerLayer");
        // The flight uses up the charge, not the hammer: the plain one comes back, and the Charger
        // can load it again for the door, which asks for HammerCharged.
        erasePropWithoutAnyEffect("HammerCharged");
        giveProp("ThorHammer");
        hideDialogue();
        actorRestoreNormalPose();
    } else if (event == "ZarboChargeDoorEndCallBack") {
        setHeroVisible(true);
        runTimelineAction("DoorCharge");
    } else if (event == "FloatUpEndCallBack") {
        // Goes with onLiftEnd: once the float's step is done, lift 2's lower stop counts as space
        // 20 instead of 24.
        mergeObj(24, 20);
        setObj("Space_24_1", true, true);
    } else {
        return false;
    }
    return true;
}

bool Stage19::onPotionRoomEvent(const std::string& event)
{
    if (event == "SwitchFallBeginCallBack") {
        // The story moves on once only. If the event comes again, the switch must not fall a
        // second time.
        if (m_stepMgr.isDone("MATCH_BIG_POTION"))
            return true;
        runTimelineAction("Switch3Fall");
        runTimelineAction("AlienSurprised");
        doneStep("MATCH_BIG_POTION");
    } else if (event == "Switch3FallEndCallBack") {
        setObj("Switch3", true, true);
    } else if (event == "CloseJar2EndCallBack") {
        // Set by hand rather than through setDestOn, because the lamp gets the third frame,
        // LAMP_REFUSE, which is neither the on nor the off one.
        m_potionNode2->isDestOn = false;
        if (m_potionNode2->lamp != nullptr)
            m_potionNode2->lamp->setSpriteFrame(PotionNode::LAMP_REFUSE);
    } else if (event == "BlastStartCallBack") {
        showNode("Jar3Node", false);
        setObj("Button3", false, false);
        // Besides being switched off, the button is taken out of the model, so that later look-ups
        // no longer find it after the jar is gone.
        m_model.removeSceneObj("Button3");
        setObj("HoleToScene4", true, true);
        setHeroScaleX(FACE_RIGHT);
        actorBinding("ZarboSurprisedShort", true);
        SoundMgr::getInstance()->playMusic("bgm_robot.mp3", true);
    } else if (event == "HulkEndCallBack") {
        say("TID_S_04_04_HULK_INTRO");
        SoundMgr::getInstance()->playMusic("bgm_dive.mp3", true);
    } else {
        return false;
    }
    return true;
}

bool Stage19::onFlightEvent(const std::string& event)
{
    if (event == "IronManCageCloseEndCallBack") {
        setHeroVisible(false);
        setObj("IronManSuit", false, false);
        runTimelineAction("ZarboFly");
    } else if (event == "IromanDoorOpenSoundCallBack") {
        // The same door event serves both times: before the suit is on it sounds like a gate,
        // afterwards like a new unit.
        SoundMgr::getInstance()->playEffect(m_stepMgr.isDone("PUT_IRONMAN_ON") ? "new_unit.mp3" : "unlock_gate.mp3");
    } else if (event == "IronManCageOpenEndCallBack") {
        // The line belongs to the hero in the suit. The event also fires when the empty cages
        // open, and then nothing is said.
        if (!m_stepMgr.isDone("PUT_IRONMAN_ON"))
            return true;
        say("TID_S_04_04_IRONMAN_MSG");
        runDelayed(kIronManLineSeconds, [this] { hideDialogue(); });
    } else if (event == "IronManFlyEndCallBack") {
        // The scene has to change first, so that the fall is created in scene 5. The hero himself
        // appears at its end, in space 50.
        chgScene(5);
        newActorTimelineNode("IronManFall");
    } else if (event == "IronManFallEndCallBack") {
        showActor(50, "IronManFall");
    } else if (event == "SpeakingBegining1CallBack") {
        say("TID_S_04_04_FALL1_MSG");
    } else if (event == "SpeakingBegining2CallBack") {
        say("TID_S_04_04_FALL2_MSG");
    } else if (event == "ZarboLaserEndCallBack") {
        showActor(54, "ZarboLaser");
    } else if (event == "LaserBladeFallEndCallBack") {
        setObj("LaserBlade", true, true);
    } else if (event == "LeftFlowerScareEndCallBack") {
        // Makes the flower available again after TP50To51 had switched it off for the scare.
        setObj("LeftFlower", true, true);
    } else if (event == "ShootFlowerEndCallBack") {
        showActor(51, "ZarboShootFlower");
    } else if (event == "ShowArrowCallBack") {
        showNode("ArrowInLayer", true);
    } else if (event == "BulletFallEndCallBack") {
        runTimelineAction("LadderSwitchMove");
    } else if (event == "FoldingLadder19OutEndCallBack") {
        enableTeleporter("TP52To53", true);
    } else {
        return false;
    }
    return true;
}

bool Stage19::onLiftEvent(const std::string& event)
{
    // Looked up for each event that gets here, though only the tube's branches use it. Scenes
    // without the tube give null, and then the front order is the fallback.
    engine::Node* tube = m_model.getCsbNode("AlienDelivery42Node");
    // One below the tube, so that the tube is drawn over the hero: a tube at order 5 puts him at
    // 4.
    const int behindTube = tube != nullptr ? tube->getLocalZOrder() - 1 : kTopZ;
    if (event == "AlienLift1ActivateEndCallBack") {
        setObj("Lift1", true, true);
    } else if (event == "AlienLift6FirstDownEndCallBack") {
        enableTeleporter("TP52To56", true);
        setObj("Space_56", true, true);
    } else if (event == "AlienLift3UpEndCallBack") {
        showActor(32, "ZarboInLift3");
        // The lift's object moves along with the hero, 32 after the way up and 30 after the way
        // down, so that he finds it in the space he is in.
        setObjSpace("AlienLift3", 32);
    } else if (event == "AlienLift3DownEndCallBack") {
        showActor(30, "ZarboInLift3");
        setObjSpace("AlienLift3", 30);
    } else if (event == "LiftSwitchEndCallBack") {
        // The switch sends the empty lift up first; the teleporter from 23 to 25 opens only when
        // that ride is over.
        runTimelineAction("AlienLift2UpNull");
    } else if (event == "AlienLift2UpNullEndCallBack") {
        enableTeleporter("TP23To25", true);
    } else if (event == "LiftMoveStartSoundCallBack") {
        // A loop still playing would be left behind by the new id.
        SoundMgr::getInstance()->stopEffect(m_liftLoopSoundId, "");
        m_liftLoopSoundId = SoundMgr::getInstance()->playEffect("elevator_loop.mp3", true);
    } else if (event == "LiftMoveEndSoundCallBack") {
        SoundMgr::getInstance()->stopEffect(m_liftLoopSoundId, "");
        // Clears the id, so that the stop at the next start doesn't act on a sound that has
        // already ended.
        m_liftLoopSoundId = SoundMgr::INVALID_AUDIO_ID;
    } else if (event == "DeliveryDoor1OpenEndCallBack" || event == "DeliveryDoor2OpenEndCallBack") {
        setHeroZ(behindTube);
    } else if (event == "ZarboBeDelivered1CallBack" || event == "ZarboBeDelivered2CallBack") {
        setHeroVisible(false);
    } else if (event == "ZarboDelivery1EndCallBack") {
        showActor(47, behindTube, 1.0f, "DeliveryDownPoint");
    } else if (event == "ZarboDelivery2EndCallBack") {
        showActor(48, behindTube, 1.0f, "DeliveryUpPoint");
    } else if (event == "DeliverRecieve1EndCallBack" || event == "DeliverRecieve2EndCallBack") {
        // The last event of either trip: the hero comes out from behind the tube, and the touch
        // that arriveInScene4 turned off comes back.
        setHeroZ(kTopZ);
        m_isTouchEnable = true;
    } else {
        return false;
    }
    return true;
}

// Lift 2's way down is handled apart because its space depends on the story, while the table holds
// one fixed space for each event.
bool Stage19::onLiftEnd(const std::string& event)
{
    if (event == "AlienLift2DownEndCallBack") {
        // Once the float bridges the channel, lift 2 comes down in the hall.
        elevatorEndAction(ElevatorStop3, m_stepMgr.isDone("PUSH_BRIDGE_SWITCH") ? 20 : 24);
        return true;
    }
    for (const auto& end : kLiftEnds)
        if (event == end.event) {
            elevatorEndAction(end.state, end.space);
            return true;
        }
    return false;
}

// The ride is told by the scene and, in scene 4, by the lift noted at its start, not by the event.
// The event gives only the new state and space, so a ride must end in the scene it began in.
void Stage19::elevatorEndAction(ElevatorState state, int space)
{
    ElevatorState* lift = nullptr;
    const char* heroNode = nullptr;
    const char* liftId = nullptr;
    float scaleX = FACE_LEFT;
    if (m_curScene == 1) {
        lift = &m_lift1State;
        heroNode = "ZarboInScene1LiftLayer";
        liftId = "Lift1";
        scaleX = FACE_RIGHT;
    } else if (m_curScene == 2) {
        lift = &m_lift2State;
        heroNode = "ZarboInScene2Lift";
        liftId = "LiftScene2Stick";
    } else if (m_curScene == 4 && m_scene4Lift == LEFT_SCENE4_LIFT) {
        lift = &m_lift5State;
        heroNode = "ZarboInLift5";
        liftId = "AlienLift5";
    } else if (m_curScene == 4 && m_scene4Lift == RIGHT_SCENE4_LIFT) {
        lift = &m_lift4State;
        heroNode = "ZarboInLift4";
        liftId = "AlienLift4";
        scaleX = FACE_RIGHT;
    } else if (m_curScene == 5) {
        lift = &m_lift6State;
        heroNode = "ZarboInLift6";
        liftId = "LiftInScene5Stick";
    } else {
        // No lift of this scene rides: nothing to end.
        return;
    }
    *lift = state;
    // Cleared after the lift has been picked above. A repeated end event in scene 4 then finds no
    // lift and changes nothing.
    m_scene4Lift = NO_SCENE4_LIFT;
    setObjSpace(liftId, space);
    // The hero keeps his drawing order. Without an actor the lift's state and space are still
    // updated and touch still returns.
    if (m_actor != nullptr)
        showActor(space, m_actor->getLocalZOrder(), scaleX, heroNode);
    m_isTouchEnable = true;
}

void Stage19::doShotZarbo()
{
    // The alien's timeline can fire this event when the hero is no longer in scene 4; a bullet
    // would then be out of place.
    if (m_curScene != 4 || m_actor == nullptr || m_actor->getParent() == nullptr)
        return;
    engine::Node* muzzle = UIHelper::getChild(m_model.getCsbNode("AlienPatrol111"), "AlienABulletX");
    if (muzzle == nullptr || muzzle->getParent() == nullptr)
        return;
    // The muzzle and the hero have different parents, so both positions are turned into the
    // stage's coordinates, in which the bullet flies as its child.
    const engine::Vec2 start = positionIn(muzzle, this);
    auto* bullet = engine::Sprite::createWithSpriteFrameName("gun_01.png");
    // If the picture can't be found an empty sprite flies instead, so the hit still comes at the
    // right time.
    if (bullet == nullptr)
        bullet = engine::Sprite::create();
    bullet->setPosition(start);
    addChild(bullet);
    const engine::Vec2 end = positionIn(m_actor, this);
    // Level flight to the hero's x, timed on the straight distance.
    const float seconds = start.distance(end) / kBulletSpeed;
    // From (100, 300) to a hero at (400, -100) the distance is 500, so the flight takes 1 s, but
    // the bullet moves just 300 to the right and keeps its height.
    bullet->runAction(engine::Sequence::create(engine::MoveBy::create(seconds, engine::Vec2(end.x - start.x, 0)),
                                               engine::CallFunc::create([this, bullet] {
                                                   // The plain pointer stays good because the stage
                                                   // still holds the bullet as a child; it is hidden
                                                   // here, not removed. The hit follows whether or not
                                                   // the hero has moved since the shot.
                                                   bullet->setVisible(false);
                                                   actorBinding("ZarboBeshot", true);
                                               })));
}
