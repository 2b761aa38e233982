// Stage 15: the flooded first room (scene 1) and the hub (scene 2).

#include "stages/chapter3/Stage15.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"

bool Stage15::firstRoomEvent(const std::string& event)
{
    if (event == "Door1OpenEndCallBack") {
        setTeleport("TP10To11", true);
    } else if (event == "ChgToWalkCallBack") {
        // The room is drained: space 10 is walked from now on.
        setActorNormalPose("ZarboBreathing");
        actorRestoreNormalPose();
        chgSpaceType(10, "FloatSpace", "Space", "ZarboWalk");
        m_isTouchEnable = true;
    } else if (event == "WaterOutEndCallBack") {
        SoundMgr::getInstance()->playMusic("bgm_fear.mp3", true);
    } else if (event == "ZarboHeadHitCallBack") {
        if (wallHitCount == 2) {
            doneStep("CLICK_WALL");
            runTimelineAction("WallCollapse");
        } else if (wallHitCount == 1) {
            runTimelineAction("WallCracks");
        }
    } else if (event == "DeskBrokenEndCallBack") {
        setObjTouch("TableLeg", true);
    } else if (event == "WallCollapseEndCallBack") {
        setTeleport("TP12To13", true);
        setNodeVisible("Wall_3", false);
    } else if (event == "Ladder1DownEndCallBack") {
        setTeleport("TP13To14", true);
        setObjTouch("Ladder1", true);
        setNodeVisible("Wall_4", false);
    } else if (event == "BoxDoorFallEndCallBack") {
        setObjTouch("Boxdoor", true);
    } else if (event == "BoxDoorSlideEndCallBack") {
        setObjTouch("Crown", true);
    } else if (event == "RodWindowOpenEndCallBack") {
        clearIntro("Sceptre");
        m_propMgr.setFrom("Sceptre", "Sceptre");
    } else if (event == "Door2OpenEndCallBack") {
        setObjTouch("Door_2", false);
        setTeleport("TP15To16", true);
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
        showActor(23, TOP_Z, -1, "TP23To20");
        m_isTouchEnable = true;
        if (!isStepDone("HOOK_SLIDE_RIGHT")) {
            clearIntro("Door_To_Scence5");
            doneStep("HOOK_SLIDE_RIGHT");
        }
    } else if (event == "HookSlideLeftEndCallBack") {
        showActor(20, TOP_Z, 1, "TP20To21_1");
        m_isTouchEnable = true;
    } else if (event == "ZarboHookSlideSoundCallBack") {
        loopSoundId = SoundMgr::getInstance()->playEffect("move_slide.mp3", true);
    } else if (event == "ZarboSlideDownSoundCallBack") {
        // The field keeps the id: ids are never reused.
        SoundMgr::getInstance()->stopEffect(static_cast<unsigned>(loopSoundId), "");
    } else if (event == "Door5OpenEndCallBack") {
        chgScene(5);
        setHeroZ(TOP_Z);
        m_isTouchEnable = true;
    } else if (event == "Door6OpenEndCallBack") {
        doneStep("FIT_KATANA");
        clearIntro("Door_To_Scence6");
    } else {
        return false;
    }
    return true;
}
