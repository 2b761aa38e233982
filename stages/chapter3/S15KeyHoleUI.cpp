/*
 * Turns touches into rotations of three locks and writes the results back to the stage. Setup
 * finds each lock, draws it at the angle the stage stored and retains it; a touch then grips one
 * lock, moves turn it, and the release settles it. The grip holds the lock between those handlers
 * while m_selectedIndex names the stage slot to write, so both are set at the grab and cleared at
 * the release.
 */
#include "stages/chapter3/S15KeyHoleUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "stage/DialAngles.h"

namespace {

constexpr const char* kSceneFile = "layer_key_hole.csb";
constexpr const char* kTouchParent = "KeyTouchParent";
constexpr int kLocks = 3;
// A lock let go this near upright (in whole degrees, either side) snaps to 0.
constexpr int kSnap = 7;

} // namespace

S15KeyHoleUI::~S15KeyHoleUI()
{
    // Balances the retain in createUINode; when setup stops at a missing lock, just the locks
    // already listed are released.
    for (engine::Node* lock : m_keyLocks)
        lock->release();
}

bool S15KeyHoleUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    m_stage = stage;
    return createUINode();
}

bool S15KeyHoleUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    for (int k = 1; k <= kLocks; ++k) {
        engine::Node* lock = findNode(format("KeyLock%d", k));
        if (lock == nullptr)
            return false;
        lock->setRotation(m_stage->keyHoleAngles[k - 1]);
        lock->retain();
        m_keyLocks.push_back(lock);
    }
    setCloseBTEvent();
    return true;
}

void S15KeyHoleUI::setCloseBTEvent()
{
    closeOn("KeyHoleCloseBT");
}

void S15KeyHoleUI::onEnter()
{
    PuzzleDialog::onEnter();
    takeTouches();
}

engine::Vec2 S15KeyHoleUI::getTouchPoint(engine::Touch* touch)
{
    return touchIn(kTouchParent, touch);
}

float S15KeyHoleUI::getkeyTouchRotat(engine::Touch* touch)
{
    const engine::Node* lock = m_grip.held();
    return lock != nullptr ? DialAngles::touchAngle(lock->getPosition(), getTouchPoint(touch)) : 0;
}

bool S15KeyHoleUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    const engine::Vec2 point = getTouchPoint(touch);
    // Where two boxes overlap the lower number wins.
    for (int k = 0; k < kLocks; ++k)
        if (m_grip.take(m_keyLocks[k], point)) {
            m_selectedIndex = k + 1;
            // Needs the lock already taken: getkeyTouchRotat measures about the held lock and
            // returns 0 when there is none.
            m_grip.keepAngle(getkeyTouchRotat(touch));
            break;
        }
    return true;
}

void S15KeyHoleUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_grip.held() == nullptr)
        return;
    play("lock_move.mp3");
    m_grip.turnTo(getkeyTouchRotat(touch));
}

void S15KeyHoleUI::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/)
{
    doTouchEnd(getTouchPoint(touch));
}

void S15KeyHoleUI::doTouchEnd(const engine::Vec2& /*point*/)
{
    engine::Node* lock = m_grip.release();
    if (lock == nullptr)
        return;
    int degrees = DialAngles::wholeDegrees(lock->getRotation());
    // With a full turn of 360, 5 and 355 both snap to 0, while 8 and 352 stay as they are.
    if (degrees <= kSnap || degrees >= static_cast<int>(DialAngles::FULL_TURN) - kSnap) {
        lock->setRotation(0);
        degrees = 0;
    }
    // The lock keeps its drawn rotation, which may lie past a full turn,
    // until the next opening shows the stored whole degrees.
    m_stage->keyHoleAngles[m_selectedIndex - 1] = static_cast<float>(degrees);
    m_selectedIndex = 0;
    m_stage->setIsKeyHoleRight(isAllRight());
}

bool S15KeyHoleUI::isAllRight() const
{
    // The exact comparison works because the snap writes a plain 0; doTouchEnd must therefore
    // settle the lock before asking.
    for (const engine::Node* lock : m_keyLocks)
        if (lock->getRotation() != 0.0f)
            return false;
    play("gears_ok.mp3");
    return true;
}
