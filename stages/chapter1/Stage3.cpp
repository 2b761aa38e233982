/*
 * Runs a puzzle stage as a chain of props, walks and timelines. sceneObjTouchBegan may swap the
 * base's walk for one to another point, checkSceneObj acts when the hero arrives, and the
 * timelines started there report to timelineEventCallback, which opens the next object or puts the
 * hero into his new space. What a touch or a shot does depends on the hero's space and on the
 * steps in m_stepMgr. Touch is switched off around several of these pieces, so a change to one
 * link must keep the later event or arrival that continues the chain.
 */
#include "stages/chapter1/Stage3.h"

#include "foundation/GameNames.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenefile/SceneReader.h"

namespace {

// Spaces of the scene-object table the stage tests.
constexpr int kBridgeSpace = 10;
// Decides what a shot does: a hero in this space is thrown to the tree, while elsewhere the box
// comes down without him.
constexpr int kSeesawSpace = 11;
constexpr int kTreeSpace = 12;
constexpr int kFarSideSpace = 13;
// The end events of the climbing timelines move the hero between this space and kStoneTopSpace.
constexpr int kStoneFootSpace = 20;
constexpr int kStoneTopSpace = 21;

// In front of everything of the scene: the hero's own z-order.
constexpr int kFrontZOrder = Actor::HERO_Z_ORDER;

constexpr const char* kRattanRollFile = "layer_rattan_roll.csb";
constexpr const char* kFlyingArrowFrame = "stage_01_03_02_body_03.png";
constexpr float kArrowScale = 0.5f;
constexpr float kArrowRotation = -45;
constexpr float kArrowToRope = 0.3f;
// Twice kArrowToRope for a stretch of about twice the length, so the arrow keeps roughly the same
// speed past the rope.
constexpr float kArrowOnward = 0.6f;

} // namespace

Stage3* Stage3::create(const StageCfg& cfg)
{
    return createStage(new Stage3(), cfg);
}

bool Stage3::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    initScene1();
    // Registered only after the base has succeeded, so a failed init adds no observer here.
    engine::NotificationCenter::getInstance()->addObserver(this, [this](engine::Ref*) { guideCallback(); },
                                                            NOTIFACATION_GUIDE);
    return true;
}

void Stage3::initScene1()
{
    m_guideState = GUIDE_INTRO;
    // While this is false "BoxSwich" can still be used; firing the crossbow sets it.
    m_shootDone = false;
    // The seesaw takes touches only once the stick lies on the rope stone.
    setObj("Rocker", false, true);
}

void Stage3::resetSceneCallback()
{
    m_isLock = false;
    if (m_curScene == 1)
        initScene1();
}

void Stage3::step(float /*dt*/)
{
    updateForTrap();
}

bool Stage3::sceneObjTouchBegan(SceneObj* obj)
{
    m_touchSpace = m_actor != nullptr ? m_actor->curSpace : 0;
    const std::string& id = obj->obj.ID;
    // A walk of the stage's own instead of the base's.
    auto redirect = [this, obj](const std::string& target) {
        gotoSceneObj(target);
        obj->touchBegan();
        return false;
    };

    // The stone's answer changes twice. Before "USE_ARROW" this branch is skipped. Then a touch
    // leads to the push, and after the push it leads to the climb if the hero stands at the foot,
    // or to the base's own walk if he is elsewhere.
    if (id == "BigStone" && m_stepMgr.isDone("USE_ARROW")) {
        if (!m_stepMgr.isDone("PUSH_BIG_STONE"))
            return redirect("PushStorePT");
        return m_touchSpace == kStoneFootSpace ? redirect("TP20To21") : true;
    }
    // A hero already in the seesaw's space has nowhere to walk, so the touch is dropped.
    if (id == "Rocker" && isHeroInSpace(obj->obj.Space))
        return false;
    if (isOnSeesaw() && obj->obj.Space != kSeesawSpace) {
        // Off the seesaw only by a walk (whose arrival gives touch back) or
        // by the shot (whose timelines do).
        m_isTouchEnable = false;
        // From the seesaw he shoots on the spot. The walk to "ShootPT_1" further down would take
        // him off it and change the outcome in onArrowHit.
        if (id == "BoxDown" && isBirdCrossbowActive()) {
            actorBinding(ANIM_ZARBO_SHOOT, true);
            obj->touchBegan();
            return false;
        }
        return true;
    }
    if (id == "BoxDown" && isBirdCrossbowActive())
        return redirect("ShootPT_1");
    if (id == "Rattan" && isHeroInSpace(kTreeSpace))
        return redirect("VinePT");
    // The touch only starts the walk; the arrow is used up on arrival at "UseArrowPT".
    if (id == "LittleStone" && isArrowPropActive()) {
        searchPath("UseArrowPT");
        obj->touchBegan();
        return false;
    }
    return true;
}

void Stage3::checkSceneObj(SceneObj* obj)
{
    const std::string& id = obj->obj.ID;
    if (id == "ToSecond") {
        chgScene(2);
        doneStep("GOTO_SCENE_2");
    } else if (id == "ToFirst") {
        chgScene(1);
    } else if (id == "UseArrowPT") {
        // Closed before the arrow is used, so another touch cannot start the same use again.
        setObj("LittleStone", false, true);
        fadeObj("LittleStone");
        setHeroScaleX(FACE_RIGHT);
        // Posts the use notification: the arrow's use reaction follows.
        m_model.eraseProp("Arrow");
    } else if (id == "PushStorePT") {
        m_isTouchEnable = false;
        fadeObj("BigStone");
        clearIntro("BigStone");
        setHeroScaleX(FACE_RIGHT);
        // Nothing moves the stone yet: "ZarboFlyKickCallBack" sets it rolling.
        actorBinding(ANIM_ZARBO_FLY_KICK, true);
    } else if (id == "TP20To21") {
        // Closed until the stone lies by the tree.
        if (!obj->obj.isTPEnable)
            return;
        fadeObj("BigStone");
        putHeroBelow("StoneRunNode");
        // The hero counts as being on top only when "ZarboInClimbStoneEndCallBack" arrives and
        // showActor gives him kStoneTopSpace.
        newActorTimelineNode("ZarboClimbStone");
    } else if (id == "TP21To20") {
        putHeroBelow("StoneRunNode");
        newActorTimelineNode("ZarboDownStone");
    } else if (id == "TP10To11") {
        gotoSceneObj("SeesawPT");
        moveHeroToSpace(obj->obj.DestSpace);
    } else if (id == "TP11To10") {
        passTeleporter(obj);
    } else if (id == "ShootPT_2") {
        // The arrow is not released here. "BIrdShootOverCallBack" uses up the crossbow and sends
        // it off.
        actorBinding(ANIM_ZARBO_SHOOT, true);
        fadeObj("BoxDown");
    } else if (id == "BoxSwich") {
        // After a shot the switch does nothing.
        if (m_shootDone)
            return;
        m_isTouchEnable = false;
        gotoSceneObj("SwitchPT_1");
    } else if (id == "SwitchPT_2") {
        actorBinding(ANIM_ZARBO_TOUCH, true);
        // Pressing the switch loses the stage: "BoxSwichOverCallBack" sets the lock and starts the
        // hero's death animation.
        runTimelineAction("BoxDownSwich");
    } else if (id == "VinePT") {
        fadeObj("Rattan");
        // Tested before touch is switched off, so a hero without an active hook gets the hint and
        // can go on playing.
        if (!isHookPropActive()) {
            say("TID_S_01_03_RATTEN_INTRO");
            return;
        }
        m_isTouchEnable = false;
        // Erased without the use reaction, since usePropCallback answers a used hook by handing
        // over the crossbow.
        erasePropWithoutAnyEffect("Hook");
        if (m_actor == nullptr || m_actor->getParent() == nullptr)
            return;
        m_actor->setVisible(false);
        if (engine::Node* roll = engine::SceneReader::getInstance()->createNode(kRattanRollFile)) {
            // The roll takes the hidden hero's parent and z-order, so it is drawn where he was.
            // "ZarboRattanRollOverCallBack" shows him again and removes it.
            m_actor->getParent()->addChild(roll, m_actor->getLocalZOrder());
            runTimelineAction(roll, kRattanRollFile, false, "", false);
        }
        runTimelineAction("Rattan");
        doneStep("USE_HOOK_TO_VINE");
    } else if (id == "CompletedPT") {
        m_isLock = true;
        showSuccessedUI();
    }
}

void Stage3::getPropCallback(Prop* prop)
{
    const std::string& id = prop->def.ID;
    if (id == "Arrow") {
        doneStep("PICK_UP_ARROW");
    } else if (id == "Stick") {
        doneStep("PICK_STICK");
    } else if (id == "Bird") {
        showNode("BirdSleepNode", false);
        doneStep("PICK_BIRD");
        // Bird and crossbow can come in either order. Each branch looks for the other prop, so the
        // guide opens on the second of the two.
        if (m_model.getProp("Crossbow") != nullptr)
            showGuideUI();
    } else if (id == "Hook") {
        doneStep("PICK_HOOK");
    } else if (id == "Crossbow") {
        doneStep("USE_HOOK_TO_CROSSBOW");
        actorBinding(ANIM_ZARBO_HOOK_UP, true);
        if (m_model.getProp("Bird") != nullptr)
            showGuideUI();
    } else if (id == "BirdCrossbow") {
        doneStep("COMB_BIRD_CROSSBOW");
    }
}

void Stage3::usePropCallback(Prop* prop)
{
    const std::string& id = prop->def.ID;
    if (id == "Arrow") {
        // Touch comes back with "ZarboStickStartCallBack", when the little stone starts to roll.
        m_isTouchEnable = false;
        doneStep("USE_ARROW");
        actorBinding(ANIM_ZARBO_STICK, true);
    } else if (id == "Hook") {
        // The hook pulls the crossbow down: it is handed over as if picked
        // up there, so the base hides the object.
        m_propMgr.setFrom("Crossbow", "Crossbow");
        giveProp("Crossbow");
    } else if (id == "Stick") {
        delayFadeIn("RockerNode");
        doneStep("USE_STICK");
        setObj("RopeStone", false, true);
        // Opens the seesaw that initScene1 closed, in the same step that closes the rope stone.
        setObj("Rocker", true, true);
    }
}

void Stage3::timelineEventCallback(const std::string& event)
{
    if (event == "ZarboFlyKickCallBack") {
        runTimelineAction("BigStoneRun");
        doneStep("PUSH_BIG_STONE");
        // Stone and bird are closed while the stone rolls. "StoneHitCallBack" opens the stone
        // again, and "BirdFallCallBack" the bird.
        setObj("BigStone", false, true);
        setObj("Bird", false, true);
    } else if (event == "ZarboFlyTickEndCallBack") {
        actorRestoreNormalPose();
    } else if (event == "StoneHitCallBack") {
        runTimelineAction("BirdFall");
        setObj("BigStone", true, true);
        // Until now an arrival at this teleporter was turned away in checkSceneObj by the
        // isTPEnable test.
        enableTeleporter("TP20To21", true);
        // The bird drops to the foot of the stone, so it has to be reached from that space. It is
        // opened only after its fall has ended.
        setObjSpace("Bird", kStoneFootSpace);
    } else if (event == "BirdFallCallBack") {
        setObj("Bird", true, true);
    } else if (event == "ZarboStickStartCallBack") {
        runTimelineAction("LittleStoneRun");
        m_isTouchEnable = true;
    } else if (event == "ZarboInClimbStoneEndCallBack") {
        showActor(kStoneTopSpace, "ZarboInClimbStone");
        setHeroZ(kFrontZOrder);
        nextAI();
    } else if (event == "ZarboInDownStoneEndCallBack") {
        setHeroZ(kFrontZOrder);
        showActor(kStoneFootSpace, "ZarboInDownStone");
        nextAI();
    } else if (event == "BIrdShootOverCallBack") {
        // Comes before the arrow flies, so "BoxSwich" is already closed during the flight.
        useBirdCrossbow();
        shootBird();
    } else if (event == "BoxDownArrowShootCallBack") {
        if (m_actor != nullptr)
            newTimelineNode(m_actor->getParent(), kFrontZOrder, "ArrowShootOut");
    } else if (event == "BoxDownCallBack") {
        // With the hero elsewhere the falling box throws nobody. On the seesaw,
        // "ZarboRollOverCallBack" later sets him down in the tree space.
        if (isOnSeesaw())
            newActorTimelineNode("ZarboToTree");
    } else if (event == "ZarboRollOverCallBack") {
        showActor(kTreeSpace, "ZarboJump");
    } else if (event == "ZarboRattanRollOverCallBack") {
        engine::Node* letGo = m_model.getCsbNode("JumpVineZarbo");
        if (letGo == nullptr || m_actor == nullptr || m_actor->getParent() == nullptr)
            return;
        engine::Node* roll = letGo->getParent();
        m_actor->setVisible(true);
        // Converted while the roll still exists: letGo is a child of it and goes when it is
        // removed below, so the removal must stay after this line.
        m_actor->setPosition(positionIn(letGo, m_actor->getParent()));
        moveHeroToSpace(kFarSideSpace);
        if (roll != nullptr)
            roll->removeFromParentAndCleanup(true);
        // Arriving there opens the success layer.
        gotoSceneObj("CompletedPT");
    } else if (event == "BoxSwichOverCallBack") {
        m_isLock = true;
        runTimelineAction("BoxDownDead");
        actorBinding(ANIM_ZARBO_DEAD_DOWN, true);
    } else if (event == "ZarboBeShootCallBack") {
        // On the seesaw the hero is thrown clear of the arrow.
        if (isOnSeesaw())
            return;
        m_isLock = true;
        actorBinding(ANIM_ZARBO_BESHOT, true);
    } else if (event == "BrigeFallDownOverCallBack") {
        actorRestoreNormalPose();
        newActorTimelineNode("ZarboFall");
    } else if (event == "ZarboDeadOverCallBack" || event == "ZarboBeshotEndCallBack") {
        // The failure layer waits for the end of the death or shot animation, while the lock was
        // set when that animation began.
        showFailedUI();
    }
}

void Stage3::updateForTrap()
{
    if (!isHeroInSpace(kBridgeSpace))
        return;
    engine::Node* mountain = m_model.getCsbNode("Mountain");
    // The trap is a line at the mountain's x: with the mountain at 600, a hero at 600 is still on
    // firm ground and one at 601 brings the bridge down. The two x values are compared
    // unconverted.
    if (mountain == nullptr || m_actor->getPositionX() <= mountain->getPositionX())
        return;
    cleanAI();
    m_isTouchEnable = false;
    m_isLock = true;
    runTimelineAction("BrigeFall");
}

void Stage3::shootBird()
{
    if (m_actor == nullptr || m_actor->getParent() == nullptr)
        return;
    engine::Node* rope = m_model.getCsbNode("PT_1_3");
    engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName(kFlyingArrowFrame);
    if (rope == nullptr || arrow == nullptr)
        return;
    arrow->setFlippedX(true);
    arrow->setScale(kArrowScale);
    arrow->setRotation(kArrowRotation);
    const engine::Vec2 hero = m_actor->getPosition();
    const engine::Size size = m_actor->getContentSize();
    // Starts at the hero's far upper corner: a hero at (100, 50) who is 80 by 120 gives (180,
    // 170).
    arrow->setPosition(hero + engine::Vec2(size.width, size.height));
    m_actor->getParent()->addChild(arrow, m_actor->getLocalZOrder());

    const engine::Vec2 hit = rope->getPosition();
    // The line runs from the hero's position through the rope. With the hero at (100, 50) and the
    // rope at (300, 250), the arrow goes on by twice (200, 200) to (700, 650).
    const engine::Vec2 beyond = hit + (hit - hero) * 2;
    // The hit is handled between the two moves, so the box reacts as the arrow reaches the rope
    // and not when it has flown out. The sprite then removes itself.
    arrow->runAction(engine::Sequence::create(
        engine::MoveTo::create(kArrowToRope, hit), engine::CallFunc::create([this] { onArrowHit(); }),
        engine::MoveTo::create(kArrowOnward, beyond), engine::RemoveSelf::create()));
}

void Stage3::useBirdCrossbow()
{
    m_shootDone = true;
    // Its use notification finds no reaction in this stage.
    m_model.eraseProp("BirdCrossbow");
}

void Stage3::onArrowHit()
{
    // Three outcomes. A hero on the seesaw is thrown, and only this records "USE_BIRD_CROSSBOW".
    // With the stick in place but the hero elsewhere, the same two timelines play without the
    // step. Without the stick the box drops to the floor.
    if (isOnSeesaw()) {
        doneStep("USE_BIRD_CROSSBOW");
        runTimelineAction("Seesaw");
        runTimelineAction("Box");
    } else if (m_stepMgr.isDone("USE_STICK")) {
        runTimelineAction("Box");
        runTimelineAction("Seesaw");
    } else {
        runTimelineAction("BoxDownFloor");
    }
    // Ends the touch begun on the box, whichever way the shot went.
    fadeObj("BoxDown");
}

void Stage3::fadeObj(const std::string& id)
{
    // An id that is not in the model is passed over.
    if (SceneObj* object = m_model.getSceneObj(id))
        object->touchEnd();
}

bool Stage3::isBirdCrossbowActive() const
{
    // Asks whether the prop is active, which differs from the getProp tests in getPropCallback
    // that only ask whether it is there.
    return m_model.isPropActive("BirdCrossbow");
}

bool Stage3::isArrowPropActive() const
{
    return m_model.isPropActive("Arrow");
}

bool Stage3::isHookPropActive() const
{
    return m_model.isPropActive("Hook");
}

bool Stage3::isOnSeesaw() const
{
    return isHeroInSpace(kSeesawSpace);
}
