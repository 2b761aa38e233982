// Stage 15: the botany room (scene 4): the lamp on its rail over the plant
// that grows a vine or an eating flower, the dripping pipe and the kettle,
// the sunflower and the oil machine, the ladybug and the hook's window.

#include "stages/chapter3/Stage15.h"

#include "stage/Actor.h"

namespace {

// The kettle is full with this many drops.
constexpr int kKettleDrops = 3;

} // namespace

bool Stage15::botanyEvent(const std::string& event)
{
    if (event == "Machin4SwitchTurnEndCallBack") {
        runTimelineAction("BotanyLampWork");
    } else if (event == "BotanyGrowStartCallBack") {
        if (botanyLampPost == LAMP_AT_VINE && !isStepDone("BOTANY_TO_VINE")) {
            doneStep("BOTANY_TO_VINE");
            runTimelineAction("VineGrow");
            setObjTouch("Vine", false);
        } else if (botanyLampPost == LAMP_AT_FLOWER && !isStepDone("BOTANY_TO_FLOWER")) {
            doneStep("BOTANY_TO_FLOWER");
            runTimelineAction("EatingFlowerGrow");
        }
    } else if (event == "BotanyLampWorkEndCallBack") {
        setObjTouch("Stick", true);
        setObjTouch("BotanyLamp", true);
    } else if (event == "VineGrowEndCallBack") {
        m_isTouchEnable = true;
        setObjTouch("BigVine", true);
        setTeleport("TP42To46", true);
    } else if (event == "EatingFlowerGrowEndCallBack") {
        m_isTouchEnable = true;
        setObjTouch("Kettle", true);
    } else if (event == "WaterDropEndCallBack") {
        if (isStepDone("PICK_KETTLE") && waterDropCount < kKettleDrops) {
            ++waterDropCount;
            if (waterDropCount == kKettleDrops) {
                actorBinding("ZarboTouch", true);
                giveProp("WaterKettle");
                setNodeVisible("WaterKettle", false);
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
        setObjTouch("Sunflower15", true);
    } else if (event == "OilBottleOutEndCallBack") {
        setObjTouch("OilBottle", true);
    } else if (event == "EmptyBottleOutEndCallBack") {
        setObjTouch("EmptyBottle", true);
    } else if (event == "ChangeBottleEndCallBack") {
        setObjTouch("OilMachineButton", true);
    } else if (event == "LadyBugEraseCallBack") {
        hideObj("LadyBug15");
    } else if (event == "LaddybugUpEndCallBack") {
        ladybugState = 2;
    } else if (event == "LaddybugDownEndCallBack") {
        ladybugState = 0;
        setObjTouch("LadyBug15", true);
    } else if (event == "CatchLadybugEndCallBack") {
        giveProp("LadyBug");
        m_isTouchEnable = true;
        if (m_actor != nullptr) {
            m_actor->setVisible(true);
            m_actor->setScaleX(1);
        }
    } else if (event == "HookWindowOpenEndCallBack") {
        setObjTouch("HookCave", false);
        setObjTouch("Hook", true);
        m_isTouchEnable = false;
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
