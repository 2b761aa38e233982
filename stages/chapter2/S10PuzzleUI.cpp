/*
 * Gives a puzzle dialog its page, its touch handling, its button wiring and the arithmetic for
 * dials. initPuzzle comes first: it builds the page and hangs it under the dialog, and the lookups
 * by name search from there. Touches reach the dialog through one listener that forwards to
 * virtual handlers, while buttons report through handlers given to onRelease.
 */
#include "stages/chapter2/S10PuzzleUI.h"

#include "foundation/DialogFile.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scenefile/Timeline.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

} // namespace

bool S10PuzzleUI::initPuzzle(Stage10* stage, const std::string& file, const std::string& animation)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_rootNode = buildPage(file, animation);
    // Tested before the listener is made, so a dialog without a page never starts to swallow
    // touches.
    if (m_rootNode == nullptr)
        return false;
    addChild(m_rootNode);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The lambda calls the virtual handler, so an override in a derived dialog is the one that
    // runs.
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// Only builds the page; the caller adds it to the dialog and keeps it in m_rootNode. m_file
// changes here because findWidget and findNode pass it to every lookup.
engine::Node* S10PuzzleUI::buildPage(const std::string& file, const std::string& animation)
{
    m_file = file;
    if (animation.empty())
        return DialogFile::load(file);
    engine::Node* page = DialogFile::loadSized(file);
    if (page == nullptr) {
        engine::log("%s cannot be loaded; the dialog is not shown", file.c_str());
        return nullptr;
    }
    // A page without this timeline is still returned and simply does not move.
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(file, animation, false))
        page->runAction(timeline);
    return page;
}

bool S10PuzzleUI::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // Returning true claims the touch; without it the moved, ended and cancelled handlers would
    // not be called for that touch.
    return true;
}

void S10PuzzleUI::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void S10PuzzleUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void S10PuzzleUI::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

engine::ui::Widget* S10PuzzleUI::findWidget(const std::string& name)
{
    return DialogFile::find<engine::ui::Widget>(this, name, m_file);
}

void S10PuzzleUI::onRelease(engine::ui::Widget* widget, ButtonHandler handler)
{
    if (widget == nullptr)
        return;
    // The lambda holds its own copy of the handler, so it outlives this call. Touch events other
    // than ENDED are ignored, so a finger that slides off and is cancelled does nothing.
    widget->addTouchEventListener([handler](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED)
            handler(static_cast<engine::ui::Widget*>(sender));
    });
}

engine::ui::Widget* S10PuzzleUI::onRelease(const std::string& name, ButtonHandler handler)
{
    engine::ui::Widget* widget = findWidget(name);
    // A missing widget passes through as null, which the other overload ignores; the caller gets
    // the same null and must test it before use.
    onRelease(widget, std::move(handler));
    return widget;
}

void S10PuzzleUI::wireCloseButton()
{
    onRelease(CLOSE_BUTTON, [this](engine::ui::Widget*) { closeWith(CLOSE_SOUND); });
}

void S10PuzzleUI::closeWith(const std::string& sound)
{
    play(sound);
    close();
}

void S10PuzzleUI::close()
{
    removeFromParentAndCleanup(true);
}

void S10PuzzleUI::play(const std::string& sound)
{
    SoundMgr::getInstance()->playEffect(sound);
}

engine::Node* S10PuzzleUI::findNode(const std::string& name)
{
    return DialogFile::find<engine::Node>(this, name, m_file);
}

float S10PuzzleUI::angleAround(const engine::Vec2& point, const engine::Vec2& centre)
{
    // atan2 gives -180 to 180 degrees, and the negative half is moved up by a full turn. A point
    // straight below the centre gives -90, which becomes 270.
    float angle = std::atan2(point.y - centre.y, point.x - centre.x) * kDegreesPerRadian;
    if (angle < 0)
        angle += 360;
    return angle;
}

float S10PuzzleUI::turnStep(float from, float to)
{
    // Both angles lie between 0 and 360, so one correction is enough. From 358 to 3 the difference
    // is -355, which becomes 5; from 350 to 5 it becomes 15 and is then cut to 9.
    float step = to - from;
    if (step > 180)
        step -= 360;
    else if (step <= -180)
        step += 360;
    return std::clamp(step, -MAX_TURN_STEP, MAX_TURN_STEP);
}
