#include "stages/chapter4/DialogScene.h"

#include "foundation/UIHelper.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"

engine::Node* DialogScene::add(engine::Node* dialog, const std::string& file)
{
    engine::Node* root = engine::SceneReader::getInstance()->createNode(file);
    if (root == nullptr) {
        engine::log("dialog: %s cannot be loaded; the dialog stays shut", file.c_str());
        return nullptr;
    }
    engine::ui::LayoutPass::applyToVisibleSize(root);
    dialog->addChild(root);
    return root;
}

engine::Node* DialogScene::load(engine::Node* dialog, const std::string& file)
{
    engine::Node* root = add(dialog, file);
    if (root != nullptr)
        replay(root, file);
    return root;
}

engine::Timeline* DialogScene::replay(engine::Node* root, const std::string& file)
{
    engine::Timeline* timeline = UIHelper::createActionTimeline(file, "", false);
    if (timeline != nullptr)
        root->runAction(timeline);
    return timeline;
}

void DialogScene::swallowTouches(engine::Node* dialog, const TouchBegan& began)
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [began](engine::Touch* touch, engine::Event* event) {
        return began ? began(touch, event) : true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, dialog);
}

engine::Node* DialogScene::getChild(engine::Node* root, const std::string& name, const std::string& file)
{
    engine::Node* node = UIHelper::getChild(root, name);
    if (node == nullptr)
        engine::log("dialog: %s has no node '%s'", file.c_str(), name.c_str());
    return node;
}

void DialogScene::onRelease(engine::Node* widget, const std::function<void()>& released)
{
    onTouch(widget, [released](engine::ui::Widget*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED)
            released();
    });
}

void DialogScene::onTouch(engine::Node* widget,
                          const std::function<void(engine::ui::Widget*, engine::ui::Widget::TouchEventType)>& handler)
{
    auto* button = dynamic_cast<engine::ui::Widget*>(widget);
    if (button == nullptr)
        return;
    button->addTouchEventListener([button, handler](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        handler(button, type);
    });
}
