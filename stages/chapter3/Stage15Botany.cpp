// Stage 15: the botany room (scene 4): the lamp on its rail over the plant
// that grows a vine or an eating flower, the dripping pipe and the kettle,
// the sunflower and the oil machine, the ladybug and the hook's window.

#include "stages/chapter3/Stage15.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

namespace {

// The kettle is full with this many drops.
constexpr int kKettleDrops = 3;

} // namespace

// The arrivals of scene 4, chosen by the object's ID; an ID not listed here goes on to
// waterAndOilArrival, and false means that neither knew it. Many objects only send the hero on to
// a second point whose own arrival does the work: "Stick" leads to "UseStickPoint", the lift's
// stick to "LifterDownPoint" or "LifterUpPoint". What needs an animation first is finished by
// botanyEvent, when the timeline reports its end.
bool Stage15::botanyRoomArrival(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "Ladder3") {
        // The space where the touch began decides whether the ladder is climbed. From 40 the hero
        // climbs to 41; a touch from another space just walks him to the ladder.
        if (touchStartSpace == 40)
            gotoSceneObj("TP40To41");
    } else if (obj.ID == "Ladder4") {
        if (touchStartSpace == 40 || touchStartSpace == 41)
            gotoSceneObj("TP41To42");
    } else if (obj.ID == "TP41To40") {
        moveHeroToSpace(40);
    } else if (obj.ID == "TP41To42") {
        moveHeroToSpace(42);
    } else if (obj.ID == "Lifter15Stick4") {
        // Off before the walk, so that no other touch can divert the hero between the stick and
        // the lift.
        m_isTouchEnable = false;
        doneStep("ENGAGE_LIFTER4");
        // The point is named after where the lift stands, the timeline after where it goes: at
        // ElevatorStop3 the hero walks to "LifterDownPoint", whose arrival plays "Lifter4Up".
        gotoSceneObj(lift4State == ElevatorStop3 ? "LifterDownPoint" : "LifterUpPoint");
    } else if (obj.ID == "LifterDownPoint") {
        doElevatorAction("Lifter4Up");
    } else if (obj.ID == "LifterUpPoint") {
        doElevatorAction("Lifter4Down");
    } else if (obj.ID == "CatchLadybugPoint") {
        catchLadybug();
    } else if (obj.ID == "Microscope") {
        actorBinding("ZarboTouch", true);
        // Putting the ladybug in uses up this visit. The dialog opens on the next one, with the
        // flag set here.
        if (m_model.isPropActive("LadyBug")) {
            isLadybugInMicroscope = true;
            m_model.eraseProp("LadyBug");
        } else {
            showMicroscopeUI();
        }
    } else if (obj.ID == "CodePanel") {
        if (!isStepDone("INPUT_CODE"))
            showCodeMachineUI();
    } else if (obj.ID == "BotanyLamp") {
        doPushBotanyLamp();
    } else if (obj.ID == "Stick") {
        gotoSceneObj("UseStickPoint");
    } else if (obj.ID == "UseStickPoint") {
        // Stick and lamp both stay off while the lamp works, so it cannot be pushed to another
        // post before the growth is chosen; BotanyLampWorkEndCallBack turns them on again.
        setObj("Stick", false, true);
        setHeroScaleX(-1);
        actorBinding("ZarboTouch", true);
        setObj("BotanyLamp", false, true);
        runTimelineAction("Maahin4SwitchTurn");
    } else if (obj.ID == "TP42To46") {
        // The step counts only when the way up is open, which VineGrowEndCallBack sees to.
        if (obj.isTPEnable && !isStepDone("CLIMB_VINE"))
            doneStep("CLIMB_VINE");
    } else if (obj.ID == "BigVine") {
        if (touchStartSpace != 46)
            gotoSceneObj("TP42To46");
    } else {
        return waterAndOilArrival(object);
    }
    return true;
}

bool Stage15::waterAndOilArrival(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "KettlePlacedPanel") {
        if (m_model.isPropActive("Kettle")) {
            hideDialogue();
            object->obj.Intro.clear();
            m_isTouchEnable = false;
            m_model.eraseProp("Kettle");
            // From this step on WaterDropEndCallBack counts the drops. The touch stays off until
            // the last one fills the kettle.
            doneStep("PICK_KETTLE");
            showNode("WaterKettle", true);
        }
    } else if (obj.ID == "Sunflower151") {
        if (m_model.isPropActive("WaterKettle")) {
            hideDialogue();
            object->obj.Intro.clear();
            m_isTouchEnable = false;
            setObj(obj.ID, false, true);
            // The full kettle is still held during this walk; the arrival at "WaterFlowerPoint"
            // takes it.
            gotoSceneObj("WaterFlowerPoint");
        }
    } else if (obj.ID == "WaterFlowerPoint") {
        SoundMgr::getInstance()->playEffect("sa_water.mp3");
        m_model.eraseProp("WaterKettle");
        runTimelineAction("ZarboWaterFlower");
        setHeroVisible(false);
    } else if (obj.ID == "Sunflower15") {
        if (isStepDone("WATERING_SUNFLOWER")) {
            giveProp("SunflowerSeed");
            doneStep("GET_SEED");
            setObj(obj.ID, false, true);
        }
    } else if (obj.ID == "OilMachineButton") {
        // After an empty bottle the button comes back by a round trip: "EmptyBottleOut", the visit
        // to "EmptyBottle", then the end of "ChangeBottle".
        setObj(obj.ID, false, true);
        actorBinding("ZarboTouch", true);
        // Oil comes only from a seed put in, and only once.
        runTimelineAction(isStepDone("PUT_SEED_IN") && !isStepDone("MAKE_OIL") ? "OilBottleOut" : "EmptyBottleOut");
    } else if (obj.ID == "EmptyBottle") {
        actorBinding("ZarboTouch", true);
        setObj(obj.ID, false, true);
        runTimelineAction("ChangeBottle");
    } else if (obj.ID == "Door4_Back_To_2") {
        chgToScene2();
        if (isStepDone("MAKE_OIL"))
            doneStep("4BACK_TO_SCENCE2");
    } else {
        return false;
    }
    return true;
}

// The net is used up and the hero hidden, since the timeline's own node shows the catch.
// CatchLadybugEndCallBack then gives the prop, shows the hero and turns the touch on; an animation
// without that event would leave him hidden.
void Stage15::catchLadybug()
{
    if (SceneObj* ladybug = m_model.getSceneObj("LadyBug15"))
        ladybug->touchEnd();
    moveHeroToSpace(45);
    m_model.eraseProp("Net");
    doneStep("CATCH_LADYBUG");
    m_isTouchEnable = false;
    showNode("CatchLadybugNode", true);
    setHeroVisible(false);
    runTimelineAction("CatchLadybug");
}

bool Stage15::botanyEvent(const std::string& event)
{
    if (event == "Machin4SwitchTurnEndCallBack") {
        // The lamp runs in two stages: the switch turns, then "BotanyLampWork" plays, and
        // BotanyGrowStartCallBack picks what grows.
        runTimelineAction("BotanyLampWork");
    } else if (event == "BotanyGrowStartCallBack") {
        // The lamp's post picks the plant, and each plant grows once. At post 1 the first run
        // grows the vine and a second finds its step done; at post 3 the eating flower grows; at 0
        // or 2 nothing does. The step is set before the timeline starts, so a repeated event
        // cannot start it twice.
        if (botanyLampPost == LAMP_AT_VINE && !isStepDone("BOTANY_TO_VINE")) {
            doneStep("BOTANY_TO_VINE");
            runTimelineAction("VineGrow");
            setObj("Vine", false, true);
        } else if (botanyLampPost == LAMP_AT_FLOWER && !isStepDone("BOTANY_TO_FLOWER")) {
            doneStep("BOTANY_TO_FLOWER");
            runTimelineAction("EatingFlowerGrow");
        }
    } else if (event == "BotanyLampWorkEndCallBack") {
        setObj("Stick", true, true);
        setObj("BotanyLamp", true, true);
    } else if (event == "VineGrowEndCallBack") {
        m_isTouchEnable = true;
        setObj("BigVine", true, true);
        enableTeleporter("TP42To46", true);
    } else if (event == "EatingFlowerGrowEndCallBack") {
        m_isTouchEnable = true;
        setObj("Kettle", true, true);
    } else if (event == "WaterDropEndCallBack") {
        // Drops that fall before the kettle is in place are ignored. With it there the count goes
        // 0, 1, 2, 3; the third gives "WaterKettle" and hides the node, and later drops fail the
        // test against kKettleDrops.
        if (isStepDone("PICK_KETTLE") && waterDropCount < kKettleDrops) {
            ++waterDropCount;
            if (waterDropCount == kKettleDrops) {
                actorBinding("ZarboTouch", true);
                giveProp("WaterKettle");
                showNode("WaterKettle", false);
                m_isTouchEnable = true;
            }
        }
    } else if (event == "ZarboWateringFlowerEndCallBack") {
        if (m_actor != nullptr) {
            m_actor->setScaleX(1);
            m_actor->setVisible(true);
        }
        runTimelineAction("SunflowerGrow");
    } else if (event == "SunflowerGrowEndCallBack") {
        doneStep("WATERING_SUNFLOWER");
        setObj("Sunflower15", true, true);
    } else if (event == "OilBottleOutEndCallBack") {
        setObj("OilBottle", true, true);
    } else if (event == "EmptyBottleOutEndCallBack") {
        setObj("EmptyBottle", true, true);
    } else if (event == "ChangeBottleEndCallBack") {
        setObj("OilMachineButton", true, true);
    } else if (event == "LadyBugEraseCallBack") {
        setObj("LadyBug15", false, false);
    } else if (event == "LaddybugUpEndCallBack") {
        ladybugState = 2;
    } else if (event == "LaddybugDownEndCallBack") {
        ladybugState = 0;
        // The ladybug can be touched again only now that it rests low, in step with ladybugState
        // 0.
        setObj("LadyBug15", true, true);
    } else if (event == "CatchLadybugEndCallBack") {
        giveProp("LadyBug");
        m_isTouchEnable = true;
        if (m_actor != nullptr) {
            m_actor->setVisible(true);
            m_actor->setScaleX(1);
        }
    } else if (event == "HookWindowOpenEndCallBack") {
        setObj("HookCave", false, true);
        setObj("Hook", true, true);
        m_isTouchEnable = false;
        // The hub is shown just for the second lock. The hero never leaves scene 4, so
        // Door7Lock2EndCallBack only swaps the layers back and turns the touch on.
        S15ChgScene(4, 2);
        runTimelineAction("Door7Lock2Open");
    } else if (event == "Door7Lock2EndCallBack") {
        S15ChgScene(2, 4);
        m_isTouchEnable = true;
    } else {
        return false;
    }
    return true;
}
