// Stage 12: props picked up and used, and the frame events of its timelines
// and of the hero's animations.

#include "stages/chapter3/Stage12.h"

#include "foundation/SoundMgr.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

namespace {

// The hero comes back from drilling here, on the floor before the rocks,
// which the second rock's hole joins to the crack's.
constexpr int kSpaceBeforeRocks = 45;
// Joined with the space before the rocks when the second drilling ends.
constexpr int kSpaceBehindRocks = 46;
// Where the hero reappears after either drilling.
constexpr const char* kDrillEndNode = "ZarbokiInLayer";

} // namespace

void Stage12::getPropCallback(Prop* prop)
{
    const std::string& id = prop->def.ID;
    if (id == "Net") {
        doneStep("PICK_NET");
    } else if (id == "Bottle") {
        doneStep("PICK_BOTTLE");
    } else if (id == "Weapon") {
        doneStep("PICK_WEAPON");
    } else if (id == "InkFish") {
        doneStep("PICK_INKFISH");
    } else if (id == "Shrink") {
        showNode("ShrinkSwimNode", false);
        doneStep("PICK_SHRIMP");
    } else if (id == "BottleWithShrink") {
        doneStep("ASSEMBLE_SHRIMP_BOTTLE");
    } else if (id == "BottleWithJelly") {
        // Until now the baited jellyfish stayed in sight without touch; it goes once the hero
        // holds it.
        setObj("Jelly", false, false);
        say("TID_S_03_02_CATCHJELLY_MSG");
        doneStep("PICK_BOTTLE_JELLY");
    } else if (id == "Drill") {
        doneStep("PICK_DRILL");
    } else if (id == "Driller") {
        doneStep("PICK_DRILL_BIT");
    } else if (id == "ElectricDrill") {
        doneStep("ASSEMBLE_DRILL");
    }
}

void Stage12::usePropCallback(Prop* prop)
{
    const std::string& id = prop->def.ID;
    if (id == "Net") {
        // ShrinkCapturedCallBack checks this step, so the shrimps can be taken only after the net
        // is set.
        doneStep("USE_NET");
        showNode("Net3", true);
        setObj("Stick", false, true);
    } else if (id == "Weapon") {
        // This step is what lets checkSceneObj take the hero through S1ToS2Door.
        doneStep("USE_WEAPON");
        runTimelineAction("Tentacle_Away");
        clearIntro("S1ToS2Door");
        setObj("Tentacle", false, true);
    } else if (id == "InkFish") {
        setHeroScaleX(FACE_RIGHT);
        say("TID_S_03_02_SHARK_MSG");
        runTimelineAction("InkOut");
        // Ends the highlight that sceneObjTouchBegan lit when it sent the hero to the ink point.
        fadeHighlight(m_model.getSceneObj("S2DoorUp"));
        setObjIntro("S2DoorUp", "TID_S_03_02_DOOR4_MSG");
        // Once this is done updateShark returns early, and the hero can swim past the shark's
        // point.
        doneStep("USE_INKFISH");
    } else if (id == "BottleWithShrink") {
        doneStep("PLACE_BAIT");
    } else if (id == "BottleWithJelly") {
        say("TID_S_03_02_SHELTER3_MSG");
        // The second of the two steps arriveAtShelter asks for, after the oxygen.
        doneStep("USE_BOTTLE_JELLY");
        runTimelineAction("LightUp");
    }
}

void Stage12::timelineEventCallback(const std::string& event)
{
    if (event == "ShrinkCapturedCallBack") {
        if (m_stepMgr.isDone("USE_NET")) {
            setShrimpTouchEnabled(true, true);
            runTimelineAction("ShrinkCatch");
            SoundMgr::getInstance()->playEffect("water_rush.mp3");
        }
    } else if (event == "JellyEatEndCallBack") {
        // The bottle can be taken from here on, and as PLACE_BAIT is done by then,
        // arriveAtCatchBottle gives the one with the jellyfish.
        setObj("CatchBottle", true, true);
        showNode("ShrinkInBottleNode", false);
    } else if (event == "Drill1EndCallBack") {
        showActor(kSpaceBeforeRocks, kDrillEndNode);
        // The rock fades only after the drilling has ended and the hero is back on show; a rock
        // that is not found is skipped.
        if (SceneObj* rock = m_model.getSceneObj("Rock1"))
            delayFadeOut(rock->obj.node);
    } else if (event == "Drill2EndCallBack") {
        // The spaces are joined before the hero is put back, so he returns to a floor that already
        // reaches the crack.
        mergeObj(kSpaceBehindRocks, kSpaceBeforeRocks);
        showActor(kSpaceBeforeRocks, kDrillEndNode);
        if (SceneObj* rock = m_model.getSceneObj("Rock2"))
            delayFadeOut(rock->obj.node);
    } else if (event == "SharkAttackEndCallBack") {
        showFailedUI();
    } else if (event == "SuccessEndCallBack") {
        showSuccessedUI();
    }
}
