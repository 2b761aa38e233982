#pragma once

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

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
