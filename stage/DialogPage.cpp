/*
 * Loads a dialog's scene file, finds its parts by name and attaches touch handlers to them. The
 * find methods go through DialogFile::find with the page's scope and file, and the handler methods
 * that take a name build on findWidget, so a missing widget ends as a skipped listener and a null
 * result. The scope is held as a plain pointer and is not retained, so a page, or a copy of it, is
 * usable only while that node lives.
 */
#include "stage/DialogPage.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Text.h"

#include <utility>

DialogPage::DialogPage(engine::Node* scope, std::string file) : m_scope(scope), m_file(std::move(file)) {}

engine::Node* DialogPage::load(const std::string& file, const std::string& animation, engine::Timeline** timeline)
{
    engine::Node* root = loadStill(file);
    // On this return `*timeline` is not written, so the caller's variable keeps the value it had
    // before the call.
    if (root == nullptr)
        return nullptr;
    // A null timeline does not fail the load: the tree is still returned and `*timeline` becomes
    // null, so a caller that asked for it has to check.
    engine::Timeline* played = UIHelper::createActionTimeline(file, animation, false);
    if (played != nullptr)
        root->runAction(played);
    if (timeline != nullptr)
        *timeline = played;
    return root;
}

engine::Node* DialogPage::loadStill(const std::string& file)
{
    engine::Node* root = DialogFile::loadSized(file);
    if (root == nullptr)
        engine::log("%s cannot be loaded; the dialog is not shown", file.c_str());
    return root;
}

engine::Node* DialogPage::findNode(const std::string& name) const
{
    return DialogFile::find<engine::Node>(m_scope, name, m_file);
}

engine::ui::Widget* DialogPage::findWidget(const std::string& name) const
{
    return DialogFile::find<engine::ui::Widget>(m_scope, name, m_file);
}

engine::ui::Text* DialogPage::findText(const std::string& name) const
{
    return DialogFile::find<engine::ui::Text>(m_scope, name, m_file);
}

engine::Sprite* DialogPage::findSprite(const std::string& name) const
{
    return DialogFile::find<engine::Sprite>(m_scope, name, m_file);
}

engine::ui::Widget* DialogPage::onRelease(const std::string& name, ButtonHandler handler) const
{
    engine::ui::Widget* widget = findWidget(name);
    // The pointer argument picks the static overload, which accepts null, so the lookup result
    // needs no check here.
    onRelease(widget, std::move(handler));
    return widget;
}

engine::ui::Widget* DialogPage::onTouchEvents(const std::string& name, TouchHandler handler) const
{
    engine::ui::Widget* widget = findWidget(name);
    if (widget != nullptr)
        widget->addTouchEventListener(
            [handler = std::move(handler)](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                handler(static_cast<engine::ui::Widget*>(sender), type);
            });
    return widget;
}

void DialogPage::onNumberedRelease(const char* nameFormat, int first, int last, const ButtonHandler& handler) const
{
    // Both ends are included: "Key%d" with 1 and 3 covers Key1, Key2 and Key3, tagged 1 to 3, so
    // one shared handler can tell them apart by tag. A missing number is passed over and the rest
    // still get their handler; `first` above `last` does nothing.
    for (int number = first; number <= last; ++number)
        if (engine::ui::Widget* widget = onRelease(format(nameFormat, number), handler))
            widget->setTag(number);
}

void DialogPage::onRelease(engine::ui::Widget* widget, ButtonHandler handler)
{
    if (widget == nullptr)
        return;
    // The sender, not the widget: a clone of the widget carries the listener.
    widget->addTouchEventListener(
        [handler = std::move(handler)](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED)
                handler(static_cast<engine::ui::Widget*>(sender));
        });
}

engine::ui::Widget* DialogPage::copyToSlot(const std::string& slot, const engine::ui::Widget* key) const
{
    engine::Node* place = findNode(slot);
    if (key == nullptr || place == nullptr || place->getParent() == nullptr)
        return nullptr;
    engine::ui::Widget* copy = key->clone();
    // A position is relative to the parent, so this one fits only because the copy joins the
    // slot's own parent below.
    copy->setPosition(place->getPosition());
    // The clone carries the key's listener; disabling it keeps a touch on the shown copy from
    // counting as another key press.
    copy->setEnabled(false);
    place->getParent()->addChild(copy);
    return copy;
}

int DialogPage::play(const std::string& sound)
{
    return sound.empty() ? -1 : SoundMgr::getInstance()->playEffect(sound);
}
