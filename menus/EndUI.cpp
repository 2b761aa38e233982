/*
 * Builds the exit dialog from its scene file and routes its two buttons and the back key. Both
 * buttons share one touch handler, which tells them apart by node name, while the back key takes
 * the same way out as the continue button, through doBack(). create() returns null when the layout
 * cannot be loaded, so the caller tests it before adding the dialog.
 */
#include "menus/EndUI.h"

#include "app/__Umeng.h"
#include "foundation/SoundMgr.h"
#include "foundation/DialogFile.h"

#include "engine/base/Director.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
using TouchEventType = engine::ui::Widget::TouchEventType;
}

EndUI* EndUI::create()
{
    auto* dialog = new EndUI();
    if (dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool EndUI::init()
{
    if (!BaseLayer::init())
        return false;
    engine::Node* root = DialogFile::loadSized(SCENE_FILE);
    if (root == nullptr)
        return false;
    DialogFile::playOnce(root, SCENE_FILE);
    addChild(root);
    // A button the file lacks is skipped, so the other one still gets its title and handler.
    const auto wire = [this](engine::ui::Button* button, const char* titleId) {
        if (button == nullptr)
            return;
        button->setTitleText(localString(titleId));
        button->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onButtonTouched(sender, type); });
    };
    wire(DialogFile::find<engine::ui::Button>(root, "ContinueBT", SCENE_FILE), "TID_UI_Exit_CONTINUE");
    wire(DialogFile::find<engine::ui::Button>(root, "ExitBT", SCENE_FILE), "TID_UI_Exit_EXIT");
    if (auto* text = DialogFile::find<engine::ui::Text>(root, "ExitText", SCENE_FILE))
        text->setString(localString("TID_UI_Exit_TEXT"));

    auto* keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
    return true;
}

void EndUI::doBack()
{
    // The parent's reference may be the last one, so callers touch no member after this.
    removeFromParentAndCleanup(true);
}

void EndUI::onButtonTouched(engine::Ref* sender, TouchEventType type)
{
    BaseUI::doBTSpecialEffects(sender, type);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || node == nullptr)
        return;
    // These names are the ones init() looked up, so a rename in the scene file has to be made in
    // both places.
    if (node->getName() == "ContinueBT") {
        doBack();
    } else if (node->getName() == "ExitBT") {
        __Umeng::umengEnd();
        engine::Director::getInstance()->end();
    }
}

void EndUI::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    if (key != engine::KeyCode::KEY_BACK)
        return;
    // Stopped first, since doBack() may destroy the dialog.
    event->stopPropagation();
    SoundMgr::getInstance()->playEffect("click.mp3");
    doBack();
}
