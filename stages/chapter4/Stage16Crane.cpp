// Stage 16: the crane over the submarine. The hook moves left and right
// while a move button of the panel is held and is lowered by the lever: over
// the battery it catches it, over the submarine's hatch it puts it in.

#include "stages/chapter4/Stage16.h"

#include "foundation/SoundMgr.h"

#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/base/Log.h"

#include <optional>

namespace {

// The hook's pace: per frame of the engine's fixed 1/60 s, not scaled by
// the frame time.
constexpr float kHookStep = 2;
// A gear's turn: this many degrees every tenth of a second.
constexpr float kGearDegrees = 15;
constexpr float kGearSeconds = 0.1f;

constexpr const char* kHook = "HookNode";
// The x of these nodes bound the hook and the two windows; they are read
// every time, never kept.
constexpr const char* kLeftLimit = "ControPT_1";
constexpr const char* kCatchRight = "ControPT_2";
constexpr const char* kRightLimit = "ControPT_3";
constexpr const char* kPutLeft = "ControPT_4";
constexpr const char* kPutRight = "ControPT_5";

std::optional<float> xOf(const engine::Node* node)
{
    if (node == nullptr)
        return std::nullopt;
    return node->getPositionX();
}

// Strictly inside: a hook on an edge misses.
bool isBetween(float x, float left, float right)
{
    return x > left && x < right;
}

} // namespace

void Stage16::updateControl()
{
    if (m_curScene != 1 || !m_isHookMoving)
        return;
    engine::Node* hook = m_model.getCsbNode(kHook);
    const std::optional<float> lower = xOf(m_model.getCsbNode(kLeftLimit));
    const std::optional<float> upper = xOf(m_model.getCsbNode(kRightLimit));
    if (hook != nullptr && lower && upper) {
        float x = hook->getPositionX() + (m_isHookToLeft ? -kHookStep : kHookStep);
        if (x < *lower)
            x = *lower;
        if (x > *upper)
            x = *upper;
        hook->setPositionX(x);
    }
    // Also at a limit: the motor runs as long as the button is held.
    SoundMgr::getInstance()->playEffect("gear_move_short.mp3");
}

void Stage16::leftPressed()
{
    startHook(true);
}

void Stage16::rightPressed()
{
    startHook(false);
}

void Stage16::startHook(bool toLeft)
{
    if (!m_isControlEnabled)
        return;
    const float degrees = toLeft ? -kGearDegrees : kGearDegrees;
    for (engine::Node* gear : gears())
        if (gear != nullptr)
            gear->runAction(engine::RepeatForever::create(engine::RotateBy::create(kGearSeconds, degrees)));
    m_isHookMoving = true;
    m_isHookToLeft = toLeft;
}

void Stage16::pressedRelease()
{
    m_isHookMoving = false;
    for (engine::Node* gear : gears())
        if (gear != nullptr)
            gear->stopAllActions();
}

void Stage16::okPressed()
{
    m_isControlEnabled = false;
    const std::optional<float> hook = xOf(m_model.getCsbNode(kHook));
    const std::optional<float> catchLeft = xOf(m_model.getCsbNode(kLeftLimit));
    const std::optional<float> catchRight = xOf(m_model.getCsbNode(kCatchRight));
    const std::optional<float> putLeft = xOf(m_model.getCsbNode(kPutLeft));
    const std::optional<float> putRight = xOf(m_model.getCsbNode(kPutRight));
    if (!hook || !catchLeft || !catchRight || !putLeft || !putRight) {
        engine::log("Stage16: the crane's nodes are missing; the lever does nothing");
        m_isControlEnabled = true;
        return;
    }
    if (m_stepMgr.isDone("HOOK_BATTERY")) {
        if (isBetween(*hook, *putLeft, *putRight)) {
            runTimelineAction("HookCranePutRight");
            doneStep("INSTALL_BATTERY");
            // The panel cannot be opened again.
            setObj("HookButton", false, true);
        } else {
            runTimelineAction("HookCranePutWrong");
        }
    } else if (isBetween(*hook, *catchLeft, *catchRight)) {
        runTimelineAction("HookCraneRight");
        doneStep("HOOK_BATTERY");
    } else {
        runTimelineAction("HookGraneWrong");
    }
}

std::array<engine::Node*, 3> Stage16::gears() const
{
    return {m_model.getCsbNode("Gear1"), m_model.getCsbNode("Gear2"), m_model.getCsbNode("Gear3")};
}
