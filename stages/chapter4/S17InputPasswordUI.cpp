#include "stages/chapter4/S17InputPasswordUI.h"

#include "stages/chapter4/Stage17.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kFile = "layer_end_door_ui.csb";
constexpr float kFlightSeconds = 1.5f;
constexpr float kFlightTurn = 360;
constexpr float kCheckSeconds = 1.5f;
constexpr float kRingTurn = 720;

// The symbols of the answer.
bool isAnswer(int symbol)
{
    return symbol == 5 || symbol == 6 || symbol == 9;
}

} // namespace

S17InputPasswordUI::~S17InputPasswordUI()
{
    for (engine::Node* symbol : m_symbolSprites)
        symbol->release();
}

bool S17InputPasswordUI::init(Stage17* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_rootNode = DialogFile::loadSized(kFile);
    if (m_rootNode == nullptr) {
        engine::log("%s cannot be loaded; the dialog is not shown", kFile);
        return false;
    }
    addChild(m_rootNode);
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(kFile, "Enlarge", false)) {
        m_rootNode->runAction(timeline);
        runAction(engine::Sequence::create(engine::DelayTime::create(0),
                                           engine::CallFunc::create([timeline] { timeline->play("Turn", true); })));
    }
    setVects();
    setSureBTEvent();
    setCloseBTEvent();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void S17InputPasswordUI::setVects()
{
    for (int k = 1; k <= SYMBOLS; ++k) {
        if (k <= PLACES)
            if (engine::Node* place = DialogFile::find<engine::Node>(m_rootNode, format("R%d", k), kFile))
                m_answerPlaces.push_back(place->getPosition());
        if (engine::Node* symbol = DialogFile::find<engine::Node>(m_rootNode, format("S%d", k), kFile)) {
            symbol->retain();
            m_symbolSprites.push_back(symbol);
        } else {
            m_symbolSprites.push_back(nullptr);
        }
        Password& password = m_passwords[k - 1];
        password.node = DialogFile::find<engine::Node>(m_rootNode, format("M%d", k), kFile);
        if (password.node != nullptr) {
            password.node->setVisible(false);
            password.homePosition = password.node->getPosition();
        }
        password.isRight = isAnswer(k);
    }
}

void S17InputPasswordUI::setSureBTEvent()
{
    auto* sure = DialogFile::find<engine::ui::Widget>(m_rootNode, "InputPasswordSureBT", kFile);
    if (sure == nullptr)
        return;
    sure->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::BEGAN || !m_isTouchEnabled)
            return;
        for (size_t i = 0; i < m_pickedQueue.size(); ++i) {
            Password* password = m_pickedQueue[i];
            if (password->isMoved)
                continue;
            m_isTouchEnabled = false;
            password->isMoved = true;
            SoundMgr::getInstance()->playEffect("tap_icon.mp3");
            doPassWordMove(password, i);
        }
    });
}

void S17InputPasswordUI::setCloseBTEvent()
{
    auto* close = DialogFile::find<engine::ui::Widget>(m_rootNode, "InputPasswordClseBT", kFile);
    if (close == nullptr)
        return;
    close->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::BEGAN || !m_isTouchEnabled)
            return;
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        if (m_stage != nullptr)
            m_stage->setTouchEnable(true);
        removeFromParentAndCleanup(true);
    });
}

bool S17InputPasswordUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    engine::Node* parent = DialogFile::find<engine::Node>(m_rootNode, "passwordTouchParent", kFile);
    if (parent == nullptr)
        return true;
    const engine::Vec2 point = parent->convertToNodeSpace(touch->getLocation());
    Password* taken = nullptr;
    for (size_t i = 0; i < m_symbolSprites.size() && taken == nullptr; ++i)
        if (m_symbolSprites[i] != nullptr && !m_passwords[i].isSelected &&
            m_symbolSprites[i]->getBoundingBox().containsPoint(point))
            taken = &m_passwords[i];
    if (taken == nullptr)
        return true;

    SoundMgr::getInstance()->playEffect("tap_icon.mp3");
    if (m_pickedQueue.size() == PLACES) {
        setSelectToNormal(m_pickedQueue.front());
        m_pickedQueue.pop_front();
    }
    m_pickedQueue.push_back(taken);
    if (taken->node != nullptr)
        taken->node->setVisible(true);
    taken->isSelected = true;
    return true;
}

void S17InputPasswordUI::doPassWordMove(Password* password, size_t index)
{
    SoundMgr::getInstance()->playEffect("glass_move.mp3");
    if (password->node == nullptr || index >= m_answerPlaces.size()) {
        checkAnswer();
        return;
    }
    password->node->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kFlightSeconds, m_answerPlaces[index]),
                              engine::RotateBy::create(kFlightSeconds, kFlightTurn)),
        engine::CallFunc::create([this] { checkAnswer(); })));
}

void S17InputPasswordUI::checkAnswer()
{
    if (m_pickedQueue.size() != PLACES) {
        m_isTouchEnabled = true;
        return;
    }
    if (isAllRight()) {
        if (engine::Node* ring = UIHelper::getChild(m_rootNode, "Round"))
            ring->runAction(engine::RotateBy::create(kCheckSeconds, kRingTurn));
        runAction(engine::Sequence::create(engine::DelayTime::create(kCheckSeconds), engine::CallFunc::create([this] {
                                               if (m_stage != nullptr)
                                                   m_stage->doSuccessInputPasswordUI();
                                               removeFromParentAndCleanup(true);
                                           })));
        return;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kCheckSeconds), engine::CallFunc::create([this] {
                                           reStart();
                                           m_isTouchEnabled = true;
                                       })));
}

void S17InputPasswordUI::setSelectToNormal(Password* password)
{
    if (password->node != nullptr) {
        password->node->setVisible(false);
        password->node->setPosition(password->homePosition);
    }
    password->isSelected = false;
    password->isMoved = false;
}

void S17InputPasswordUI::reStart()
{
    for (Password* password : m_pickedQueue)
        setSelectToNormal(password);
    m_pickedQueue.clear();
}

bool S17InputPasswordUI::isAllRight() const
{
    for (const Password* password : m_pickedQueue)
        if (!password->isRight)
            return false;
    return true;
}
