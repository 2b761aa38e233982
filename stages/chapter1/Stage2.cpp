/*
 * Runs a two-scene stage from touches, arrivals and timeline events. sceneObjTouchBegan filters a
 * touch, checkSceneObj acts once the hero has reached the object, and many of its reactions start
 * a timeline whose frame events return through timelineEventCallback to start the next piece.
 * Steps recorded in m_stepMgr gate later ones: using the candle opens the stairs to the deck, and
 * the springboard needs both the sails and the anchor done. The guards' checks, called from
 * step(), share m_isLock, m_isTouchEnable and the two fighting flags with the code here.
 */
#include "stages/chapter1/Stage2.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/scenefile/SceneReader.h"

namespace {

constexpr const char* kFireFile = "stage_01_02/node_fire_smoke.csb";
constexpr const char* kFlagFile = "layer_flag_white.csb";
constexpr const char* kCaptainBackFile = "layer_captain_abuse.csb";
constexpr const char* kSmokeParticles = "smoke_ship.plist";
// The opening bubble goes at this time unless the player touched first.
constexpr float kOpeningBubbleSeconds = 5.0f;
constexpr float kFailureDelay = 1.0f;
constexpr float kDeckSetUpDelay = 0.5f;
constexpr float kSurpriseDelay = 1.5f;
constexpr float kTurntableDelay = 0.5f;
constexpr float kTurntableTime = 0.1f;
// The turn is relative to the wheel's current angle, so six touches bring it round to where it
// began.
constexpr float kTurntableAngle = 60.0f;
// The ship leaves by this many visible widths, eased in.
constexpr float kSailDistance = 1.25f;
constexpr float kSailTime = 2.5f;
constexpr float kSailEaseRate = 1.5f;
// Shorter than kSailTime: the success layer opens while the ship still has 0.5 s to sail.
constexpr float kSuccessDelay = 2.0f;

} // namespace

Stage2* Stage2::create(const StageCfg& cfg)
{
    return createStage(new Stage2(), cfg);
}

bool Stage2::init(const StageCfg& cfg)
{
    // A failed base ends it here, before either scene helper uses m_model or m_stepMgr.
    if (!Stage::init(cfg))
        return false;
    // Both scenes are prepared now, so the scene changes in checkSceneObj need no set-up call for
    // the hold.
    initScene1();
    initScene2();
    return true;
}

void Stage2::onEnter()
{
    Stage::onEnter();
    runDelayed(kOpeningBubbleSeconds, [this] {
        // The flag is read when the time is up, not when the timer starts: after a touch at 3 s,
        // whatever bubble shows at 5 s is left alone.
        if (!m_touchedOnce)
            hideDialogue();
    });
}

void Stage2::initScene1()
{
    // Done before the hero is placed, because hiding and railing placement use a piece's z-order
    // minus one and need the final z-orders.
    UIHelper::reorder(m_model.getCsbNode("Ship"));
    putHeroBelow("Water");
    m_springboardUsed = false;
    m_touchedOnce = false;
    m_captainFighting = false;
    m_patrolFighting = false;
    // Must agree with the carry started below: Pipe takes the first shift, and the end event of
    // each carry flips this flag and starts the other pirate's.
    m_patrolIsPipe = true;
    if (!m_stepMgr.isDone("USE_CANDLE"))
        runTimelineAction("PipeCarry");
}

void Stage2::initScene2()
{
    runTimelineAction("PropCandleFire");
}

void Stage2::resetSceneCallback()
{
    if (m_curScene == 1) {
        initScene1();
        if (m_stepMgr.isDone("USE_CANDLE")) {
            for (const char* name : {"CaptainBreathingNode", "ScarfSleepNode", "CyclopiaCarryNode"})
                showNode(name, false);
            doInitializeSpace2();
        }
    } else {
        initScene2();
    }
    m_isLock = false;
}

void Stage2::doInitializeSpace2()
{
    engine::Node* railing = m_model.getCsbNode("Scene1UpRailing");
    // One below the railing, so the hero is drawn behind it: a railing at 12 puts him at 11.
    // Without a railing he gets 0.
    chgActorParent(m_model.getCsbNode("Ship"), railing ? railing->getLocalZOrder() - 1 : 0);
    // Gives back the touch that was taken at "StairsUp".
    m_isTouchEnable = true;

    // The two smoke points are independent: one that is missing or has no parent is skipped and
    // the other still gets its smoke.
    for (int n = 1; n <= 2; ++n) {
        engine::Node* point = m_model.getCsbNode(n == 1 ? "SomkeParticle1" : "SomkeParticle2");
        if (point == nullptr || point->getParent() == nullptr)
            continue;
        engine::ParticleSystem* smoke = engine::ParticleSystem::create(kSmokeParticles);
        if (smoke == nullptr)
            continue;
        // The smoke becomes a sibling of its point, so the point's position fits without
        // conversion.
        smoke->setPosition(point->getPosition());
        // Grouped particles move along with their emitter, so smoke already in the air is not left
        // behind when the parent moves.
        smoke->setPositionType(engine::ParticlePositionType::GROUPED);
        smoke->setAutoRemoveOnFinish(true);
        if (n == 2)
            smoke->setScale(0.5f);
        point->getParent()->addChild(smoke, point->getLocalZOrder());
    }
}

void Stage2::step(float /*dt*/)
{
    if (!m_captainFighting)
        updateForCaptain();
    // Read after the captain's turn on purpose: his catch can pull the patrol in, which sets this
    // flag, and the patrol must not be started a second time in the same frame.
    if (!m_patrolFighting)
        updateForPatrol();
}

bool Stage2::sceneObjTouchBegan(SceneObj* obj)
{
    m_touchedOnce = true;
    const std::string& id = obj->obj.ID;
    // A touch on something else brings him out of the lower barrel and is then handled as usual. A
    // touch on the barrel itself is left to checkSceneObj, which switches between hiding and
    // coming out on arrival.
    if (id != "BarrelEscapeDown" && isActorHiddenInObj("BarrelEscapeDown"))
        putHeroBelow(findUnderStage("WaterRailing"));
    if (id == "StairsDown") {
        // Noted at the touch because the walk to the stairs may change the hero's space, and
        // checkSceneObj needs the one he started from.
        if (m_actor != nullptr)
            m_touchSpace = m_actor->curSpace;
        return true;
    }
    if (id != "BarrelEscapeUp" && isActorHiddenInObj("BarrelEscapeUp")) {
        putHeroBelow(findUnderStage("Scene1UpRailing"));
        return true;
    }
    // The walk goes to "JumpBoardPoint" and not to the springboard itself, so false is returned to
    // keep the base from starting its own walk. Once the jump has been made the touch is treated
    // like any other.
    if (id == "SpringBoardID" && m_stepMgr.isDone("LET_DOWN_SAILS") && m_stepMgr.isDone("SHIP_ANCHOR") &&
        !m_springboardUsed) {
        obj->touchBegan();
        searchPath("JumpBoardPoint");
        return false;
    }
    return true;
}

void Stage2::checkSceneObj(SceneObj* obj)
{
    const std::string& id = obj->obj.ID;
    if (id == "BarrelEscapeDown") {
        // The same barrel again takes him out; otherwise he hides.
        putHeroBelow(isActorHiddenInObj("BarrelEscapeDown") ? m_model.getCsbNode("WaterRailing") : obj->obj.node.get());
    } else if (id == "BarrelEscapeUp") {
        putHeroBelow(isActorHiddenInObj("BarrelEscapeUp") ? findUnderStage("Scene1UpRailing") : obj->obj.node.get());
    } else if (id == "DoorOutside") {
        doneStep("IN_BOARD");
        chgScene(2);
        // In the hold he is drawn over everything.
        setHeroZ(UIHelper::TOP_Z_ORDER);
    } else if (id == "StairsDown") {
        // From a space other than 4 the arrival needs nothing more.
        if (m_touchSpace == 4)
            gotoSceneObj("TP4To3");
    } else if (id == "StairsUp") {
        if (!m_stepMgr.isDone("USE_CANDLE"))
            return;
        doneStep("UPSTAIRS_TO_OUTBOARD");
        gotoSceneObj("PT_2_5");
        // Touch stays off through the walk to "PT_2_5" and the scene change, until
        // doInitializeSpace2 turns it on.
        m_isTouchEnable = false;
        putHeroBelow("OpenDoorUpNode");
    } else if (id == "PT_2_5") {
        chgScene(1);
        // The deck is set up 0.5 s after the scene change and the pirates react 1.5 s later, 2 s
        // in all. The order matters: doInitializeSpace2 is what puts the hero aboard.
        runAction(engine::Sequence::create(engine::DelayTime::create(kDeckSetUpDelay),
                                           engine::CallFunc::create([this] { doInitializeSpace2(); }),
                                           engine::DelayTime::create(kSurpriseDelay),
                                           engine::CallFunc::create([this] { doPirateSurprise(); })));
    } else if (id == "Turntable") {
        // Unlike the two switches, the wheel records no step and can be turned again and again
        // from space 2.
        if (!isHeroInSpace(2))
            return;
        actorBinding(ANIM_ZARBO_TOUCH, true);
        // Sound and turn start together half a second into the touch animation. The wheel is
        // looked up at that moment, so no pointer is held across the wait.
        runDelayed(kTurntableDelay, [this] {
            SoundMgr::getInstance()->playEffect("hit_chain.mp3");
            if (engine::Node* wheel = m_model.getCsbNode("Turntable"))
                wheel->runAction(engine::RotateBy::create(kTurntableTime, kTurntableAngle));
        });
    } else if (id == "Switch") {
        // The recorded step is also the guard against a second use.
        if (m_stepMgr.isDone("LET_DOWN_SAILS") || !isHeroInSpace(2))
            return;
        doneStep("LET_DOWN_SAILS");
        actorBinding(ANIM_ZARBO_TOUCH, true);
        playOnParentOf("Switch", "node_switch.csb");
        setObj("Switch", false, true);
    } else if (id == "AnchorSwitch") {
        if (m_stepMgr.isDone("SHIP_ANCHOR"))
            return;
        actorBinding(ANIM_ZARBO_TOUCH, true);
        playOnParentOf("AnchorSwitch", "node_anchor_turntable.csb");
        doneStep("SHIP_ANCHOR");
        setObj("AnchorSwitch", false, true);
        clearIntro("SpringBoardID");
    } else if (id == "JumpBoardPoint") {
        // A fight or the win sets m_isLock, and an arrival after that must not start the jump.
        if (!m_isLock)
            springboardJump();
    } else if (id == "PathForTP0To1_5") {
        putHeroBelow("WaterRailing");
    }
}

void Stage2::getPropCallback(Prop* prop)
{
    if (prop->def.ID != "Candle")
        return;
    doneStep("PICK_UP_CANDLE");
    if (engine::Node* light = m_model.getCsbNode("CandleLight")) {
        // Stopped before hiding, so that no action still running on the light can change it
        // afterwards.
        light->stopAllActions();
        light->setVisible(false);
    }
}

void Stage2::usePropCallback(Prop* prop)
{
    if (prop->def.ID != "Candle")
        return;
    // This step is what "StairsUp" and initScene1 test: from here the hero may climb to the deck,
    // and the carry shifts are not started anew.
    doneStep("USE_CANDLE");
    actorBinding(ANIM_ZARBO_TOUCH, true);
    // The fire blocks the stairs back up to the gallery.
    enableTeleporter("TP3To4", false);
    // First half of a chain: "SmokeCallBack" later plays "Smoke" from the same file on the same
    // named node.
    runTimelineAction(m_model.getCsbNode("FireSmokeNode"), kFireFile, false, "BigFire", false);
    clearIntro("StairsUp");
}

void Stage2::timelineEventCallback(const std::string& event)
{
    // The guards get each event first, and true means it is used up. The events below form chains:
    // the flag opens and then floats, and the hero jumps to the board, off the ship and lands.
    if (handlePirateEvent(event))
        return;
    if (event == "FightCallBack") {
        runDelayed(kFailureDelay, [this] { showFailedUI(); });
    } else if (event == "SmokeCallBack") {
        runTimelineAction(m_model.getCsbNode("FireSmokeNode"), kFireFile, true, "Smoke", true);
    } else if (event == "FlagWhiteOpenSwitchCallBack") {
        runTimelineAction(m_model.getCsbNode("FlagWhiteNode"), kFlagFile, false, "FlagOpen", false);
    } else if (event == "FlagWhiteOpenCallBack") {
        runTimelineAction(m_model.getCsbNode("FlagWhiteNode"), kFlagFile, false, "FlagFloat", true);
    } else if (event == "ZarboJumpCallBack") {
        // The hero himself stays hidden through both jumps. These nodes take his place in turn
        // until landOnQuay shows him again.
        showNode("JumpToBoardNode", false);
        showNode("JumpFromShipNode", true);
        runTimelineAction("SpringBoardAction");
        runTimelineAction("ActorJumpDown");
    } else if (event == "JumpFromShipCallBack") {
        landOnQuay();
    } else if (event == "CaptainShipToAbuseCallBack") {
        sailAway();
    }
}

void Stage2::springboardJump()
{
    // Ends the touch begun on the springboard in sceneObjTouchBegan.
    if (SceneObj* board = m_model.getSceneObj("SpringBoardID"))
        board->touchEnd();
    // Set at the jump and not at the touch, so a walk broken off on the way can be tried again.
    m_springboardUsed = true;
    setHeroVisible(false);
    // Neither the landing nor the sailing turns touch on again, so the rest plays out without the
    // player.
    m_isTouchEnable = false;
    showNode("JumpToBoardNode", true);
    runTimelineAction("ActorJumpToBoard");
}

void Stage2::landOnQuay()
{
    showNode("JumpFromShipNode", false);
    if (m_actor == nullptr)
        return;
    if (engine::Node* point = m_model.getCsbNode("ZarboLastPoint"))
        m_actor->setPosition(point->getPosition());
    m_actor->setVisible(true);
    engine::Node* railing = m_model.getCsbNode("WaterRailing");
    // The first root panel is scene 1's, the quay's.
    chgActorParent(m_model.getCsbNode("RootPanel"), railing ? railing->getLocalZOrder() - 1 : 0);

    engine::Node* ship = m_model.getCsbNode("Ship");
    engine::Node* upRailing = m_model.getCsbNode("Scene1UpRailing");
    engine::Node* captain = engine::SceneReader::getInstance()->createNode(kCaptainBackFile);
    if (ship != nullptr && captain != nullptr) {
        // As a child of the ship the captain is carried off with it in sailAway.
        ship->addChild(captain, upRailing ? upRailing->getLocalZOrder() - 1 : 0);
        runTimelineAction(captain, kCaptainBackFile, false, "CaptainToShipOver", false);
    }
    m_actor->setScaleX(FACE_LEFT);
    moveHeroToSpace(1);
    actorBinding(ANIM_ZARBO_GRIMACE, true);
}

void Stage2::sailAway()
{
    if (engine::Node* captain = m_model.getCsbNode("CaptainAbuse")) {
        runTimelineAction(captain, "captain_abuse.csb", true, "", false);
        // The fresh node took the old one's name.
        if (engine::Node* cursing = m_model.getCsbNode("CaptainAbuse"))
            cursing->setScaleX(-1);
    }
    SoundMgr::getInstance()->playEffect("ship_move.mp3");
    if (engine::Node* ship = m_model.getCsbNode("Ship")) {
        const float width = engine::Director::getInstance()->getVisibleSize().width;
        // With 800 units visible the ship moves 1.25 * 800 = 1000 to the left, more than a full
        // screen.
        auto* move = engine::MoveBy::create(kSailTime, engine::Vec2(-kSailDistance * width, 0));
        ship->runAction(engine::EaseIn::create(move, kSailEaseRate));
    }
    runDelayed(kSuccessDelay, [this] {
        // Ends the grimace begun in landOnQuay before the success layer opens.
        actorRestoreNormalPose();
        showSuccessedUI();
        m_isLock = true;
    });
}

bool Stage2::isActorHiddenInObj(const std::string& barrelName) const
{
    const engine::Node* barrel = m_model.getCsbNode(barrelName);
    // Hiding is not stored anywhere but read from the z-order: with the barrel at 7, a hero at 6
    // counts as hidden and one at 8 does not. Any code that gives him a z-order one below a
    // barrel's therefore hides him too. Without a hero or a barrel the answer is no.
    return m_actor != nullptr && barrel != nullptr && m_actor->getLocalZOrder() == barrel->getLocalZOrder() - 1;
}

void Stage2::chgActorParent(engine::Node* parent, int z)
{
    if (parent == nullptr || m_actor == nullptr)
        return;
    // The cleanup also stops the actions running on the hero, so no old move goes on in the new
    // parent. His position is not converted here.
    m_actor->removeFromParentAndCleanup(true);
    parent->addChild(m_actor, z);
    actorRestoreNormalPose();
    // Set again after the pose is restored, so the requested z-order holds whatever the pose
    // change did.
    m_actor->setLocalZOrder(z);
    m_actor->setVisible(true);
}

float Stage2::getSubNodeWithActorX(engine::Node* node) const
{
    if (node == nullptr || m_actor == nullptr || m_actor->getParent() == nullptr)
        return 0;
    // Positive means the node is to the hero's right: a node at 500 and a hero at 320 give 180.
    // The 0 returned above for a missing node, hero or parent looks the same as being level with
    // him.
    return positionIn(node, m_actor->getParent()).x - m_actor->getPositionX();
}

engine::Node* Stage2::findUnderStage(const std::string& name)
{
    return UIHelper::getChild(this, name);
}

void Stage2::playOnParentOf(const std::string& name, const std::string& file)
{
    engine::Node* node = m_model.getCsbNode(name);
    // The file plays on the parent, not on the named node, and nothing happens when either is
    // missing.
    if (node != nullptr && node->getParent() != nullptr)
        runTimelineAction(node->getParent(), file, false, "", false);
}
