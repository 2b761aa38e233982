/*
 * Drives the stage's three scenes: init() sets them up, checkSceneObj() turns an object's ID into
 * an action, and timelineEventCallback() carries on when an animation reports a named event.
 * Longer actions are therefore split in two, with touch switched off in the first half and on
 * again in the second. Progress lives partly in named steps of m_stepMgr, which gate later
 * actions, and partly in members such as m_onPatrolPath and m_cubeInserted. A scripted move hides
 * the hero, plays a scene file with his figure and puts him back where that figure ended.
 */
#include "stages/chapter1/Stage5.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/GameScene.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/SkeletonNode.h"

namespace {

// Scripted moves, the fire, the bubble and the costume's tent sit over
// everything else of their parent.
constexpr int kTopZ = 2147482647;
// How long the hero stays hidden in either tent, before takeTorch() or changeClothes() brings him
// out.
constexpr float kTentTime = 1.0f;
constexpr float kFireScaleX = 0.3f;
constexpr float kFireScaleY = 0.5f;

constexpr const char* kWalk = "ZarboWalk";
constexpr const char* kWalkTorch = "ZarboWalkTorch";
constexpr const char* kBreathingTorch = "ZarboBreathingTorch";
constexpr const char* kFireSound = "fire_on.mp3";
// The name ties two places together: setBotanyOnFire() gives it to the fire, and the
// BotanyFireEndCallBack event finds the fire by it.
constexpr const char* kFireParticle = "pFireParticle";

// A node found under `root` by the name the code gave it.
engine::Node* findNode(engine::Node* root, const std::string& name)
{
    return UIHelper::getChild(root, name);
}

} // namespace

// The result is null both without a parent and when the file gives no node, so one test after the
// call covers the two cases.
engine::Node* Stage5::addFileNode(engine::Node* parent, const std::string& file, int z)
{
    if (parent == nullptr)
        return nullptr;
    engine::Node* node = engine::SceneReader::getInstance()->createNode(file);
    if (node != nullptr)
        parent->addChild(node, z);
    return node;
}

Stage5::Stage5() : Stage(), m_lightHolder(nullptr), m_talkBubble(nullptr), m_coins(nullptr) {}

Stage5* Stage5::create(const StageCfg& cfg)
{
    return createStage(new Stage5(), cfg);
}

bool Stage5::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    m_lightHolder = nullptr;
    m_goldIntro = m_propMgr.getDef("Gold").Intro;
    initScene1();
    initScene2();
    initScene3();
    return true;
}

// Called from init() and again from resetSceneCallback(), so the state is assigned afresh here, as
// in the other two set-ups.
void Stage5::initScene1()
{
    m_beeState = 0;
    m_onPatrolPath = false;
    runTimelineAction("Bee");
    runTimelineAction(m_model.getCsbNode("PatrolNode"), "layer_pirate_patrol_5.csb", false, "", true);
    runTimelineAction("BeeSound");
    setObj("StoneDoor", false, true);
}

void Stage5::initScene2()
{
    m_calcValue = 0;
    m_piratesLooking = false;
    m_cubeInserted = false;
    // The dinosaur and the mirror wait for the number panel: confirmCalculator() calls setObj()
    // with true for both on the right number.
    setObj("Dinosaur", false, true);
    setObj("Mirror", false, true);
}

void Stage5::initScene3()
{
    m_talkStep = 0;
    // The shares are allocated once and then overwritten in place, so a pointer got from
    // getCoins() stays valid when the scene is set up again.
    if (!m_coins)
        m_coins = std::make_unique<CoinShares>();
    *m_coins = CoinShares();
    // The bubble is made once; a later set-up keeps the same one and just hides it.
    if (m_talkBubble == nullptr) {
        m_talkBubble = DialogueUI::create();
        if (GameScene* scene = getScene(3); scene != nullptr && m_talkBubble != nullptr)
            scene->addChild(m_talkBubble, kTopZ);
    }
    if (m_talkBubble != nullptr)
        m_talkBubble->setVisible(false);
    runTimelineAction("CyclopiaBreathing");
    runTimelineAction("PipeBreathing");
    runTimelineAction("ScarfBreathing");
    runTimelineAction("CaptainBreathing");
}

void Stage5::resetSceneCallback()
{
    m_isLock = false;
    initScene1();
    initScene2();
    initScene3();
}

void Stage5::step(float /*dt*/)
{
    updateActor();
    updateScarf();
    // typeDigit() and deleteDigit() change only m_calcValue; the number on the open panel follows
    // through this call.
    updateTextNumber();
}

// False means the touch has been dealt with here, often by sending the hero somewhere else than to
// the touched object; true lets it go on as usual.
bool Stage5::sceneObjTouchBegan(SceneObj* obj)
{
    if (m_actor == nullptr)
        return true;
    // From space 13 the way to 14 is a jump. A touch on an object in 14 sends the hero to
    // JumpDownPoint, checkSceneObj() starts the jump there, and JumpDownEndCallBack sets him down
    // in space 14.
    if (m_actor->curSpace == 13 && obj->obj.Space == 14) {
        gotoSceneObj("JumpDownPoint");
        return false;
    }
    if (obj->obj.ID == "StoneStairs") {
        // The space is kept from the moment of the touch because checkSceneObj() needs it later.
        // With 22 the hero is sent down to TP22To21 at once; with another value, such as 21, the
        // StoneStairs branch sends him on to TP21To22.
        m_touchSpace = m_actor->curSpace;
        if (m_touchSpace == 22) {
            gotoSceneObj("TP22To21");
            // Called by hand since the touch ends here with false; the TP22To21 branch makes the
            // matching touchEnd() call.
            obj->touchBegan();
            return false;
        }
    }
    if (m_curScene == 3)
        return talkTouchBegan();
    return true;
}

// Acts on the object's ID; an ID without a branch does nothing. Several branches test a step
// first, so that an action waits for its condition or is not repeated.
void Stage5::checkSceneObj(SceneObj* obj)
{
    const std::string& id = obj->obj.ID;
    if (id == "Arrow1" || id == "Arrow2" || id == "Arrow3") {
        if (isHeroInSpace(10)) {
            gotoSceneObj("ToArrowPoint");
            // Touch goes off before the walk to the arrows, not just for the climb, and comes back
            // in endActorAction() when the climb ends in space 12.
            m_isTouchEnable = false;
        }
    } else if (id == "ToArrowPoint") {
        doneStep("CLIMB_ARROW");
        startActorAction(obj, "layer_climb_arrow.csb", {"ClimbArrowNode"});
    } else if (id == "TP10To14" || id == "TP15To14") {
        moveHeroToSpace(14);
    } else if (id == "TP10To11") {
        if (obj->obj.isTPEnable)
            moveHeroToSpace(11);
    } else if (id == "PathForTP10To14_2" || id == "PathForTP15To14_1") {
        // The flag follows the points the hero passes, not his space: moving to space 14 does not
        // set it, these path points do, and the two ways out of 14 clear it.
        m_onPatrolPath = true;
    } else if (id == "TP14To10" || id == "TP14To15") {
        m_onPatrolPath = false;
    } else if (id == "TP12To13") {
        startActorAction(obj, "layer_jump_5.csb", {"Jump5Node"});
    } else if (id == "JumpDownPoint") {
        startActorAction(obj, "layer_jump_down.csb", {"JumpDownNode"});
    } else if (id == "TP13To12") {
        startActorAction(obj, "layer_jump_left.csb", {"JumpLeftNode"});
    } else if (id == "TP12To10") {
        // This layer shows him with two figures, so both are named for the costume; the end event
        // takes the hero's place from SlideDownNode.
        startActorAction(obj, "layer_slide_down.csb", {"SlideJumpNode", "SlideDownNode"});
    } else if (id == "Hive") {
        if (!m_stepMgr.isDone("DROP_HIVE"))
            dropHive();
    } else if (id == "TorchTent") {
        if (!m_stepMgr.isDone("GET_TORCH"))
            takeTorch();
    } else if (id == "botany") {
        // Needs the lit torch and works once, as the step is marked before the animation runs.
        // BotanyOnFireCallBack then lights the fire and gives touch back, and
        // BotanyFireEndCallBack opens TP10To11.
        if (m_stepMgr.isDone("IGNITE_TORCH") && !m_stepMgr.isDone("IGNITE_BOTANY")) {
            m_isTouchEnable = false;
            setObj("botany", false, true);
            doneStep("IGNITE_BOTANY");
            actorBinding("ZarboTouchTorch", true);
        }
    } else if (id == "Door_1") {
        enterCave();
    } else if (id == "TP22To21") {
        if (SceneObj* stairs = m_model.getSceneObj("StoneStairs"))
            stairs->touchEnd();
    } else if (id == "StoneStairs") {
        if (m_touchSpace != 22)
            gotoSceneObj("TP21To22");
    } else if (id == "PullRing") {
        if (m_stepMgr.isDone("PULL_RING"))
            return;
        actorBinding("ZarboTouch", true);
        doneStep("PULL_RING");
        setObj("PullRing", false, true);
        actorBinding("ZarboTouchUse", true);
        runTimelineAction("RingDown");
        runTimelineAction("StairsUp");
    } else if (id == "WallTorch1" || id == "WallTorch2") {
        // Both torches burn the same way, but only the first completes a step and shows the
        // numbers.
        const bool first = id == "WallTorch1";
        if (first)
            doneStep("IGNITE_WALLTORCH");
        obj->touchable = false;
        if (obj->obj.node != nullptr)
            obj->obj.node->setVisible(false);
        actorBinding("ZarboTouchUse", true);
        if (first) {
            runTimelineAction("WallTorch1Burn");
            runTimelineAction("NumbersOn");
        } else {
            runTimelineAction("WallTorch2Burn");
        }
        SoundMgr::getInstance()->playEffect(kFireSound);
    } else if (id == "CubeOrgan") {
        // Tests the flag, not the INSERT_CUBE step: confirmCalculator() marks that step as well,
        // while the flag is set only when the Cube prop is used.
        if (m_cubeInserted)
            openPicturePanel();
    } else if (id == "Calculator") {
        if (!m_stepMgr.isDone("TYPE_ANSWER"))
            showCalculator();
    } else if (id == "Mirror") {
        setObj("Mirror", false, true);
        actorBinding("ZarboTouch", true);
        // This step opens both the costume in LightTent and the way to scene 3. The scare itself
        // runs on through MirrorRotateEndCallBack, PirateScaredStartCallBack and
        // PirateScaredEndCallBack.
        doneStep("ROTATE_MIRROR");
        runTimelineAction("MirrorRotate");
        m_piratesLooking = false;
        clearIntro("Scene1ToScene3");
        SoundMgr::getInstance()->playEffect("switch_turn.mp3");
    } else if (id == "Door_2" || id == "Scene3ToScene1") {
        chgScene(1);
    } else if (id == "LightTent") {
        if (m_stepMgr.isDone("ROTATE_MIRROR"))
            changeClothes();
    } else if (id == "Scene1ToScene3") {
        if (!m_stepMgr.isDone("ROTATE_MIRROR"))
            return;
        chgScene(3, "WaterRailing");
        // The talk starts only from step 0, so coming back to the camp later does not start it
        // over.
        if (m_talkStep == 0)
            startTalk();
    } else if (id == "Chest") {
        arriveAtChest();
    } else if (id == "ZarboKickPoint") {
        arriveAtKickPoint();
    } else if (id == "StoneDoor") {
        arriveAtStoneDoor();
    } else if (id == "FailPoint") {
        arriveAtFailPoint();
    } else if (id == "SuccessPoint") {
        showSuccessedUI();
    }
}

// GET_TORCH is marked here, not in takeTorch(); it is the step that keeps the TorchTent branch
// from running again.
void Stage5::getPropCallback(Prop* prop)
{
    if (prop->def.ID == "Torch")
        doneStep("GET_TORCH");
    else if (prop->def.ID == "Cube")
        doneStep("GET_CUBE");
}

void Stage5::usePropCallback(Prop* prop)
{
    if (prop->def.ID == "Torch") {
        SoundMgr::getInstance()->playEffect(kFireSound);
        doneStep("IGNITE_TORCH");
        // The walk and the standing pose are stored separately, so both have to change for the
        // torch to show while he moves and while he rests.
        setObjsAnimation(kWalkTorch);
        setActorNormalPose(kBreathingTorch);
        clearIntro("botany");
    } else if (prop->def.ID == "Cube") {
        setObj("Hole", false, true);
        doneStep("INSERT_CUBE");
        runTimelineAction("PuzzleOn");
        m_cubeInserted = true;
    }
}

void Stage5::timelineEventCallback(const std::string& event)
{
    // The bee and talk handlers come first, and a name they accept never reaches the list below; a
    // new event must not reuse one of theirs.
    if (beeTimelineEvent(event) || talkTimelineEvent(event))
        return;
    if (event == "Arrow1BendCallBack") {
        runTimelineAction("ArrowBend1");
    } else if (event == "Arrow2BendCallBack") {
        runTimelineAction("ArrowBend2");
    } else if (event == "Arrow3BendCallBack") {
        runTimelineAction("ArrowBend3");
    } else if (event == "Arrow1StraightCallBack") {
        runTimelineAction("ArrowStraight1");
    } else if (event == "Arrow2StraightCallBack") {
        runTimelineAction("ArrowStraight2");
    } else if (event == "Arrow3StraightCallBack") {
        runTimelineAction("ArrowStraight3");
    } else if (event == "ClimbArrowEndCallBack") {
        endActorAction("ClimbArrowNode", 12, kTopZ);
    } else if (event == "JumpEndCallBack") {
        // He gets the floor's z-order here, not the top one, so siblings with a higher order are
        // drawn over him.
        endActorAction("Jump5Node", 13, zOrderOf("Floor_3"));
    } else if (event == "JumpDownEndCallBack") {
        endActorAction("JumpDownNode", 14, zOrderOf("Floor_4"));
        // The jump lands him on the path without passing the points that set this flag in
        // checkSceneObj().
        m_onPatrolPath = true;
    } else if (event == "JumpLeftEndCallBack") {
        endActorAction("JumpLeftNode", 12, kTopZ);
    } else if (event == "SlideDownEndCallBack") {
        endActorAction("SlideDownNode", 10, kTopZ);
    } else if (event == "BotanyOnFireCallBack") {
        if (m_curScene != 1)
            return;
        m_isTouchEnable = true;
        actorRestoreNormalPose();
        runTimelineAction("BotanyOnFire");
        setBotanyOnFire();
    } else if (event == "BotanyFireEndCallBack") {
        if (m_curScene != 1)
            return;
        enableTeleporter("TP10To11", true);
        // The fire also removes itself when it finishes, so it may be gone by now and the lookup
        // may find nothing.
        if (engine::Node* fire = findNode(getScene(1), kFireParticle))
            fire->removeFromParentAndCleanup(true);
    } else if (event == "StairUpEndCallBack") {
        enableTeleporter("TP20To21", true);
        m_isTouchEnable = true;
    } else if (event == "DinosaurEndCallBack") {
        scene2ToScene1();
    } else if (event == "CaptainRunCallBack") {
        piratesRunOff();
    } else if (event == "PipeRunEndCallBack") {
        scene1ToScene2();
    } else if (event == "MirrorRotateEndCallBack") {
        runTimelineAction("ShadowComeOut");
    } else if (event == "PirateScaredStartCallBack") {
        runTimelineAction("PirateScared");
    } else if (event == "PirateScaredEndCallBack") {
        runTimelineAction("PiratesRunAway1");
        say("TID_S_01_05_LAUGH_INTRO");
    } else if (event == "StoneDoorOpenEndCallBack") {
        setHeroVisible(false);
        showCompletedDialogue();
    } else if (event == "ShowFailUICallBack") {
        showFailedUI();
    }
}

void Stage5::completedDialogueCallback()
{
    showSuccessedUI();
}

void Stage5::chgActionZarboSkin(const std::string& nodeName, const std::string& costume)
{
    if (!m_stepMgr.isDone("CHANGE_CLOTHES"))
        return;
    // The cast gives null for a missing node and for one that is not a skeleton, so either is
    // skipped. The search starts at the stage, so the figure must already be in its tree.
    auto* figure = dynamic_cast<engine::SkeletonNode*>(findNode(this, nodeName));
    if (figure == nullptr)
        return;
    figure->displaySkin(costume);
}

void Stage5::setObjsAnimation(const std::string& animation)
{
    // The match is on the plain walk, so objects with an animation of their own keep it, and a
    // second call finds nothing left among those already changed.
    for (SceneObj* object : m_model.getSceneObjs())
        if (object->obj.AniName == kWalk)
            object->obj.AniName = animation;
}

void Stage5::takeTorch()
{
    m_isTouchEnable = false;
    actorBinding(kWalk, true);
    setHeroVisible(false);
    // Touch stays off during the wait because GET_TORCH is not yet done: another arrival at the
    // tent would start the whole action again.
    runDelayed(kTentTime, [this] {
        giveProp("Torch");
        setHeroVisible(true);
        setHeroScaleX(FACE_LEFT);
        actorRestoreNormalPose();
        m_isTouchEnable = true;
        setObjIntro("TorchTent", "TID_S_01_05_TORCHTENT_INTRO");
    });
}

void Stage5::changeClothes()
{
    m_isTouchEnable = false;
    setObj("LightTent", false, true);
    setHeroVisible(false);
    runDelayed(kTentTime, [this] {
        say("TID_S_01_05_CLOTHESTENT_INTRO");
        if (m_actor != nullptr) {
            // The skin changes while he is still hidden, so he comes out already dressed.
            m_actor->chgSkin(SKIN_PIRATE);
            m_actor->setVisible(true);
        }
        m_isTouchEnable = true;
        // From this step on chgActionZarboSkin() dresses the figures of scripted moves too; before
        // it, they keep their own look.
        doneStep("CHANGE_CLOTHES");
    });
}

void Stage5::setBotanyOnFire()
{
    engine::Node* sprite = m_model.getCsbNode("botanySprite");
    if (sprite == nullptr || sprite->getParent() == nullptr)
        return;
    engine::ParticleSystem* fire = engine::ParticleSystem::create("blackfire_1.plist");
    if (fire == nullptr)
        return;
    fire->setPositionType(engine::ParticlePositionType::GROUPED);
    // The fire sits a quarter of the sprite's height below the sprite's position: for a height of
    // 200 at y 300 it goes to y 250. The position fits because the fire is added to the sprite's
    // own parent.
    fire->setPosition(sprite->getPosition() - engine::Vec2(0, sprite->getContentSize().height / 4));
    fire->setName(kFireParticle);
    fire->setScaleX(kFireScaleX);
    fire->setScaleY(kFireScaleY);
    fire->setAutoRemoveOnFinish(true);
    sprite->getParent()->addChild(fire, kTopZ);
}

void Stage5::startActorAction(SceneObj* obj, const std::string& file, const std::vector<std::string>& markers)
{
    m_isTouchEnable = false;
    setHeroVisible(false);
    // The layer becomes a sibling of the object's node, so the animation plays in the same
    // coordinates as the object.
    engine::Node* parent = obj->obj.node != nullptr ? obj->obj.node->getParent() : nullptr;
    engine::Node* layer = addFileNode(parent, file, kTopZ);
    if (layer == nullptr)
        return;
    runTimelineAction(layer, file, false, "", false);
    // Comes after the layer is added, since the figures are looked up by name under the stage.
    for (const std::string& marker : markers)
        chgActionZarboSkin(marker, SKIN_PIRATE);
}

void Stage5::endActorAction(const std::string& marker, int space, int z)
{
    m_isTouchEnable = true;
    engine::Node* figure = findNode(this, marker);
    if (m_actor == nullptr)
        return;
    // The move to the space comes first, so that the position, facing and z-order set below are
    // not overwritten by it.
    moveHeroToSpace(space);
    // The marker's position belongs to the animation layer, so it is converted to the coordinates
    // of the hero's parent. This has to happen while the layer still exists.
    if (figure != nullptr && figure->getParent() != nullptr && m_actor->getParent() != nullptr)
        m_actor->setPosition(positionIn(figure, m_actor->getParent()));
    m_actor->setScaleX(FACE_RIGHT);
    m_actor->setVisible(true);
    m_actor->setLocalZOrder(z);
    // Removes the marker's parent, so a marker must sit directly under the layer's root for the
    // whole layer to go. The figure goes with it and must not be used afterwards.
    if (figure != nullptr && figure->getParent() != nullptr)
        figure->getParent()->removeFromParentAndCleanup(true);
}

int Stage5::zOrderOf(const std::string& nodeName) const
{
    if (engine::Node* node = m_model.getCsbNode(nodeName))
        return node->getLocalZOrder();
    // With the floor missing, endActorAction() thus leaves the hero's z-order as it was; 0 is
    // returned only when there is no hero either.
    return m_actor != nullptr ? m_actor->getLocalZOrder() : 0;
}
