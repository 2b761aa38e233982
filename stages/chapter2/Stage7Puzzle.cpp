/*
 * Runs a sliding-free picture puzzle on a tile board: init loads one of two scene files, binds
 * sixteen nodes to cells and shuffles them before the player's first tap. From then on
 * onTouchBegan drives everything, passing taps to the board and testing for a whole picture after
 * a change. One flag, m_touchEnabled, governs both the taps and the close button, and finishSolved
 * clears it before the delayed report to the stage.
 */
#include "stages/chapter2/Stage7Puzzle.h"

#include "stages/chapter2/Stage7.h"

#include "foundation/Format.h"
#include "stage/DialogOpener.h"

#include "engine/actions/FadeActions.h"
#include "engine/events/Touch.h"

namespace {

constexpr const char* kMaskFile = "layer_puz_ui.csb";
constexpr const char* kPlainFile = "layer_puz_ui_t.csb";
constexpr const char* kAnimation = "animation0";
constexpr const char* kPiecesParent = "PuzzleUi";
constexpr const char* kPiece = "Puzzle%d";
constexpr const char* kMark = "PuzzleMark";
constexpr const char* kCloseButton = "CloseBT";

constexpr const char* kTapSound = "tap.mp3";
constexpr const char* kLightSound = "light_up.mp3";

} // namespace

Stage7Puzzle* Stage7Puzzle::create(Stage7* stage, bool maskOn)
{
    return createDialog<Stage7Puzzle>(stage, maskOn);
}

Stage7Puzzle::~Stage7Puzzle() = default;

bool Stage7Puzzle::init(Stage7* stage, bool maskOn)
{
    if (!initDialog(maskOn ? kMaskFile : kPlainFile, kAnimation))
        return false;
    m_stage = stage;
    m_maskOn = maskOn;
    setCloseBTEvent();
    takeTouches();

    createGrids();
    randGrid();
    // Runs after the shuffle, since swaps can cancel out; exchanging two different tiles is enough
    // to break a whole board.
    if (isRight())
        m_board.tiles().front()->swapPlaces(*m_board.tiles().back());
    return true;
}

void Stage7Puzzle::setCloseBTEvent()
{
    // The condition is a lambda, so it reads the flag at the time of the press: once solved, the
    // dialog can't be closed ahead of its report.
    closeOn(kCloseButton, CLOSE_SOUND, [this] { return m_touchEnabled; });
}

void Stage7Puzzle::createGrids()
{
    // Node numbers start at 1 and run along the rows: row 1, column 2 gives 1 * 4 + 2 + 1, so
    // "Puzzle7".
    for (int row = 0; row < SIDE; ++row)
        for (int col = 0; col < SIDE; ++col)
            m_board.addTile(row, col, findNode(format(kPiece, row * SIDE + col + 1)));
}

void Stage7Puzzle::randGrid()
{
    m_board.shuffle(SHUFFLE_ROUNDS);
}

bool Stage7Puzzle::isRight() const
{
    return m_board.isWhole();
}

void Stage7Puzzle::doFloatAction(engine::Node* node)
{
    Grid::bob(node, FLOAT_SHARE, FLOAT_SECONDS);
}

bool Stage7Puzzle::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    // A dead dialog still claims the touch, so nothing below it gets the tap during the wait.
    if (!m_touchEnabled)
        return true;
    const TileBoard::Tap tap = m_board.tap(findNode(kPiecesParent), touch->getLocation(),
                                           [this](engine::Node* node) { doFloatAction(node); });
    if (tap == TileBoard::Tap::MISSED)
        return true;
    play(kTapSound);
    // Lifting a piece moves nothing between cells, so the order is tested just for the other
    // outcomes.
    if (tap != TileBoard::Tap::LIFTED && isRight())
        finishSolved();
    return true;
}

void Stage7Puzzle::finishSolved()
{
    // Cleared first, so that a further tap during the delay can't schedule a second report.
    m_touchEnabled = false;
    if (m_maskOn) {
        play(kLightSound);
        if (engine::Node* mark = findNode(kMark)) {
            // FadeOut starts from the current opacity, so the hidden mark must be made opaque
            // first or no light would show.
            mark->setOpacity(255);
            mark->runAction(engine::FadeOut::create(MARK_FADE_SECONDS));
        }
    }
    reportLater(m_maskOn ? MASK_DELAY : PLAIN_DELAY, [this] {
        if (m_stage != nullptr)
            m_stage->doCompletedPuzzle(m_maskOn);
    });
}
