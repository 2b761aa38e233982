/*
 * Runs a sliding-piece row in which pieces trade places with the one empty place until the two
 * groups have crossed. init ties each node to a kind and an index. A touch then goes through
 * touchSwap to isWay, which looks for a legal move and has exchanged carry it out; checkResult
 * judges the row after each move. The indexes change at once while the nodes still travel, so the
 * rules read index and never a node's position. m_touchEnabled holds touches back during a move,
 * and m_isFinished ends them for good.
 */
#include "stages/chapter2/S10SwapUI.h"

#include "stages/chapter2/Stage10.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Touch.h"

#include <cstdlib>

namespace {

constexpr const char* kFile = "layer_wall_painting.csb";
constexpr const char* kBackground = "Bg";

// The row as it starts: the node, what it is and its place.
const struct {
    const char* node;
    int kind;
    int index;
} kStartRow[] = {
    {"left1", S10SwapUI::LEFT_PIECE, 0},  {"left2", S10SwapUI::LEFT_PIECE, 1},   {"left3", S10SwapUI::LEFT_PIECE, 2},
    {"Middle", S10SwapUI::EMPTY, 3},      {"right5", S10SwapUI::RIGHT_PIECE, 4}, {"right6", S10SwapUI::RIGHT_PIECE, 5},
    {"right7", S10SwapUI::RIGHT_PIECE, 6},
};

} // namespace

bool S10SwapUI::init(Stage10* stage)
{
    if (!initDialog(kFile))
        return false;
    m_stage = stage;
    takeTouches();
    m_touchEnabled = true;
    m_isFinished = false;
    // The vector keeps this starting order. A move changes only index, so an entry's position in
    // m_places does not tell where its piece stands.
    for (const auto& start : kStartRow) {
        Swap place;
        place.kind = start.kind;
        place.index = start.index;
        place.node = findNode(start.node);
        m_places.push_back(place);
    }
    closeOn("BackBT", CLOSE_SOUND, [this] { return !m_isFinished; });
    play(OPEN_SOUND);
    return true;
}

bool S10SwapUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    engine::Node* background = findNode(kBackground);
    if (!m_touchEnabled || m_isFinished || background == nullptr)
        return true;
    const engine::Vec2 point = background->convertToNodeSpace(touch->getLocation());
    for (Swap& place : m_places) {
        if (place.node == nullptr || !place.node->isVisible() || !place.node->getBoundingBox().containsPoint(point))
            continue;
        touchSwap(place);
        play(TAP_SOUND);
        break;
    }
    return true;
}

void S10SwapUI::touchSwap(Swap& piece)
{
    if (isWay(piece, true))
        checkResult();
}

bool S10SwapUI::isWay(Swap& piece, bool move)
{
    for (Swap& place : m_places) {
        // Positive when the empty place lies to the left. At the start left2 (index 1) against
        // Middle (3) gives -2, a jump it may make; left1 gives -3, beyond REACH.
        const int distance = piece.index - place.index;
        const bool ahead = (piece.kind == RIGHT_PIECE && distance > 0) || (piece.kind == LEFT_PIECE && distance < 0);
        if (!ahead || place.kind != EMPTY || std::abs(distance) > REACH)
            continue;
        if (move)
            exchanged(piece, place);
        return true;
    }
    return false;
}

void S10SwapUI::exchanged(Swap& piece, Swap& empty)
{
    const int pieceIndex = piece.index;
    piece.index = empty.index;
    empty.index = pieceIndex;
    // Touches wait for the move; a row without its nodes has none to wait for.
    if (piece.node == nullptr || empty.node == nullptr)
        return;
    m_touchEnabled = false;
    // Saved before either node moves, so that each ends exactly where the other stood.
    const engine::Vec2 piecePosition = piece.node->getPosition();
    piece.node->runAction(engine::MoveTo::create(MOVE_SECONDS, empty.node->getPosition()));
    empty.node->runAction(engine::Sequence::create(engine::MoveTo::create(MOVE_SECONDS, piecePosition),
                                                   engine::CallFunc::create([this] { m_touchEnabled = true; })));
}

void S10SwapUI::checkResult()
{
    for (const Swap& place : m_places) {
        // One piece still on its own side or in the middle leaves the row unsolved.
        if ((place.kind == RIGHT_PIECE && place.index >= MIDDLE) || (place.kind == LEFT_PIECE && place.index <= MIDDLE))
            return;
    }
    m_isFinished = true;
    reportLater(RESULT_DELAY, [this] { m_stage->swapCompleted(); });
}
