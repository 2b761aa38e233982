/*
 * Lets papers be dragged about a board, with m_selected carrying the choice from the start of a
 * touch to its move and end. Touch points, paper boxes and clamp limits are all in the board's own
 * space, so they compare directly. Without a board no paper is ever taken, which also keeps the
 * later handlers off the null board.
 */
#include "stages/chapter4/S20PaperUI.h"

#include "foundation/Format.h"

#include "engine/events/Touch.h"

#include <algorithm>

namespace {

constexpr const char* kFile = "layer_blackboard.csb";
constexpr int kPapers = 7;

} // namespace

S20PaperUI::~S20PaperUI() = default;

bool S20PaperUI::init(Stage20* stage)
{
    if (!initDialog(kFile))
        return false;
    m_stage = stage;
    m_selected = nullptr;
    takeTouches();
    m_board = findNode("Bg");
    closeOn("BackBT");
    play(OPEN_SOUND);
    return true;
}

bool S20PaperUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    m_selected = nullptr;
    if (m_board == nullptr)
        return true;
    const engine::Vec2 point = m_board->convertToNodeSpace(touch->getLocation());
    for (int n = 1; n <= kPapers && m_selected == nullptr; ++n) {
        engine::Node* paper = m_board->getChildByName(format("Paper_%d", n));
        if (paper != nullptr && paper->getBoundingBox().containsPoint(point))
            m_selected = paper;
    }
    return true;
}

void S20PaperUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_selected != nullptr)
        m_selected->setPosition(m_board->convertToNodeSpace(touch->getLocation()));
}

void S20PaperUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (m_selected == nullptr)
        return;
    // Half its size keeps a centre-anchored paper wholly inside. The bounding box counts scale and
    // rotation too: a paper 100 wide on a board of 600 may have x from 50 to 550, so a drop at 580
    // goes back to 550.
    const engine::Size paper = m_selected->getBoundingBox().size;
    const engine::Size board = m_board->getContentSize();
    engine::Vec2 at = m_selected->getPosition();
    at.x = std::max(at.x, paper.width / 2);
    at.x = std::min(at.x, board.width - paper.width / 2);
    at.y = std::max(at.y, paper.height / 2);
    at.y = std::min(at.y, board.height - paper.height / 2);
    m_selected->setPosition(at);
}
