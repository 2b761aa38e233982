/*
 * Builds the map layer and runs its scrolling, music, counters, back key and free touches. The
 * init method loads the node tree into m_root, and later code finds its controls there by name, so
 * a missing control costs its own feature rather than the whole map. The current button is chosen
 * early, because the scroll position, the music and the hero figure all start from it. After that,
 * control arrives through callbacks: scroll events steer the music, notifications refresh the
 * counters, a timer restores hearts, and the listeners consult m_touchOn, the gate they share with
 * the button handlers.
 */
#include "menus/SelectScene.h"

#include "app/__Notification.h"
#include "foundation/DataMgr.h"
#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/StageData.h"
#include "foundation/UIHelper.h"
#include "menus/LoadingUI.h"
#include "stage/StageMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Scene.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

// Node names in the scene file, to be kept letter for letter. Code that looks one up must cope
// with a null result.
constexpr const char* kScrollView = "SelectScrollView";
constexpr const char* kQQText = "QQText";
constexpr const char* kHpCaption = "ChapterHpText";
constexpr const char* kHintCounter = "TipsBuyText";
constexpr const char* kHeartCounter = "HPBuyText";
constexpr const char* kHpTip = "HpNode";
constexpr const char* kHpButton = "HPBuyBT";
constexpr const char* kOctopus = "Octopus";
constexpr const char* kOctopusNode = "OctopusNode";

} // namespace

// The scene comes back even when the layer cannot be made; it is then empty.
engine::Scene* SelectScene::createScene(int stageId)
{
    engine::Scene* scene = engine::Scene::create();
    if (SelectScene* layer = SelectScene::create(stageId))
        scene->addChild(layer);
    return scene;
}

// Two-step construction: a layer whose init fails is deleted here and never reaches the
// autorelease pool. On success the caller gets an autoreleased layer and must add it to a parent
// or retain it to keep it.
SelectScene* SelectScene::create(int stageId)
{
    auto* layer = new SelectScene();
    if (!layer->init(stageId)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

SelectScene::~SelectScene()
{
    // The observers capture this, so they must be gone before the object is.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // A listener with a fixed priority is not tied to a node, so it is removed by hand; the
    // release balances the reference taken in init. The pointer is still null when init stopped
    // early.
    if (m_touchListener != nullptr) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener);
        m_touchListener->release();
    }
    stopAllMusic();
}

bool SelectScene::init(int stageId)
{
    if (!BaseLayer::init())
        return false;
    m_lastStageId = stageId;
    // Read once at the start, because the figure, the button pictures, the paths and the offers
    // below all depend on whether a reveal is due.
    m_revealPending = StageData::getInstance()->isNewStageUnlocked();

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_root = engine::SceneReader::getInstance()->createNode(SCENE_FILE);
    if (m_root == nullptr) {
        // An empty map still leaves by the back key.
        engine::log("stage map: '%s' cannot be shown", SCENE_FILE);
        m_root = engine::Node::create();
    }
    engine::ui::LayoutPass::applyWithSize(m_root, visible);
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(SCENE_FILE, "", false))
        m_root->runAction(timeline);
    addChild(m_root);

    if (engine::Node* qq = find(kQQText))
        qq->setVisible(false);

    preloadMusic();

    m_scrollView = dynamic_cast<engine::ui::ScrollView*>(find(kScrollView));
    if (m_scrollView != nullptr) {
        // The view is made as wide as the screen; toBTPecent subtracts this width from the
        // landscape's to get the scroll range.
        m_scrollView->setContentSize(visible);
        m_scrollView->setScrollBarEnabled(false);
    } else {
        engine::log("stage map: '%s' has no scroll view '%s'", SCENE_FILE, kScrollView);
    }

    // The last row of the table is the final comic and not a stage to stand at, so the map opens
    // at the row before it: with 25 rows, 25 becomes 24.
    int lastEntered = StageData::getInstance()->getLastEnteredStage();
    if (lastEntered == stageCount())
        lastEntered = stageCount() - 1;
    m_curButton = getStageButton(lastEntered);
    toBTPecent(m_curButton, true, 0, false);
    if (m_scrollView != nullptr) {
        // The jump above happened before the listener below was added, so the music is matched to
        // the starting position by hand.
        doMusic(m_scrollView);
        m_scrollView->addEventListener([this](engine::Ref*, engine::ui::ScrollView::EventType type) {
            if (type == engine::ui::ScrollView::EventType::CONTAINER_MOVED)
                doMusic(m_scrollView);
        });
    }

    if (auto* caption = dynamic_cast<engine::ui::Text*>(find(kHpCaption)))
        caption->setString(localString("TID_UI_CHAPTER_HP"));
    setContinueSprite();
    // Null stands for "no notification": the first fill takes the same delayed path as later
    // changes.
    refreshHint(nullptr);
    refreshHeart(nullptr);

    // The figure needs m_curButton, set above, and must exist before setBTsState, which may send
    // it off with "In".
    if (m_scrollView != nullptr)
        createZarboAction(m_scrollView);
    setOthersBTEvent();
    // This sets each button's tag to its row, which setBTsState reads to choose pictures and
    // locks, so the two calls cannot be swapped.
    setStagesBTsEvent();
    setBTsState();
    // With a reveal due, the offers wait until the path is nearly drawn; revealDot makes them
    // then.
    if (!m_revealPending)
        addOtherUI();

    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* touches = engine::EventListenerTouchOneByOne::create();
    // Touches go on to the buttons and the scroll view, so this listener can close the tip without
    // blocking them.
    touches->setSwallowTouches(false);
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::assignRetained(m_touchListener, touches);
    dispatcher->addEventListenerWithFixedPriority(touches, TOUCH_PRIORITY);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);

    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, [this](engine::Ref* object) { refreshHint(object); }, NOTIFACATION_HINT_CHGED);
    center->addObserver(this, [this](engine::Ref* object) { refreshHeart(object); }, NOTIFACATION_HEART_CHGED);

    schedule([this](float dt) { restoreHP(dt); }, HP_RESTORE_INTERVAL, "restoreHP");
    __Notification::registerUserNotificationSettings();
    return true;
}

// Searches below m_root only; dialogs are children of the layer itself and are not found here.
engine::Node* SelectScene::find(const std::string& name) const
{
    return UIHelper::getChild(m_root, name);
}

int SelectScene::stageCount() const
{
    return StageMgr::getInstance()->getRowCount();
}

// Row 7 gives "SelecetBT_7". A node of that name that is not a button also gives null.
engine::ui::Button* SelectScene::getStageButton(int i) const
{
    return dynamic_cast<engine::ui::Button*>(find(format("SelecetBT_%d", i)));
}

void SelectScene::preloadMusic()
{
    m_music.start();
}

void SelectScene::doMusic(engine::ui::ScrollView* scrollView)
{
    if (scrollView != nullptr)
        m_music.follow(scrollView->getInnerContainerPosition().x);
}

void SelectScene::stopAllMusic()
{
    m_music.stop();
}

// Turns the button's place in the landscape into a scroll percentage. With a landscape 5000 wide
// and a view 1136 wide the range is 3864; a button at x 2500 gives (2500 - 568) * 100 / 3864 = 50,
// while one at x 300 falls below zero and is held at 0. A landscape no wider than the view gives
// 0, which also avoids dividing by zero.
void SelectScene::toBTPecent(engine::ui::Button* button, bool jump, float time, bool attenuated)
{
    if (button == nullptr || m_scrollView == nullptr || button->getParent() == nullptr)
        return;
    engine::Node* inner = m_scrollView->getInnerContainer();
    const float x = inner->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition())).x;
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    const float range = m_scrollView->getInnerContainerSize().width - m_scrollView->getContentSize().width;
    const float percent = range > 0 ? std::clamp((x - visibleWidth * 0.5f) * 100 / range, 0.0f, 100.0f) : 0.0f;
    if (jump)
        m_scrollView->jumpToPercentHorizontal(percent);
    else
        m_scrollView->scrollToPercentHorizontal(percent, time, attenuated);
}

void SelectScene::refreshHint(engine::Ref*)
{
    // The value is read when the delay ends, not when the notification arrives, so several changes
    // within half a second all end on the current number.
    runAction(engine::Sequence::create(engine::DelayTime::create(COUNTER_DELAY), engine::CallFunc::create([this] {
        if (auto* counter = dynamic_cast<engine::ui::Text*>(find(kHintCounter)))
            counter->setString(std::to_string(DataMgr::getInstance()->getHint()));
    })));
}

void SelectScene::refreshHeart(engine::Ref*)
{
    runAction(engine::Sequence::create(engine::DelayTime::create(COUNTER_DELAY), engine::CallFunc::create([this] {
        auto* counter = dynamic_cast<engine::ui::Text*>(find(kHeartCounter));
        if (counter == nullptr)
            return;
        DataMgr* data = DataMgr::getInstance();
        // Either kind of unlimited hearts hides the number.
        if (data->isForeverInfiniteHp() || data->isInfiniteHp())
            counter->setString("MAX");
        else
            counter->setString(std::to_string(data->getHeart()));
    })));
}

void SelectScene::restoreHP(float)
{
    DataMgr::getInstance()->restoreHeart();
}

bool SelectScene::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    // While the gate is closed, a touch neither closes the tip nor plays the octopus.
    if (!m_touchOn)
        return false;
    // A touch does one thing: the one that closes the tip does not also wake the octopus
    // underneath.
    if (m_hpTipOpen)
        closeHpTip();
    else
        playOctopus(touch);
    return true;
}

void SelectScene::openHpTip()
{
    if (m_hpTipOpen)
        return;
    runFileTimeline(find(kHpTip), HP_TIP_FILE, "Open");
    m_hpTipOpen = true;
}

void SelectScene::closeHpTip()
{
    runFileTimeline(find(kHpTip), HP_TIP_FILE, "Close");
    m_hpTipOpen = false;
    // The touch that closes the tip must not open it again.
    auto* button = dynamic_cast<engine::ui::Button*>(find(kHpButton));
    if (button == nullptr)
        return;
    button->setEnabled(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(HP_BUTTON_LOCK_SECONDS),
                                       engine::CallFunc::create([button] { button->setEnabled(true); })));
}

void SelectScene::playOctopus(engine::Touch* touch)
{
    engine::Node* octopus = find(kOctopus);
    engine::Node* animated = find(kOctopusNode);
    if (octopus == nullptr || animated == nullptr || octopus->getParent() == nullptr)
        return;
    // The bounding box is in the parent's space, so the touch is converted to that space too; this
    // keeps the test right however far the map is scrolled.
    const engine::Vec2 point = octopus->getParent()->convertToNodeSpace(touch->getLocation());
    if (octopus->getBoundingBox().containsPoint(point))
        runFileTimeline(animated, OCTOPUS_FILE, "");
}

void SelectScene::runFileTimeline(engine::Node* node, const std::string& file, const std::string& animation)
{
    if (node == nullptr)
        return;
    // Stopping the running timeline first lets a new touch restart the animation instead of
    // playing two on one node.
    node->stopAllActions();
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(file, animation, false))
        node->runAction(timeline);
}

void SelectScene::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    if (key != engine::KeyCode::KEY_BACK || !m_touchOn)
        return;
    event->stopPropagation();
    SoundMgr::getInstance()->playEffect("click.mp3");
    // Closed for good, so a second key release or a tap cannot replace the scene again during the
    // change.
    m_touchOn = false;
    engine::Director::getInstance()->replaceScene(
        LoadingUI::createScene(LoadingUI::TARGET_MAIN_MENU, LoadingUI::NO_STAGE));
}
