// Stage 8: set-up, the touch rules, the arrivals and the helpers the other
// files share.

#include "stages/chapter2/Stage8.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/events/NotificationCenter.h"

Stage8* Stage8::create(const StageCfg& cfg)
{
    return createStage(new Stage8(), cfg);
}

bool Stage8::init(const StageCfg& cfg)
{
    // The base sets itself up first; if it fails, no observer is registered.
    if (!Stage::init(cfg))
        return false;
    m_platformUp = false;
    m_onStairs = false;
    m_sentryAlerted = false;
    m_lastReached = nullptr;
    m_stoneKnocks = 0;
    // Selecting or deselecting an item reaches the stage through this notification, which is how
    // the spring jump starts without a touch on a scene object.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { propStateChgedCallback(object); }, NOTIFACATION_PROP_STATE_CHG);
    return true;
}

void Stage8::step(float /*dt*/)
{
    updateSentryInScene1();
}

bool Stage8::sceneObjTouchBegan(SceneObj* obj)
{
    // A new touch ends the hero's stay at the last object, even if he hasn't moved yet;
    // isReachedObj is false from here until the next arrival.
    m_lastReached = nullptr;
    // The space is noted at the touch because the hero may have changed space by the time
    // checkSceneObj runs. Without a hero it is 0, which matches none of the stage's spaces.
    m_touchSpace = m_actor != nullptr ? m_actor->curSpace : 0;
    // The hero is sent to "OpenPigPT" instead of the pen, and false is returned in place of the
    // usual true; the pen opens when checkSceneObj gets that point's arrival.
    if (obj->obj.ID == "PigPen") {
        // The pen's latch is worked from the walkway above it.
        searchPath("OpenPigPT");
        obj->touchBegan();
        return false;
    }
    if (obj->obj.ID == "Pig0203")
        SoundMgr::getInstance()->playEffect("pig_run.mp3");
    return true;
}

void Stage8::checkSceneObj(SceneObj* obj)
{
    // Recorded before the branches, so it holds even for an arrival that then does nothing.
    m_lastReached = obj;
    if (obj->obj.ID == "Stairs") {
        // Up only when touched from the ground, unseen on the way.
        if (m_touchSpace != GROUND_SPACE)
            return;
        // Touches are off for the climb, so the hero can't be turned back halfway while the sentry
        // ignores him. Arrival at "TP10To11PT" clears the flag again.
        m_isTouchEnable = false;
        m_onStairs = true;
        gotoSceneObj("TP10To11PT");
    } else if (obj->obj.ID == "TP10To11") {
        m_onStairs = true;
    } else if (obj->obj.ID == "TP10To11PT") {
        m_onStairs = false;
    } else if (obj->obj.ID == "TrampolinePT") {
        setObj("Trampoline", false, true);
    } else if (obj->obj.ID == "TP12To10") {
        setObj("Trampoline", true, true);
    } else if (obj->obj.ID == "OpenPigPT") {
        openPen(m_model.getSceneObj("PigPen"));
    } else if (obj->obj.ID == "PlatformSwich") {
        switchPlatform();
    } else if (obj->obj.ID == "BasinOnPlatform") {
        // The step, the pig's check and the hiding of the dialogue depend on success: arriving
        // without fodder selected changes nothing.
        if (feedBasin(obj, m_model.getCsbNode("PigWashOnPlatform"))) {
            doneStep("USE_FODDER_PLATFORM");
            checkPigGotoPlatform();
            hideDialogue();
        }
    } else if (obj->obj.ID == "BasinOnWood") {
        if (feedBasin(obj, m_model.getCsbNode("PigWashOnWood"))) {
            doneStep("USE_FODDER_WOOD");
            // The pig may already be waiting on the raised platform, so feeding the wood has to
            // test for its walk, just as the platform's arrival at the top does.
            checkPigGotoWood();
            hideDialogue();
        }
    } else if (obj->obj.ID == "Vine") {
        newActorTimelineNode("ZarboFallDownFromTree");
        runTimelineAction("Vine");
        runTimelineAction("SentryEBeHit");
        setObj("Vine", false, true);
        doneStep("PULL_VINE");
    } else if (obj->obj.ID == "ToSecond" || obj->obj.ID == "ThirdToSecond") {
        chgScene(2);
    } else if (obj->obj.ID == "Stone") {
        newActorTimelineNode("ZarboRollDown");
        runTimelineAction("StoneDown");
        setObj("Stone", false, true);
        // The roll itself ends in timelineEventCallback, which changes to scene 3 on
        // "ZarboRollDownOverCallBack".
        doneStep("PUSH_STONE");
    } else if (obj->obj.ID == "S2To3") {
        enterValleyFromSlope();
    } else if (obj->obj.ID == "Backpack") {
        openBackpack();
    } else if (obj->obj.ID == "StoneIn3") {
        // Each arrival counts as one knock; the stone's answer depends on the running total.
        knockStone(obj);
    } else if (obj->obj.ID == "PlaneBody") {
        useOnPlane();
    } else if (obj->obj.ID == "CanVineDown") {
        // Down the vine only when touched from the ledge it hangs from.
        if (m_touchSpace != LEDGE_SPACE)
            return;
        m_isTouchEnable = false;
        gotoSceneObj("TP31To30PT");
    } else if (obj->obj.ID == "RopeDown3") {
        // Down the rope only when touched from the top.
        if (m_touchSpace != TOP_SPACE)
            return;
        m_isTouchEnable = false;
        gotoSceneObj("TP32To31PT");
    }
}

void Stage8::openPen(SceneObj* pen)
{
    setObj("PigPen", false, true);
    if (pen != nullptr)
        pen->touchEnd();
    runTimelineAction("PigNest");
    if (m_actor != nullptr)
        m_actor->setScale(FACE_LEFT);
    actorBinding(ANIM_ZARBO_TOUCH, true);
    doneStep("OPEN_PIGPEN");
    // Opening the pen can be the last condition to come true, when the basin was fed first; the
    // same check also follows the feeding and the platform's descent.
    checkPigGotoPlatform();
}

bool Stage8::feedBasin(SceneObj* basin, engine::Node* food)
{
    // Tested before anything is touched, so a refused feeding leaves the basin, the food node and
    // the item as they were.
    if (!m_model.isPropActive("PigWash"))
        return false;
    // Held across the use: the second use takes the item out of the
    // inventory.
    RetainedPtr<Prop> fodder = m_model.getActiveProp();
    setObj(basin->obj.ID, false, true);
    showNode(food, true);
    // The flag is set after this call, so the first feeding keeps the fodder. At the second basin
    // the flag is already true when useProp runs, and the fodder is used up.
    useProp(fodder, false);
    // One fodder serves both basins: the next use is the last.
    fodder->def.Consumable = true;
    return true;
}

void Stage8::enterValleyFromSlope()
{
    // Later ways down the slope end on the valley's top level.
    engine::Node* start = m_model.getCsbNode("SP_PT_F2");
    engine::Node* top = m_model.getCsbNode("PT_3_6");
    // The top point is converted into the space of the start node's parent, since the two nodes
    // may hang under different parents. This comes before chgScene(3), so the start is already
    // moved when the scene changes.
    if (start != nullptr && top != nullptr)
        start->setPosition(positionIn(top, start->getParent()));
    chgScene(3);
    moveHeroToSpace(TOP_SPACE);
}

void Stage8::openBackpack()
{
    // Disabled before the items are handed out, so that the backpack gives its contents once.
    setObj("Backpack", false, false);
    giveProp("Rope");
    giveProp("Spring");
    giveProp("Tape");
    giveProp("Balloon");
    say("TID_S_02_03_BACKPACK_INTRO");
    doneStep("PICK_PACK_BACKPACK");
}

void Stage8::useOnPlane()
{
    // A selected tape needs all four parts packed; otherwise a selected balloon needs the tape
    // step done. Any other item, or none, gives false and the arrival has no effect.
    const bool ready = m_model.isPropActive("Tape")
                           ? isTapeEnable()
                           : m_model.isPropActive("Balloon") && m_stepMgr.isDone("USE_TAPE");
    if (!ready)
        return;
    useProp(m_model.getActiveProp(), false);
    hideDialogue();
}

bool Stage8::isReachedObj(const std::string& id) const
{
    // The null test covers the time between a touch and the next arrival, when nothing counts as
    // reached.
    return m_lastReached != nullptr && m_lastReached->obj.ID == id;
}
