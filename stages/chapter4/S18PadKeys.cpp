/*
 * Gives a code pad its touch shield, its scene file and its wired buttons through static functions
 * that hold no state. A pad calls open first, passes the root it returns to wire, and later calls
 * copyIntoSlot with the same root to show a pressed key.
 */
#include "stages/chapter4/S18PadKeys.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

engine::Node* S18PadKeys::open(engine::Node* pad, const std::string& file)
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // The listener goes on before the file is loaded and stays on the pad even when null is
    // returned.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, pad);
    engine::Node* root = DialogFile::load(file);
    if (root != nullptr)
        pad->addChild(root);
    return root;
}

void S18PadKeys::wire(engine::Node* root, const std::string& file, const char* keyFormat, int keys,
                      std::initializer_list<const char*> buttons, const Handler& onEnded)
{
    // The inner handler copies onEnded, since it is called after wire has returned; the reference
    // held by listen itself need only last as long as wire.
    auto listen = [&onEnded](engine::ui::Widget* button) {
        button->addTouchEventListener([onEnded, button](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED)
                onEnded(button);
        });
    };
    for (int n = 1; n <= keys; ++n)
        if (auto* key = DialogFile::find<engine::ui::Widget>(root, format(keyFormat, n), file)) {
            // The tag lets the handler tell keys by number; a key that is not found is skipped and
            // the others keep their numbers.
            key->setTag(n);
            listen(key);
        }
    for (const char* name : buttons)
        if (auto* button = DialogFile::find<engine::ui::Widget>(root, name, file))
            listen(button);
}

void S18PadKeys::copyIntoSlot(engine::Node* root, const std::string& file, const std::string& key,
                              const std::string& slot)
{
    auto* original = DialogFile::find<engine::ui::Widget>(root, key, file);
    engine::Node* place = DialogFile::find<engine::Node>(root, slot, file);
    if (original == nullptr || place == nullptr || place->getParent() == nullptr)
        return;
    engine::ui::Widget* copy = original->clone();
    // The slot's position is measured in its parent, so the copy must join that same parent to
    // land on it.
    copy->setPosition(place->getPosition());
    // The copy bears the key's name; only the key itself takes touches.
    copy->setEnabled(false);
    copy->setTouchEnabled(false);
    place->getParent()->addChild(copy);
}
