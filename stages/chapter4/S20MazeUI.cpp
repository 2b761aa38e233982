/*
 * Turns finger movement into steps of a ball and ends the maze the first time the ball meets a
 * wall, meets the end point or is let go off the board. The touch handlers move the ball, while
 * update tests the overlaps frame by frame. m_isActive gates both: it turns true after the opening
 * delay and false as soon as the outcome is known.
 */
#include "stages/chapter4/S20MazeUI.h"

#include "stages/chapter4/Stage20.h"

#include "foundation/Format.h"

#include "engine/events/Event.h"
#include "engine/events/Touch.h"

namespace {

constexpr const char* kFile = "layer_maze.csb";
constexpr int kWalls = 30;
constexpr float kStartDelay = 0.5f;
constexpr float kWinDelay = 1;

} // namespace

S20MazeUI::~S20MazeUI() = default;

bool S20MazeUI::init(Stage20* stage, bool first)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile, first ? "animation0" : "animation2"))
        return false;
    m_stage = stage;
    m_isActive = false;
    m_lastPoint = engine::Vec2::ZERO;
    takeTouches();
    m_walls.clear();
    // Numbers the scene file lacks are skipped, so m_walls holds no null and update can use its
    // entries unchecked.
    for (int n = 1; n <= kWalls; ++n)
        if (engine::Node* wall = findNode(format("Maze_%d", n)))
            m_walls.push_back(wall);
    m_board = findNode("Bg");
    m_ball = findNode("MazeBall");
    m_endPoint = findNode("EP");
    if (m_board == nullptr || m_ball == nullptr || m_endPoint == nullptr)
        return false;
    closeOn("BackBT", CLOSE_SOUND, [this] { return m_isActive; });
    later(kStartDelay, [this] {
        m_isActive = true;
        moveAction();
    });
    scheduleUpdate();
    play(OPEN_SOUND);
    return true;
}

void S20MazeUI::moveAction()
{
    playAnimation("animation1", true);
}

bool S20MazeUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_isActive)
        m_lastPoint = convertToNodeSpace(touch->getLocation());
    return true;
}

void S20MazeUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isActive)
        return;
    // The ball moves by the finger's step, not to the finger: a drag from (100, 50) to (110, 45)
    // shifts it by (10, -5).
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    m_ball->setPosition(m_ball->getPosition() + (point - m_lastPoint));
    m_lastPoint = point;
}

void S20MazeUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* event)
{
    if (event != nullptr)
        event->stopPropagation();
    if (!m_isActive)
        return;
    const engine::Vec2 ball = m_ball->getPosition();
    const engine::Size board = m_board->getContentSize();
    if (ball.x >= 0 && ball.x <= board.width && ball.y >= 0 && ball.y <= board.height)
        return;
    lose();
}

void S20MazeUI::lose()
{
    // The stage opens the next maze beside this one, which then goes.
    m_isActive = false;
    unscheduleUpdate();
    m_stage->mazeCompleted(false);
    close();
}

void S20MazeUI::update(float /*dt*/)
{
    if (!m_isActive)
        return;
    // Bounding boxes are in parent coordinates, so the ball, the walls and the end point need one
    // common space for these tests to hold.
    const engine::Rect ball = m_ball->getBoundingBox();
    for (const engine::Node* wall : m_walls)
        if (ball.intersectsRect(wall->getBoundingBox())) {
            lose();
            play("error.mp3");
            return;
        }
    if (!ball.intersectsRect(m_endPoint->getBoundingBox()))
        return;
    // With the updates stopped, the win is reported once, though the ball still lies on the end
    // point during the delay.
    unscheduleUpdate();
    m_isActive = false;
    play("password_right.mp3");
    reportLater(kWinDelay, [this] { m_stage->mazeCompleted(true); });
}
