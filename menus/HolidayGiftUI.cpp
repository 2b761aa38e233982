/*
 * Offers the gift, pays it out and records it. showHolidayGiftUI() decides whether the dialog
 * appears; a touch ended on its button then credits hints and hearts, marks the gift under
 * GIFT_KEY and closes the dialog. The key tested before showing is the key passed on payout, which
 * ties the two ends together.
 */
#include "menus/HolidayGiftUI.h"

#include "foundation/DataMgr.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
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

bool HolidayGiftUI::showHolidayGiftUI(engine::Node* parent, int zOrder)
{
    if (parent == nullptr)
        return false;
    // A gift already taken ends the check here, whatever the date.
    if (DataMgr::getInstance()->isGetHolidayGift(GIFT_KEY))
        return false;
    if (!UIHelper::isChristmasPanelTime())
        return false;
    // A layout that fails to load gives no dialog, and the parent is left unchanged.
    if (HolidayGiftUI* dialog = HolidayGiftUI::create())
        parent->addChild(dialog, zOrder);
    return false;
}

HolidayGiftUI* HolidayGiftUI::create()
{
    auto* dialog = new HolidayGiftUI();
    if (dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool HolidayGiftUI::init()
{
    if (!BaseLayer::init())
        return false;
    SoundMgr::getInstance()->playEffect("new_level_show.mp3");
    engine::Node* root = DialogFile::loadSized(SCENE_FILE);
    if (root == nullptr)
        return false;
    DialogFile::playOnce(root, SCENE_FILE);
    addChild(root);
    if (auto* message = DialogFile::find<engine::ui::Text>(root, "MsgText", SCENE_FILE))
        message->setString(localString("TID_HOLIDAYGIFT_MSG_TEXT"));
    if (auto* button = DialogFile::find<engine::ui::Button>(root, "GetGiftBT", SCENE_FILE)) {
        button->setTitleText(localString("TID_HOLIDAYGIFT_GETGIFT_BT"));
        button->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onGetGiftTouched(sender, type); });
    }

    // Bound to this layer so that the handler sees keys ahead of the menu below and can stop them
    // there.
    auto* keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
    return true;
}

// The dialog waits for its button: no key closes it or reaches the menu.
void HolidayGiftUI::onKeyReleased(engine::KeyCode /*key*/, engine::Event* event)
{
    event->stopPropagation();
}

void HolidayGiftUI::onGetGiftTouched(engine::Ref* sender, TouchEventType type)
{
    doBTSpecialEffects(sender, type);
    // Press, move and cancel get only the button effect; the gift is paid on release alone.
    if (type != TouchEventType::ENDED)
        return;
    SoundMgr::getInstance()->playEffect("buy_hint_success_remind.mp3");
    DataMgr* data = DataMgr::getInstance();
    data->addHint(GIFT_HINTS);
    data->addHeart(GIFT_HEARTS);
    data->getHolidayGift(GIFT_KEY);
    // The tip goes on the parent because the dialog is removed right after and would take a child
    // of its own with it.
    if (engine::Node* parent = getParent())
        UIHelper::addTipsUI(parent, localString("TID_UI_HOLIDAY_GIFT_TIPS"));
    removeFromParent();
}
