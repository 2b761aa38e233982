// Stage 24: the prop hooks and the frame events.

#include "stages/chapter5/Stage24.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"

// Marks the step of a prop when the hero gets it. Ids without a row are passed over; the baked
// bread and the hat, for example, have their steps marked where they are given.
void Stage24::getPropCallback(Prop* prop)
{
    const std::string& id = prop->def.ID;
    if (id == "LeftHand") {
        doneStep("GET_LEFT_HAND_PROP");
    } else if (id == "Water") {
        doneStep("GET_WATER_PROP");
    } else if (id == "BreadCard") {
        doneStep("GET_MONEY_PROP");
    } else if (id == "Bread") {
        SoundMgr::getInstance()->playEffect("game_table_machine_timeup.mp3", false);
        doneStep("GET_BREAD_PROP");
    } else if (id == "CombinedSkeleton") {
        doneStep("GET_COMBINED_SKELETON_PROP");
    } else if (id == "SekletonCloth") {
        doneStep("GET_COMBINED_CLOTHES");
    } else if (id == "HatCard") {
        doneStep("GET_ALIEN_PROP");
    } else if (id == "Handset" || id == "OpenBoxCard") {
        // The pair's step comes with the second of the two, either way round.
        (id == "Handset" ? m_hasHandset : m_hasOpenBoxCard) = true;
        if (m_hasHandset && m_hasOpenBoxCard)
            doneStep("GET_HANDSET_AND_CARD_PROP");
    } else if (id == "CD" || id == "Gun") {
        (id == "CD" ? m_hasCd : m_hasGun) = true;
        // With the gun first, m_hasGun is true and m_hasCd still false, so no step is marked; the
        // disc then completes the pair.
        if (m_hasCd && m_hasGun)
            doneStep("GET_GUN_CD_PROP");
    } else if (id == "KeyIn4") {
        doneStep("GET_KEY_PROP");
    }
}

void Stage24::usePropCallback(Prop* prop)
{
    const std::string& id = prop->def.ID;
    if (id == "BreadCard") {
        doneStep("USE_MONEY_PROP");
        SoundMgr::getInstance()->playEffect("s_slotsmaschine_start.mp3", false);
        // The machine stays visible but cannot be touched again. The bread appears with
        // BreadOutOveCallBack.
        setObj("VendingMachine", false, true);
        runTimelineAction("BreadOut");
    } else if (id == "Bread") {
        SoundMgr::getInstance()->playEffect("slotmachine.mp3", false);
        doneStep("USE_BREAD_PROP");
        // The fire cannot be touched while it opens; FireOpenOverCallBack gives the touch back,
        // and the next arrival can then take the baked bread.
        setObj("Fire", false, true);
        setObjIntro("Fire", "TID_S_05_04_FIRE_MSG");
        runTimelineAction("FireOpen");
    } else if (id == "OpenBoxCard") {
        doneStep("USE_SCENE4_CARD_PROP");
        setObj("Floor2RightBox", false, true);
        runTimelineAction("Floor2Right");
    } else if (id == "CD") {
        doneStep("USE_CD_PROP");
        runTimelineAction("TvStart");
        runTimelineAction("Floor2LeftOut");
    } else if (id == "KeyIn4") {
        // No step is marked here. USE_KEY_PROP waits for the end of the opening, because an
        // arrival at the box raises the table as soon as that step is done.
        setObj("Floor1RightBox", false, true);
        runTimelineAction("Floor1Right");
    }
}

// The ends of the three deaths come first. Every other event goes to the trades, then to the lifts
// and the robot, and the first that knows it ends the search; scene3Or4Event() gets the rest.
void Stage24::timelineEventCallback(const std::string& event)
{
    if (event == "FightCallBack" || event == "ZarboBeshotEndCallBack" || event == "ZarboElectricDeadOverCallBack")
        showFailedUI();
    else if (!tradeEvent(event) && !liftOrRobotEvent(event))
        scene3Or4Event(event);
}

// The events that hand over the ticket, the cloth and the right hand also switch touch back on,
// which the arrivals switched off when the trade began.
bool Stage24::tradeEvent(const std::string& event)
{
    if (event == "BreadOutOveCallBack") {
        setObj("Bread", true, true);
    } else if (event == "FireOpenOverCallBack") {
        setObj("Fire", true, true);
    } else if (event == "ZarboGetClothCardCallBack") {
        actorBinding("ZarboTouch", true);
        m_isTouchEnable = true;
        giveProp("Ticket");
    } else if (event == "ChildHappyOverCallBack") {
        doneStep("USE_BAKED_BREAD_PROP");
    } else if (event == "Give2OverCallBack") {
        // The cloth man gives only once the child has eaten.
        if (isDone("USE_BAKED_BREAD_PROP")) {
            actorBinding("ZarboTouch", true);
            m_isTouchEnable = true;
            giveProp("Cloth");
            runTimelineAction("ClothManHi");
        }
    } else if (event == "WashManGiveCallBack") {
        doneStep("USE_WATER_PROP");
        actorBinding("ZarboTouch", true);
        m_isTouchEnable = true;
        giveProp("RightHand");
        // The washer returns to the idle timeline that init() started.
        runTimelineAction("WashCar");
    } else if (event == "ClothesOpenOverCallBack") {
        // Undoes the lower drawing order that putHeroBelow() gave the hero for the wardrobe.
        setHeroZ(Actor::HERO_Z_ORDER);
        m_isTouchEnable = true;
    } else if (event == "ClothesCloseOverCallBack") {
        dressInTheWardrobe();
    } else if (event == "LaughPointCallBack") {
        // The fall needs the costume step and a hero still holding the pose from the platform;
        // during any other action the laugh has no effect.
        if (isDone("USE_COMBINED_CLOTHES") && m_actor != nullptr && m_actor->actionName == "ZarboPoss")
            runTimelineAction("DropFall");
    } else if (event == "CardOverCallBack") {
        doneStep("ALIEN_DROP_PROP");
        setObj("CapCard", true, true);
    } else {
        return false;
    }
    return true;
}

void Stage24::dressInTheWardrobe()
{
    const char* costume = nullptr;
    const char* prop = nullptr;
    const char* line = nullptr;
    if (m_skeletonClothPending) {
        // Cleared first, so that another closing event without a new visit dresses nobody.
        m_skeletonClothPending = false;
        costume = "Robot1";
        prop = "SekletonCloth";
        line = "TID_S_05_04_NOHAT_MSG";
    } else if (m_hatPending) {
        m_hatPending = false;
        costume = "Robot2";
        prop = "Hat";
        line = "TID_S_05_04_HAVECLOTH_MSG";
    } else {
        return;
    }
    // Erased only now that it is worn. Once the cloth is gone, the next visit to the wardrobe can
    // choose the hat.
    m_model.eraseProp(prop);
    if (m_actor != nullptr)
        m_actor->chgSkin(costume);
    // Touch stays off until ClothesOpenOverCallBack.
    runTimelineAction("ClothesOpen");
    say(line);
}

// The last stop for a frame event, so it returns nothing and passes over names it does not know.
void Stage24::scene3Or4Event(const std::string& event)
{
    if (event == "LightOverCallBack") {
        SoundMgr::getInstance()->playEffect("metal_door_open.mp3", false);
        runTimelineAction("DoorFloor1");
    } else if (event == "DoorOpenFloor1OverCallBack") {
        say("TID_S_05_04_ROBOT_MSG");
        m_isTouchEnable = true;
    } else if (event == "GunKillOverCallBack") {
        // The failure layer does not open yet; it waits for ZarboBeshotEndCallBack.
        actorBinding("ZarboBeshot", true);
    } else if (event == "DoorTo4OpenOverCallBack") {
        // Only now does an arrival at DoorIn3To4 change the scene; before this it gets a line
        // instead.
        doneStep("OPEN_TO_SCENE4_DOOR");
    } else if (event == "Floor2RightBoxOpenOverCallBack") {
        for (const char* id : {"CdIn4", "Scene4Gun", "PaperIn4"})
            setObj(id, true, true);
    } else if (event == "Floor1LeftBoxOpenOverCallBack") {
        setObj("Floor1LeftBox", true, true);
    } else if (event == "Floor2LeftBoxOpenOverCallBack") {
        m_floor2LeftBoxOpen = true;
        // Arriving there no longer shows a line.
        clearIntro("Floor2LeftBox");
    } else if (event == "Floor2LeftBoxKeyOutOverCallBack") {
        setObj("KeyIn4", true, true);
    } else if (event == "Floor1RightBoxOpenOverCallBack") {
        // With the step done and the touch given back, the next arrival at the box raises the
        // table.
        doneStep("USE_KEY_PROP");
        setObj("Floor1RightBox", true, true);
    } else if (event == "ScaleUpOverCallBack") {
        setObj("MiddleTable", true, true);
    } else if (event == "ScaleBeDownOverCallBack") {
        // Brings back the hero whom shootMiddleTable() hid, now in the stand's space and at its
        // node.
        showActor(SPACE_SHOOTING_STAND, Actor::HERO_Z_ORDER, FACE_RIGHT, "ShootTableZarbo");
        m_isTouchEnable = true;
    } else if (event == "TvOutOverCallBack") {
        // The gate has been visible since initScene4(); from here on it can also be touched, which
        // lets the stage end.
        setObj("GateGameOver", true, true);
    } else if (event == "ZarboFadeOverCallBack") {
        setHeroVisible(false);
        showSuccessedUI();
    }
}
