/*
 * Shows the update prompt when UmengConfigMgr says one is due, and acts on its two buttons and the
 * back key. show checks first, then creates and attaches the prompt, while init fills in the texts
 * and wires one handler for both buttons. Forced mode is asked of UmengConfigMgr at each decision
 * and not stored here. m_buttonsEnabled gates touches and the back key from init until close.
 */
#include "services/DownOfficialVersionUI.h"

#include "foundation/DialogFile.h"
#include "services/UmengConfigMgr.h"

#include "foundation/SoundMgr.h"

#include "engine/base/Director.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
const char* const kTitleText = "OfficialText1";
const char* const kUpdateText = "OfficialText2";
const char* const kOkButton = "OfficialOkBT";
const char* const kNoButton = "OfficialNoBT";
} // namespace

// False means a null parent, no update due or a prompt that could not be built; in each case the
// parent is left unchanged.
bool DownOfficialVersionUI::show(engine::Node* parent, int /*zOrder*/)
{
    if (parent == nullptr || !UmengConfigMgr::getInstance()->isCanShowOfficialDown())
        return false;
    DownOfficialVersionUI* prompt = create();
    if (prompt == nullptr)
        return false;
    parent->addChild(prompt, Z_ORDER);
    return true;
}

DownOfficialVersionUI* DownOfficialVersionUI::create()
{
    auto* prompt = new DownOfficialVersionUI();
    if (prompt->init()) {
        prompt->autorelease();
        return prompt;
    }
    delete prompt;
    return nullptr;
}

bool DownOfficialVersionUI::init()
{
    if (!BaseLayer::init())
        return false;
    // The flag starts as false, so without this line touches and the back key would be ignored.
    m_buttonsEnabled = true;

    engine::Node* root = DialogFile::load(FILE);
    if (root == nullptr)
        return false;
    addChild(root, 1);

    if (auto* title = DialogFile::find<engine::ui::Text>(root, kTitleText, FILE))
        title->setString(localString("TID_UI_OFFICIAL_TITLE"));
    if (auto* text = DialogFile::find<engine::ui::Text>(root, kUpdateText, FILE))
        text->setString(UmengConfigMgr::getInstance()->getUpdes());

    auto handler = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onButtonTouched(sender, type);
    };
    if (auto* ok = DialogFile::find<engine::ui::Button>(root, kOkButton, FILE)) {
        ok->setTitleText(localString("TID_UI_OFFICIAL_OKBT"));
        ok->addTouchEventListener(handler);
    }
    if (auto* no = DialogFile::find<engine::ui::Button>(root, kNoButton, FILE)) {
        no->setTitleText(localString("TID_UI_OFFICIAL_NOBT"));
        // In forced mode the button is hidden and also gets no handler, so it offers no way to
        // dismiss the prompt.
        if (UmengConfigMgr::getInstance()->isMustUpOfficial())
            no->setVisible(false);
        else
            no->addTouchEventListener(handler);
    }

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void DownOfficialVersionUI::onButtonTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Tested before the effects, so a prompt that is closing does not run those either.
    if (!m_buttonsEnabled)
        return;
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr)
        return;
    if (button->getName() == kOkButton) {
        UmengConfigMgr::getInstance()->downOfficialVersion();
        if (!UmengConfigMgr::getInstance()->isMustUpOfficial())
            close();
    } else if (button->getName() == kNoButton) {
        close();
    }
}

void DownOfficialVersionUI::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    if (key != engine::KeyCode::KEY_BACK || !m_buttonsEnabled)
        return;
    // Stopped ahead of the forced-mode test, so a back key that dismisses nothing still goes no
    // further. Other keys have already returned above and pass on.
    event->stopPropagation();
    if (UmengConfigMgr::getInstance()->isMustUpOfficial())
        return;
    SoundMgr::getInstance()->playEffect("click.mp3", false);
    close();
}

void DownOfficialVersionUI::close()
{
    // Switched off before the removal, so a touch or key that arrives while the object still lives
    // does nothing. The removal may destroy the prompt and therefore comes last.
    m_buttonsEnabled = false;
    removeFromParentAndCleanup(true);
}
