/*
 * Attaches scene files to a dialog, puts a touch listener on it and connects its buttons. The
 * functions keep no state of their own: what they set up hangs on the nodes passed in. Missing
 * nodes are tolerated along the way, so the result of getChild can go straight into onRelease or
 * onTouch.
 */
#include "stages/chapter4/DialogScene.h"

#include "foundation/DialogFile.h"
#include "foundation/UIHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scenefile/Timeline.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

engine::Node* DialogScene::add(engine::Node* dialog, const std::string& file)
{
    engine::Node* root = DialogFile::loadSized(file);
    if (root == nullptr) {
        engine::log("%s cannot be loaded; the dialog is not shown", file.c_str());
        return nullptr;
    }
    dialog->addChild(root);
    return root;
}

engine::Node* DialogScene::load(engine::Node* dialog, const std::string& file)
{
    engine::Node* root = DialogFile::load(file);
    // Without a root nothing is added and null goes back, which lets a caller such as initViewer
    // give up.
    if (root != nullptr)
        dialog->addChild(root);
    return root;
}

void DialogScene::playOpeningThenLoop(engine::Node* root, const std::string& file)
{
    if (engine::Timeline* opening = UIHelper::createActionTimeline(file, "animation0", false))
        root->runAction(opening);
    // The loop starts by the clock and not at the opening's end, so it comes even when the file
    // has no "animation0". The callback runs after this function has returned, hence the copies of
    // root and file.
    root->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 3), engine::CallFunc::create([root, file] {
                                                 if (engine::Timeline* loop =
                                                         UIHelper::createActionTimeline(file, "animation1", true))
                                                     root->runAction(loop);
                                             })));
}

void DialogScene::swallowTouches(engine::Node* dialog, const TouchBegan& began)
{
    // Null followers leave the listener's move, end and cancel handlers unset.
    swallowTouches(dialog, began, nullptr, nullptr);
}

void DialogScene::swallowTouches(engine::Node* dialog, const TouchBegan& began, const TouchFollow& moved,
                                 const TouchFollow& ended)
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and only a claimed touch is swallowed and followed. A
    // `began` that returns false lets the touch go on to other listeners.
    listener->onTouchBegan = [began](engine::Touch* touch, engine::Event* event) {
        return began ? began(touch, event) : true;
    };
    if (moved)
        listener->onTouchMoved = moved;
    if (ended) {
        listener->onTouchEnded = ended;
        // A cancel ends the touch too, so a dialog following a drag gets to finish it in either
        // case.
        listener->onTouchCancelled = ended;
    }
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, dialog);
}

engine::Node* DialogScene::getChild(engine::Node* root, const std::string& name, const std::string& file)
{
    return DialogFile::find<engine::Node>(root, name, file);
}

void DialogScene::onRelease(engine::Node* widget, const std::function<void()>& released)
{
    // Only ENDED counts; a press that is cancelled runs nothing.
    onTouch(widget, [released](engine::ui::Widget*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED)
            released();
    });
}

void DialogScene::onTouch(engine::Node* widget,
                          const std::function<void(engine::ui::Widget*, engine::ui::Widget::TouchEventType)>& handler)
{
    // The cast also gives null for a null node, so a button missing from the file is skipped.
    auto* button = dynamic_cast<engine::ui::Widget*>(widget);
    if (button == nullptr)
        return;
    button->addTouchEventListener([button, handler](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        handler(button, type);
    });
}
