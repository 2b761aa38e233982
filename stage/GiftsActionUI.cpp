/*
 * Flies one gift balloon over a stage and ends in one of two ways. init places the balloon below
 * the screen, starts its sway timeline and calls doAction, which moves m_node up, waits, moves it
 * off the top and tells the stage that no gift is showing. A touch on the balloon stops that
 * flight and runs a short pop sequence on the layer instead, ending in the stage's doGiftAds. The
 * timeline serves both the sway and the pop, so a reference to it is held until onExit.
 */
#include "stage/GiftsActionUI.h"

#include "stage/Stage.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"

GiftsActionUI* GiftsActionUI::create(Stage* stage)
{
    auto* layer = new GiftsActionUI();
    if (layer->init(stage)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

GiftsActionUI::~GiftsActionUI()
{
    // Made but never entered: the timeline is still held.
    if (m_timeline != nullptr)
        m_timeline->release();
}

bool GiftsActionUI::init(Stage* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_node = engine::SceneReader::getInstance()->createNode(SCENE_FILE);
    if (m_node == nullptr) {
        engine::log("%s: no gift balloon", SCENE_FILE);
        return false;
    }
    engine::ui::LayoutPass::applyToVisibleSize(m_node);
    addChild(m_node);

    // The reference held here keeps the timeline alive through stopAllActions in onTouchBegan,
    // which then runs it again for the pop.
    assignRetained(m_timeline, engine::SceneReader::getInstance()->createTimeline(SCENE_FILE));
    if (m_timeline != nullptr) {
        m_timeline->play(FLOAT_ANIMATION, true);
        m_node->runAction(m_timeline);
    }

    m_balloon = UIHelper::getChild(m_node, BALLOON_NAME);
    if (m_balloon == nullptr) {
        engine::log("%s: no node '%s', no gift balloon", SCENE_FILE, BALLOON_NAME);
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Must come before doAction, which takes the flight's x from the node's position.
    m_node->setPosition(engine::Vec2(startX(visible.width), -m_balloon->getContentSize().height));
    doAction();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

float GiftsActionUI::startX(float visibleWidth)
{
    // A screen this narrow leaves nothing to draw from (and no modulus).
    const int range = static_cast<int>(visibleWidth - WIDTH_RESERVE);
    if (range <= 0)
        return LEFT_MARGIN;
    // A visible width of 1136 gives a range of 786, so x lies from 100 to 885; a width of 350 or
    // less gives 100.
    return LEFT_MARGIN + static_cast<float>(engine::Random::arc4random() % static_cast<uint32_t>(range));
}

void GiftsActionUI::doAction()
{
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float height = m_balloon->getContentSize().height;
    // On a screen 640 high a balloon of height 200 rises to y 500, and the last move takes it 600
    // further, to 1100.
    const engine::Vec2 top(m_node->getPositionX(), visible.height - 0.7f * height);
    m_node->runAction(engine::Sequence::create(engine::MoveTo::create(RISE_SECONDS, top),
                                               engine::DelayTime::create(HOVER_SECONDS),
                                               engine::MoveBy::create(FLY_OFF_SECONDS, engine::Vec2(0, 3 * height)),
                                               engine::CallFunc::create([this] {
                                                   // The stage is told first, since removal can free
                                                   // this layer and with it m_stage.
                                                   m_stage->setGiftShowing(false);
                                                   removeFromParentAndCleanup(true);
                                               })));
}

bool GiftsActionUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_balloon == nullptr)
        return false;
    // Returning false leaves the touch unclaimed, so it goes on to other listeners.
    if (!m_stage->isTouchEnable() || m_stage->isLock())
        return false;
    // The bounding box is in the coordinates of the balloon's parent, so the touch is brought
    // there too.
    const engine::Vec2 point = m_balloon->getParent()->convertToNodeSpace(touch->getLocation());
    if (!m_balloon->getBoundingBox().containsPoint(point))
        return false;

    // A second tap during the pop is turned away by the isTouchEnable check above.
    m_stage->setTouchEnable(false);
    // Ends the flight together with its closing call, so setGiftShowing(false) is not reached
    // after a pop. The sway timeline stops as well and has to be run again.
    m_node->stopAllActions();
    if (m_timeline != nullptr) {
        m_node->runAction(m_timeline);
        m_timeline->play(DOWN_ANIMATION, false);
    }
    SoundMgr::getInstance()->playEffect(POP_SOUND);
    // Runs on the layer, not on m_node, and removes the layer as its last step.
    runAction(engine::Sequence::create(engine::DelayTime::create(POP_SECONDS), engine::CallFunc::create([this] {
                                           SoundMgr::getInstance()->playEffect(OFFER_SOUND);
                                           m_stage->doGiftAds();
                                           removeFromParentAndCleanup(true);
                                       })));
    return true;
}

void GiftsActionUI::onExit()
{
    BaseLayer::onExit();
    if (m_timeline != nullptr) {
        m_timeline->release();
        // Cleared so that the destructor does not release the timeline a second time.
        m_timeline = nullptr;
    }
}
