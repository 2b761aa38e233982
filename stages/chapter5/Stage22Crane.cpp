// Stage 22: the crane. A program of three commands (Up, Left, Down)
// becomes a list of action codes by a small machine over the box's height
// and the crane's position; the codes play one after the other, each one
// timeline whose end event tells the new height or position and takes the
// next code. A program that lifts the box out at the upwards or the left
// position with the hero inside wins the stage.

#include "stages/chapter5/Stage22.h"

#include "foundation/GameNames.h"

#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"

#include <iterator>

namespace {

constexpr float kFirstCodeDelay = 2;
constexpr float kNextCodeDelay = 1;
// Code 0 moves nothing and ends by itself this long after it starts.
constexpr float kStandStillSeconds = 2;
constexpr const char* kStandStillEnd = "BOX_NONEACTION_END_CALLBACK";
constexpr int kTurnToAdown = 14;
constexpr int kLiftAtLeft = 5;
// No change of height or position.
constexpr int kSame = -1;

// Each code: its timeline, the end event that timeline reports, the height
// or position the event leaves, whether the box's hovering stops first and
// whether the hero remarks on the box going out.
const struct BoxCode {
    const char* timeline;
    const char* end;
    int height;
    int position;
    bool stopsHover;
    bool goesOut;
} kCodes[] = {
    {"", kStandStillEnd, kSame, kSame, false, false},
    {"IronBoxadownUp", "IronBoxadownUpOverCallBack", 1, kSame, false, false},
    {"IronBoxadownOut", "IronBoxadownOutOverCallBack", 0, kSame, true, true},
    {"IronAdownIn", "AdownInOverCallBack", 1, kSame, false, false},
    {"IronBoxadownDown", "IronBoxadownDownOverCallBack", 2, kSame, true, false},
    {"IronLeftUp", "IronLeftUpOverCallBack", 1, kSame, false, false},
    {"IronLeftOut", "IronLeftOutOverCallBack", 0, kSame, true, true},
    {"IronLeftIn", "LeftInOverCallBack", 1, kSame, false, false},
    {"IronLeftDown", "IronLeftDownOverCallBack", 2, kSame, true, false},
    {"IronUpwardsUp", "IronUpwardsUpOverCallBack", 1, kSame, false, false},
    {"IronUpwardsOut", "IronUpwardsOutOverCallBack", 0, kSame, true, true},
    {"IronUpwardsIn", "UpwardsInOverCallBack", 1, kSame, false, false},
    {"IronUpwardsDown", "IronUpwardsDownOverCallBack", 2, kSame, true, false},
    {"IronUpwardsToLeft", "IronUpwardsToLeftOverCallBack", kSame, 1, false, false},
    {"IronLeftToAdown", "IronLeftToAdownOverCallBack", kSame, 2, false, false},
    {"IronBoxadownToLeft", "IronBoxadownToLeftOverCallBack", kSame, 1, false, false},
    {"IronLeftToUpwards", "IronLeftToUpwardsOverCallBack", kSame, 0, false, false},
};
// The code whose end leaves the box down at the left.
constexpr int kDownAtLeft = 8;

// What one command does in one state: its codes (a second one only for
// Left from adown) and the state after them. A command that cannot act
// costs a code 0 and changes nothing.
struct Move {
    int codes[2];
    int count;
    int height;
    int position;
};
constexpr Move kStill = {{0, 0}, 1, kSame, kSame};
// By height (out, raised, down), position (upwards, left, adown) and
// command (Up, Left, Down).
constexpr Move kMoves[3][3][3] = {
    {{kStill, kStill, {{11, 0}, 1, 1, 0}}, {kStill, kStill, {{7, 0}, 1, 1, 1}}, {kStill, kStill, {{3, 0}, 1, 1, 2}}},
    {{{{10, 0}, 1, 0, 0}, {{13, 0}, 1, 1, 1}, {{12, 0}, 1, 2, 0}},
     {{{6, 0}, 1, 0, 1}, {{14, 0}, 1, 1, 2}, {{8, 0}, 1, 2, 1}},
     {{{2, 0}, 1, 0, 2}, {{15, 16}, 2, 1, 0}, {{4, 0}, 1, 2, 2}}},
    {{{{9, 0}, 1, 1, 0}, kStill, kStill}, {{{5, 0}, 1, 1, 1}, kStill, kStill}, {{{1, 0}, 1, 1, 2}, kStill, kStill}},
};

const char* const kHoverings[] = {"IronUpwardsFloat", "IronLeftFloat", "IronBoxadownFloat"};

} // namespace

void Stage22::doContorlBoxAction(const std::vector<int>& commands, bool run)
{
    setObj("Control", true, true);
    if (!run)
        return;
    m_boxActionIndex = 0;
    m_boxBusy = true;
    m_boxEntryAllowed = false;
    addBoxActions(commands);
    doBoxAction();
}

void Stage22::addBoxActions(const std::vector<int>& commands)
{
    m_boxActions.clear();
    int height = m_boxHeight;
    int position = m_boxPosition;
    bool turnedToAdown = false;
    for (const int command : commands) {
        if (command < COMMAND_UP || command > COMMAND_DOWN)
            continue;
        const Move& move = kMoves[height][position][command - COMMAND_UP];
        for (int i = 0; i < move.count; ++i) {
            m_boxActions.push_back(static_cast<BoxAction>(move.codes[i]));
            turnedToAdown = turnedToAdown || move.codes[i] == kTurnToAdown;
        }
        if (move.height != kSame) {
            height = move.height;
            position = move.position;
        }
    }
    if (height == BOX_OUT && position != CRANE_ADOWN && !turnedToAdown)
        m_boxEntryAllowed = true;
}

void Stage22::doBoxAction()
{
    if (m_boxActionIndex < static_cast<int>(m_boxActions.size())) {
        const bool first = m_boxActionIndex == 0;
        const int code = static_cast<int>(m_boxActions[m_boxActionIndex++]);
        // Lifted from the left with more to come: the box is no longer
        // down there for the hero to board.
        if (code == kLiftAtLeft && m_boxActionIndex < static_cast<int>(m_boxActions.size()))
            m_boxDownAtLeft = false;
        runDelayed(first ? kFirstCodeDelay : kNextCodeDelay, [this, code] { playBoxCode(code); });
        return;
    }
    m_boxBusy = false;
    if (m_boxHeight == BOX_RAISED)
        runTimelineAction(kHoverings[m_boxPosition]);
    if (m_stepMgr.isDone("SUCCESS") && m_boxHeight == BOX_OUT && m_boxPosition != CRANE_ADOWN)
        showSuccessedUI();
}

void Stage22::playBoxCode(int code)
{
    if (code == 0) {
        runDelayed(kStandStillSeconds, [] {
            engine::NotificationCenter::getInstance()->postNotification(
                NOTIFACATION_TIME_LINE_EVENT, engine::StringObject::create(kStandStillEnd));
        });
        return;
    }
    if (code < 0 || code >= static_cast<int>(std::size(kCodes)))
        return;
    const BoxCode& action = kCodes[code];
    if (action.stopsHover)
        if (engine::Node* box = m_model.getCsbNode("IronBoxNode"))
            box->stopAllActions();
    runTimelineAction(action.timeline);
    if (action.goesOut && m_stepMgr.isDone("CLICK_BOX") && !m_stepMgr.isDone("SUCCESS"))
        say("TID_S_05_02_ENDBOX_MSG5");
}

bool Stage22::endBoxAction(const std::string& event)
{
    for (size_t code = 0; code < std::size(kCodes); ++code) {
        const BoxCode& action = kCodes[code];
        if (event != action.end)
            continue;
        if (code == kDownAtLeft)
            m_boxDownAtLeft = true;
        if (action.height != kSame)
            m_boxHeight = action.height;
        if (action.position != kSame)
            m_boxPosition = action.position;
        doBoxAction();
        return true;
    }
    return false;
}

bool Stage22::isBoxDownAtLeft() const
{
    return m_boxHeight == BOX_DOWN && m_boxPosition == CRANE_LEFT;
}
