#include "stages/chapter4/S20MazeUI.h"

#include "stages/chapter4/DialogScene.h"
#include "stages/chapter4/Stage20.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/scenefile/Timeline.h"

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
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    m_isActive = false;
    m_lastPoint = engine::Vec2::ZERO;
    DialogScene::followTouches(this);
    m_root = DialogScene::add(this, kFile);
    if (m_root == nullptr)
        return false;
    if (engine::Timeline* opening = UIHelper::createActionTimeline(kFile, first ? "animation0" : "animation2", false))
        m_root->runAction(opening);
    m_walls.clear();
    for (int n = 1; n <= kWalls; ++n)
        if (engine::Node* wall = DialogScene::getChild(m_root, format("Maze_%d", n), kFile))
            m_walls.push_back(wall);
    m_board = DialogScene::getChild(m_root, "Bg", kFile);
    m_ball = DialogScene::getChild(m_root, "MazeBall", kFile);
    m_endPoint = DialogScene::getChild(m_root, "EP", kFile);
    if (m_board == nullptr || m_ball == nullptr || m_endPoint == nullptr)
        return false;
    DialogScene::onRelease(DialogScene::getChild(m_root, "BackBT", kFile), [this] {
        if (!m_isActive)
            return;
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeFromParentAndCleanup(true);
    });
    runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay), engine::CallFunc::create([this] {
                                           m_isActive = true;
                                           moveAction();
                                       })));
    scheduleUpdate();
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}

void S20MazeUI::moveAction()
{
    if (engine::Timeline* walls = UIHelper::createActionTimeline(kFile, "animation1", true))
        m_root->runAction(walls);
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
    retain();
    m_stage->mazeCompleted(false);
    removeFromParentAndCleanup(true);
    release();
}

void S20MazeUI::update(float /*dt*/)
{
    if (!m_isActive)
        return;
    const engine::Rect ball = m_ball->getBoundingBox();
    for (const engine::Node* wall : m_walls)
        if (ball.intersectsRect(wall->getBoundingBox())) {
            lose();
            SoundMgr::getInstance()->playEffect("error.mp3");
            return;
        }
    if (!ball.intersectsRect(m_endPoint->getBoundingBox()))
        return;
    unscheduleUpdate();
    m_isActive = false;
    SoundMgr::getInstance()->playEffect("password_right.mp3");
    runAction(engine::Sequence::create(engine::DelayTime::create(kWinDelay), engine::CallFunc::create([this] {
                                           m_stage->mazeCompleted(true);
                                           removeFromParentAndCleanup(true);
                                       })));
}
