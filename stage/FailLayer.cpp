/*
 * Runs the failure sequence as a chain of callbacks. init counts the failure and either builds the
 * scene at once or leaves that to the observer of the achievement's close. createFail takes the
 * heart, starts the smoke and fades the scene in, and then the first fall plays. Frame events
 * return through EVENT_NOTIFICATION to timelineEventAction, which starts the heart, tells the
 * heart display that it has moved, and at last plays the second fall and leaves. m_root keeps the
 * scene from being built twice, m_leaving the reload from being started twice.
 */
#include "stage/FailLayer.h"

#include "stage/Stage.h"

#include "foundation/DataMgr.h"
#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/StageData.h"
#include "foundation/UIHelper.h"
#include "menus/AchievementMgr.h"
#include "menus/LoadingUI.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/StringObject.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

#include <algorithm>

FailLayer* FailLayer::create(Stage* stage)
{
    auto* layer = new FailLayer();
    if (layer->init(stage)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool FailLayer::init(Stage* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    StageData::getInstance()->addAllFailNums();
    // A death achievement shows first; the failure scene waits for it.
    if (!AchievementMgr::getInstance()->getDeadAchievement(stage))
        createFail(nullptr);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    engine::NotificationCenter* notifications = engine::NotificationCenter::getInstance();
    notifications->addObserver(this, [this](engine::Ref* object) { timelineEventAction(object); },
                               EVENT_NOTIFICATION);
    notifications->addObserver(this, [this](engine::Ref* object) { createFail(object); },
                               NOTIFACATION_ACHIEVEMENT_UI_CLOSE);
    return true;
}

FailLayer::~FailLayer()
{
    // The observers hold a bare `this`; if they stayed registered, a later post would call into a
    // destroyed layer.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void FailLayer::createFail(engine::Ref* /*object*/)
{
    // Another dialog's close (an entry achievement opened before the
    // failure) must not build the scene a second time.
    if (m_root != nullptr || m_leaving)
        return;
    SoundMgr::getInstance()->playEffect("level_failed.mp3", false);
    m_root = engine::SceneReader::getInstance()->createNode(SCENE_FILE);
    if (m_root == nullptr) {
        engine::log("%s: no failure scene; the stage reloads", SCENE_FILE);
        // goBackGame copes with a null m_root: it skips the fade and still schedules the reload.
        goBackGame();
        return;
    }
    engine::ui::LayoutPass::applyToVisibleSize(m_root);
    // Transparent before it is added, so the scene is not seen at full strength ahead of the
    // fade-in.
    m_root->setOpacity(0);
    addChild(m_root);

    // This has to come before addPHNode, which hands the countdown and the heart bars found here
    // to the heart display.
    getAllChilds();
    addPHNode();
    playSmokeAction();
    m_root->runAction(engine::Sequence::create(engine::FadeIn::create(FADE_SECONDS),
                                               engine::CallFunc::create([this] { doZarboAction("GameFall1"); })));
}

void FailLayer::getAllChilds()
{
    // The cast gives null both for a missing node and for one that is not a Text, and that null is
    // passed on to PHNode::create.
    m_countdown = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(m_root, "TextTime"));
    m_heartBars = PHNode::findHeartBars(m_root);
}

void FailLayer::addPHNode()
{
    // The heart is taken before the display is made and before HeartAction runs, since HeartAction
    // works out its number from the already reduced count.
    DataMgr::getInstance()->lostHeart();
    m_heartDisplay = PHNode::create(m_heartBars, m_countdown);
    if (m_heartDisplay != nullptr)
        addChild(m_heartDisplay);
}

void FailLayer::playSmokeAction()
{
    playRouted(UIHelper::getChild(m_root, "Smoke"), SMOKE_FILE, "", true);
}

void FailLayer::doZarboAction(const std::string& animation)
{
    playRouted(UIHelper::getChild(m_root, "ProjectNode_10"), HERO_FILE, animation, false);
}

void FailLayer::HeartAction()
{
    if (m_heartDisplay == nullptr)
        return;
    SoundMgr::getInstance()->playEffect("hearts_lost.mp3", false);
    // With a maximum of 5, 4 hearts left give min(4, 4) + 1 = 5, so HeartNode5 plays
    // node_heart_5.csb, and 0 left give heart 1. A count of 5 gives min(5, 4) + 1 = 5 as well, so
    // the number never passes the end of the row.
    DataMgr* data = DataMgr::getInstance();
    // The heart just lost; the last one while the row is full.
    const int heart = std::min(data->getHeart(), data->getMaxHeart() - 1) + 1;
    playRouted(UIHelper::getChild(m_root, format("HeartNode%d", heart)), format("node_heart_%d.csb", heart), "",
               false);
}

void FailLayer::playRouted(engine::Node* node, const std::string& file, const std::string& animation, bool loop)
{
    if (node == nullptr) {
        engine::log("%s: no node to play %s on", SCENE_FILE, file.c_str());
        return;
    }
    engine::Timeline* timeline = UIHelper::createActionTimeline(file, animation, loop);
    if (timeline == nullptr)
        return;
    // The callback captures nothing and posts by name, so it stays valid even if the timeline
    // outlives the layer. The smoke is routed the same way as the falls and hearts, so its events
    // would reach timelineEventAction too.
    timeline->setFrameEventCallback([](const std::string& event) {
        engine::NotificationCenter::getInstance()->postNotification(EVENT_NOTIFICATION,
                                                                    engine::StringObject::create(event));
    });
    node->runAction(timeline);
}

void FailLayer::timelineEventAction(engine::Ref* object)
{
    auto* event = dynamic_cast<engine::StringObject*>(object);
    if (event == nullptr)
        return;
    // These names must match the frame events set in the scene files; a name not listed here is
    // ignored.
    const std::string& name = event->getString();
    if (name == "GameAnimationFailCallBack") {
        HeartAction();
    } else if (name == "HeartMoveCallBack") {
        if (m_heartDisplay != nullptr)
            m_heartDisplay->setLostHeartMoved(true);
    } else if (name == "HeartFailCallBack") {
        // The second fall starts first and plays on while goBackGame fades the scene out. If the
        // back key has already begun the reload, goBackGame returns at once.
        doZarboAction("GameFall2");
        goBackGame();
    }
}

void FailLayer::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    if (key != engine::KeyCode::KEY_BACK)
        return;
    // Keeps the key from listeners further down, so that one press is not also handled beneath
    // this layer.
    event->stopPropagation();
    SoundMgr::getInstance()->playEffect("click.mp3", false);
    goBackGame();
}

void FailLayer::goBackGame()
{
    if (m_leaving)
        return;
    // Set before anything else, so a second back press or a late HeartFailCallBack schedules no
    // second reload. It also stops createFail from building the scene when the player leaves while
    // an achievement is still showing.
    m_leaving = true;
    if (m_root != nullptr)
        m_root->runAction(engine::FadeOut::create(FADE_SECONDS));
    // The id is copied now, so the delayed callback reads neither the stage nor this layer.
    const int stageId = m_stage->getCFG().SID;
    // The sequence runs on the layer and not on m_root, which may be null. Its 0.6 s delay
    // outlasts the 0.5 s fade, so the scene is replaced only after the fade has finished.
    runAction(engine::Sequence::create(engine::DelayTime::create(RELOAD_DELAY), engine::CallFunc::create([stageId] {
                                           engine::Director::getInstance()->replaceScene(
                                               LoadingUI::createScene(LoadingUI::TARGET_STAGE, stageId));
                                       })));
}
