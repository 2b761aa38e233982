/*
 * Gives dialogs their common machinery: loading a scene file as the page, claiming touches,
 * binding buttons by name, timed callbacks and closing. Both init calls end in setPage, which sets
 * the root node and the DialogPage that later button and animation calls rely on, so a page has to
 * be loaded before buttons are bound. Delayed work runs as actions of the dialog and therefore
 * ends with it. Button handlers are wrapped in closures that add a permission check, the press
 * effect or a sound.
 */
#include "stage/PuzzleDialog.h"

#include "foundation/UIHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scenefile/Timeline.h"

#include <utility>

bool PuzzleDialog::initDialog(const std::string& file, const std::string& animation)
{
    return BaseLayer::init() && showPage(file, animation);
}

bool PuzzleDialog::initStillDialog(const std::string& file)
{
    if (!BaseLayer::init())
        return false;
    engine::Node* root = DialogPage::loadStill(file);
    if (root == nullptr)
        return false;
    setPage(root, file);
    return true;
}

bool PuzzleDialog::showPage(const std::string& file, const std::string& animation)
{
    engine::Timeline* timeline = nullptr;
    // The new page is loaded before the old one is touched, so a failed load leaves the present
    // page as it was.
    engine::Node* root = DialogPage::load(file, animation, &timeline);
    if (root == nullptr)
        return false;
    setPage(root, file);
    // setPage clears m_pageTimeline, so the new timeline is stored after it.
    m_pageTimeline = timeline;
    return true;
}

void PuzzleDialog::setPage(engine::Node* root, const std::string& file)
{
    if (m_rootNode != nullptr)
        m_rootNode->removeFromParentAndCleanup(true);
    m_rootNode = root;
    m_page = DialogPage(this, file);
    m_pageTimeline = nullptr;
    addChild(m_rootNode);
}

engine::Timeline* PuzzleDialog::playAnimation(const std::string& animation, bool loop)
{
    engine::Timeline* timeline = UIHelper::createActionTimeline(m_page.file(), animation, loop);
    if (timeline != nullptr && m_rootNode != nullptr)
        m_rootNode->runAction(timeline);
    return timeline;
}

engine::EventListenerTouchOneByOne* PuzzleDialog::takeTouches()
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return listener;
}

bool PuzzleDialog::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // Claiming the touch is what brings its later moves and its end here, and what makes the
    // listener swallow it.
    return true;
}

void PuzzleDialog::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void PuzzleDialog::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void PuzzleDialog::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    // A touch the system takes away ends like a lifted one, so code that finishes a drag needs
    // only one place.
    onTouchEnded(touch, event);
}

engine::Vec2 PuzzleDialog::touchIn(const std::string& name, engine::Touch* touch)
{
    const engine::Node* space = UIHelper::getChild(this, name);
    return space != nullptr ? space->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

void PuzzleDialog::closeOn(const std::string& name, const std::string& sound, std::function<bool()> mayClose)
{
    onRelease(name, [this, sound, mayClose = std::move(mayClose)](engine::ui::Widget*) {
        if (!mayClose || mayClose())
            closeWith(sound);
    });
}

void PuzzleDialog::closeWith(const std::string& sound)
{
    play(sound);
    close();
}

void PuzzleDialog::close()
{
    removeFromParentAndCleanup(true);
}

void PuzzleDialog::later(float seconds, std::function<void()> then)
{
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then))));
}

void PuzzleDialog::reportLater(float seconds, std::function<void()> report)
{
    // The report runs while the dialog still exists, since close may free it. If the dialog is
    // closed before the time is up, the report is not made.
    later(seconds, [this, report = std::move(report)] {
        report();
        close();
    });
}

PuzzleDialog::TouchHandler PuzzleDialog::withPressEffect(ButtonHandler handler, std::function<bool()> mayPress)
{
    return [this, handler = std::move(handler), mayPress = std::move(mayPress)](
               engine::ui::Widget* button, engine::ui::Widget::TouchEventType type) {
        // Asked on every touch event, so a refusal holds back the press effect as well as the
        // handler.
        if (mayPress && !mayPress())
            return;
        doBTSpecialEffects(button, type);
        if (type == engine::ui::Widget::TouchEventType::ENDED)
            handler(button);
    };
}

void PuzzleDialog::replayPage()
{
    if (m_rootNode == nullptr)
        return;
    // The earlier timeline has to stop first, or both would animate the same nodes at once; other
    // actions on the root stop too.
    m_rootNode->stopAllActions();
    m_pageTimeline = playAnimation("", false);
}

void PuzzleDialog::stopTakingTouches()
{
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
}

void PuzzleDialog::hideWith(const std::string& sound)
{
    play(sound);
    // Hiding alone would leave the listener registered and claiming touches, so it is removed too.
    // The dialog itself stays in the scene.
    stopTakingTouches();
    setVisible(false);
}

engine::ui::Widget* PuzzleDialog::onRelease(const std::string& name, std::function<bool()> mayAct,
                                            ButtonHandler handler) const
{
    return m_page.onRelease(name, [mayAct = std::move(mayAct), handler = std::move(handler)](engine::ui::Widget* button) {
        // The check is called without a test for empty, so mayAct must hold a function, unlike the
        // optional mayClose and mayPress.
        if (mayAct())
            handler(button);
    });
}

PuzzleDialog::ButtonHandler PuzzleDialog::thenTap(std::function<void()> action)
{
    return [action = std::move(action)](engine::ui::Widget*) {
        action();
        play(TAP_SOUND);
    };
}
