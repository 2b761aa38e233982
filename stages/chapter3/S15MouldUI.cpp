/*
 * Slides three panels between three heights and derives a shape number from where they stand.
 * Setup copies the stage's positions into the panels and shifts their nodes to match; a touch on a
 * piece selects its panel, and a drag that goes far enough moves that panel by one position. The
 * positions change in the dialog alone until the close button writes them, with the shape, back to
 * the stage. Panels answer touches only when the stage's install step is done.
 */
#include "stages/chapter3/S15MouldUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "stage/DialGrip.h"

#include "engine/actions/MoveActions.h"
#include "engine/events/Touch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kSceneFile = "layer_mould.csb";
constexpr int kPanels = 3;
constexpr int kPiecesAPanel = 3;
// A drag beyond this share of a position's height moves the panel.
constexpr float kDragShare = 0.2f;
// After a move the dialog takes no touch this long.
constexpr float kPause = 0.5f;
// As long as kPause, so a panel's slide is not overlapped by another drag's slide.
constexpr float kSlideSeconds = 0.5f;

} // namespace

int S15MouldUI::shapeOf(const int positions[3])
{
    const struct {
        int positions[3];
        int shape;
    } shapes[] = {{{0, 1, 2}, 1}, {{1, 2, 0}, 2}, {{2, 0, 1}, 3}};
    // The three accepted rows are one order rotated: {1, 2, 0} gives 2, while {0, 2, 1} or {1, 1,
    // 1} gives 0.
    for (const auto& s : shapes)
        if (std::equal(positions, positions + kPanels, s.positions))
            return s.shape;
    return 0;
}

void S15MouldUI::MouldPanel::doMoveActoin(bool up, float dy)
{
    // Position 0 is the top and 2 the bottom, so a move past either end is refused without sound
    // or slide.
    if ((up && position == 0) || (!up && position == 2))
        return;
    PuzzleDialog::play("gears_ok.mp3");
    node->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(0, dy)));
    // Counted at once, not when the slide ends, so closing during the slide saves the position the
    // panel is heading for.
    position += up ? -1 : 1;
}

S15MouldUI::~S15MouldUI()
{
    // Gives back the references taken in setMouldVectors, also when setup stopped partway.
    for (engine::Node* piece : m_mouldNodes)
        piece->release();
}

bool S15MouldUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    m_stage = stage;
    return createUINode();
}

bool S15MouldUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    if (engine::Node* panels = findNode("MouldBigPanel"))
        panels->setVisible(isInstalled());
    setMouldVectors();
    // setMouldVectors reports nothing, so the counts tell whether all 3 panels and 9 pieces were
    // found. Later code indexes by these counts.
    if (m_mouldPanels.size() != kPanels || m_mouldNodes.size() != kPanels * kPiecesAPanel)
        return false;
    setMoulds();
    setCloseBTEvent();
    return true;
}

bool S15MouldUI::isInstalled() const
{
    return m_stage->getStepMgr().isDone("INSTALL_MOULD");
}

void S15MouldUI::setMouldVectors()
{
    for (int n = 1; n <= kPanels; ++n) {
        engine::Node* node = findNode(format("Mould%dPanel", n));
        if (node == nullptr)
            return;
        m_mouldPanels.push_back(MouldPanel{m_stage->mouldPanelPos[n - 1], node});
        // The first panel's height serves as the step for all three, and must be known before
        // setMoulds shifts them.
        if (n == 1)
            m_panelStep = node->getContentSize().height;
        for (int k = 1; k <= kPiecesAPanel; ++k)
            if (engine::Node* piece = findNode(format("Mould%d_%d", n, k))) {
                piece->retain();
                m_mouldNodes.push_back(piece);
            }
    }
}

// Position 0 goes one step up and position 2 one step down. The shift is added to the current
// height, so this must run just once per opening.
void S15MouldUI::setMoulds()
{
    // The file lays every panel out at the middle.
    for (const MouldPanel& panel : m_mouldPanels)
        if (panel.position != 1)
            panel.node->setPositionY(panel.node->getPositionY() + (panel.position == 0 ? m_panelStep : -m_panelStep));
}

void S15MouldUI::setCloseBTEvent()
{
    // It closes at any time, also in the pause after a move.
    onRelease("MouldCloseBT", [this](engine::ui::Widget*) {
        int positions[kPanels];
        for (int n = 0; n < kPanels; ++n)
            positions[n] = m_mouldPanels[n].position;
        m_stage->mouldShape = shapeOf(positions);
        for (int n = 0; n < kPanels; ++n)
            m_stage->mouldPanelPos[n] = positions[n];
        closeWith(CLOSE_SOUND);
    });
}

void S15MouldUI::onEnter()
{
    PuzzleDialog::onEnter();
    takeTouches();
}

engine::Vec2 S15MouldUI::getTouchPoint(engine::Touch* touch, int panel) const
{
    // Measured in the panel's own space, so a point must be compared with one taken for the same
    // panel.
    return m_mouldPanels[panel - 1].node->convertToNodeSpace(touch->getLocation());
}

bool S15MouldUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled || !isInstalled())
        return true;
    for (size_t i = 0; i < m_mouldNodes.size(); ++i) {
        // Pieces are stored panel by panel: indexes 0 to 2 give panel 1, 3 to 5 panel 2, and 6 to
        // 8 panel 3.
        const int panel = static_cast<int>(i) / kPiecesAPanel + 1;
        const engine::Vec2 point = getTouchPoint(touch, panel);
        if (DialGrip::holds(m_mouldNodes[i], point)) {
            m_selectedPanel = panel;
            m_touchBeganPoint = point;
            break;
        }
    }
    return true;
}

void S15MouldUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_selectedPanel == 0)
        return;
    const float dy = getTouchPoint(touch, m_selectedPanel).y - m_touchBeganPoint.y;
    // With a step of 200, a drag of 40 does nothing yet and 41 moves the panel.
    if (std::fabs(dy) <= kDragShare * m_panelStep)
        return;
    // One position a drag, refused or not, then a pause.
    m_mouldPanels[m_selectedPanel - 1].doMoveActoin(dy > 0, dy > 0 ? m_panelStep : -m_panelStep);
    // Drops the selection so that the rest of this drag is ignored; another move needs a new
    // touch.
    doTouchEnd();
    setNodeEnable(m_isTouchEnabled, false, true, kPause);
}

void S15MouldUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    doTouchEnd();
}

void S15MouldUI::doTouchEnd()
{
    m_touchBeganPoint = engine::Vec2::ZERO;
    m_selectedPanel = 0;
}
