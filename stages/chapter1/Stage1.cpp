/*
 * Runs the stage as chains of steps fed from four sides: objects handed to checkSceneObj, props
 * picked up or used, events fired by timelines, and the checks step makes each frame. An object
 * typically starts a timeline, and that timeline's event starts the next one or walks the hero on.
 * Steps marked done gate later objects, m_isTouchEnable holds the player off while a chain plays,
 * m_isLock keeps the patrol from starting a chase, and m_guideState picks the tutorial page.
 */
#include "stages/chapter1/Stage1.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/GameUI.h"
#include "stage/Prop.h"
#include "stage/PropUI.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr const char* kChestOpenStem = "stage_01_01_01_prop_07";
constexpr const char* kPirateLaugh = "pirate_laugh.mp3";
// Chasers run at this pace, in seconds per unit of distance.
constexpr float kChasePace = 0.006f;
// Turns of the turntable, not separate boats: each turn has its own timeline, LifeboatDown1 to
// LifeboatDown3.
constexpr int kLifeboats = 3;

} // namespace

Stage1* Stage1::create(const StageCfg& cfg)
{
    return createStage(new Stage1(), cfg);
}

bool Stage1::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    // Both scenes are set up before play; resetScene2 comes second and leaves touch on and the
    // stage unlocked for scene 1 as well.
    initScene1();
    resetScene2();
    engine::NotificationCenter::getInstance()->addObserver(this, [this](engine::Ref*) { guideCallback(); },
                                                            NOTIFACATION_GUIDE);
    return true;
}

void Stage1::initScene1()
{
    m_captainAwake = false;
    m_fightHandled = false;
    m_piratesScolded = false;
    m_guideStarted = false;
    m_wearingSailor = false;
    m_scene2GuideShown = false;
    m_guideState = GUIDE_FIRST;
    m_drunkPending = true;
    if (m_actor != nullptr)
        m_actor->chgSkin(SKIN_ZARBO);
    runTimelineAction("CaptainSleep");
    runTimelineAction("PirateDrink");
    putHeroBelow("WindowLight");
}

void Stage1::resetScene2()
{
    m_isTouchEnable = true;
    m_isLock = false;
    runTimelineAction("Patrol");
    // The timeline may have put a fresh node in the old one's place.
    m_patrolNode = m_model.getCsbNode("Patrol");
    // The boat's first timeline and the zero count belong together: the next turn of the turntable
    // plays LifeboatDown1.
    runTimelineAction("BoatFirst");
    m_lifeboatCount = 0;
}

void Stage1::chgSceneTo2()
{
    engine::Director* director = engine::Director::getInstance();
    // Has to come before the layout and the sky below, which depend on the visible size.
    // FIXED_WIDTH keeps the design width and lets the height follow the screen's shape, so the sky
    // is sized from the result.
    if (engine::GLView* view = director->getOpenGLView())
        view->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT, engine::ResolutionPolicy::FIXED_WIDTH);
    chgScene(2, "Floor5");
    if (m_gameUI != nullptr)
        m_gameUI->doLayout();
    if (m_propUI != nullptr)
        m_propUI->refreshProps();
    if (engine::Node* sky = UIHelper::getChild(this, "Sky"))
        sky->setContentSize(director->getVisibleSize());
}

void Stage1::resetSceneCallback()
{
    m_isLock = false;
    if (m_curScene == 1)
        initScene1();
    else
        resetScene2();
}

void Stage1::step(float /*dt*/)
{
    updateForCaptain();
    updateForPatrol();
    updateForGuide();
}

bool Stage1::sceneObjTouchBegan(SceneObj* obj)
{
    // In these two states a touch on an object opens the guide page and is refused, which keeps
    // the player on the tutorial's path. The Barrel branch sets 106 without opening its page, so
    // this touch is what brings it up.
    if (m_curScene == 1 && (m_guideState == 100 || m_guideState == 106)) {
        showGuideUI();
        return false;
    }
    // Noted at the touch, because the hero may be in another space by the time checkSceneObj
    // handles the stairs.
    if (obj->obj.ID == "StairsDown" && m_actor != nullptr)
        m_touchSpace = m_actor->curSpace;
    return true;
}

void Stage1::checkSceneObj(SceneObj* obj)
{
    const std::string& id = obj->obj.ID;
    if (id == "GuideGoPT") {
        m_guideState = 101;
        showGuideUI();
    } else if (id == "Barrel") {
        // Tested before anything changes, so a visit without the liquid leaves the barrel as it
        // was.
        if (!m_stepMgr.isDone("USE_LIQUID"))
            return;
        m_isTouchEnable = false;
        setObj("Barrel", false, true);
        // The kick comes in two parts: the hero walks to KickPath1, and the KickBarrel timeline
        // waits until KickPath2 is reported.
        gotoSceneObj("KickPath1");
        doneStep("KICK_BUCKET");
        m_guideState = 106;
    } else if (id == "KickPath2") {
        runTimelineAction("KickBarrel");
        actorBinding(ANIM_ZARBO_KICK, true);
    } else if (id == "DoorDown") {
        m_isTouchEnable = false;
        setObj("DoorDown", false, true);
        runTimelineAction("OpenDoor");
        mergeObj(1, 2);
        gotoSceneObj("OpenDoorPath1");
        doneStep("OPEN_BOTTOM_DOOR");
    } else if (id == "OpenDoorPath2") {
        // The kicked barrel decides the outcome: with it Scarf falls and the hero goes on, without
        // it the fight starts that ends in the failure layer.
        if (m_stepMgr.isDone("KICK_BUCKET")) {
            actorBinding(ANIM_ZARBO_GRIMACE, true);
            runTimelineAction("ScarfFall");
        } else {
            runTimelineAction("ScarfFight");
        }
    } else if (id == "StudentClothes") {
        if (m_actor != nullptr)
            m_actor->chgSkin(SKIN_SAILOR);
        openTP2To3();
        // The outfits trade places: the one taken off is turned on and the one put on is turned
        // off, so the hero can change back.
        setObj("ClotheZarbo", true, true);
        setObj("StudentClothes", false, false);
        m_wearingSailor = true;
    } else if (id == "ClotheZarbo") {
        if (m_actor != nullptr)
            m_actor->chgSkin(SKIN_PIRATE);
        openTP2To3();
        setObj("StudentClothes", true, true);
        setObj("ClotheZarbo", false, false);
        m_wearingSailor = false;
    } else if (id == "StairsDown") {
        if (m_touchSpace == 2)
            gotoSceneObj("TP2To3");
    } else if (id == "PathForTP2To3_2") {
        if (m_drunkPending)
            drunkPirateDialogue();
    } else if (id == "DoorUp") {
        actorBinding(ANIM_ZARBO_KNOCK, true);
        runTimelineAction("CaptainWakeup");
        doneStep("KNOCK_DOOR");
        m_isTouchEnable = false;
        setObj("DoorUp", false, true);
    } else if (id == "TP3To7") {
        putHeroBelow("Cabinet");
    } else if (id == "TP7To3PT") {
        putHeroBelow("WindowLight");
    } else if (id == "StairsUp") {
        // Without the reel the stairs do nothing. With it the hero walks to LadderUp, and only
        // that object changes the scene.
        if (m_stepMgr.isDone("PICK_UP_REEL")) {
            m_isTouchEnable = false;
            gotoSceneObj("LadderUp");
        }
    } else if (id == "LadderUp") {
        chgSceneTo2();
        // Touch stays off on arrival; GuideStartCallBack opens the deck's pages, and closing the
        // last one turns it on.
        m_isTouchEnable = false;
    } else if (id == "StairsOut") {
        actorBinding(ANIM_ZARBO_CLIMB, false);
    } else if (id == "Chest") {
        // The same object is visited twice: the first visit opens the chest, the next takes the
        // reel.
        if (!m_stepMgr.isDone("OPEN_CHEST"))
            openChest(obj);
        else
            takeReel(obj);
    } else if (id == "TP6To8") {
        putHeroBelow("BarrelEscape1");
    } else if (id == "TP8To6PT") {
        putHeroBelow("Floor5");
    } else if (id == "TP3To4" || id == "TP4To3") {
        if (obj->obj.isTPEnable && m_actor != nullptr)
            passTeleporter(obj);
    } else if (id == "Turntable") {
        lowerLifeboat();
    } else if (id == "JumpPT") {
        newActorTimelineNode(m_wearingSailor ? "ZarboJumpToBoatSailor" : "ZarboJumpToBoatPirate");
    }
}

void Stage1::getPropCallback(Prop* prop)
{
    if (prop->def.ID != "Washing")
        return;
    // The guide has set 102 already when it walked the hero here; setting it again covers a pickup
    // the player made himself.
    m_guideState = 102;
    doneStep("PICK_UP_LIQUID");
    runDelayed(1.5f, [this] { showGuideUI(); });
}

void Stage1::usePropCallback(Prop* prop)
{
    if (prop->def.ID != "Washing")
        return;
    doneStep("USE_LIQUID");
    runTimelineAction("BarrelColor");
    // Set before showGuideUI, which picks the page by this number.
    m_guideState = 105;
    showGuideUI();
}

void Stage1::timelineEventCallback(const std::string& event)
{
    if (event == "Scarf2CallBack") {
        m_isTouchEnable = true;
        say("TID_S_01_01_FALLDOWN_MSG");
        runTimelineAction("ScarfDizzy");
    } else if (event == "ScarfFightCatchCallBack") {
        actorBinding(ANIM_ZARBO_SURPRISED, true);
    } else if (event == "Scarf3CallBack") {
        actorBinding(ANIM_ZARBO_FIGHT, true);
    } else if (event == "FightCallBack") {
        // Captain, Cyclopia and Pipe each start a fight on arrival, so this event can come more
        // than once; only the first may schedule the failure layer.
        if (m_fightHandled)
            return;
        if (m_curScene == 1) {
            m_fightHandled = true;
            runDelayed(1.0f, [this] { showFailedUI(); });
        } else {
            // The deck starts over, with the patrol and the boat reset before the hero is put
            // back. m_scene2GuideShown stays set, so the guide pages don't open again.
            resetScene2();
            chgSceneTo2();
        }
    } else if (event == "CaptainWakeUpCallBack") {
        // The scene waits under the page, and guideCallback resumes it: closing 107 leads to 108,
        // and closing that one resumes.
        pauseCurScene();
        showGuideUI();
    } else if (event == "CaptainOpenDoorCallBack") {
        runTimelineAction("OpenDoorUp");
    } else if (event == "CaptainOpenDoorOverCallBack") {
        // The way to the captain's side opens only now, and m_captainAwake arms the check in
        // updateForCaptain.
        enableTeleporter("TP3To4", true);
        runTimelineAction("CaptainOut");
        m_captainAwake = true;
    } else if (event == "CaptainRunCallback") {
        runTimelineAction("CaptainScolded");
        runTimelineAction("PirateScolded");
        m_piratesScolded = true;
    } else if (event == "ChestOpenCallBack") {
        runTimelineAction("ReelFloat");
    } else if (event == "LifeBoat1CallBack" || event == "LifeBoat2CallBack") {
        // lowerLifeboat turned the turntable off for the length of the turn. The third turn has no
        // such release and goes on to the jump.
        setObj("Turntable", true, true);
    } else if (event == "LifeBoat3CallBack") {
        gotoSceneObj("JumpPT");
        doneStep("PUT_DOWN_BOAT");
    } else if (event == "TheTopCallback") {
        // From here on the lifeboat is drawn over the jump.
        engine::Node* jump =
            m_model.getCsbNode(m_wearingSailor ? "layer_jump_to_boat_sailor" : "layer_jump_to_boat_pirate");
        const engine::Node* boat = m_model.getCsbNode("LifeBoatNode");
        if (jump != nullptr && boat != nullptr)
            jump->setLocalZOrder(boat->getLocalZOrder() - 1);
    } else if (event == "GameEndCallBack") {
        showSuccessedUI();
    } else if (event == "GuideStartCallBack") {
        if (m_scene2GuideShown)
            return;
        m_scene2GuideShown = true;
        m_guideState = 112;
        pauseCurScene();
        showGuideUI();
    }
}

void Stage1::openTP2To3()
{
    enableTeleporter("TP2To3", true);
    doneStep("CHANGE_CLOTHES");
}

void Stage1::drunkPirateDialogue()
{
    cleanAI();
    actorRestoreNormalPose();
    m_drunkPending = false;
    m_isTouchEnable = false;
    // The lambda is copied into the delayed call below, since this local is gone when the second
    // line is due.
    auto sayAt = [this](const char* nodeName, const char* textId) {
        const engine::Node* point = m_model.getCsbNode(nodeName);
        if (point == nullptr)
            return;
        showDialogue(textId, positionIn(point, nullptr), false, true);
        SoundMgr::getInstance()->playEffect(kPirateLaugh);
    };
    sayAt("DialoguePT_1", "TID_S_01_01_DRINKING1_MSG");
    // The first line shows at 0 s, the second at 2 s, and touch returns at 3 s.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(2.0f),
        engine::CallFunc::create([sayAt] { sayAt("DialoguePT_2", "TID_S_01_01_DRINKING2_MSG"); }),
        engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { m_isTouchEnable = true; })));
}

void Stage1::updateForCaptain()
{
    // The touch flag doubles as a guard: it is cleared below, so a catch starts once and not again
    // on the next frame.
    if (!m_captainAwake || !isHeroInSpace(3) || !m_isTouchEnable)
        return;
    engine::Node* captain = m_model.getCsbNode("Captain");
    if (captain == nullptr || m_actor->getPositionX() <= captain->getPositionX())
        return;

    m_isTouchEnable = false;
    // The hero is halted before his position is read as the target, so the chasers run to where he
    // stands.
    m_actor->stopAllActions();
    actorRestoreNormalPose();
    captain->stopAllActions();
    if (engine::Node* layer = m_model.getCsbNode("CaptainLayer"))
        layer->stopAllActions();

    runTimelineAction("CaptainRun");
    const engine::Vec2 target = m_actor->getPosition();
    runAtHero(captain, target);
    actorBinding(ANIM_ZARBO_SURPRISED, true);
    m_isLock = true;

    if (!m_piratesScolded)
        return;
    if (engine::Node* scolded = m_model.getCsbNode("Scolded"))
        scolded->stopAllActions();
    runTimelineAction("CyclopiaRun");
    runTimelineAction("PipeRun");
    engine::Node* cyclopia = m_model.getCsbNode("cyclopia");
    engine::Node* pipe = m_model.getCsbNode("pipe");
    runAtHero(cyclopia, target);
    runAtHero(pipe, target);
    if (pipe == nullptr)
        return;
    // Both pirates are turned by Pipe's position: with the hero at 500 and Pipe at 300, both get
    // -1.
    const float facing = m_actor->getPositionX() > pipe->getPositionX() ? -1.0f : 1.0f;
    pipe->setScaleX(facing);
    if (cyclopia != nullptr)
        cyclopia->setScaleX(facing);
}

void Stage1::updateForPatrol()
{
    if (m_curScene != 2 || !isHeroInSpace(6) || m_isLock || m_patrolNode == nullptr)
        return;
    // With a scale of 0 or less the patrol misses a hero at or left of it; with a positive scale
    // his position doesn't matter. For a patrol at 600 with scale -1, a hero at 500 passes and one
    // at 700 is caught.
    if (m_patrolNode->getScaleX() <= 0 && m_actor->getPositionX() <= m_patrolNode->getPositionX())
        return;

    cleanAI();
    // Locks out a second chase on the next frame; resetScene2 unlocks.
    m_isLock = true;
    actorBinding(ANIM_ZARBO_SURPRISED, true);
    if (engine::Node* parent = m_patrolNode->getParent())
        parent->stopAllActions();
    runTimelineAction("PatrolRun");
    // Aims 1.5 hero widths to his right: at x 400 with a width of 100, the patrol runs to 550.
    const engine::Vec2 target(m_actor->getPositionX() + 1.5f * m_actor->getContentSize().width,
                              m_actor->getPositionY());
    runAtHero(m_patrolNode, target);
}

void Stage1::openChest(SceneObj* chest)
{
    chest->obj.Intro.clear();
    chest->setResource(kChestOpenStem);
    runTimelineAction("OpenChest");
    doneStep("OPEN_CHEST");
}

void Stage1::takeReel(SceneObj* /*chest*/)
{
    // Turned off first, so the reel can't be taken twice.
    setObj("Chest", false, true);
    m_isTouchEnable = false;
    runTimelineAction("GetReel");
    actorBinding(ANIM_ZARBO_TOUCH, true);
    // This step is what lets StairsUp send the hero to the ladder.
    doneStep("PICK_UP_REEL");
    giveProp("Map");
    say("TID_S_01_01_MAP_MSG");
    clearIntro("StairsUp");
    runDelayed(2.0f, [this] {
        m_guideState = 111;
        showGuideUI();
    });
}

void Stage1::lowerLifeboat()
{
    setObj("Turntable", false, true);
    // Counted before the name is built, so the first turn plays LifeboatDown1.
    ++m_lifeboatCount;
    actorBinding(ANIM_ZARBO_TOUCH, true);
    runTimelineAction(format("LifeboatDown%d", m_lifeboatCount));
    if (m_lifeboatCount >= kLifeboats) {
        m_isTouchEnable = false;
        // The lock keeps the patrol from catching the hero during the last turn and the jump.
        m_isLock = true;
    }
}

void Stage1::runAtHero(engine::Node* chaser, const engine::Vec2& target)
{
    if (chaser == nullptr)
        return;
    engine::MoveTo* move = createMoveTo(chaser->getPosition(), target, kChasePace);
    // Runs as the chaser's own action, so the chaser still exists when it fires. The fight it
    // starts leads to FightCallBack.
    auto caught = engine::CallFunc::create([this, chaser] {
        chaser->stopAllActions();
        chaser->setVisible(false);
        actorBinding(ANIM_ZARBO_FIGHT, true);
    });
    // A run of 500 units takes 500 * 0.006 = 3 s; with no move to make, the catch happens at once.
    if (move != nullptr)
        chaser->runAction(engine::Sequence::create(move, caught));
    else
        chaser->runAction(caught);
}
