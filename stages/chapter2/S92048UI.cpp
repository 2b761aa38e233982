/*
 * Runs a 2048 game on two grids, m_values for the rules and m_tiles for the sprites, which must
 * change together: a cell holds 0 exactly when its sprite is null. A swipe runs from onTouchBegan
 * to onTouchEnded, which picks one of four directions; each calls slide, and a changed board gets
 * a new tile through addRandomTile. A new tile's growth ends in scaleEnd, which tests for a loss,
 * while each merge passes through chgScore, which looks for the win. m_movingCount refuses a swipe
 * while tiles slide, and gameEnd turns input off through m_touchEnabled.
 */
#include "stages/chapter2/S92048UI.h"

#include "stages/chapter2/Stage9.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "stage/DialAngles.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

// Cell centres in the board's space: [0][0] lies at (81.5, 498) and [3][3] at (497.3, 82.2).
constexpr float kCellPitch = 138.6f;
constexpr float kFirstCellX = 81.5f;
constexpr float kFirstCellY = 498;
// A slide lasts this long per point of its way.
constexpr float kSlideSecondsPerPoint = 0.0002f;
// A swipe shorter than this is no swipe.
constexpr float kSwipeMinimum = 20;
// The new tile waits until the slides are over: the longest, three cells or 415.8 points, takes
// about 0.083 s.
constexpr float kSpawnDelay = 0.2f;
constexpr float kSpawnGrowth = 0.2f;
constexpr float kTileScale = 0.95f;
constexpr float kBounceSeconds = 0.15f;
constexpr float kBounceScale = 1.1f;
constexpr float kWinMoveSeconds = 1;
constexpr float kWinGrowSeconds = 0.5f;
constexpr int kWinZOrder = 10;
constexpr float kReportDelay = 2;

} // namespace

S92048UI::~S92048UI() = default;

bool S92048UI::init(Stage9* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    m_touchListener = takeTouches();
    setCloseBTEvent();
    m_boardNode = findNode("Checkerboard");
    if (m_boardNode == nullptr)
        return false;
    m_stage = stage;
    m_movingCount = 0;
    m_touchEnabled = true;
    firstCreator();
    play(OPEN_SOUND);
    return true;
}

void S92048UI::setCloseBTEvent()
{
    // gameEnd clears m_touchEnabled, which makes this condition false, so the button cannot close
    // the board ahead of the report.
    closeOn("CloseBT", CLOSE_SOUND, [this] { return m_touchEnabled; });
}

engine::Vec2 S92048UI::getGirdPos(int x, int y)
{
    return engine::Vec2(x * kCellPitch + kFirstCellX, kFirstCellY - y * kCellPitch);
}

void S92048UI::firstCreator()
{
    addRandomTile();
    addRandomTile();
}

int S92048UI::findFree(engine::Vec2 (&cells)[SIZE * SIZE]) const
{
    int count = 0;
    for (int x = 0; x < SIZE; ++x)
        for (int y = 0; y < SIZE; ++y)
            if (m_values[x][y] == 0)
                cells[count++] = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    return count;
}

void S92048UI::addRandomTile()
{
    engine::Vec2 cells[SIZE * SIZE];
    const int count = findFree(cells);
    // Also keeps the modulo below from dividing by zero. After a swipe that changed the board,
    // some cell is always free.
    if (count == 0)
        return;
    const engine::Vec2 cell = cells[engine::Random::arc4random() % static_cast<uint32_t>(count)];
    const int value = engine::Random::arc4random() % 10 == 0 ? 4 : 2;
    addNew(static_cast<int>(cell.x), static_cast<int>(cell.y), value);
}

void S92048UI::addNew(int x, int y, int value)
{
    // The cell counts as taken at once, though the tile shows only after kSpawnDelay; a swipe made
    // before then already slides or merges it.
    m_values[x][y] = value;
    engine::Sprite* tile = DialogFile::createSprite(format("stage_02_04_03_box_%d.png", value));
    setSpriteFrame(tile, value);
    tile->setScale(0);
    tile->runAction(engine::Sequence::create(engine::DelayTime::create(kSpawnDelay),
                                             engine::ScaleTo::create(kSpawnGrowth, kTileScale),
                                             engine::CallFunc::create([this, tile] { scaleEnd(tile); })));
    tile->setPosition(getGirdPos(x, y));
    m_boardNode->addChild(tile, 1);
    m_tiles[x][y] = tile;
}

void S92048UI::setSpriteFrame(engine::Sprite* tile, int value)
{
    if (engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(format("stage_02_04_03_box_%d.png", value)))
        tile->setSpriteFrame(frame);
    if (value < WINNING_VALUE) {
        tile->runAction(engine::Sequence::create(engine::ScaleTo::create(kBounceSeconds, kBounceScale),
                                                 engine::ScaleTo::create(kBounceSeconds, 1)));
        return;
    }
    // The winning tile grows over the whole board.
    const engine::Size board = m_boardNode->getContentSize();
    const float width = tile->getContentSize().width;
    // ScaleTo takes an absolute scale: the board's width over the tile's unscaled width makes the
    // tile as wide as the board.
    tile->runAction(engine::Sequence::create(
        engine::MoveTo::create(kWinMoveSeconds, engine::Vec2(board.width / 2, board.height / 2)),
        engine::ScaleTo::create(kWinGrowSeconds, width > 0 ? board.width / width : 1)));
    tile->setLocalZOrder(kWinZOrder);
}

bool S92048UI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_touchEnabled)
        return true;
    engine::Node* parent = m_boardNode->getParent();
    const bool onBoard =
        parent != nullptr && m_boardNode->getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
    // An x below 0 marks a touch that began off the board, and onTouchEnded then ignores it.
    m_swipeStart = onBoard ? convertToNodeSpace(touch->getLocation()) : engine::Vec2(-1, -1);
    return true;
}

// Only the start and end points count; the finger's path between them is not followed.
void S92048UI::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void S92048UI::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/)
{
    // A swipe has to wait for m_movingCount to reach 0. moveAction stops every action of its tile,
    // so a slide cut short would never reach moveEnd and the count would stay above 0 for good.
    if (!m_touchEnabled || m_swipeStart.x < 0 || m_movingCount > 0)
        return;
    const engine::Vec2 end = convertToNodeSpace(touch->getLocation());
    if (end.distance(m_swipeStart) < kSwipeMinimum)
        return;
    play("pop_up_off_move.mp3");
    const engine::Vec2 way = end - m_swipeStart;
    const float angle = DialAngles::degrees(way.y, way.x);
    bool changed = false;
    // The diagonals belong to right and left: 45 and -45 slide right, 135 and -135 left. Angles
    // strictly between 45 and 135 slide up, the rest down.
    if (angle >= -45 && angle <= 45)
        changed = comRight(false, false, m_values, m_tiles);
    else if (angle <= -135 || angle >= 135)
        changed = comLeft(false, false, m_values, m_tiles);
    else if (angle > 45 && angle < 135)
        changed = comUp(false, false, m_values, m_tiles);
    else
        changed = comDowm(false, false, m_values, m_tiles);
    // The new tile comes at once, while the others still slide.
    if (changed)
        addRandomTile();
}

void S92048UI::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    onTouchEnded(touch, event);
}

bool S92048UI::comLeft(bool checkOnly, bool quiet, Values& values, Tiles& tiles)
{
    return slide(Direction::LEFT, checkOnly, quiet, values, tiles);
}

bool S92048UI::comRight(bool checkOnly, bool quiet, Values& values, Tiles& tiles)
{
    return slide(Direction::RIGHT, checkOnly, quiet, values, tiles);
}

bool S92048UI::comUp(bool checkOnly, bool quiet, Values& values, Tiles& tiles)
{
    return slide(Direction::UP, checkOnly, quiet, values, tiles);
}

bool S92048UI::comDowm(bool checkOnly, bool quiet, Values& values, Tiles& tiles)
{
    return slide(Direction::DOWN, checkOnly, quiet, values, tiles);
}

bool S92048UI::slide(Direction direction, bool checkOnly, bool quiet, Values& values, Tiles& tiles)
{
    // Cell `step` of line `line`, counted from the edge the tiles slide to.
    auto cellOf = [direction](int line, int step, int& x, int& y) {
        switch (direction) {
        case Direction::LEFT: x = step, y = line; break;
        case Direction::RIGHT: x = SIZE - 1 - step, y = line; break;
        case Direction::UP: x = line, y = step; break;
        case Direction::DOWN: x = line, y = SIZE - 1 - step; break;
        }
    };
    bool changed = false;
    for (int line = 0; line < SIZE; ++line) {
        // Merges: a tile meets the last one seen, empty cells between them
        // or not; a merged tile takes no part again this swipe.
        int seenX = -1;
        int seenY = -1;
        // 2 2 2 2 sliding left becomes 4 0 4 0 here and 4 4 0 0 after the compaction; the two 4s
        // do not join, as this pass has already gone by them.
        for (int step = 0; step < SIZE; ++step) {
            int x = 0;
            int y = 0;
            cellOf(line, step, x, y);
            const int value = values[x][y];
            if (value == 0)
                continue;
            if (seenX < 0 || values[seenX][seenY] != value) {
                seenX = x;
                seenY = y;
                continue;
            }
            if (checkOnly)
                return true;
            changed = true;
            const int doubled = value * 2;
            // The tile nearer the edge takes the double, and the farther one goes at once, without
            // sliding.
            values[seenX][seenY] = doubled;
            setSpriteFrame(tiles[seenX][seenY], doubled);
            tiles[x][y]->removeFromParentAndCleanup(true);
            // The removed sprite may be destroyed by now, and the compaction relies on empty cells
            // holding null.
            tiles[x][y] = nullptr;
            values[x][y] = 0;
            if (!quiet)
                mergeSound(doubled);
            chgScore(doubled);
            seenX = -1;
        }
        // Compaction toward the edge, in order.
        int free = 0;
        // free is the next cell to fill and never passes step: 0 2 0 4 puts the 2 in step 0 and
        // the 4 in step 1. With checkOnly, getting here means the line had no merge, so its values
        // are untouched.
        for (int step = 0; step < SIZE; ++step) {
            int x = 0;
            int y = 0;
            cellOf(line, step, x, y);
            if (values[x][y] == 0)
                continue;
            if (step != free) {
                if (checkOnly)
                    return true;
                changed = true;
                int toX = 0;
                int toY = 0;
                cellOf(line, free, toX, toY);
                std::swap(values[x][y], values[toX][toY]);
                std::swap(tiles[x][y], tiles[toX][toY]);
                engine::Sprite* tile = tiles[toX][toY];
                const engine::Vec2 target = getGirdPos(toX, toY);
                moveAction(tile, tile->getPosition().distance(target) * kSlideSecondsPerPoint, target, quiet);
            }
            ++free;
        }
    }
    return changed;
}

void S92048UI::moveAction(engine::Sprite* tile, float duration, const engine::Vec2& target, bool quiet)
{
    // Stopping the tile also drops a spawn still growing, with its lose test.
    tile->stopAllActions();
    // A tile stopped in mid growth would otherwise slide at whatever scale it had reached.
    tile->setScale(kTileScale);
    if (quiet) {
        tile->runAction(engine::MoveTo::create(duration, target));
        return;
    }
    ++m_movingCount;
    tile->runAction(engine::Sequence::create(engine::MoveTo::create(duration, target),
                                             engine::CallFunc::create([this, tile] { moveEnd(tile); })));
}

void S92048UI::moveEnd(engine::Node* /*tile*/)
{
    --m_movingCount;
}

void S92048UI::scaleEnd(engine::Node* /*tile*/)
{
    // A loss needs a full board without equal neighbours, as an empty cell always lets some tile
    // slide. When a swipe drops this test by stopping or removing its tile, that swipe has changed
    // the board, so its own new tile brings another test.
    if (!comLeft(true, true, m_values, m_tiles) && !comRight(true, true, m_values, m_tiles) &&
        !comUp(true, true, m_values, m_tiles) && !comDowm(true, true, m_values, m_tiles))
        gameEnd(false);
}

void S92048UI::chgScore(int value)
{
    // Gets the doubled value of each merge, so only two 128 tiles meeting pass this test; no score
    // is kept.
    if (value != WINNING_VALUE)
        return;
    play("str_2048_completed.mp3");
    gameEnd(true);
}

void S92048UI::gameEnd(bool won)
{
    m_touchEnabled = false;
    // Run on the board: closing it first drops the report.
    reportLater(kReportDelay, [this, won] {
        if (m_stage != nullptr)
            m_stage->doSuccess2048CallBack(won);
    });
}

void S92048UI::mergeSound(int /*value*/)
{
    play("mv_pressureswitch_new_combie.mp3");
}
