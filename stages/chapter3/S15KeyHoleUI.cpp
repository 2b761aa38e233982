#include "stages/chapter3/S15KeyHoleUI.h"

#include "stages/chapter3/S15DialogKit.h"
#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/events/Touch.h"

namespace {

constexpr const char* kSceneFile = "layer_key_hole.csb";
constexpr const char* kTouchParent = "KeyTouchParent";
constexpr int kLocks = 3;
// A lock let go this near upright (in whole degrees, either side) snaps to 0.
constexpr int kSnap = 7;

} // namespace

S15KeyHoleUI::~S15KeyHoleUI()
{
    for (engine::Node* lock : m_keyLocks)
        lock->release();
}

bool S15KeyHoleUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    for (int k = 1; k <= kLocks; ++k) {
        engine::Node* lock = UIHelper::getChild(this, format("KeyLock%d", k));
        if (lock == nullptr)
            return false;
        lock->setRotation(stage->keyHoleAngles[k - 1]);
        lock->retain();
        m_keyLocks.push_back(lock);
    }
    S15DialogKit::onRelease(this, "KeyHoleCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}

void S15KeyHoleUI::onEnter()
{
    BaseLayer::onEnter();
    S15DialogKit::listenToTouches(this, {[this](engine::Touch* touch) { onTouchBegan(touch); },
                                         [this](engine::Touch* touch) { onTouchMoved(touch); },
                                         [this](engine::Touch*) { doTouchEnd(); }});
}

engine::Vec2 S15KeyHoleUI::getTouchPoint(engine::Touch* touch)
{
    return S15DialogKit::touchIn(this, kTouchParent, touch);
}

float S15KeyHoleUI::getkeyTouchRotat(engine::Touch* touch)
{
    return S15DialogKit::touchAngle(m_selectedKey->getPosition(), getTouchPoint(touch));
}

void S15KeyHoleUI::onTouchBegan(engine::Touch* touch)
{
    const engine::Vec2 point = getTouchPoint(touch);
    // Where two boxes overlap the lower number wins.
    for (int k = 0; k < kLocks; ++k) {
        if (!S15DialogKit::holds(m_keyLocks[k], point))
            continue;
        m_selectedKey = m_keyLocks[k];
        m_selectedIndex = k + 1;
        m_grabOffset = getkeyTouchRotat(touch) - m_selectedKey->getRotation();
        return;
    }
}

void S15KeyHoleUI::onTouchMoved(engine::Touch* touch)
{
    if (m_selectedKey == nullptr)
        return;
    SoundMgr::getInstance()->playEffect("lock_move.mp3");
    m_selectedKey->setRotation(getkeyTouchRotat(touch) - m_grabOffset);
}

void S15KeyHoleUI::doTouchEnd()
{
    if (m_selectedKey == nullptr)
        return;
    int degrees = S15DialogKit::wholeDegrees(m_selectedKey->getRotation());
    if (degrees <= kSnap || degrees >= 360 - kSnap) {
        m_selectedKey->setRotation(0);
        degrees = 0;
    }
    // The lock keeps its drawn rotation, which may lie past a full turn,
    // until the next opening shows the stored whole degrees.
    m_stage->keyHoleAngles[m_selectedIndex - 1] = static_cast<float>(degrees);
    m_selectedKey = nullptr;
    m_selectedIndex = 0;
    m_stage->setIsKeyHoleRight(isAllRight());
}

bool S15KeyHoleUI::isAllRight() const
{
    for (const engine::Node* lock : m_keyLocks)
        if (lock->getRotation() != 0.0f)
            return false;
    SoundMgr::getInstance()->playEffect("gears_ok.mp3");
    return true;
}
