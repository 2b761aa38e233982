/*
 * Builds a panel from its scene file and routes the close button and the link buttons through one
 * touch handler. create runs init, which loads the tree, sets the title, wires the buttons and
 * registers a key listener. The handler tells buttons apart by node name, and one table of links
 * serves both the wiring and the dispatch.
 */
#include "services/ContinueUI.h"

#include "foundation/DialogFile.h"
#include "services/StoreLinks.h"

#include "app/__Platform.h"
#include "foundation/SoundMgr.h"

#include "engine/base/Director.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

const char* const kTitleText = "TitleText";
const char* const kCloseButton = "CloseBT";

struct LinkButton {
    const char* name;
    const char* titleId;
    std::string (*link)();
};

// A new link needs only a row here: setBTEvents labels and wires the button, and onButtonTouched
// finds it by name. The last field is a function, so the address is fetched at the tap and not at
// start-up.
const LinkButton kLinkButtons[] = {
    {"RateBT", "TID_CONTINUE_RATE_BT", &StoreLinks::appRatingLink},
    {"MoreGameBT", "TID_CONTINUE_MOREGAME_BT", &StoreLinks::developerPage},
    {"GuanzhuOkBT", "TID_CONTINUE_FOLLOW_BT", &StoreLinks::socialPage},
};

} // namespace

ContinueUI* ContinueUI::create()
{
    auto* panel = new ContinueUI();
    if (panel->init()) {
        // Handed to the autorelease pool only after init has succeeded; a failed panel is deleted
        // directly and must not be in the pool as well.
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

bool ContinueUI::init()
{
    if (!BaseLayer::init())
        return false;
    SoundMgr::getInstance()->playEffect("ui_open.mp3", false);

    engine::Node* root = DialogFile::load(FILE);
    if (root == nullptr)
        return false;
    addChild(root);

    if (auto* title = DialogFile::find<engine::ui::Text>(root, kTitleText, FILE))
        title->setString(localString("TID_CONTINUE_TITLE_TEXT"));
    setBTEvents(root);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void ContinueUI::setBTEvents(engine::Node* root)
{
    auto handler = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onButtonTouched(sender, type);
    };
    if (auto* closeButton = DialogFile::find<engine::ui::Button>(root, kCloseButton, FILE))
        closeButton->addTouchEventListener(handler);
    for (const LinkButton& entry : kLinkButtons) {
        if (auto* button = DialogFile::find<engine::ui::Button>(root, entry.name, FILE)) {
            button->setTitleText(localString(entry.titleId));
            button->addTouchEventListener(handler);
        }
    }
}

void ContinueUI::onButtonTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Runs before the ENDED test, so the button effects receive the other touch phases too.
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr)
        return;
    if (button->getName() == kCloseButton) {
        close();
        return;
    }
    for (const LinkButton& entry : kLinkButtons) {
        if (button->getName() == entry.name) {
            SoundMgr::getInstance()->playEffect("tap_icon.mp3", false);
            __Platform::openUrl(entry.link());
            return;
        }
    }
}

void ContinueUI::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    // Comes before the key test, so that other keys are held back as well as the back key.
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK)
        close();
}

void ContinueUI::close()
{
    SoundMgr::getInstance()->playEffect("ui_close.mp3", false);
    // This can drop the last reference and destroy the panel, so no member may be used afterwards;
    // the callers do nothing more once close returns.
    removeFromParentAndCleanup(true);
}
