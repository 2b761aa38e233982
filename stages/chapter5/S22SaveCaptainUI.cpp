#include "stages/chapter5/S22SaveCaptainUI.h"

#include "stages/chapter5/Stage22.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The tangent of 20 degrees: no leg is flatter.
constexpr float kFlattestLeg = 0.36397022f;
// A launch goes this far sideways; at least this far up.
constexpr float kLaunchReach = 1000;
constexpr float kLowestLaunch = 400;
// The launch from the middle, and how much flatter it gets toward a post.
constexpr float kSteepestLaunch = 85;
constexpr float kLaunchSpread = 150;
// A bounce aims this many times the way travelled since the last one.
constexpr float kBounceReach = 100;
// How much of the paddle's move goes into the ball's.
constexpr float kSpin = 15;
constexpr float kObstacleSeconds = 2;
constexpr double kPi = 3.14159265358979323846;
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

bool touches(const engine::Node* a, const engine::Node* b)
{
    return a != nullptr && b != nullptr && a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

} // namespace

S22SaveCaptainUI* S22SaveCaptainUI::create(Stage22* stage)
{
    auto* game = new S22SaveCaptainUI();
    if (!game->init(stage)) {
        delete game;
        return nullptr;
    }
    game->autorelease();
    return game;
}

S22SaveCaptainUI::~S22SaveCaptainUI() = default;

bool S22SaveCaptainUI::init(Stage22* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    if (!addCsbNode())
        return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool S22SaveCaptainUI::addCsbNode()
{
    engine::Node* root = DialogFile::load(SCENE_FILE);
    if (root == nullptr)
        return false;
    m_root = root;
    addChild(root);
    m_field = DialogFile::find<engine::Node>(root, "ParentPanel", SCENE_FILE);
    m_ball = DialogFile::find<engine::Node>(root, "Ball", SCENE_FILE);
    m_target = DialogFile::find<engine::Node>(root, "RightBoom", SCENE_FILE);
    m_skids = DialogFile::find<engine::Node>(root, "Skids", SCENE_FILE);
    if (m_field == nullptr || m_ball == nullptr || m_skids == nullptr) {
        engine::log("%s: no field, ball or paddle to play with", SCENE_FILE);
        return false;
    }
    m_skids->setTag(PADDLE);

    m_borders.clear();
    m_obstacles.clear();
    for (int i = 1; i <= kBorders; ++i)
        if (engine::Node* border = DialogFile::find<engine::Node>(root, format("BorderPanel%d", i), SCENE_FILE)) {
            border->setTag(i);
            m_borders.pushBack(border);
        }
    for (int i = 1; i <= kObstacles; ++i)
        if (engine::Node* obstacle = DialogFile::find<engine::Node>(root, format("OrdinaryObstacles%d", i), SCENE_FILE)) {
            obstacle->setTag(OBSTACLE);
            m_obstacles.pushBack(obstacle);
        }
    if (engine::Node* skull = DialogFile::find<engine::Node>(root, "Skull1", SCENE_FILE)) {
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
            engine::MoveBy* leftward = engine::MoveBy::create(kObstacleSeconds, engine::Vec2(-move.share * width, 0));
            engine::MoveBy* rightward = leftward->reverse();
            obstacle->runAction(engine::RepeatForever::create(move.leftFirst
                                                                  ? engine::Sequence::create(leftward, rightward)
                                                                  : engine::Sequence::create(rightward, leftward)));
        }
}

void S22SaveCaptainUI::doCloseBT()
{
    auto* close = DialogFile::find<engine::ui::Widget>(m_root, "CloseBT", SCENE_FILE);
    if (close == nullptr)
        return;
    // On the press itself, whatever the touch does next.
    close->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType) {
        if (m_closed)
            return;
        m_closed = true;
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeFromParentAndCleanup(true);
    });
}

bool S22SaveCaptainUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_skids == nullptr || m_skids->getParent() == nullptr)
        return true;
    const engine::Vec2 point = m_skids->getParent()->convertToNodeSpace(touch->getLocation());
    if (m_skids->getBoundingBox().containsPoint(point)) {
        m_lastTouchX = point.x;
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
        m_paddleVelocity = 0;
        return;
    }
    m_paddleVelocity = x - m_lastTouchX;
    m_lastTouchX = x;
    m_skids->setPositionX(paddleX);
    if (!m_ballInFlight)
        m_ball->setPositionX(paddleX);
}

void S22SaveCaptainUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    m_paddleVelocity = 0;
    if (m_skids != nullptr && !m_ballInFlight)
        launchBall();
}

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
    const float side = paddle.x <= middle ? -kLaunchReach : kLaunchReach;
    doBallMove(engine::Vec2(paddle.x + side, paddle.y + rise));
}

void S22SaveCaptainUI::doBallMove(engine::Vec2 target)
{
    const engine::Vec2 start = m_ball->getPosition();
    m_legStart = start;
    const float steepest = std::fabs(target.x - start.x) * kFlattestLeg;
    if (std::fabs(target.y - start.y) < steepest)
        target.y = target.y > start.y ? start.y + steepest : start.y - steepest;
    m_ball->stopAllActions();
    m_ball->runAction(engine::MoveTo::create(start.distance(target) / BALL_SPEED, target));
    auto* startHitTest = engine::Sequence::create(engine::DelayTime::create(HIT_TEST_DELAY),
                                                  engine::CallFunc::create([this] { scheduleUpdate(); }));
    startHitTest->setTag(kHitTestStartTag);
    runAction(startHitTest);
}

void S22SaveCaptainUI::update(float /*dt*/)
{
    collisionDetection();
}

void S22SaveCaptainUI::collisionDetection()
{
    if (!m_ballInFlight)
        return;
    if (touches(m_target, m_ball)) {
        SoundMgr::getInstance()->playEffect("password_right.mp3");
        stopHitTest();
        m_stage->doCompleteSaveCaptain();
        removeFromParentAndCleanup(true);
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
    SoundMgr::getInstance()->playEffect("ball_sound.mp3");
    stopHitTest();
    const engine::Vec2 ball = m_ball->getPosition();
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

void S22SaveCaptainUI::doObstaclesCollision(engine::Node* hit)
{
    stopHitTest();
    if (hit->getTag() == SKULL) {
        SoundMgr::getInstance()->playEffect("explosion_01.wav");
        doRestart();
        return;
    }
    SoundMgr::getInstance()->playEffect("ball_sound.mp3");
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
        target = engine::Vec2(ball.x + kBounceReach * travel.x, ball.y - kBounceReach * travel.y);
    } else if (std::fabs(travel.x) < std::fabs(travel.y)) {
        target = engine::Vec2(ball.x - kBounceReach * travel.x, ball.y + kBounceReach * travel.y);
    } else {
        target = ball + travel * kBounceReach;
    }
    doBallMove(target);
}

void S22SaveCaptainUI::doRestart()
{
    m_skids = nullptr;
    m_ballInFlight = false;
    m_ball->stopAllActions();
    for (engine::Node* obstacle : m_obstacles)
        obstacle->stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(RESTART_DELAY), engine::CallFunc::create([this] {
        m_root->removeFromParentAndCleanup(true);
        if (!addCsbNode()) {
            // Nothing left to play: the dialog would hold every touch.
            removeFromParentAndCleanup(true);
        }
    })));
}

void S22SaveCaptainUI::stopHitTest()
{
    unscheduleUpdate();
    stopActionByTag(kHitTestStartTag);
}

float S22SaveCaptainUI::fieldWidth() const
{
    return m_field != nullptr ? m_field->getContentSize().width : 0;
}

float S22SaveCaptainUI::postX(const char* name) const
{
    const engine::Node* post = m_root != nullptr ? UIHelper::getChild(m_root, name) : nullptr;
    return post != nullptr ? post->getPositionX() : m_skids->getPositionX();
}
