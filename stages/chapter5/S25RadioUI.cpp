#include "stages/chapter5/S25RadioUI.h"

#include "stages/chapter5/Stage25.h"

#include "foundation/DialogFile.h"
#include "foundation/SoundMgr.h"
#include "stage/DialAngles.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

#include <cmath>
#include <cstdlib>

namespace {

// Radians to degrees, the sign turning the angle clockwise as the
// engine's rotation turns.
constexpr float kClockwiseDegrees = -57.29578f;
// Whole degrees this near 180 snap to it.
constexpr int kSnapWithin = 7;

} // namespace

S25RadioUI* S25RadioUI::create(Stage25* stage, bool left)
{
    auto* dial = new S25RadioUI();
    if (!dial->init(stage, left)) {
        delete dial;
        return nullptr;
    }
    dial->autorelease();
    return dial;
}

S25RadioUI::~S25RadioUI() = default;

bool S25RadioUI::init(Stage25* stage, bool left)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_left = left;
    const char* file = left ? LEFT_FILE : RIGHT_FILE;
    engine::Node* root = DialogFile::load(file);
    if (root == nullptr)
        return false;
    addChild(root);
    m_face = DialogFile::find<engine::Node>(root, "ParentPanel", file);
    m_pointer = DialogFile::find<engine::Node>(root, "Pointer", file);
    if (auto* close = DialogFile::find<engine::ui::Widget>(root, "CloseBT", file))
        close->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onClose(sender, type); });
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

engine::Vec2 S25RadioUI::getTouchPoint(engine::Touch* touch) const
{
    return m_face != nullptr ? m_face->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

float S25RadioUI::getTouchAngle(const engine::Vec2& point) const
{
    const engine::Vec2 centre = m_pointer->getPosition();
    return std::atan2(point.y - centre.y, point.x - centre.x) * kClockwiseDegrees;
}

bool S25RadioUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    const engine::Vec2 point = getTouchPoint(touch);
    if (m_pointer != nullptr && m_pointer->getBoundingBox().containsPoint(point)) {
        m_grabOffset = getTouchAngle(point) - m_pointer->getRotation();
        m_dragging = true;
    }
    return true;
}

void S25RadioUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_dragging)
        return;
    SoundMgr::getInstance()->playEffect("turn_clock.mp3");
    m_pointer->setRotation(getTouchAngle(getTouchPoint(touch)) - m_grabOffset);
}

void S25RadioUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (m_pointer != nullptr) {
        const int wholeDegrees = DialAngles::signedWholeDegrees(std::fabs(m_pointer->getRotation()));
        if (std::abs(wholeDegrees - static_cast<int>(SET_ROTATION)) < kSnapWithin)
            m_pointer->setRotation(SET_ROTATION);
    }
    m_dragging = false;
}

void S25RadioUI::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    onTouchEnded(touch, event);
}

void S25RadioUI::onClose(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    SoundMgr::getInstance()->playEffect("ui_close.mp3");
    if (m_pointer != nullptr && m_pointer->getRotation() == SET_ROTATION && m_stage != nullptr)
        m_stage->completeRadioUI(m_left);
    removeFromParentAndCleanup(true);
}
