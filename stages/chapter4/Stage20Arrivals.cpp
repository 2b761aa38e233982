// Stage 20: what a touch starts and what the hero's arrival at an object
// does, the ladders, the hook's jump points, the crawl passage, the lifts
// and the ship start.

#include "stages/chapter4/Stage20.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include <algorithm>

namespace {

// The two spaces the hook is boarded from. Stage20Events.cpp defines the same 11 and 12 for its
// hold windows, so the pairs must stay equal.
constexpr int kHookLeftSpace = 11;
constexpr int kHookRightSpace = 12;
// About 0.83 s between the button press and the lift's timeline, which leaves the hero's touch
// animation time to show before he is hidden.
constexpr float kLiftRideDelay = 5.0f / 6.0f;
constexpr int kAlienScene = 2;

// The ladders: touched from one of the spaces, the hero goes straight up
// or down to the far end.
const struct {
    const char* ladder;
    // Up to three starting spaces, padded with 0. A full row such as SLadder2042 has no 0 and uses
    // all three.
    int spaces[3];
    const char* target;
} kLadders[] = {
    {"Ladder1", {13, 10, 0}, "TP10To11PT"},
    {"Ladder2", {10, 11, 0}, "TP10To13PT"},
    {"Ladder204", {40, 44, 0}, "PathForTP40To41"},
    {"SLadder2042", {40, 41, 44}, "PathForTP41To42_1"},
    {"Ladder205", {50, 51, 0}, "TP50To52PT"},
    {"Ladder206", {60, 0, 0}, "PathForTP60To61_1"},
};

// Objects whose arrival changes the scene.
const struct {
    const char* id;
    int scene;
} kSceneSigns[] = {
    {"SignToScene2", 2}, {"SignToScene1", 1}, {"SpaceshipDoorInS3", 1}, {"Scene5ToScene3", 3}, {"SignToScene5", 5},
};

} // namespace

// Returns false when the touch has been dealt with here and true to leave it to the caller. The
// special cases send the hero to a jump, shooting or welding point instead of to the touched
// object itself.
bool Stage20::sceneObjTouchBegan(SceneObj* obj)
{
    // Remembered for the ladders, which on arrival test where the hero stood when the touch began.
    // Without an actor it becomes 0, which matches no ladder.
    m_touchSpace = m_actor != nullptr ? m_actor->curSpace : 0;
    const std::string& id = obj->obj.ID;
    if (id == "AlienHook") {
        // The hook's own space tells which side it can be boarded from: 11 leads to LeftJumpPT, 12
        // to RightJumpPT. In any other space the touch is swallowed without a walk.
        if (obj->obj.Space == kHookLeftSpace || obj->obj.Space == kHookRightSpace) {
            searchPath(obj->obj.Space == kHookLeftSpace ? "LeftJumpPT" : "RightJumpPT");
            obj->touchBegan();
        }
        return false;
    }
    // The shot needs the gun active and the hero in space 23 or 25; otherwise the lid is treated
    // as an ordinary object.
    if (id == "TimeLid" && m_model.isPropActive("Gun") && (m_touchSpace == 23 || m_touchSpace == 25)) {
        searchPath("ShootPTInS2");
        obj->touchBegan();
        return false;
    }
    if (id == "BrokenPipe" && m_model.isPropActive("WeildingGun")) {
        searchPath("UseWeildingGunPT");
        obj->touchBegan();
        return false;
    }
    return true;
}

// Tries the groups in turn until one returns true, so an id must be claimed by one group only: an
// earlier claim hides a later one.
void Stage20::checkSceneObj(SceneObj* object)
{
    if (arriveOnTheField(object) || arriveInTheBase(object) || arriveInTheShip(object))
        return;
    arriveAtALift(object);
}

// Returns true once the id belongs to this group, even if the arrival had no effect, so that the
// later groups are not asked.
bool Stage20::arriveOnTheField(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    for (const auto& ladder : kLadders)
        if (id == ladder.ladder) {
            // Cuts the list at its 0 padding. For Ladder1 the search covers 13 and 10; for a full
            // row the end is the end of the array.
            const int* end = std::find(std::begin(ladder.spaces), std::end(ladder.spaces), 0);
            if (std::find(ladder.spaces, end, m_touchSpace) != end) {
                // Touch goes off before the climb so that a new touch cannot redirect the hero
                // halfway.
                m_isTouchEnable = false;
                gotoSceneObj(ladder.target);
            }
            return true;
        }
    for (const auto& sign : kSceneSigns)
        if (id == sign.id) {
            chgScene(sign.scene);
            return true;
        }
    if (id == "FloorOpenButton") {
        // A successful check uses the button up; a failed one plays FloorOpenTiny and leaves the
        // button as it is, so another try is possible. The sound plays in both cases.
        if (checkAlienFall()) {
            actorBinding("ZarboTouch", true);
            setObj(id, false, true);
            hideDialogue();
        } else {
            runTimelineAction("FloorOpenTiny");
        }
        SoundMgr::getInstance()->playEffect("block_rotate.mp3");
    } else if (id == "LadderButton") {
        actorBinding("ZarboTouch", true);
        runTimelineAction("Ladder20_2ButtonMove");
        setObj(id, false, true);
    } else if (id == "TP10To11PT") {
        checkAlienShootInS1();
    } else if (id == "HookButton1" || id == "HookButton2") {
        // A press during a move is ignored. HookMoveEndCallBack clears the flag, so either button
        // works again once the hook has stopped.
        if (!m_hookMoving) {
            runTimelineAction("AlienHookMove");
            m_hookMoving = true;
            actorBinding("ZarboTouch", true);
        }
    } else if (id == "LeftJumpPT") {
        arriveAtJumpPoint(FACE_RIGHT);
    } else if (id == "RightJumpPT") {
        arriveAtJumpPoint(FACE_LEFT);
    } else if (id == "ShipDownComputer") {
        showComputerUI();
    } else if (id == "SpaceShipDoorInS1") {
        // USE_CARD is marked when SpaceShipCard is used; until then arriving at the door has no
        // effect, but still counts as handled.
        if (m_stepMgr.isDone("USE_CARD"))
            chgScene(3);
    } else {
        return false;
    }
    return true;
}

// Commits the hero to the jump only if he arrives while the hold window is open. The ride itself
// starts later, in closeHoldWindow; arriving outside the window just turns him towards the far
// side, and the player has to touch the hook again.
void Stage20::arriveAtJumpPoint(float scaleX)
{
    if (m_hookHoldOpen) {
        m_hookJumpCommitted = true;
        m_isTouchEnable = false;
    }
    if (SceneObj* hook = m_model.getSceneObj("AlienHook"))
        hook->touchEnd();
    setHeroScaleX(scaleX);
}

// Covers the crawl passage, the teleporters with conditions and the base's devices. Like its
// siblings it returns true for every id it knows, including a teleporter that is switched off.
bool Stage20::arriveInTheBase(SceneObj* object)
{
    SceneObj::Obj& obj = object->obj;
    const std::string& id = obj.ID;
    if (id == "TP20To21" || id == "TP21To20" || id == "TP21To22" || id == "TP22To21") {
        passTeleporter(object);
        crawlPassage(id);
    } else if (id == "TP23To25" || id == "TP25To23" || id == "TP61To62") {
        // The enabled state changes during play: AlienCheckStartCallBack closes TP23To25, and the
        // steam opens and closes TP61To62.
        if (obj.isTPEnable)
            passTeleporter(object);
    } else if (id == "TP62To61") {
        // No enabled check here, so steam that closes the way into the pipe room does not stop the
        // hero from leaving it.
        passTeleporter(object);
    } else if (id == "Controller") {
        setObj(id, false, true);
        actorBinding("ZarboCrawlTouch", true);
        // Marked on arrival, before the touch animation ends, so crawlPassage already follows the
        // TV rule while the picture itself starts with ZarboCrawlTouchEndCallBack.
        doneStep("OPEN_TV");
    } else if (id == "AlienKeyboard") {
        showKeyboardUI();
    } else if (id == "TuningMachine") {
        showCoordinateUI();
    } else if (id == "TimeMachine") {
        showClockUI();
    } else if (id == "TP23To24") {
        // Hides the hero by placing him below the hiding object's node; TP24To23PT brings him back
        // to the top order.
        if (SceneObj* hiding = m_model.getSceneObj("HidingObj"))
            putHeroBelow(hiding->obj.node);
    } else if (id == "TP24To23PT") {
        setHeroZ(UIHelper::TOP_Z_ORDER);
    } else if (id == "ShootPTInS2") {
        if (SceneObj* lid = m_model.getSceneObj("TimeLid"))
            lid->touchEnd();
        // Tested again because the prop may no longer be active after the walk that the touch
        // began.
        if (m_model.isPropActive("Gun"))
            useProp("Gun", false);
    } else {
        return false;
    }
    return true;
}

// Entering space 21 switches to the crawling pose, leaving it restores the normal one, and leaving
// on the alien's side starts the fight. Once DONE_COORDINATE is marked, none of this applies.
void Stage20::crawlPassage(const std::string& id)
{
    if (m_stepMgr.isDone("DONE_COORDINATE"))
        return;
    if (id == "TP20To21" || id == "TP22To21") {
        setActorNormalPose("ZarboCrawlBreathe");
        return;
    }
    setActorNormalPose("ZarboBreathing");
    // The alien watches the TV once it is on, the other way before.
    const bool towardsTheAlien = (id == "TP21To20") == m_stepMgr.isDone("OPEN_TV");
    if (!towardsTheAlien)
        return;
    setHeroScaleX(id == "TP21To20" ? FACE_RIGHT : FACE_LEFT);
    alienFightInS2();
}

bool Stage20::arriveInTheShip(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (id == "Blackboard") {
        showPaperUI();
    } else if (id == "Mase") {
        showMazeUI(true);
    } else if (id == "AgravityButton") {
        // The flight ends in ZarboFloatEndCallBack, which shows the hero in space 33 and closes
        // the window that the solved maze opened.
        newActorTimelineNode("ZarboFly");
        runTimelineAction("SpaceshipCaseFloat");
        setObj(id, false, true);
        doneStep("PRESS_GRAVITY_BT");
    } else if (id == "DrivingDoorButton") {
        setObj(id, false, true);
        runTimelineAction("DrivingDoorOpen");
        mergeObj(32, 30);
        setObj("DrivingDoor", false, true);
        setObj("SignToScene5", true, true);
        actorBinding("ZarboTouch", true);
        doneStep("PRESS_DOOR_BT");
    } else if (id == "SignToScene6" || id == "Scene6ToScene3") {
        // Not in kSceneSigns because these two changes must also refresh the steam sound, after
        // the new scene is set.
        chgScene(id == "SignToScene6" ? 6 : 3);
        updateSteamLoopSound();
    } else if (id == "SteamPipe") {
        // None, one or two, and three wrenches used give a first hint, a second hint and the pipe
        // dialog; useWrench does the counting.
        if (m_wrenchCount == 0)
            say("TID_S_04_05_WRENCH2_MSG");
        else if (m_wrenchCount < 3)
            say("TID_S_04_05_WRENCH_MSG");
        else
            showPipeUI();
    } else if (id == "EngineSwitch") {
        runTimelineAction("EngineSwitchMove");
        // Off during the move. EngineSwitchMoveEndCallBack judges the result and switches it on
        // again if the engine fails to start.
        setObj(id, false, true);
        actorBinding("ZarboTouch", true);
    } else if (id == "Printer") {
        showPrinterUI();
    } else if (id == "PrintedPaper") {
        setObj(id, false, false);
    } else if (id == "Piano") {
        if (m_stepMgr.isDone("PUT_MUSIC"))
            showPianoUI();
    } else if (id == "NavigatorComputer") {
        showNavigationUI();
    } else if (id == "BatteryDock1" || id == "BatteryDock2") {
        const bool first = id == "BatteryDock1";
        arriveAtBatteryDock(object, first ? "BatteryInDock1" : "BatteryInDock2", first);
    } else if (id == "ShieldComputer") {
        runTimelineAction("ShieldOn");
        doneStep("OPEN_SHIELD");
    } else if (id == "Element") {
        showElementUI();
    } else if (id == "ShipStartComputer") {
        startShip();
    } else if (id == "ArrowMachanism_1" || id == "ArrowMachanism_2" || id == "ArrowMachanism_3") {
        // The last character is the board number: "ArrowMachanism_2" gives '2' - '0' = 2.
        // threePuzzleCompleted later uses it, less one, as a table index.
        showThreePuzzleUI(id.back() - '0');
    } else {
        return false;
    }
    return true;
}

void Stage20::arriveAtBatteryDock(SceneObj* object, const std::string& fillNode, bool hideBubble)
{
    // If both batteries are active, S6Battery is taken. Either one fits either dock.
    const char* battery = m_model.isPropActive("S6Battery")   ? "S6Battery"
                          : m_model.isPropActive("S5Battery") ? "S5Battery"
                                                              : nullptr;
    if (battery == nullptr)
        return;
    useProp(battery, false);
    // A filled dock takes no second battery. With no active battery the method has already
    // returned and the dock stays touchable.
    object->touchable = false;
    delayFadeIn(fillNode);
    if (hideBubble)
        hideDialogue();
}

// Reports the first thing that is lacking, in the order fuel, route, shield, right planet, or
// seats the hero. With the engine on, a wrong planet and the shield on, every earlier test fails
// and WRONGROUTE is said.
void Stage20::startShip()
{
    const bool engine = m_stepMgr.isDone("PULL_ENGINE_SWITCH");
    const bool shield = m_stepMgr.isDone("OPEN_SHIELD");
    if (!engine) {
        say("TID_S_04_05_NOFUEL_MSG");
    } else if (m_selectPlanetNums == RIGHT_PLANET && shield) {
        doneStep("TAKE_CHAIR");
        // Locked for the ending: SitOnChairEndCallBack switches to scene 1, and
        // SpaceshipFlyAwayCallBack shows the success dialog.
        m_isLock = true;
        setHeroVisible(false);
        runTimelineAction("ZarboOnChair");
    } else if (!m_stepMgr.isDone("SET_AIRLINE")) {
        say("TID_S_04_05_NOROUTE_MSG");
    } else if (!shield) {
        say("TID_S_04_05_NOSHIELD_MSG");
    } else {
        say("TID_S_04_05_WRONGROUTE_MSG");
    }
}

// ---- Lifts.

bool Stage20::arriveAtALift(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (id == "SpaceshipLift1") {
        // Stop 1 is the upper end, so the lift goes down from there and up from any other state.
        // elevatorEndAction stores the new state when the ride ends.
        doElevatorAction(m_spaceshipLift1State == ElevatorStop1 ? "Slift1Down" : "Slift1Up");
    } else if (id == "SpaceshipLift2") {
        doElevatorAction("Slift2Up");
    } else if (id == "SLift3") {
        doElevatorAction("Slift3Down");
    } else if (id == "AlienLift20_2") {
        doElevatorAction(m_alienLiftState == ElevatorStop1 ? "AlienLift20_1Down1" : "AlienLift20_1Up1");
    } else {
        return false;
    }
    return true;
}

// Starts a ride that finishes in a frame event: touch stays off until elevatorEndAction shows the
// hero at the far end. Lifts 2 and 3 pass through a scene change in onLiftEvent on the way.
void Stage20::doElevatorAction(const std::string& timeline)
{
    SoundMgr::getInstance()->playEffect("button_press.mp3");
    m_isTouchEnable = false;
    setHeroScaleX(m_curScene == kAlienScene ? -1 : 1);
    actorBinding("ZarboTouch", true);
    // The timeline name is captured by value because the caller's string is gone by the time the
    // delay runs out.
    runDelayed(kLiftRideDelay, [this, timeline] {
        runTimelineAction(timeline);
        setHeroVisible(false);
    });
}

// Puts the lift and the hero into the space reached and gives touch back. The current scene picks
// the nodes, so the scene must already be changed when the second half of a ride between scenes
// ends.
void Stage20::elevatorEndAction(ElevatorState state, int space, int scaleX)
{
    const char* heroNode = nullptr;
    const char* lift = nullptr;
    const char* railing = nullptr;
    if (m_curScene == 2) {
        m_alienLiftState = state;
        heroNode = "ZarboInLift20_2";
        lift = "AlienLift20_2";
        railing = "Space_20";
    } else if (m_curScene == 3) {
        // Scene 3 has two lifts: space 35 belongs to the second, while 36 and 37 are the ends of
        // the first. Only the first has a state to keep.
        const bool secondLift = space == 35;
        if (!secondLift)
            m_spaceshipLift1State = state;
        heroNode = secondLift ? "ZarboInSLift2" : "ZarboInSLift1";
        lift = secondLift ? "SpaceshipLift2" : "SpaceshipLift1";
        railing = "AlienRailing";
    } else if (m_curScene == 4) {
        heroNode = "ZarboInLift3";
        lift = "SLift3";
        railing = "Space_40";
    } else {
        return;
    }
    setObjSpace(lift, space);
    engine::Node* rail = m_model.getCsbNode(railing);
    // One below the railing, so the hero is drawn behind it: a railing at 10 gives 9. Without one
    // he keeps his own order, or 0 if there is no actor.
    const int z = rail != nullptr ? rail->getLocalZOrder() - 1 : (m_actor != nullptr ? m_actor->getLocalZOrder() : 0);
    showActor(space, z, static_cast<float>(scaleX), heroNode);
    m_isTouchEnable = true;
}
