/*
 * Sets a stage up and drives it frame by frame. The constructor makes the hero and the fixed
 * children, init connects touches and notifications and then builds layers and tables from the
 * stage's row, and entering the scene starts play. From then on each frame moves the hero first
 * and what depends on him after, until the lock stops it all. The observers hold a bare pointer to
 * the stage, so the destructor has to take them back.
 */
#include "stage/Stage.h"

#include "app/__Umeng.h"
#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/StageData.h"
#include "foundation/UIHelper.h"
#include "menus/AchievementMgr.h"
#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/GameUI.h"
#include "stage/Prop.h"
#include "stage/PropUI.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenefile/SceneImage.h"

Stage::Stage()
    : m_normalPose(DEFAULT_HERO_POSE)
{
    // The hero is parented by showActor at every scene change; the stage
    // keeps a reference of its own so he survives the moves.
    m_actor = Actor::create();
    if (m_actor != nullptr)
        m_actor->retain();

    // Added first, so at equal z-order the scenes draw beneath the bar, the bubble and the touch
    // light.
    m_sceneNode = engine::Node::create();
    addChild(m_sceneNode);

    // Above every scene layer, and so are the dialogs it opens.
    m_gameUI = GameUI::create(this);
    if (m_gameUI != nullptr)
        addChild(m_gameUI, UIHelper::TOP_Z_ORDER);

    // The bar goes in before init registers the stage's observers, so it
    // hears about a new or used item first and has re-laid itself when the
    // stage reacts.
    m_propUI = PropUI::create(this);
    if (m_propUI != nullptr)
        addChild(m_propUI);

    m_dialogueUI = DialogueUI::create();
    if (m_dialogueUI != nullptr) {
        // Attached but transparent, so the bubble stays unseen until a line is shown.
        m_dialogueUI->setOpacity(0);
        addChild(m_dialogueUI);
    }

    // A frame of the stage's atlas, else a picture file; a missing one shows
    // the sprite's placeholder and is logged there.
    m_touchLight = engine::Sprite::create();
    engine::SceneImage::show(m_touchLight, TOUCH_LIGHT_PICTURE);
    m_touchLight->setOpacity(0);
    addChild(m_touchLight);
}

// Gives back the reference taken in the constructor and removes the observers, whose lambdas
// capture this stage and would otherwise be called on freed memory.
Stage::~Stage()
{
    if (m_actor != nullptr) {
        m_actor->release();
        m_actor = nullptr;
    }
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    m_pathObjs.clear();
}

bool Stage::init(const StageCfg& cfg)
{
    // Leaves before anything is registered; createStage then deletes the stage, and the destructor
    // copes with this half-built state.
    if (!BaseLayer::init())
        return false;

    m_touchListener = engine::EventListenerTouchOneByOne::create();
    m_touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    m_touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    m_touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    m_touchListener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    m_touchListener->setSwallowTouches(true);
    // Tied to the stage's place in the scene graph, so layers drawn above it are offered a touch
    // first.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener,
                                                                                                 this);

    engine::NotificationCenter* notifications = engine::NotificationCenter::getInstance();
    notifications->addObserver(this, [this](engine::Ref* object) { actorStopCallback(object); },
                               NOTIFACATION_ACTOR_MOVE_STOP);
    notifications->addObserver(this, [this](engine::Ref* object) { getPropNotification(object); },
                               NOTIFACATION_GET_PROP);
    notifications->addObserver(this, [this](engine::Ref* object) { usePropNotification(object); },
                               NOTIFACATION_USE_PROP);
    notifications->addObserver(this, [this](engine::Ref* object) { timelineEventNotification(object); },
                               NOTIFACATION_TIME_LINE_EVENT);
    notifications->addObserver(this, [this](engine::Ref* object) { addGifts(object); },
                               NOTIFICATION_VIDEO_COMPLETED);

    // Copied before the layers and tables are built, since the calls below read the chapter, stage
    // and scene count from it. Scenes are numbered from 1, so a SceneNum of 3 builds layers 1, 2
    // and 3.
    m_cfg = cfg;
    for (int n = 1; n <= m_cfg.SceneNum; ++n)
        addScene(n);

    // The scene objects bind to nodes of the layers just built.
    loadSceneObjs(format("SceneObj_%02d_%02d", m_cfg.Chapter, m_cfg.Stage));
    // Chapter 1, stage 3 gives "Step_01_03"; a number of three digits is written in full.
    m_stepMgr.init(format("Step_%02d_%02d", m_cfg.Chapter, m_cfg.Stage));
    m_timelineMgr.init(format("Timeline_%02d_%02d", m_cfg.Chapter, m_cfg.Stage));
    m_propMgr.init(format("Prop_%02d_%02d", m_cfg.Chapter, m_cfg.Stage));

    __Umeng::startLevel(format("%d", m_cfg.SID));
    return true;
}

void Stage::onEnter()
{
    BaseLayer::onEnter();
    // The scene is put on show before the opening text and the first update, which both need the
    // hero placed.
    chgScene(1);
    showBeganDialogue();
    scheduleUpdate();
    // Recorded before the achievement call, so this entry is already in the stage data when that
    // call runs.
    StageData::getInstance()->addInStageNums(m_cfg.SID);
    AchievementMgr::getInstance()->getStageInNumsAchievement(this, m_cfg.SID);
}

void Stage::update(float dt)
{
    // The lock stops the hero, the camera and the stage's own step hook together, so no subclass
    // logic runs per frame after an ending.
    if (m_isLock)
        return;
    // The order matters: the hero moves first, so his road height and the camera follow this
    // frame's position rather than the last one's, and the subclass hook sees the settled result.
    if (m_actor != nullptr)
        m_actor->step(dt);
    updateActorOnRoad();
    updateSceneMove();
    step(dt);
}

// By default every touched object may start a walk; a stage overrides this to hold the hero still
// for some of them.
bool Stage::sceneObjTouchBegan(SceneObj* /*obj*/)
{
    return true;
}

void Stage::completedDialogueCallback() {}

void Stage::resetSceneCallback() {}

void Stage::loadSceneObjs(const std::string& name)
{
    m_model.loadSceneObjs(name);
}

// Copies the state out by value, so the snapshot does not follow later changes. Without a hero,
// his fields keep the defaults of StageProbe.
StageProbe Stage::probe() const
{
    StageProbe probe;
    probe.stageId = m_cfg.SID;
    probe.curScene = m_curScene;
    probe.lastScene = m_lastScene;
    probe.locked = m_isLock;
    probe.touchEnabled = m_isTouchEnable;
    for (const Step& step : m_stepMgr.getSteps())
        probe.steps.push_back({step.Name, step.done, step.hinted});
    for (Prop* prop : m_model.getProps())
        probe.inventory.push_back({prop->def.ID, prop->selected});
    if (m_actor != nullptr) {
        probe.heroSpace = m_actor->curSpace;
        probe.heroLastSpace = m_actor->lastSpace;
        probe.heroPosition = m_actor->getPosition();
        // His position is relative to his parent, so it is converted through the parent: at (20,
        // 30) under an unscaled, unrotated parent whose origin is at (100, 0) in the world, he is
        // at (120, 30). With no parent his own position is used as it is.
        probe.heroWorldPosition = m_actor->getParent() ? m_actor->getParent()->convertToWorldSpace(m_actor->getPosition())
                                                       : m_actor->getPosition();
        probe.heroAnimation = m_actor->actionName;
    }
    return probe;
}
