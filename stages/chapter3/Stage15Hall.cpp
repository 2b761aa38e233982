// Stage 15: the flooded first room (scene 1) and the hub (scene 2).

#include "stages/chapter3/Stage15.h"

#include "foundation/SoundMgr.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

// Handles what the hero does in the first room and the hub, and how their doors open. An arrival
// checks the step, prop or space it needs, then opens a dialog, changes the scene or starts a
// timeline; the matching event handler opens the way when that timeline ends. Doors therefore test
// steps that are often set only in those events. Each handler returns false for an object or event
// it does not know. wallHitCount and loopSoundId carry state from one call to the next.
bool Stage15::firstRoomArrival(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "Reflection") {
        showReflectionUI();
    } else if (obj.ID == "FloatToWalkPoint") {
        // Until the room is drained.
        m_isTouchEnable = false;
    } else if (obj.ID == "BrokenDesk") {
        actorBinding("ZarboTouch", true);
        setObj(obj.ID, false, true);
        runTimelineAction("BrokenDesk");
    } else if (obj.ID == "Wall1") {
        // The pose's frame event cracks the wall, and breaks it the second time.
        ++wallHitCount;
        actorBinding("ZarboHeadHit", true);
        // Off at the second hit, so the count stops at 2; the pose's event answers only 1 and 2.
        if (wallHitCount == 2)
            setObj(obj.ID, false, true);
    } else if (obj.ID == "Ladder1") {
        // The same object serves twice. With the teleporter shut the visit brings the ladder down,
        // and Ladder1DownEndCallBack opens the teleporter and turns the object on again; from then
        // on a touch from space 13 climbs it.
        if (isTeleportOn("TP13To14")) {
            if (touchStartSpace == 13) {
                m_isTouchEnable = false;
                gotoSceneObj("TP13To14");
            }
        } else {
            setObj(obj.ID, false, true);
            doneStep("CLICK_LADDER");
            runTimelineAction("Ladder1");
        }
    } else if (obj.ID == "Boxdoor") {
        // A visit before the door has fallen does nothing, yet still counts as handled.
        if (isSafeboxDoorDown) {
            actorBinding("ZarboTouch", true);
            setObj(obj.ID, false, true);
            doneStep("PUSH_DOOR");
            runTimelineAction("SafeboxDoorSlide");
        }
    } else if (obj.ID == "KingPainting") {
        showKingPaintUI();
    } else if (obj.ID == "StoneDesk") {
        showStoneDeskUI();
    } else if (obj.ID == "ToScene2") {
        doneStep("TO_SCENCE2");
        chgToScene2();
    } else {
        return false;
    }
    return true;
}

// Doors to the rooms let the hero in only when their step is done; otherwise the arrival is
// handled without effect. Door 5 is different: its first visit opens it.
bool Stage15::hubArrival(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "ToScene1") {
        chgToScene1();
    } else if (obj.ID == "Scence3DoorSwitch") {
        showScence3DoorSwitchUI();
    } else if (obj.ID == "Door_To_Scence3") {
        // Set by Door3OpenEndCallBack, so the door is shut until its animation has ended.
        if (isStepDone("SOLVE_DOOR3_ORGAN")) {
            chgScene(3);
            setHeroZ(TOP_Z);
            if (!isStepDone("TO_SCENCE3"))
                doneStep("TO_SCENCE3");
        }
    } else if (obj.ID == "StoneStairs3") {
        if (touchStartSpace == 21)
            gotoSceneObj("TP21To20");
    } else if (obj.ID == "Scence4Keyhole") {
        arriveAtKeyhole();
    } else if (obj.ID == "Door_To_Scence4") {
        if (isStepDone("ADJUST_KEYHOLE")) {
            chgToScene4();
            doneStep("TO_SCENCE4");
        }
    } else if (obj.ID == "TP20To23" || obj.ID == "TP23To20") {
        // One method serves both directions; the teleporter's ID picks the timeline, whose end
        // event puts the hero on the other side.
        slideOnTheHook(obj.ID == "TP20To23" ? "SlideRailRight" : "SlideRailLeft");
    } else if (obj.ID == "Rail") {
        if (touchStartSpace == 20) {
            m_isTouchEnable = false;
            gotoSceneObj("TP20To23");
        }
    } else if (obj.ID == "Door_To_Scence5") {
        // The door opens with its animation the first time, whose end goes in.
        if (isStepDone("ENTER_SCENCE5")) {
            chgScene(5);
            setHeroZ(TOP_Z);
        } else {
            // Set before the animation has ended; the touch is off meanwhile, so no second visit
            // can enter early. Door5OpenEndCallBack takes the hero in.
            doneStep("ENTER_SCENCE5");
            m_isTouchEnable = false;
            runTimelineAction("Door5Open");
        }
    } else if (obj.ID == "WholeLadder") {
        if (touchStartSpace == 24)
            gotoSceneObj("TP24To23");
    } else if (obj.ID == "Door_To_Scence6") {
        if (isStepDone("FIT_KATANA"))
            chgToScene6();
    } else if (obj.ID == "Door_To_Scence7") {
        if (isStepDone("6BACK_TO_SCENCE2")) {
            doneStep("ENTER_SCENCE7");
            chgToScene7();
        }
    } else {
        return false;
    }
    return true;
}

// Without an active key the dialog opens, together with a hint. With one, isKeyHoleRight as last
// reported by the dialog decides: right uses up the key and opens the door, wrong only gives a
// text and leaves the key.
void Stage15::arriveAtKeyhole()
{
    if (!m_model.isPropActive("Key")) {
        showKeyHoleUI();
        say("TID_S_03_05_LOCK1_MSG");
    } else if (isKeyHoleRight) {
        m_model.eraseProp("Key");
        runTimelineAction("Door4Open");
    } else {
        say("TID_S_03_05_LOCK2_MSG");
    }
}

// The hook has to be selected, not merely owned. It is deselected after the start but not used up,
// so the way back needs it selected again.
void Stage15::slideOnTheHook(const std::string& timeline)
{
    Prop* hook = m_model.getProp("Hook");
    if (hook == nullptr || !hook->selected) {
        say("TID_S_01_03_TREEHOOK_INTRO");
        return;
    }
    SoundMgr::getInstance()->playEffect("zarboki_jump.mp3");
    m_isTouchEnable = false;
    runTimelineAction(timeline);
    // The timeline shows the ride in his place; the slide's end event makes him appear on the far
    // side.
    setHeroVisible(false);
    hook->setSelected(false);
}

bool Stage15::firstRoomEvent(const std::string& event)
{
    if (event == "Door1OpenEndCallBack") {
        enableTeleporter("TP10To11", true);
    } else if (event == "ChgToWalkCallBack") {
        // The room is drained: space 10 is walked from now on.
        setActorNormalPose("ZarboBreathing");
        actorRestoreNormalPose();
        chgSpaceType(10, "FloatSpace", "Space", "ZarboWalk");
        m_isTouchEnable = true;
    } else if (event == "WaterOutEndCallBack") {
        SoundMgr::getInstance()->playMusic("bgm_fear.mp3", true);
    } else if (event == "ZarboHeadHitCallBack") {
        // The count was raised on arrival, before the pose began, so the first hit reads 1 here
        // and the second 2.
        if (wallHitCount == 2) {
            doneStep("CLICK_WALL");
            runTimelineAction("WallCollapse");
        } else if (wallHitCount == 1) {
            runTimelineAction("WallCracks");
        }
    } else if (event == "DeskBrokenEndCallBack") {
        setObj("TableLeg", true, true);
    } else if (event == "WallCollapseEndCallBack") {
        // The way to space 13 opens only when the wall is down, not at the second hit.
        enableTeleporter("TP12To13", true);
        showNode("Wall_3", false);
    } else if (event == "Ladder1DownEndCallBack") {
        enableTeleporter("TP13To14", true);
        setObj("Ladder1", true, true);
        showNode("Wall_4", false);
    } else if (event == "BoxDoorFallEndCallBack") {
        setObj("Boxdoor", true, true);
    } else if (event == "BoxDoorSlideEndCallBack") {
        setObj("Crown", true, true);
    } else if (event == "RodWindowOpenEndCallBack") {
        clearIntro("Sceptre");
        m_propMgr.setFrom("Sceptre", "Sceptre");
    } else if (event == "Door2OpenEndCallBack") {
        setObj("Door_2", false, true);
        enableTeleporter("TP15To16", true);
    } else {
        return false;
    }
    return true;
}

bool Stage15::hubEvent(const std::string& event)
{
    if (event == "Door3OpenEndCallBack") {
        doneStep("SOLVE_DOOR3_ORGAN");
        clearIntro("Door_To_Scence3");
    } else if (event == "HookSlideRightEndCallBack") {
        // After the ride right the hero stands in space 23 with scale -1, after the ride left in
        // space 20 with scale 1.
        showActor(23, TOP_Z, -1, "TP23To20");
        m_isTouchEnable = true;
        // Only the first ride clears door 5's text and records the step; later rides just land
        // him.
        if (!isStepDone("HOOK_SLIDE_RIGHT")) {
            clearIntro("Door_To_Scence5");
            doneStep("HOOK_SLIDE_RIGHT");
        }
    } else if (event == "HookSlideLeftEndCallBack") {
        showActor(20, TOP_Z, 1, "TP20To21_1");
        m_isTouchEnable = true;
    } else if (event == "ZarboHookSlideSoundCallBack") {
        // The effect loops, so its id is kept for ZarboSlideDownSoundCallBack to stop it.
        loopSoundId = SoundMgr::getInstance()->playEffect("move_slide.mp3", true);
    } else if (event == "ZarboSlideDownSoundCallBack") {
        // The field keeps the id: ids are never reused.
        SoundMgr::getInstance()->stopEffect(static_cast<unsigned>(loopSoundId), "");
    } else if (event == "Door5OpenEndCallBack") {
        // The same entry that later visits make directly from hubArrival.
        chgScene(5);
        setHeroZ(TOP_Z);
        m_isTouchEnable = true;
    } else if (event == "Door6OpenEndCallBack") {
        // This step lets hubArrival through door 6, so it waits for the end of the animation.
        doneStep("FIT_KATANA");
        clearIntro("Door_To_Scence6");
    } else {
        return false;
    }
    return true;
}
