/*
 * Puts the pause and hint buttons and the hint count over a stage and turns touches on them into
 * dialogs. init loads the scene file, notes where each button rests, starts the slide-in timeline
 * and subscribes to two notifications. A touch reaches onButton, which plays the press effect and,
 * on release, calls showPauseUI or showTips. Both look at the stage's lock and pause the stage
 * before they add a dialog to this layer.
 */
#include "stage/GameUI.h"

#include "stage/PauseLayer.h"
#include "stage/Stage.h"
#include "stage/TipsUI.h"

#include "foundation/DataMgr.h"
#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "menus/ShopUI.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

GameUI* GameUI::create(Stage* stage)
{
    auto* layer = new GameUI();
    if (layer->init(stage)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool GameUI::init(Stage* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;

    m_root = engine::SceneReader::getInstance()->createNode(SCENE_FILE);
    // A file that fails to load does not make init fail: the layer still subscribes below, so the
    // stage still resumes when the shop dialog closes.
    if (m_root != nullptr)
        engine::ui::LayoutPass::applyToVisibleSize(m_root);
    else
        engine::log("%s: the stage has no pause or hint button", SCENE_FILE);

    // The file places the buttons where they rest; the timeline slides them
    // in from above.
    for (const char* name : {PAUSE_BUTTON, HINT_BUTTON}) {
        auto* button = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(m_root, name));
        if (button == nullptr) {
            engine::log("%s: no button '%s'", SCENE_FILE, name);
            continue;
        }
        // Read before the timeline is run below; once that moves the buttons, getPosition no
        // longer gives the resting place that getButtonBoxes needs.
        m_buttons.push_back(RestingButton{button, button->getPosition()});
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButton(sender, type); });
    }
    if (m_root != nullptr) {
        if (engine::Timeline* timeline = UIHelper::createActionTimeline(SCENE_FILE, "", false))
            m_root->runAction(timeline);
        addChild(m_root);
    }

    m_hintCount = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(m_root, HINT_COUNT));
    if (m_hintCount == nullptr)
        engine::log("%s: no text '%s'", SCENE_FILE, HINT_COUNT);
    // Uses the same delayed path as a notification, so the first count also appears after
    // REFRESH_DELAY.
    refreshTipsText(nullptr);

    engine::NotificationCenter* notifications = engine::NotificationCenter::getInstance();
    notifications->addObserver(this, [this](engine::Ref* object) { refreshTipsText(object); },
                               NOTIFACATION_HINT_CHGED);
    notifications->addObserver(this, [this](engine::Ref* object) { shopUICloseCallback(object); },
                               NOTIFACATION_SHOP_UI_CLOSE);
    return true;
}

GameUI::~GameUI()
{
    // Both callbacks registered in init capture this, so they must not outlive the object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void GameUI::refreshTipsText(engine::Ref* /*object*/)
{
    // The count is read when the delay ends, not when the change is announced, so two changes in
    // quick succession both end in the latest value.
    runAction(engine::Sequence::create(engine::DelayTime::create(REFRESH_DELAY), engine::CallFunc::create([this] {
                                           if (m_hintCount != nullptr)
                                               m_hintCount->setString(format("%d", DataMgr::getInstance()->getHint()));
                                       })));
}

void GameUI::shopUICloseCallback(engine::Ref* /*object*/)
{
    m_stage->resumeCurScene();
}

void GameUI::doBTSpecialEffects(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (m_stage->isLock())
        return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The same conditions under which showTips refuses at its start, so a hint button that would
    // do nothing also shows no press effect.
    if (node != nullptr && node->getName() == HINT_BUTTON && (!m_stage->isTouchEnable() || !m_hintEnabled))
        return;
    BaseLayer::doBTSpecialEffects(sender, type);
}

void GameUI::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // The effect gets every phase of the touch, while the dialogs below open on ENDED alone; a
    // cancelled press opens nothing.
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    const std::string& name = static_cast<engine::Node*>(sender)->getName();
    if (name == PAUSE_BUTTON)
        showPauseUI();
    else if (name == HINT_BUTTON)
        showTips();
}

void GameUI::showPauseUI()
{
    // The touch switch is not asked: the pause layer opens also while the
    // hero walks or a timeline holds touch back.
    if (m_stage->isLock())
        return;
    m_stage->pauseCurScene();
    if (PauseLayer* pause = PauseLayer::create(m_stage))
        addChild(pause);
}

void GameUI::showTips()
{
    // Checked here as well as in the press effect, because onButton calls this method whether or
    // not the effect was played.
    if (!m_hintEnabled || !m_stage->isTouchEnable() || m_stage->isLock())
        return;
    DataMgr* data = DataMgr::getInstance();
    if (data->getHint() < 1) {
        m_stage->pauseCurScene();
        // An opened shop resumes the stage through NOTIFACATION_SHOP_UI_CLOSE. Without a shop that
        // notice would not come, so the stage is resumed at once.
        if (ShopUI* shop = ShopUI::create())
            addChild(shop);
        else
            m_stage->resumeCurScene();
        return;
    }
    SoundMgr::getInstance()->playEffect("hint_show.mp3", false);
    StepMgr& steps = m_stage->getStepMgr();
    // A copy, so the picture is made from the step as it stood before steps.hint is called.
    const Step step = steps.getCurStep();
    if (step.empty)
        return;
    // A step costs one hint however often its picture is shown; the first
    // stage, the tutorial, never costs one.
    if (m_stage->getCFG().SID != 1 && !step.hinted) {
        // With 3 hints on stage 2, the first showing of a step leaves 2, and showing the same step
        // again still leaves 2.
        data->useHint();
        steps.hint(step.Name);
    }
    m_stage->pauseCurScene();
    if (TipsUI* tips = TipsUI::create(step, m_stage))
        addChild(tips);
    else
        m_stage->resumeCurScene();
}

void GameUI::doLayout()
{
    if (m_root != nullptr)
        engine::ui::LayoutPass::applyToVisibleSize(m_root);
}

std::vector<engine::Rect> GameUI::getButtonBoxes() const
{
    std::vector<engine::Rect> boxes;
    for (const RestingButton& resting : m_buttons) {
        const engine::Node* parent = resting.button->getParent();
        if (parent == nullptr)
            continue;
        // The current box, shifted by the way the button still has to slide. A button now at y 700
        // that rests at 600, with its box starting at 670, gives a box starting at 570.
        engine::Rect box = resting.button->getBoundingBox();
        box.origin = box.origin + resting.rest - resting.button->getPosition();
        boxes.push_back(parent->getNodeToWorldTransform().applyToRect(box));
    }
    return boxes;
}
