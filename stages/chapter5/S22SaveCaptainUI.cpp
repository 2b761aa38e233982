/*
 * Plays the ball game as a chain of straight legs. Lifting a finger launches the ball, each leg
 * moves it toward a point far beyond the field, and a short delay later a per-frame test looks for
 * a touched piece. A bounce stops that test, works out a new target from the way travelled since
 * the leg began, and starts the next leg. A loss freezes the field and rebuilds it from the scene
 * file; a win tells the stage and closes.
 */
#include "stages/chapter5/S22SaveCaptainUI.h"

#include "stages/chapter5/Stage22.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace {

// The tangent of 20 degrees: no leg is flatter.
constexpr float kFlattestLeg = 0.36397022f;
// A launch goes this far sideways; at least this far up.
constexpr float kLaunchReach = 1000;
// 400 up for 1000 sideways is about 22 degrees, so a launch already clears the 20 degree minimum
// for a leg.
constexpr float kLowestLaunch = 400;
// The launch from the middle, and how much flatter it gets toward a post.
constexpr float kSteepestLaunch = 85;
// Degrees lost over the whole distance between the posts. With the middle halfway between them, a
// paddle at a post loses half of it: 85 - 75 = 10 degrees, which the lowest launch then raises.
constexpr float kLaunchSpread = 150;
// A bounce aims this many times the way travelled since the last one.
constexpr float kBounceReach = 100;
// How much of the paddle's move goes into the ball's.
constexpr float kSpin = 15;
constexpr float kObstacleSeconds = 2;
constexpr double kPi = 3.14159265358979323846;
// Marks the delayed start of the hit test among the dialog's own actions, so that it can be
// stopped alone.
constexpr int kHitTestStartTag = 0x5222;

// Which endless move each obstacle makes: its travel as a share of the
// field's width, and whether it goes left first.
const struct {
    const char* name;
    float share;
    bool leftFirst;
} kObstacleMoves[] = {
    {"OrdinaryObstacles1", 0.31f, true},  {"OrdinaryObstacles2", 0.31f, false}, {"OrdinaryObstacles3", 0.31f, false},
    {"OrdinaryObstacles4", 0.13f, true},  {"OrdinaryObstacles5", 0.13f, false}, {"OrdinaryObstacles6", 0.2f, true},
    {"Skull1", 0.31f, true},
};

constexpr int kObstacles = 6;
constexpr int kBorders = 4;

// Bounding boxes are in the parent's space, so the answer means something only for nodes under the
// same parent. A null node touches nothing.
bool touches(const engine::Node* a, const engine::Node* b)
{
    return a != nullptr && b != nullptr && a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

} // namespace

S22SaveCaptainUI::~S22SaveCaptainUI() = default;

bool S22SaveCaptainUI::init(Stage22* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    m_stage = stage;
    // Touches are taken only once the field is complete, since the handlers use the ball and
    // paddle.
    if (!setUpField())
        return false;
    takeTouches();
    return true;
}

bool S22SaveCaptainUI::addCsbNode()
{
    return showPage(SCENE_FILE) && setUpField();
}

// Runs for the first field and again after each lost try. It replaces every pointer and empties
// both lists, because the nodes of the earlier page must not be tested or moved any more.
bool S22SaveCaptainUI::setUpField()
{
    m_field = findNode("ParentPanel");
    m_ball = findNode("Ball");
    m_target = findNode("RightBoom");
    m_skids = findNode("Skids");
    if (m_field == nullptr || m_ball == nullptr || m_skids == nullptr) {
        engine::log("%s: no field, ball or paddle to play with", SCENE_FILE);
        return false;
    }
    m_skids->setTag(PADDLE);

    m_borders.clear();
    m_obstacles.clear();
    for (int i = 1; i <= kBorders; ++i)
        if (engine::Node* border = findNode(format("BorderPanel%d", i))) {
            // The panel's number becomes its tag, so panels 1 to 4 must stay in the order top,
            // bottom, left, right of the Tag values.
            border->setTag(i);
            m_borders.pushBack(border);
        }
    for (int i = 1; i <= kObstacles; ++i)
        if (engine::Node* obstacle = findNode(format("OrdinaryObstacles%d", i))) {
            obstacle->setTag(OBSTACLE);
            m_obstacles.pushBack(obstacle);
        }
    // Sharing the obstacles' list gives the skull its movement and hit test; its own tag is what
    // makes touching it a loss.
    if (engine::Node* skull = findNode("Skull1")) {
        skull->setTag(SKULL);
        m_obstacles.pushBack(skull);
    }
    doObstaclesActions();
    doCloseBT();
    return true;
}

void S22SaveCaptainUI::doObstaclesActions()
{
    const float width = fieldWidth();
    for (engine::Node* obstacle : m_obstacles)
        for (const auto& move : kObstacleMoves) {
            if (obstacle->getName() != move.name)
                continue;
            // Each way takes two seconds and the pair ends where it began, so the loop does not
            // drift. On a field 1000 wide, a share of 0.31 moves 310 points out and 310 back.
            engine::MoveBy* leftward = engine::MoveBy::create(kObstacleSeconds, engine::Vec2(-move.share * width, 0));
            engine::MoveBy* rightward = leftward->reverse();
            obstacle->runAction(engine::RepeatForever::create(move.leftFirst
                                                                  ? engine::Sequence::create(leftward, rightward)
                                                                  : engine::Sequence::create(rightward, leftward)));
        }
}

void S22SaveCaptainUI::doCloseBT()
{
    // On the press itself, whatever the touch does next.
    onTouchEvents("CloseBT", [this](engine::ui::Widget*, engine::ui::Widget::TouchEventType) {
        // The handler ignores the event type, so one touch can call it several times; the flag
        // lets only the first call close the dialog.
        if (m_closed)
            return;
        m_closed = true;
        closeWith(CLOSE_SOUND);
    });
}

// Returning true claims every touch, on the paddle or not, so that its end also arrives here and
// can launch the ball.
bool S22SaveCaptainUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_skids == nullptr || m_skids->getParent() == nullptr)
        return true;
    const engine::Vec2 point = m_skids->getParent()->convertToNodeSpace(touch->getLocation());
    if (m_skids->getBoundingBox().containsPoint(point)) {
        m_lastTouchX = point.x;
        // Keeps the paddle from jumping to the finger: grabbed at 330 with the paddle at 300, the
        // offset is 30, and a move to 350 puts the paddle at 320.
        m_grabOffset = point.x - m_skids->getPositionX();
    }
    return true;
}

void S22SaveCaptainUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_skids == nullptr || m_skids->getParent() == nullptr)
        return;
    const float x = m_skids->getParent()->convertToNodeSpace(touch->getLocation()).x;
    const float paddleX = x - m_grabOffset;
    if (paddleX < postX("SkidsMinPost") || paddleX > postX("SkidsMaxPost")) {
        // The paddle stays at the post; moving back takes it along from
        // there.
        m_grabOffset = x - m_skids->getPositionX();
        // A paddle held at a post is not moving, so it must give the ball no spin.
        m_paddleVelocity = 0;
        return;
    }
    // Measured in points per touch event, not per second; the spin factor is applied to this unit.
    m_paddleVelocity = x - m_lastTouchX;
    m_lastTouchX = x;
    m_skids->setPositionX(paddleX);
    // Until the launch the ball rides along, and only its x follows the paddle.
    if (!m_ballInFlight)
        m_ball->setPositionX(paddleX);
}

void S22SaveCaptainUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    m_paddleVelocity = 0;
    if (m_skids != nullptr && !m_ballInFlight)
        launchBall();
}

// With posts at 200 and 800 on a field 1000 wide, the factor is -0.25 degrees a point. A paddle at
// 400 is 100 from the middle and launches at 85 - 25 = 60 degrees, about 1732 up for 1000
// sideways. At 800 the angle is 10 degrees, only 176 up, so the rise becomes 400.
void S22SaveCaptainUI::launchBall()
{
    m_ballInFlight = true;
    const float middle = fieldWidth() * 0.5f;
    const engine::Vec2 paddle = m_skids->getPosition();
    const float factor = -kLaunchSpread / (postX("SkidsMaxPost") - postX("SkidsMinPost"));
    float angle = static_cast<float>(kSteepestLaunch + std::fabs(paddle.x - static_cast<double>(middle)) * factor);
    // Posts at one x leave the paddle no range: it launches as from the
    // middle.
    if (!std::isfinite(angle))
        angle = kSteepestLaunch;
    const float rise =
        std::max(static_cast<float>(std::fabs(kLaunchReach * std::tan(angle * kPi / 180))), kLowestLaunch);
    // The ball leaves toward the side the paddle is on; from the exact middle it goes left.
    const float side = paddle.x <= middle ? -kLaunchReach : kLaunchReach;
    doBallMove(engine::Vec2(paddle.x + side, paddle.y + rise));
}

void S22SaveCaptainUI::doBallMove(engine::Vec2 target)
{
    const engine::Vec2 start = m_ball->getPosition();
    m_legStart = start;
    // The smallest height difference this leg may have. For 1000 sideways it is about 364, so a
    // target only 100 higher is lifted to 364 higher. Without it a nearly level ball could cross
    // between the sides for a very long time. A target at the very same height is sent downward.
    const float steepest = std::fabs(target.x - start.x) * kFlattestLeg;
    if (std::fabs(target.y - start.y) < steepest)
        target.y = target.y > start.y ? start.y + steepest : start.y - steepest;
    // The earlier leg must end first, or two moves would pull at the ball together.
    m_ball->stopAllActions();
    // Dividing the distance by the speed keeps the pace equal on every leg: 5000 points take 10
    // seconds. Bounce targets lie so far out that a hit normally comes before the ball arrives.
    m_ball->runAction(engine::MoveTo::create(start.distance(target) / BALL_SPEED, target));
    // The delay runs on the dialog, not on the ball, so stopping the ball's actions does not
    // cancel it; that is left to stopHitTest.
    auto* startHitTest = engine::Sequence::create(engine::DelayTime::create(HIT_TEST_DELAY),
                                                  engine::CallFunc::create([this] { scheduleUpdate(); }));
    startHitTest->setTag(kHitTestStartTag);
    runAction(startHitTest);
}

void S22SaveCaptainUI::update(float /*dt*/)
{
    collisionDetection();
}

// Handles at most one hit a frame, as every branch returns. The target comes first, so touching it
// together with a border or the skull still wins.
void S22SaveCaptainUI::collisionDetection()
{
    if (!m_ballInFlight)
        return;
    if (touches(m_target, m_ball)) {
        play("password_right.mp3");
        stopHitTest();
        m_stage->doCompleteSaveCaptain();
        close();
        return;
    }
    for (engine::Node* border : m_borders)
        if (touches(border, m_ball)) {
            doBorderCollision(border);
            return;
        }
    if (touches(m_skids, m_ball)) {
        doObstaclesCollision(m_skids);
        return;
    }
    for (engine::Node* obstacle : m_obstacles)
        if (touches(obstacle, m_ball)) {
            doObstaclesCollision(obstacle);
            return;
        }
}

void S22SaveCaptainUI::doBorderCollision(engine::Node* border)
{
    play("ball_sound.mp3");
    stopHitTest();
    const engine::Vec2 ball = m_ball->getPosition();
    // The way since the leg began serves as the direction. After a leg from (100, 100) to (300,
    // 400) it is (200, 300), and a hit on the top border keeps the 200 and turns the 300 downward,
    // each times 100.
    const engine::Vec2 travel = ball - m_legStart;
    switch (border->getTag()) {
    case TOP_BORDER:
        doBallMove(engine::Vec2(ball.x + kBounceReach * travel.x, ball.y - kBounceReach * travel.y));
        break;
    case BOTTOM_BORDER:
        doRestart();
        break;
    case LEFT_BORDER:
    case RIGHT_BORDER:
        doBallMove(engine::Vec2(ball.x - kBounceReach * travel.x, ball.y + kBounceReach * travel.y));
        break;
    default:
        break;
    }
}

// Picks the bounce from where the ball's centre lies relative to the piece: over or under its
// width, beside its height, or off a corner. The piece's position is taken as its centre.
void S22SaveCaptainUI::doObstaclesCollision(engine::Node* hit)
{
    stopHitTest();
    if (hit->getTag() == SKULL) {
        play("explosion_01.wav");
        doRestart();
        return;
    }
    play("ball_sound.mp3");
    if (hit->getTag() != PADDLE && hit->getTag() != OBSTACLE)
        return;
    const engine::Vec2 ball = m_ball->getPosition();
    const engine::Vec2 travel = ball - m_legStart;
    const engine::Vec2 centre = hit->getPosition();
    const engine::Size size = hit->getContentSize();
    const float left = centre.x - size.width * 0.5f;
    const float right = centre.x + size.width * 0.5f;
    const float ballHalfHeight = m_ball->getContentSize().height * 0.5f;
    engine::Vec2 target;
    // Example for the paddle: a sideways travel of 40 with the paddle moving 2 to the right gives
    // 40 - 15 * 2 = 10, so the ball leaves steeper; at 4 it would turn back to the left.
    if (ball.x > left && ball.x < right) {
        // Above or below it: up and down swap, and a moving paddle spins
        // the ball the other way.
        const float sideways = travel.x - (hit->getTag() == PADDLE ? kSpin * m_paddleVelocity : 0);
        target = engine::Vec2(ball.x + kBounceReach * sideways, ball.y - kBounceReach * travel.y);
    } else if (ball.y - ballHalfHeight < centre.y + size.height * 0.5f &&
               ball.y + ballHalfHeight > centre.y - size.height * 0.5f) {
        // Beside it: away from it, going on up or down.
        const float away = kBounceReach * std::fabs(travel.x);
        target = engine::Vec2(ball.x <= left ? ball.x - away : ball.x + away, ball.y + kBounceReach * travel.y);
    } else if (std::fabs(travel.x) > std::fabs(travel.y)) {
        // Off a corner the larger part of the travel is kept and the smaller one reversed; when
        // both are equal the ball goes straight on.
        target = engine::Vec2(ball.x + kBounceReach * travel.x, ball.y - kBounceReach * travel.y);
    } else if (std::fabs(travel.x) < std::fabs(travel.y)) {
        target = engine::Vec2(ball.x - kBounceReach * travel.x, ball.y + kBounceReach * travel.y);
    } else {
        target = ball + travel * kBounceReach;
    }
    doBallMove(target);
}

// Clearing the paddle pointer makes the touch handlers return early, and clearing the flight flag
// ends the hit test, so nothing can start a leg during the wait. Both callers have already stopped
// the hit test.
void S22SaveCaptainUI::doRestart()
{
    m_skids = nullptr;
    m_ballInFlight = false;
    m_ball->stopAllActions();
    for (engine::Node* obstacle : m_obstacles)
        obstacle->stopAllActions();
    later(RESTART_DELAY, [this] {
        // Nothing left to play: the dialog would hold every touch.
        if (!addCsbNode())
            close();
    });
}

// Both halves are needed: the test may be running already, or still waiting in its delay, from
// where it would start later.
void S22SaveCaptainUI::stopHitTest()
{
    unscheduleUpdate();
    stopActionByTag(kHitTestStartTag);
}

float S22SaveCaptainUI::fieldWidth() const
{
    return m_field != nullptr ? m_field->getContentSize().width : 0;
}

// Needs a paddle, since it falls back on the paddle's own x. In a drag, a post that is not found
// therefore blocks any move toward its side.
float S22SaveCaptainUI::postX(const char* name) const
{
    const engine::Node* post = m_rootNode != nullptr ? UIHelper::getChild(m_rootNode, name) : nullptr;
    return post != nullptr ? post->getPositionX() : m_skids->getPositionX();
}
