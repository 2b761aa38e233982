#include "stages/chapter3/S13SafetyBoxUI.h"

#include "stages/chapter3/Stage13.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/DialAngles.h"

#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kFile = "layer_safe_box.csb";
constexpr const char* kDial = "Switch";
constexpr const char* kCloseButton = "SafetyBoxCloseBT";
constexpr const char* kSlot = "Text_%d";
constexpr const char* kRedLamp = "RedLight";
constexpr const char* kGreenLamp = "GreenLight";

constexpr const char* kTurnSound = "turn_ clock.mp3";
constexpr const char* kRightSound = "password_right.mp3";
constexpr const char* kWrongSound = "password_error.mp3";
constexpr const char* kCloseSound = "ui_close.mp3";

// The dial's top points at the finger, angles growing clockwise.
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kTopOffset = 90;
// Past this many degrees beyond a position the dial rounds up to the next.
constexpr int kRoundUpFrom = 18;
constexpr float kOpenDelay = 2.0f;
constexpr float kBlinkSeconds = 2.0f;
constexpr int kBlinks = 6;

} // namespace

S13SafetyBoxUI* S13SafetyBoxUI::create(Stage13* stage)
{
    auto* dialog = new S13SafetyBoxUI();
    if (!dialog->init(stage)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool S13SafetyBoxUI::init(Stage13* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_inputEnabled = true;
    m_touchOnSwitch = true;
    m_dialTurned = false;
    m_entryCount = 0;
    // Without its file the dialog would take every touch with no way out.
    if (!createUINode())
        return false;

    m_touchListener = engine::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    m_touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener,
                                                                                                 this);
    return true;
}

bool S13SafetyBoxUI::createUINode()
{
    engine::Node* root = DialogFile::load(kFile);
    if (root == nullptr)
        return false;
    addChild(root);
    m_dialSwitch = DialogFile::find<engine::Node>(root, kDial, kFile);
    setCloseBTEvent();
    return true;
}

void S13SafetyBoxUI::setCloseBTEvent()
{
    auto* close = DialogFile::find<engine::ui::Widget>(this, kCloseButton, kFile);
    if (close == nullptr)
        return;
    close->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED || !m_inputEnabled)
            return;
        SoundMgr::getInstance()->playEffect(kCloseSound);
        removeFromParentAndCleanup(true);
    });
}

bool S13SafetyBoxUI::isTouchSwitch(engine::Touch* touch) const
{
    if (m_dialSwitch == nullptr || m_dialSwitch->getParent() == nullptr)
        return false;
    const engine::Vec2 point = m_dialSwitch->getParent()->convertToNodeSpace(touch->getLocation());
    return m_dialSwitch->getBoundingBox().containsPoint(point);
}

bool S13SafetyBoxUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    m_touchOnSwitch = m_inputEnabled && isTouchSwitch(touch);
    return true;
}

void S13SafetyBoxUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_touchOnSwitch || m_dialSwitch == nullptr || m_dialSwitch->getParent() == nullptr)
        return;
    // At every move; the sound's minimum interval thins the repeats.
    SoundMgr::getInstance()->playEffect(kTurnSound);
    m_dialTurned = true;
    const engine::Vec2 point = m_dialSwitch->getParent()->convertToNodeSpace(touch->getLocation());
    const engine::Vec2 centre = m_dialSwitch->getPosition();
    const float angle = std::atan2(point.y - centre.y, point.x - centre.x);
    m_dialSwitch->setRotation(angle * -kDegreesPerRadian + kTopOffset);
}

void S13SafetyBoxUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    doTouchEnd();
}

void S13SafetyBoxUI::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    doTouchEnd();
}

void S13SafetyBoxUI::doTouchEnd()
{
    // A touch that did not turn the dial enters nothing.
    if (!m_dialTurned || !m_touchOnSwitch || m_dialSwitch == nullptr)
        return;
    m_dialTurned = false;
    checPassWord(m_dialSwitch->getRotation());
}

int S13SafetyBoxUI::snapPosition(float rotation)
{
    const int turned = DialAngles::wholeDegrees(rotation);
    int position = turned / DEGREES_A_POSITION;
    if (turned % DEGREES_A_POSITION >= kRoundUpFrom)
        ++position;
    return position % POSITIONS;
}

void S13SafetyBoxUI::checPassWord(float rotation)
{
    ++m_entryCount;
    const int position = snapPosition(rotation);
    m_dialSwitch->setRotation(static_cast<float>(position * DEGREES_A_POSITION));
    if (m_entryCount > DIGITS)
        return;
    setPasswordText(position);
    if (m_entryCount == DIGITS)
        doOver();
}

void S13SafetyBoxUI::setPasswordText(int digit)
{
    m_digits.push_back(digit);
    if (auto* slot = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(this, format(kSlot, m_entryCount)))) {
        slot->setString(format("%d", digit));
        slot->setVisible(true);
    }
}

void S13SafetyBoxUI::doOver()
{
    m_inputEnabled = false;
    engine::Node* red = UIHelper::getChild(this, kRedLamp);
    engine::Node* green = UIHelper::getChild(this, kGreenLamp);
    if (isAllRight()) {
        SoundMgr::getInstance()->playEffect(kRightSound);
        if (green != nullptr)
            green->setVisible(true);
        runAction(engine::Sequence::create(engine::DelayTime::create(kOpenDelay), engine::CallFunc::create([this] {
                                               if (m_stage != nullptr)
                                                   m_stage->doSatetyBoxSuccess();
                                               removeFromParentAndCleanup(true);
                                           })));
        return;
    }
    SoundMgr::getInstance()->playEffect(kWrongSound);
    auto* reset = engine::CallFunc::create([this] { clearEntry(); });
    if (red != nullptr)
        red->runAction(engine::Sequence::create(engine::Blink::create(kBlinkSeconds, kBlinks), reset));
    else
        runAction(engine::Sequence::create(engine::DelayTime::create(kBlinkSeconds), reset));
}

bool S13SafetyBoxUI::isAllRight() const
{
    return m_digits.size() >= static_cast<size_t>(DIGITS) && std::equal(std::begin(CODE), std::end(CODE), m_digits.begin());
}

void S13SafetyBoxUI::clearEntry()
{
    m_inputEnabled = true;
    m_entryCount = 0;
    m_digits.clear();
    if (m_dialSwitch != nullptr)
        m_dialSwitch->setRotation(0);
    for (int slot = 1; slot <= DIGITS; ++slot)
        if (engine::Node* text = UIHelper::getChild(this, format(kSlot, slot)))
            text->setVisible(false);
}
