// Stage 12: what a touch starts and what the hero's arrival at an object
// does.

#include "stages/chapter3/Stage12.h"

#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include <algorithm>
#include <iterator>

namespace {

// The scenes whose teleporters lead nowhere by themselves: the stage moves
// the hero into their destination space and lets the walk go on.
constexpr int kTeleporterScenes[] = {2, 4};
constexpr int kSpaceInsideWreck = 21;
// Equal to kSharkSpace in Stage12.cpp, where the shark is watched; the two have to change
// together.
constexpr int kSpaceShark = 22;
constexpr int kSpaceOutsideWreck = 20;

} // namespace

// False means that the touch was dealt with here, by sending the hero to a substitute point; true
// leaves it to the usual handling.
bool Stage12::sceneObjTouchBegan(SceneObj* obj)
{
    const std::string& id = obj->obj.ID;
    if (id == "Jelly" && (m_model.isPropActive("Bottle") || m_model.isPropActive("BottleWithShrink"))) {
        // The bottle goes down in front of the jellyfish, not onto it.
        gotoSceneObj("PutBottlePT");
        // Lit by hand because the hero walks to another object; arriveAtBottlePlace fades it
        // again.
        obj->touchBegan();
        return false;
    }
    // Without a hero the space is -1, which matches neither space tested below.
    const int space = m_actor != nullptr ? m_actor->curSpace : -1;
    if (id == "S2DoorUp" && m_model.isPropActive("InkFish") && (space == kSpaceInsideWreck || space == kSpaceShark)) {
        // The way to the door passes the shark: the hero stops short of it
        // to let the ink out.
        searchPath("InkjetPT");
        // This highlight lasts until the ink is used, when usePropCallback fades it.
        obj->touchBegan();
        return false;
    }
    return true;
}

// The order of the tests matters: an ID listed above the Teleporter test keeps its own branch
// whatever its Type, while an object of that Type never reaches the IDs below it.
void Stage12::checkSceneObj(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "S1ToS2Door") {
        if (m_stepMgr.isDone("USE_WEAPON"))
            chgScene(2);
    } else if (obj.ID == "S1ToS3RoadSign") {
        chgScene(3);
    } else if (obj.ID == "S3ToS1RoadSign" || obj.ID == "S2ToS1Door") {
        chgScene(1);
    } else if (obj.ID == "S3ToS4Door") {
        arriveAtShelter();
    } else if (obj.ID == "Barrel") {
        actorBinding("ZarboSwimTouch", true);
        setObj("Barrel", false, true);
        // The window was set untouchable in init; the barrel makes it a way in and gives up its
        // own touch.
        setObj("S2Window_1", true, true);
        runTimelineAction("BarrelFall");
    } else if (obj.ID == "S2Window_1") {
        showActor(kSpaceInsideWreck, "PT_2_2");
    } else if (obj.ID == "S2Window_2") {
        showActor(kSpaceOutsideWreck, "PT_2_3");
    } else if (obj.Type == "Teleporter") {
        arriveAtTeleporter(object);
    } else if (obj.ID == "PutBottlePT") {
        arriveAtBottlePlace();
    } else if (obj.ID == "CatchBottle") {
        arriveAtCatchBottle();
    } else if (obj.ID == "S4Window") {
        actorBinding("ZarboSwimTouch", true);
        setObj("S4Window", false, true);
        runTimelineAction("WindowFall");
    } else if (obj.ID == "Rock1") {
        arriveAtRock(true);
    } else if (obj.ID == "Rock2") {
        arriveAtRock(false);
    } else if (obj.ID == "TimeCrack") {
        newActorTimelineNode("ZarboIntoCrack");
        doneStep("CLICK_CRACK");
    } else if (obj.ID == "Tentacle") {
        runTimelineAction("Tentacle_Move");
    } else if (obj.ID == "GoodOxygen") {
        setObj("GoodOxygen", false, false);
        // Replaces the SwimBroken skin put on in init.
        if (m_actor != nullptr)
            m_actor->chgSkin("Swim");
        doneStep("PICK_OXYGEN");
    } else if (obj.ID == "Shrimp1" || obj.ID == "Shrimp2" || obj.ID == "Shrimp3") {
        takeShrimp();
    }
}

void Stage12::arriveAtShelter()
{
    // The oxygen is asked for first, so with both conditions unmet he hears the first message, and
    // the second once the oxygen is picked up.
    if (!m_stepMgr.isDone("PICK_OXYGEN"))
        say("TID_S_03_02_SHELTER1_MSG");
    else if (!m_stepMgr.isDone("USE_BOTTLE_JELLY"))
        say("TID_S_03_02_SHELTER2_MSG");
    else
        chgScene(4);
}

void Stage12::arriveAtTeleporter(const SceneObj* teleporter)
{
    const bool teleporterScene =
        std::find(std::begin(kTeleporterScenes), std::end(kTeleporterScenes), m_curScene) !=
        std::end(kTeleporterScenes);
    // In scene 3 this does nothing, and in scenes 2 and 4 a teleporter that is not enabled is
    // ignored.
    if (teleporterScene && teleporter->obj.isTPEnable)
        passTeleporter(teleporter);
}

void Stage12::arriveAtBottlePlace()
{
    if (m_model.isPropActive("BottleWithShrink")) {
        useProp("BottleWithShrink", false);
        setObj("Jelly", false, true);
        showNode("ShrinkInBottleNode", true);
        runTimelineAction("JellyfishHunt");
        // From this step on updateJellyFish returns early, so the hero's distance no longer makes
        // the jellyfish hide or come out.
        doneStep("PLACE_BAIT");
        // In sight but not yet touchable: JellyEatEndCallBack turns the touch on. The empty bottle
        // below can be taken back at once.
        setObj("CatchBottle", false, true);
    } else if (m_model.isPropActive("Bottle")) {
        useProp("Bottle", false);
        setObj("CatchBottle", true, true);
    }
    fadeHighlight(m_model.getSceneObj("Jelly"));
    setHeroScaleX(FACE_LEFT);
}

void Stage12::arriveAtCatchBottle()
{
    // Whether the bait was placed decides what comes back: the jellyfish in the bottle, or the
    // same empty bottle.
    const char* given = m_stepMgr.isDone("PLACE_BAIT") ? "BottleWithJelly" : "Bottle";
    giveProp(given);
    setObj("CatchBottle", false, false);
}

void Stage12::arriveAtRock(bool first)
{
    if (!m_model.isPropActive("ElectricDrill"))
        return;
    setHeroScaleX(FACE_LEFT);
    if (first) {
        // The drill is needed for the second rock too, so here it is just deselected; the second
        // drilling erases it.
        if (Prop* drill = m_model.getProp("ElectricDrill"))
            drill->setSelected(false);
        newActorTimelineNode("Drill1");
        setObj("Rock1", false, true);
        // Rock2 has been untouchable since init, which forces the order of the two rocks.
        setObj("Rock2", true, true);
    } else {
        erasePropWithoutAnyEffect("ElectricDrill");
        newActorTimelineNode("Drill2");
        setObj("Rock2", false, true);
        doneStep("USE_DRILL");
    }
    hideDialogue();
}

// Whichever of the three is touched, the hero gets one prop and all three disappear.
void Stage12::takeShrimp()
{
    giveProp("Shrink");
    setShrimpTouchEnabled(false, false);
}
