#pragma once

#include "foundation/DialogFile.h"
#include "foundation/SoundMgr.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/Widget.h"

#include <functional>

// The touch listener of stage 9's dialogs that take touches themselves: one
// by one, swallowing every touch, at the dialog's scene-graph priority, and
// handing each to the dialog's onTouchBegan, onTouchMoved, onTouchEnded and
// onTouchCancelled.
template <typename Dialog>
engine::EventListenerTouchOneByOne* listenToTouches(Dialog* dialog)
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [dialog](engine::Touch* touch, engine::Event* event) {
        return dialog->onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [dialog](engine::Touch* touch, engine::Event* event) { dialog->onTouchMoved(touch, event); };
    listener->onTouchEnded = [dialog](engine::Touch* touch, engine::Event* event) { dialog->onTouchEnded(touch, event); };
    listener->onTouchCancelled = [dialog](engine::Touch* touch, engine::Event* event) {
        dialog->onTouchCancelled(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, dialog);
    return listener;
}

// The dialog's "CloseBT" of its scene file `file`: at the end of a touch,
// while `mayClose` holds, it plays "ui_close.mp3" and removes the dialog,
// telling nobody.
inline void closeOnButton(engine::Node* dialog, const char* file, std::function<bool()> mayClose)
{
    auto* close = DialogFile::find<engine::ui::Widget>(dialog, "CloseBT", file);
    if (close == nullptr)
        return;
    close->addTouchEventListener([dialog, mayClose](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED || !mayClose())
            return;
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        dialog->removeFromParentAndCleanup(true);
    });
}
