/*
 * Runs a raffle as a chain of timed actions guarded by two switches: m_buttonsArmed for the
 * buttons and the back key, and the card listener's enabled state for the choice of a card. The
 * raffle button disarms the buttons and starts the shuffle; when its time is up the cards trade
 * places unseen and the listener is turned on. The first card hit turns it off again,
 * doRewardChances settles which card to reveal, and RaffleGetUI opens beside this dialog and calls
 * doGetUIBack for the next round. Each card keeps its row and node; only positions are exchanged.
 */
#include "menus/RaffleUI.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "foundation/DialogFile.h"
#include "menus/RaffleGetUI.h"
#include "menus/RaffleUIMgr.h"
#include "services/AdsMgr.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

const char* const kRefreshKey = "RaffleUI.refreshLeftTime";
const char* const kInterstitialId = "interstitial";
const char* const kVideoId = "video";

// The shuffle, from the raffle button's press: the backs show half-way
// through the turn, the cards gather from 0.75 s, rest in the middle for
// 0.5 s and spread out again, home at 2.25 s.
constexpr float kTurnHalfSeconds = 0.25f;
constexpr float kGatherStartSeconds = 0.75f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kGatheredSeconds = 0.5f;
// The face appears half-way through the turn; the prize follows.
constexpr float kPrizeDelaySeconds = 0.5f;
// Chance that a touched prize card shows its own prize.
constexpr double kOwnPrizeChance = 0.6;

// rand() scaled to [0, 1) in single precision.
float drawUnit()
{
    return static_cast<float>(engine::Random::rand()) * (1.0f / 2147483648.0f);
}

// Turning a card face down passes 0 and revealing it passes 180, so startAngle is not the
// flipAngle the card had before the turn.
engine::OrbitCamera* flipAction(float startAngle)
{
    return engine::OrbitCamera::create(RaffleUI::FLIP_SECONDS, 0.1f, 0, startAngle, 180, 0, 0);
}

} // namespace

RaffleUI* RaffleUI::create()
{
    auto* raffle = new RaffleUI();
    if (!raffle->init()) {
        delete raffle;
        return nullptr;
    }
    raffle->autorelease();
    return raffle;
}

RaffleUI::~RaffleUI()
{
    if (m_cardListener != nullptr)
        m_cardListener->release();
}

bool RaffleUI::init()
{
    if (!BaseLayer::init())
        return false;
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    m_backPicture = format("raffle_back_%02u.png", engine::Random::arc4random() % BACK_COUNT);
    if (!initCsbNode())
        return false;
    setBTsEvent();

    m_cardListener = engine::EventListenerTouchOneByOne::create();
    // onExit takes the listener out of the dispatcher; this reference keeps it alive for the next
    // onEnter and for setTouchListenerEnabled.
    m_cardListener->retain();
    m_cardListener->setSwallowTouches(true);
    m_cardListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onCardTouchBegan(touch, event);
    };
    // Needs the listener, the panel and the buttons, so it comes after they are set up. The dialog
    // opens with the buttons shown and no card to choose.
    setTouchListenerEnabled(false);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

// The card listener has a fixed priority, so nothing ties it to this node:
// it is registered only while the dialog is on the stage.
void RaffleUI::onEnter()
{
    BaseLayer::onEnter();
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(m_cardListener,
                                                                                            CARD_TOUCH_PRIORITY);
}

void RaffleUI::onExit()
{
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_cardListener);
    BaseLayer::onExit();
}

bool RaffleUI::initCsbNode()
{
    m_root = DialogFile::loadSized(SCENE_FILE);
    if (m_root == nullptr)
        return false;
    addChild(m_root);
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(SCENE_FILE, "", false)) {
        timeline->gotoFrameAndPause(timeline->getStartFrame());
        m_root->runAction(timeline);
        timeline->play(DISPLAY_ANIMATION, false);
    }
    m_parentPanel = DialogFile::find<engine::ui::Layout>(m_root, "ParentPanel", SCENE_FILE);
    m_raffleButton = DialogFile::find<engine::ui::Button>(m_root, "RaffleBT", SCENE_FILE);
    m_closeButton = DialogFile::find<engine::ui::Button>(m_root, "CloseBT", SCENE_FILE);
    initReward();
    // Called once by hand, so the button shows the right text before the first scheduled tick.
    refreshLeftTime(0);
    schedule([this](float dt) { refreshLeftTime(dt); }, REFRESH_INTERVAL, kRefreshKey);
    return true;
}

// A card enters m_cards only if its node exists, so the list can be shorter than the deal. It must
// not grow or shrink later, as doRewardChances hands out pointers into it.
void RaffleUI::initReward()
{
    const std::vector<const RaffleObj*> deal = RaffleUIMgr::getInstance()->getRewardObjsObjs();
    for (size_t i = 0; i < RaffleUIMgr::CARD_COUNT; ++i) {
        auto* cardNode = DialogFile::find<engine::Sprite>(m_root, format("RewardBG%zu", i), SCENE_FILE);
        if (cardNode == nullptr)
            continue;
        // A short deal leaves its last cards empty: they are not shown.
        if (i >= deal.size()) {
            cardNode->setVisible(false);
            continue;
        }
        const RaffleObj* row = deal[i];
        RewardObj card;
        card.row = row;
        card.cardNode = cardNode;
        card.homePosition = cardNode->getPosition();
        if (auto* picture = DialogFile::find<engine::Sprite>(m_root, format("RoleSprite%zu", i), SCENE_FILE))
            picture->setSpriteFrame(row->spriteRes);
        if (auto* upText = DialogFile::find<engine::ui::Text>(m_root, format("UpText%zu", i), SCENE_FILE))
            upText->setString(localString(row->upText));
        if (auto* downText = DialogFile::find<engine::ui::Text>(m_root, format("DownText%zu", i), SCENE_FILE))
            downText->setString(localString(row->downText));
        m_cards.push_back(card);
    }
    // The manager puts the ad cards first in the deal, so without this they would open in the same
    // places each time.
    shuffleCards();
}

void RaffleUI::setBTsEvent()
{
    for (engine::ui::Button* button : {m_closeButton, m_raffleButton})
        if (button != nullptr)
            button->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); });
}

void RaffleUI::refreshLeftTime(float /*dt*/)
{
    if (m_raffleButton == nullptr)
        return;
    const int left = RaffleUIMgr::getInstance()->getLeftTime();
    if (left < 1) {
        m_raffleButton->setTouchEnabled(true);
        m_raffleButton->setTitleText(localString("TID_RAFFLE_BT"));
        return;
    }
    m_raffleButton->setTouchEnabled(false);
    // 3725 seconds left show as 01 : 02 : 05, since 3725 / 3600 is 1, the remaining 125 / 60 is 2,
    // and 5 are left over.
    m_raffleButton->setTitleText(format("%02d : %02d : %02d", left / 3600, left % 3600 / 60, left % 60));
}

void RaffleUI::setTouchListenerEnabled(bool on)
{
    m_cardListener->setEnabled(on);
    if (m_parentPanel != nullptr)
        m_parentPanel->setTouchEnabled(!on);
    if (m_closeButton != nullptr) {
        m_closeButton->setVisible(!on);
        if (m_raffleButton != nullptr)
            m_raffleButton->setVisible(!on);
    }
}

void RaffleUI::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED || !m_buttonsArmed)
        return;
    // Disarmed before acting, so a second tap on either button during the shuffle does nothing
    // until doGetUIBack arms them again.
    m_buttonsArmed = false;
    if (sender == m_closeButton) {
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeFromParent();
    } else if (sender == m_raffleButton) {
        SoundMgr::getInstance()->playEffect("gang_tie_xia_fly.mp3");
        dobeforeRaffleAction();
    }
}

void RaffleUI::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    // Comes before the checks, so the key is kept from other listeners even while a raffle runs
    // and this dialog ignores it.
    event->stopPropagation();
    if (key != engine::KeyCode::KEY_BACK || !m_buttonsArmed)
        return;
    SoundMgr::getInstance()->playEffect("ui_close.mp3");
    removeFromParent();
}

void RaffleUI::dobeforeRaffleAction()
{
    for (RewardObj& card : m_cards) {
        // In the first round every card is face up and turns; in a later one only the card
        // revealed last time does, as the others still have flipAngle 0.
        if (card.flipAngle == 0)
            continue;
        SoundMgr::getInstance()->playEffect("zarboki_fly.mp3");
        card.cardNode->runAction(flipAction(0));
        card.flipAngle = 0;
    }
    for (RewardObj& card : m_cards) {
        engine::Sprite* node = card.cardNode;
        const float middleX = node->getParent()->getContentSize().width / 2;
        auto playMoveSound = [] { SoundMgr::getInstance()->playEffect("pop_up_off_move.mp3"); };
        // The steps add up to 0.25 + 0.5 + 0.5 + 0.5 + 0.5 = 2.25 s. That must stay below
        // SHUFFLE_SECONDS (2.5), or shuffleCards would set positions while MoveTo is still driving
        // the cards home. The home is read now, before the shuffle exchanges it.
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(kTurnHalfSeconds), engine::CallFunc::create([this, node] {
                node->setSpriteFrame(m_backPicture);
                setChildsVisible(node, false);
            }),
            engine::DelayTime::create(kGatherStartSeconds - kTurnHalfSeconds), engine::CallFunc::create(playMoveSound),
            engine::EaseBackIn::create(
                engine::MoveTo::create(kMoveSeconds, engine::Vec2(middleX, node->getPositionY()))),
            engine::DelayTime::create(kGatheredSeconds), engine::CallFunc::create(playMoveSound),
            engine::EaseBackOut::create(engine::MoveTo::create(kMoveSeconds, card.homePosition))));
    }
    // By now the cards lie at home showing the same back, so the swaps cannot be seen, and only
    // after them may the player tap.
    runAction(engine::Sequence::create(engine::DelayTime::create(SHUFFLE_SECONDS), engine::CallFunc::create([this] {
                                           shuffleCards();
                                           setTouchListenerEnabled(true);
                                       })));
}

// Returns true on every path, so with swallowing on a tap beside the cards is consumed too, and
// the choice stays open.
bool RaffleUI::onCardTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_parentPanel == nullptr)
        return true;
    // A bounding box is given in the space of the node's parent, which is taken here to be the
    // panel.
    const engine::Vec2 point = m_parentPanel->convertToNodeSpace(touch->getLocation());
    for (RewardObj& card : m_cards) {
        if (!card.cardNode->getBoundingBox().containsPoint(point))
            continue;
        // Turned off before the reveal, so that one raffle reveals one card. The buttons come back
        // into view but are still disarmed.
        setTouchListenerEnabled(false);
        RewardObj* shown = doRewardChances(&card);
        shown->flipAngle = 180;
        revealCard(*shown);
        break;
    }
    return true;
}

void RaffleUI::revealCard(RewardObj& card)
{
    SoundMgr::getInstance()->playEffect("zarboki_fly.mp3");
    engine::Sprite* node = card.cardNode;
    const RaffleObj* row = card.row;
    node->runAction(flipAction(180));
    // The face appears at 0.25 s, half-way through the 0.5 s turn, and the prize dialog opens at
    // 0.75 s, when the turn has ended.
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(kTurnHalfSeconds), engine::CallFunc::create([node] {
            node->setSpriteFrame(FACE_FRAME);
            setChildsVisible(node, true);
        }),
        engine::DelayTime::create(kPrizeDelaySeconds), engine::CallFunc::create([this, row] {
            engine::Node* parent = getParent();
            if (parent == nullptr) {
                engine::log("raffle: no longer on the stage; the prize dialog for '%s' is not opened", row->id.c_str());
                return;
            }
            if (RaffleGetUI* prize = RaffleGetUI::create(this, row)) {
                parent->addChild(prize, UIHelper::TOP_Z_ORDER);
                return;
            }
            // Without its prize dialog the raffle would stay disarmed for good.
            engine::log("raffle: the prize dialog for '%s' cannot be built; the buttons work again", row->id.c_str());
            doGetUIBack();
        })));
}

// A touched ad card is revealed as it is. For another card the draws may put an ad card in its
// place: the second draw picks between the two ad ids, and without a ready video the target is
// always the interstitial.
RaffleUI::RewardObj* RaffleUI::doRewardChances(RewardObj* touched)
{
    if (touched->row->id == kInterstitialId || touched->row->id == kVideoId)
        return touched;
    if (drawUnit() > kOwnPrizeChance)
        return touched;
    const char* target = drawUnit() < 0.5f ? kInterstitialId : kVideoId;
    if (!AdsMgr::getInstance()->isVideoReady())
        target = kInterstitialId;
    for (RewardObj& card : m_cards) {
        if (card.row->id != target)
            continue;
        // The two trade places while both are face down, so the ad card turns up where the player
        // tapped and the touched card goes where the ad card lay.
        swapCards(card, *touched);
        return &card;
    }
    // No card of the deal carries the ad prize (the video card was not
    // dealt, a video has become ready since): the touched card shows its own.
    return touched;
}

void RaffleUI::doGetUIBack()
{
    m_buttonsArmed = true;
}

void RaffleUI::setChildsVisible(engine::Node* node, bool visible)
{
    for (engine::Node* child : node->getChildren())
        child->setVisible(visible);
}

void RaffleUI::shuffleCards()
{
    // With no cards the remainders below would divide by zero.
    if (m_cards.empty())
        return;
    for (int swap = 0; swap < SHUFFLE_SWAPS; ++swap) {
        RewardObj& first = m_cards[engine::Random::arc4random() % m_cards.size()];
        // Both picks can be the same card, which changes nothing.
        RewardObj& second = m_cards[engine::Random::arc4random() % m_cards.size()];
        swapCards(first, second);
    }
}

// homePosition has to move along with the node, since the next gathering sends each card back to
// it.
void RaffleUI::swapCards(RewardObj& first, RewardObj& second)
{
    std::swap(first.homePosition, second.homePosition);
    first.cardNode->setPosition(first.homePosition);
    second.cardNode->setPosition(second.homePosition);
}
