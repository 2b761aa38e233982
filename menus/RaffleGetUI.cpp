/*
 * Shows one won prize and hands it over when OK is tapped. create builds the dialog from its scene
 * file and deletes it again if a step fails. The OK handler runs takePrize, which re-arms the
 * raffle, pays the prize through doReward and removes the dialog. The raffle is retained for the
 * dialog's lifetime, while the row is a plain pointer that must outlive it.
 */
#include "menus/RaffleGetUI.h"

#include "foundation/DataMgr.h"
#include "foundation/SoundMgr.h"
#include "foundation/DialogFile.h"
#include "menus/RaffleUI.h"
#include "menus/RaffleUIMgr.h"
#include "services/AdsMgr.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

RaffleGetUI* RaffleGetUI::create(RaffleUI* raffle, const RaffleObj* row)
{
    auto* dialog = new RaffleGetUI();
    if (!dialog->initWithPrize(raffle, row)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

RaffleGetUI::~RaffleGetUI()
{
    // Null when initWithPrize refused its arguments or the base init failed, as nothing was
    // retained then.
    if (m_raffle != nullptr)
        m_raffle->release();
}

bool RaffleGetUI::initWithPrize(RaffleUI* raffle, const RaffleObj* row)
{
    if (raffle == nullptr || row == nullptr || !BaseLayer::init())
        return false;
    m_raffle = raffle;
    // From here a failing step needs no release of its own: create deletes the dialog and the
    // destructor lets go of the raffle.
    m_raffle->retain();
    m_row = row;
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    if (!initCsbNode(*row))
        return false;

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

bool RaffleGetUI::initCsbNode(const RaffleObj& row)
{
    engine::Node* root = DialogFile::loadSized(SCENE_FILE);
    if (root == nullptr)
        return false;
    DialogFile::playOnce(root, SCENE_FILE);
    addChild(root);
    // A missing title, message or picture is skipped and the dialog still opens; only the root and
    // the OK button are required.
    if (auto* title = DialogFile::find<engine::ui::Text>(root, "TitleText", SCENE_FILE))
        title->setString(localString(row.getTitle));
    if (auto* message = DialogFile::find<engine::ui::Text>(root, "MsgText", SCENE_FILE))
        message->setString(localString(row.getMsg));
    if (auto* picture = DialogFile::find<engine::Sprite>(root, "RaffleSprite", SCENE_FILE))
        picture->setSpriteFrame(row.spriteRes);
    auto* ok = DialogFile::find<engine::ui::Button>(root, "OkBT", SCENE_FILE);
    if (ok == nullptr)
        return false; // the only way out of this dialog
    ok->setTitleText(localString("TID_RAFFLE_OK_BT"));
    ok->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        doBTSpecialEffects(sender, type);
        if (type == engine::ui::Widget::TouchEventType::ENDED)
            takePrize();
    });
    return true;
}

void RaffleGetUI::takePrize()
{
    SoundMgr::getInstance()->playEffect("ui_close.mp3");
    m_raffle->doGetUIBack();
    doReward(*m_row);
    // Comes last because leaving the parent can destroy this dialog, and the steps above still
    // need m_raffle and m_row.
    removeFromParent();
}

void RaffleGetUI::doReward(const RaffleObj& row)
{
    // Runs before the id is looked at, so an id that matches no branch below still starts the
    // cool-down.
    RaffleUIMgr::getInstance()->getRaffleReward(row.type == "skin");
    DataMgr* data = DataMgr::getInstance();
    if (row.id == "interstitial")
        AdsMgr::getInstance()->showInterstitial();
    else if (row.id == "video")
        AdsMgr::getInstance()->showVideo();
    else if (row.id == "oneHp")
        data->addHeart(1);
    else if (row.id == "twoHp")
        data->addHeart(2);
    else if (row.id == "infiniteHp")
        data->setInfiniteHp(true);
    else if (row.id == "oneHint")
        data->addHint(1);
    // Skin prizes and any other id give nothing: every skin is owned already.
}
