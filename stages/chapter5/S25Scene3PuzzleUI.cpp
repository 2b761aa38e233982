/*
 * Fills a TileBoard with the picture's tiles, shuffles it and turns each touch into a lift, a
 * put-down or a swap. After a touch that lifts nothing the board is checked, and a whole picture
 * leads to finish, which locks the dialog and reports to the stage.
 */
#include "stages/chapter5/S25Scene3PuzzleUI.h"

#include "stages/chapter5/Stage25.h"

#include "foundation/Format.h"

#include "engine/actions/FadeActions.h"
#include "engine/events/Touch.h"

namespace {

constexpr int kShuffleSwaps = 50;
constexpr float kFloatShare = 0.05f;
constexpr float kFloatSeconds = 0.4f;
constexpr float kMarkFadeSeconds = 1.2f;
constexpr float kToldAfterSeconds = 3.2f;

} // namespace

S25Scene3PuzzleUI::~S25Scene3PuzzleUI() = default;

bool S25Scene3PuzzleUI::init(Stage25* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    m_stage = stage;
    m_canTouch = true;
    setCloseBTEvent();
    takeTouches();
    for (int k = 0; k < TILES; ++k) {
        engine::Node* tile = findWidget(format("Puzzle%d", k + 1));
        // A board short of a tile could never be solved.
        if (tile == nullptr)
            return false;
        // The running index becomes a grid cell: "Puzzle7" has k = 6 and gets (1, 2).
        m_tiles.addTile(k / SIDE, k % SIDE, tile);
    }
    randGrid();
    // Random swaps can cancel each other out; exchanging the first and last tile then takes both
    // off their home cells.
    if (isRight())
        m_tiles.tiles().front()->swapPlaces(*m_tiles.tiles().back());
    return true;
}

void S25Scene3PuzzleUI::randGrid()
{
    m_tiles.shuffle(kShuffleSwaps);
}

bool S25Scene3PuzzleUI::isRight() const
{
    return m_tiles.isWhole();
}

void S25Scene3PuzzleUI::setCloseBTEvent()
{
    closeOn("CloseBT", CLOSE_SOUND, [this] { return m_canTouch; });
}

void S25Scene3PuzzleUI::doFloatAction(engine::Node* node)
{
    Grid::bob(node, kFloatShare, kFloatSeconds);
}

bool S25Scene3PuzzleUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    // Still claimed while locked, so the touch goes no further.
    if (!m_canTouch)
        return true;
    const engine::Node* board = m_tiles.tiles().front()->node->getParent();
    const TileBoard::Tap tap = m_tiles.tap(board, touch->getLocation(), &S25Scene3PuzzleUI::doFloatAction);
    if (tap == TileBoard::Tap::MISSED)
        return true;
    play("tap.mp3");
    if (tap != TileBoard::Tap::LIFTED && isRight())
        finish();
    return true;
}

void S25Scene3PuzzleUI::finish()
{
    // The close button tests this flag too, so the dialog stays open until the report.
    m_canTouch = false;
    play("light_up.mp3");
    if (engine::Node* mark = findNode("PuzzleMark")) {
        // FadeOut starts from the current opacity, so the mark is made fully opaque first.
        mark->setOpacity(255);
        mark->runAction(engine::FadeOut::create(kMarkFadeSeconds));
    }
    reportLater(kToldAfterSeconds, [this] {
        if (m_stage != nullptr)
            m_stage->completePuzzle();
    });
}
