/*
 * Runs a disc tower puzzle in two touches: the first picks a peg's top disc, the second places it
 * or puts it back. The rules read the peg number kept with each disc, and the node positions only
 * show it. A placed disc is counted, then tested for the win before the move limit; either outcome
 * locks the game and acts after a delay. A restart loads the page again and goes through the same
 * setup as the first opening.
 */
#include "stages/chapter5/S24Scene3To4GameUI.h"

#include "stages/chapter5/Stage24.h"

#include "foundation/Format.h"

#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Touch.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

// The picked disc bobs this high and back, each way in this long.
constexpr float kBobHeight = 20;
constexpr float kBobSeconds = 0.5f;

} // namespace

S24Scene3To4GameUI::~S24Scene3To4GameUI()
{
    releasePegs();
}

bool S24Scene3To4GameUI::init(Stage24* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    m_stage = stage;
    setUpGame();
    takeTouches();
    return true;
}

bool S24Scene3To4GameUI::initGame()
{
    if (!showPage(SCENE_FILE))
        return false;
    setUpGame();
    return true;
}

void S24Scene3To4GameUI::setUpGame()
{
    clearBlockVects();
    releasePegs();
    // m_selected points into m_blocks, so it must be null before the vector is refilled. During a
    // game the vector keeps its elements, which keeps the pointer valid.
    m_selected = nullptr;
    m_moves = 0;
    m_touchEnabled = true;
    m_rootNode->setName(ROOT_NAME);
    for (int peg = 0; peg < PEGS; ++peg) {
        engine::Node* panel = findNode(format("TouchPanel%d", peg));
        if (panel != nullptr) {
            panel->setTag(peg);
            // Paired with the release in releasePegs, which runs before each refill and in the
            // destructor.
            panel->retain();
        }
        // A missing panel is stored as null too, so that the index in m_pegs stays equal to the
        // peg number.
        m_pegs.push_back(panel);
    }
    for (int size = 1; size <= DISCS; ++size)
        if (engine::Node* disc = findNode(format("Block%d", size)))
            m_blocks.push_back(Block{disc, disc->getPositionY(), 0, size});
    closeOn("CloseBT");
    m_stepText = findText("StepText");
    refreshStepText();
}

void S24Scene3To4GameUI::refreshStepText()
{
    if (m_stepText != nullptr)
        m_stepText->setString(format("%d", MOVE_LIMIT - m_moves));
}

bool S24Scene3To4GameUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_touchEnabled)
        return true;
    for (engine::Node* peg : m_pegs) {
        if (peg == nullptr || peg->getParent() == nullptr)
            continue;
        // The bounding box is in the coordinates of the peg's parent, so the touch is converted to
        // that space first.
        if (peg->getBoundingBox().containsPoint(peg->getParent()->convertToNodeSpace(touch->getLocation()))) {
            doTouchPanel(peg->getTag());
            break;
        }
    }
    return true;
}

void S24Scene3To4GameUI::doTouchPanel(int peg)
{
    Block* top = getPanelMinBlock(peg);
    if (m_selected != nullptr) {
        // The bob repeats for ever and would go on moving the disc after it is placed.
        m_selected->node->stopAllActions();
        // A picked disc keeps its peg number while it bobs, so a touch on its own peg finds it as
        // the top and puts it back.
        if (top != nullptr && (m_selected->size > top->size || m_selected->peg == top->peg)) {
            // Onto a smaller disc or back onto its own peg: put back.
            m_selected->node->setPositionY(m_selected->savedY);
            m_selected = nullptr;
        } else {
            doBlockMoveToTouchPanel(peg);
        }
        return;
    }
    if (top == nullptr)
        return;
    top->savedY = top->node->getPositionY();
    auto* up = engine::MoveBy::create(kBobSeconds, engine::Vec2(0, kBobHeight));
    top->node->runAction(engine::RepeatForever::create(engine::Sequence::create(up, up->reverse())));
    m_selected = top;
}

S24Scene3To4GameUI::Block* S24Scene3To4GameUI::getPanelMinBlock(int peg)
{
    Block* top = nullptr;
    for (Block& block : m_blocks)
        if (block.peg == peg && (top == nullptr || block.size < top->size))
            top = &block;
    return top;
}

void S24Scene3To4GameUI::doBlockMoveToTouchPanel(int peg)
{
    ++m_moves;
    play("switch_sound.mp3");
    refreshStepText();
    // The moving disc still counts on its old peg.
    const int onPeg = static_cast<int>(
        std::count_if(m_blocks.begin(), m_blocks.end(), [peg](const Block& block) { return block.peg == peg; }));
    engine::Node* target = m_pegs[peg];
    engine::Node* disc = m_selected->node;
    // Stacks by the moving disc's scaled height: with two discs already on the peg, it goes 2.5
    // heights above the peg's position.
    if (target != nullptr)
        disc->setPosition(target->getPositionX(), target->getPositionY() + disc->getContentSize().height *
                                                                             disc->getScaleY() * (onPeg + 0.5f));
    m_selected->peg = peg;
    m_selected = nullptr;
    // The win is tested first, so a tower completed by the very last allowed move still counts.
    if (isSuccess()) {
        m_touchEnabled = false;
        reportLater(END_DELAY, [this] {
            if (m_stage != nullptr)
                m_stage->doCompleteOpenScene4DoorUI();
        });
    } else if (m_moves >= MOVE_LIMIT) {
        m_touchEnabled = false;
        // The touches stay locked until setUpGame opens them for the new game.
        later(END_DELAY, [this] { initGame(); });
    }
}

bool S24Scene3To4GameUI::isSuccess() const
{
    return std::all_of(m_blocks.begin(), m_blocks.end(), [](const Block& block) { return block.peg == PEGS - 1; });
}

void S24Scene3To4GameUI::clearBlockVects()
{
    m_blocks.clear();
}

void S24Scene3To4GameUI::releasePegs()
{
    for (engine::Node* peg : m_pegs)
        if (peg != nullptr)
            peg->release();
    m_pegs.clear();
}
