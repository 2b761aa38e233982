// Stage 15: the last room (scene 7), behind the hub's final door: the three
// organs that raise its stairs, the huge vine, the Morse computer and the
// lift, the arrows that empty the water tank, the chalice, the wine and the
// final door, where the stage ends.

#include "stages/chapter3/Stage15.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

bool Stage15::lastRoomArrival(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "Door7_Back_To_2") {
        chgToScene2();
    } else if (obj.ID == "WireOrgan") {
        showWireMachineUI();
    } else if (obj.ID == "NumbersRound") {
        if (!isStepDone("SOLVE_NUMBERS_ORGAN"))
            showNumbersRoundUI();
    } else if (obj.ID == "HugeVine") {
        if (touchStartSpace == 75)
            gotoSceneObj("TP75To74");
    } else if (obj.ID == "TP74To75" || obj.ID == "TP75To74") {
        climbTheVine(obj.ID == "TP74To75" ? "ClimbDownVine" : "ClimbUpVine");
    } else if (obj.ID == "Computer") {
        if (!isStepDone("ENTER_MOSE"))
            showMoseComputerUI();
    } else if (obj.ID == "Lifter15Stick7") {
        setObj(obj.ID, false, true);
        doneStep("TAKE_ELEVATOR");
        gotoSceneObj(lift7State == ElevatorStop3 ? "Lifter7DownPoint" : "Lifter7UpPoint");
    } else if (obj.ID == "Lifter7DownPoint") {
        doElevatorAction("Lift15Up7_2");
    } else if (obj.ID == "Lifter7UpPoint") {
        doElevatorAction("Lift15Down7");
    } else if (obj.ID == "ThreeArrowOrgan") {
        if (!isStepDone("SOLVE_THREE_ARROW"))
            showThreeArrowUI();
    } else {
        return false;
    }
    return true;
}

bool Stage15::tankAndDoorArrival(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "Scence7Ladder") {
        if (touchStartSpace == 78)
            gotoSceneObj("TP78To79");
    } else if (obj.ID == "TP78To79") {
        // Up only once the tank is empty, in front of the ladder's slider.
        if (obj.isTPEnable)
            setHeroZ(zOrderOf("Scene7LadderSlider") + 1);
        else
            say("TID_S_03_05_WATERTANK_INTRO");
    } else if (obj.ID == "PathForTP79To78_1") {
        setHeroZ(zOrderOf("Scence7Ladder") - 1);
    } else if (obj.ID == "Chalice") {
        doneStep("PICK_CHALICE");
        actorBinding("ZarboTouch", true);
        setObj(obj.ID, false, false);
        runTimelineAction("TankDoorOpen");
        say("TID_S_03_05_GRAIL_MSG");
    } else if (obj.ID == "FinalDoor") {
        m_isTouchEnable = false;
        gotoSceneObj("SuccessPoint");
    } else if (obj.ID == "SuccessPoint") {
        // The ending text; the success layer follows a second later.
        SoundMgr::getInstance()->playEffect("light_up.mp3");
        m_isTouchEnable = false;
        showCompletedDialogue();
        actorBinding("ZarboWalkSide", true);
    } else {
        return false;
    }
    return true;
}

void Stage15::climbTheVine(const std::string& timeline)
{
    if (m_actor == nullptr || m_actor->getParent() == nullptr)
        return;
    // The climb is a figure of its own; the hero comes back at its end.
    m_isTouchEnable = false;
    newTimelineNode(m_actor->getParent(), TOP_Z, timeline);
    m_actor->setVisible(false);
}

bool Stage15::lastRoomEvent(const std::string& event)
{
    if (event == "LaternFishEatEndCallBack") {
        runTimelineAction("LaternFishHide");
    } else if (event == "Stairs71OutEndCallBack") {
        enableTeleporter("TP70To73", true);
    } else if (event == "Stairs72OutEndCallBack") {
        enableTeleporter("TP73To74", true);
    } else if (event == "ClimbVineDownEndCallBack") {
        showActor(75, zOrderOf("Scence7Ladder") - 1, -1, "TP75To74");
        m_isTouchEnable = true;
    } else if (event == "ClimbVineUpEndCallBack") {
        // On along the top at once; the touch stays as it is.
        showActor(74, zOrderOf("Scence7Ladder") - 1, -1, "TP74To75");
        gotoSceneObj("TP75To74_2");
    } else if (event == "WaterGoneEndCallBack") {
        enableTeleporter("TP78To79", true);
        clearIntro("Scence7Ladder");
    } else if (event == "TankDoorOpenEndCallBack") {
        enableTeleporter("TP79To80", true);
    } else if (event == "FinalDoorOpenEndCallBack") {
        setObj("FinalDoor", true, true);
    } else if (event == "ZarboWalkSideEndCallBack") {
        setHeroVisible(false);
    } else {
        return false;
    }
    return true;
}
