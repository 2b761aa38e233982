#include "stage/PuzzleDialog.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

#include <utility>

bool PuzzleDialog::initDialog(const std::string& file, const std::string& animation)
{
    if (!BaseLayer::init())
        return false;
    m_page = DialogPage(this, file);
    m_rootNode = DialogPage::load(file, animation);
    if (m_rootNode == nullptr)
        return false;
    addChild(m_rootNode);
    return true;
}

bool PuzzleDialog::showPage(const std::string& file, const std::string& animation)
{
    engine::Node* page = DialogPage::load(file, animation);
    if (page == nullptr)
        return false;
    if (m_rootNode != nullptr)
        m_rootNode->removeFromParentAndCleanup(true);
    m_rootNode = page;
    m_page = DialogPage(this, file);
    addChild(m_rootNode);
    return true;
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
    return true;
}

void PuzzleDialog::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void PuzzleDialog::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void PuzzleDialog::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    onTouchEnded(touch, event);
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
    later(seconds, [this, report = std::move(report)] {
        report();
        close();
    });
}
