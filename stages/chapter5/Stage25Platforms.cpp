// Stage 25: the three platforms of scene 1. Each stands at position 1, 2 or
// 3 of its track and moves one position a move, back and forth; its level
// (2, 1, 0 at positions 1, 2, 3) and, at position 2, its direction change
// only when the move's end event comes. A console press moves two
// platforms; the console takes the next press once both have ended.

#include "stages/chapter5/Stage25.h"

#include "stages/chapter5/S25Scene1ControlUI.h"

#include "foundation/SoundMgr.h"

#include <string>

namespace {

// A platform's level at each position, and its direction from position 2.
constexpr int kLevelAt1 = 2;
constexpr int kLevelAt2 = 1;
constexpr int kLevelAt3 = 0;
constexpr int kTowardPosition3 = 1;
constexpr int kTowardPosition1 = 2;

// A move's end: the platform's new level and direction.
const struct {
    const char* move;
    int level;
    int direction;
} kMoveEnds[] = {
    {"1To2", kLevelAt2, kTowardPosition3},
    {"2To3", kLevelAt3, 0},
    {"3To2", kLevelAt2, kTowardPosition1},
    {"2To1", kLevelAt1, 0},
};

constexpr const char* kEndSuffix = "OverCallBack";

} // namespace

void Stage25::doScene1Control(int button)
{
    m_platformMovesDone = 0;
    switch (button) {
    case 0:
        doLPlatformAction();
        doMPlatformAction();
        break;
    case 1:
        doLPlatformAction();
        doRPlaftormAction();
        break;
    case 2:
        doMPlatformAction();
        doRPlaftormAction();
        break;
    default:
        break;
    }
}

void Stage25::doLPlatformAction()
{
    movePlatform("Left", m_leftPlatformLevel, m_leftPlatformDir);
}

void Stage25::doMPlatformAction()
{
    movePlatform("Mid", m_midPlatformLevel, m_midPlatformDir);
}

void Stage25::doRPlaftormAction()
{
    movePlatform("Right", m_rightPlatformLevel, m_rightPlatformDir);
}

void Stage25::movePlatform(const char* side, int level, int direction)
{
    const char* move = nullptr;
    if (level == kLevelAt1)
        move = "1To2";
    else if (level == kLevelAt2 && direction == kTowardPosition1)
        move = "2To1";
    else if (level == kLevelAt2 && direction == kTowardPosition3)
        move = "2To3";
    else if (level == kLevelAt3)
        move = "3To2";
    if (move != nullptr)
        runTimelineAction(std::string("Platform") + side + move);
}

bool Stage25::endPlatformMove(const std::string& event)
{
    const struct {
        const char* side;
        int& level;
        int& direction;
    } platforms[] = {
        {"Left", m_leftPlatformLevel, m_leftPlatformDir},
        {"Mid", m_midPlatformLevel, m_midPlatformDir},
        {"Right", m_rightPlatformLevel, m_rightPlatformDir},
    };
    for (const auto& platform : platforms)
        for (const auto& end : kMoveEnds)
            if (event == std::string(platform.side) + end.move + kEndSuffix) {
                platform.level = end.level;
                platform.direction = end.direction;
                doPlaformOver();
                return true;
            }
    return false;
}

bool Stage25::isPlatformComplete() const
{
    return m_leftPlatformLevel == kLevelAt3 && m_midPlatformLevel == kLevelAt3 && m_rightPlatformLevel == kLevelAt3;
}

void Stage25::doPlaformOver()
{
    ++m_platformMovesDone;
    if (m_platformMovesDone < 2)
        return;
    auto* console = dynamic_cast<S25Scene1ControlUI*>(findInStage(CONSOLE_NAME));
    if (console == nullptr)
        return;
    if (!isPlatformComplete()) {
        console->setCanTouch(true);
        return;
    }
    SoundMgr::getInstance()->playEffect("light.mp3");
    setObj("Control", false, true);
    enableTeleporter("TP10To11", true);
    doneStep("COMPLETE_CONCOLE");
    console->removeFromParentAndCleanup(true);
}
