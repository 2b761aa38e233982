/*
 * Plays a lock whose pieces must be turned upright and put on their slots. initNodes records each
 * piece's tray position and turns it, onTouchBegan handles both kinds of move, and checkResult
 * judges after a placement. Pieces turn only in the tray, so the solving move is bound to be a
 * placement and a turn needs no check. Once solved, m_inputOn goes off, which blocks further moves
 * and the back button until the delayed report.
 */
#include "stages/chapter4/S18PuzzleUI.h"

#include "stages/chapter4/Stage18.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"

#include "engine/base/Random.h"
#include "engine/events/Touch.h"

namespace {

constexpr float kSolvedDelay = 1.0f;
// The piece that always starts upside down, and its turn.
constexpr int kUpsideDown = 2;

} // namespace

// Sets the turn outright, not by a step: 3 gives 270 degrees. Without a node the turn is still
// recorded.
void S18PuzzleUI::PuzzleNode::chgDir(int d)
{
    dir = d;
    if (node != nullptr)
        node->setRotation(static_cast<float>(d * 90));
    play(TAP_SOUND);
}

bool S18PuzzleUI::init(Stage18* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    takeTouches();
    m_stage = stage;
    m_inputOn = true;
    m_root = findNode("Root");
    closeOn("BackBT", CLOSE_SOUND, [this] { return m_inputOn; });
    initNodes();
    play(OPEN_SOUND);
    return true;
}

void S18PuzzleUI::initNodes()
{
    for (int n = 1; n <= PIECES; ++n) {
        PuzzleNode piece;
        piece.node = findNode(format("A%d", n));
        if (piece.node != nullptr)
            piece.homePos = piece.node->getPosition();
        // The low two bits give 0 to 3, one of the four quarter turns.
        piece.chgDir(static_cast<int>(engine::Random::arc4random() & 3u));
        m_pieces.push_back(piece);
    }
    // Overwrites the first piece's random turn: 2 * 90 = 180 degrees.
    m_pieces.front().chgDir(kUpsideDown);
}

bool S18PuzzleUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_root == nullptr || !m_inputOn)
        return true;
    const engine::Vec2 point = m_root->convertToNodeSpace(touch->getLocation());
    // Slots are tried before pieces, so a tap on a placed piece within its slot sends it back
    // instead of turning it.
    for (int n = 1; n <= PIECES; ++n) {
        engine::Node* slot = UIHelper::getChild(m_root, format("A%d_PT", n));
        if (slot == nullptr || !slot->getBoundingBox().containsPoint(point))
            continue;
        play(TAP_SOUND);
        PuzzleNode& piece = m_pieces[static_cast<size_t>(n - 1)];
        piece.unplaced = !piece.unplaced;
        if (piece.node == nullptr)
            return true;
        if (!piece.unplaced) {
            piece.node->setPosition(slot->getPosition());
            checkResult();
        } else {
            piece.node->setPosition(piece.homePos);
        }
        return true;
    }
    // The loop does not stop at the first hit: where tray pieces overlap, each one under the point
    // turns.
    for (PuzzleNode& piece : m_pieces)
        if (piece.unplaced && piece.node != nullptr && piece.node->getBoundingBox().containsPoint(point))
            piece.chgDir(piece.dir == 3 ? 0 : piece.dir + 1);
    return true;
}

void S18PuzzleUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (!m_inputOn)
        stopTakingTouches();
}

void S18PuzzleUI::checkResult()
{
    // A piece placed at turn 3 fails here; it must go back to the tray, be tapped once to reach 0
    // and be placed again.
    for (const PuzzleNode& piece : m_pieces)
        if (piece.dir != 0 || piece.unplaced)
            return;
    // Solved: the lock stops listening once the solving touch is over.
    m_inputOn = false;
    reportLater(kSolvedDelay, [this] { m_stage->puzzleCompleted(); });
}
