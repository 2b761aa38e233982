#pragma once

#include "EventTestFixture.h"

#include "engine/ui/Widget.h"

#include <string>
#include <vector>

// Widgets in a running scene; `record` logs a widget's touch events as
// "<name> began|moved|ended|canceled" and its clicks as "<name> click".
class WidgetTest : public EventTest {
protected:
    void record(engine::ui::Widget* widget) {
        widget->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            static const char* names[] = {"began", "moved", "ended", "canceled"};
            calls.push_back(static_cast<engine::Node*>(sender)->getName() + " " + names[static_cast<int>(type)]);
        });
        widget->addClickEventListener([this](engine::Ref* sender) {
            calls.push_back(static_cast<engine::Node*>(sender)->getName() + " click");
        });
    }

    // A touch-enabled plain widget covering `box` (bottom-left origin) in its parent.
    engine::ui::Widget* makeWidget(engine::Node* parent, const std::string& name, const engine::Rect& box) {
        engine::ui::Widget* widget = engine::ui::Widget::create();
        widget->setName(name);
        widget->setAnchorPoint(engine::Vec2::ZERO);
        widget->setContentSize(box.size);
        widget->setPosition(box.origin);
        widget->setTouchEnabled(true);
        record(widget);
        parent->addChild(widget);
        return widget;
    }
};
