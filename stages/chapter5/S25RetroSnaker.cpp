/*
 * Plays a snake game in timed steps, chained by actions and not by a frame update. A step tests
 * the next place for the border and a pick-up, slides each segment to where the one ahead stood,
 * tests the head against the body, pauses and starts the next step. Segments and pick-ups are
 * nodes of the page on show, held in two lists; an eaten pick-up moves from one list to the other
 * and becomes the head. A restart replaces the page, so both lists are emptied before the first
 * new step.
 */
#include "stages/chapter5/S25RetroSnaker.h"

#include "stages/chapter5/Stage25.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

// Serves for both the slide and the pause, so a step takes 0.6 s at first. After one pick-up it
// takes 0.28 + 0.1 = 0.38 s.
constexpr float kStartTime = 0.3f;
constexpr float kFastestMove = 0.1f;
constexpr float kFasterByPickUp = 0.02f;
constexpr float kPauseAfterPickUp = 0.1f;
constexpr float kReach = 22;
// A pick-up keeps this far from every segment.
constexpr float kClearOfBody = 27;
constexpr float kMineSeconds = 3;
constexpr int kToWin = 3;

// Indexed by the type of the pick-up, so the order must follow the values of the type constants.
const char* const kPictures[] = {"s_5_5_1_snake_05.png", "s_5_5_1_snake_03.png", "s_5_5_1_snake_04.png",
                                 "s_5_5_1_snake_06.png"};

} // namespace

S25RetroSnaker::~S25RetroSnaker() = default;

bool S25RetroSnaker::init(Stage25* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    m_stage = stage;
    startGame();
    return true;
}

bool S25RetroSnaker::initGame()
{
    // The last game's file goes, and with it its segments and pick-ups.
    if (!showPage(SCENE_FILE))
        return false;
    startGame();
    return true;
}

void S25RetroSnaker::startGame()
{
    m_moveTime = kStartTime;
    m_pauseTime = kStartTime;
    m_direction = RIGHT;
    m_green = 0;
    m_yellow = 0;
    m_body.clear();
    clearLeftPoint();
    m_rootNode->setName(ROOT_NAME);
    m_field = findNode("PointParent");
    // Without this node the body stays empty and doPointsMove returns before it starts a step.
    if (engine::Node* start = findNode("StartPoint"))
        m_body.push_back(start);
    setBTsEvent();
    refreshText();
    doPointsMove();
}

void S25RetroSnaker::clearLeftPoint()
{
    m_leftPoints.clear();
}

void S25RetroSnaker::setBTsEvent()
{
    const TouchHandler handler = withPressEffect([this](engine::ui::Widget* button) { onButton(button->getName()); });
    onTouchEvents("CloseBT", handler);
    onTouchEvents("UpBT", handler);
    onTouchEvents("DownBT", handler);
    onTouchEvents("LeftBT", handler);
    onTouchEvents("RightBT", handler);
}

void S25RetroSnaker::onButton(const std::string& name)
{
    if (name == "CloseBT")
        closeWith(CLOSE_SOUND);
    else if (name == "UpBT")
        steer(UP, DOWN);
    else if (name == "DownBT")
        steer(DOWN, UP);
    else if (name == "LeftBT")
        steer(LEFT, RIGHT);
    else if (name == "RightBT")
        steer(RIGHT, LEFT);
}

void S25RetroSnaker::steer(int direction, int opposite)
{
    play(TAP_SOUND);
    // Against the direction set last, not the last step's: two presses
    // within a step can turn the snake straight back.
    if (m_direction != opposite)
        m_direction = direction;
}

void S25RetroSnaker::refreshText()
{
    const struct {
        const char* name;
        int taken;
    } counts[] = {{"GreenNumsText", m_green}, {"YellowNumsText", m_yellow}};
    // The numbers do not fall below zero: a colour is no longer offered once three are taken, and
    // at most one pick-up lies on the field at a time.
    for (const auto& count : counts)
        if (engine::ui::Text* label = findText(count.name))
            label->setString(format("%d", kToWin - count.taken));
}

engine::Vec2 S25RetroSnaker::stepOf(int direction)
{
    switch (direction) {
    case UP:
        return engine::Vec2(0, CELL);
    case DOWN:
        return engine::Vec2(0, -CELL);
    case LEFT:
        return engine::Vec2(-CELL, 0);
    case RIGHT:
        return engine::Vec2(CELL, 0);
    default:
        return engine::Vec2();
    }
}

void S25RetroSnaker::doPointsMove()
{
    if (m_body.empty())
        return;
    const engine::Vec2 step = stepOf(m_direction);
    const engine::Vec2 next = m_body.front()->getPosition() + step;
    if (isPointOut(next)) {
        initGame();
        return;
    }
    // Kept because doAddLeftPoint may put a new head in front; the comparison below tells whether
    // it did.
    const size_t length = m_body.size();
    const int result = doAddLeftPoint(next);
    if (result == 1) {
        if (m_stage != nullptr)
            m_stage->completeRetroSnaker();
        close();
        return;
    }
    if (result == 2) {
        initGame();
        return;
    }
    // With the head on cell 0 and a pick-up on cell 1, the pick-up becomes the head and slides on
    // to cell 2, while the old head slides to cell 1.
    const engine::Vec2 headTarget = m_body.size() > length ? next + step : next;
    // All targets are collected before a slide starts, so each segment heads for the place that
    // the one ahead is leaving.
    std::vector<engine::Vec2> targets{headTarget};
    for (size_t i = 1; i < m_body.size(); ++i)
        targets.push_back(m_body[i - 1]->getPosition());
    for (size_t i = 0; i < m_body.size(); ++i)
        m_body[i]->runAction(engine::MoveTo::create(m_moveTime, targets[i]));
    // The wait is as long as the slide, so the head is tested where it arrives and not on its way.
    runAction(engine::Sequence::create(engine::DelayTime::create(m_moveTime), engine::CallFunc::create([this] {
                                           if (isCollisionMine()) {
                                               // initGame starts a chain of its own through
                                               // startGame, so this one must end here or two would
                                               // move the snake.
                                               initGame();
                                               return;
                                           }
                                           runAction(engine::Sequence::create(
                                               engine::DelayTime::create(m_pauseTime),
                                               engine::CallFunc::create([this] { doPointsMove(); })));
                                       })));
}

bool S25RetroSnaker::isPointOut(const engine::Vec2& point) const
{
    if (m_field == nullptr)
        return true;
    const engine::Size size = m_field->getContentSize();
    // A point exactly on the border still counts as inside.
    return point.x < 0 || point.x > size.width || point.y < 0 || point.y > size.height;
}

// Returns 0 to go on, 1 for a won game and 2 for a mine. A pick-up that is eaten changes the body,
// the speed and the counts before the result is formed.
int S25RetroSnaker::doAddLeftPoint(const engine::Vec2& next)
{
    // The first step of a game comes through here: it lays a pick-up and has nothing to test yet.
    if (m_leftPoints.empty()) {
        createNewLeftPoint(false);
        return 0;
    }
    for (auto point = m_leftPoints.begin(); point != m_leftPoints.end(); ++point) {
        if (!isPointCollision(next, point->node))
            continue;
        if (point->type == MINE) {
            play("explosion_01.wav");
            return 2;
        }
        play("lock_phase_remote.mp3");
        if (point->type == YELLOW)
            ++m_yellow;
        else if (point->type == GREEN)
            ++m_green;
        // The node itself becomes the segment and stays a child of the field. It must be read
        // before the erase below ends the iterator.
        m_body.insert(m_body.begin(), point->node);
        m_leftPoints.erase(point);
        // Goes from 0.3 to 0.28, 0.26 and so on, and stays at 0.1 from about the tenth pick-up.
        m_moveTime = std::max(m_moveTime - kFasterByPickUp, kFastestMove);
        m_pauseTime = kPauseAfterPickUp;
        refreshText();
        createNewLeftPoint(false);
        // The list was changed by the erase and perhaps by the new pick-up, so the iterator may
        // not be used again.
        break;
    }
    return m_green >= kToWin && m_yellow >= kToWin ? 1 : 0;
}

bool S25RetroSnaker::isPointCollision(const engine::Vec2& point, const engine::Node* sprite)
{
    // A distance and not equality, because pick-ups lie on truncated coordinates while the head's
    // path starts from its own node.
    return point.distance(sprite->getPosition()) <= kReach;
}

void S25RetroSnaker::createNewLeftPoint(bool noMine)
{
    // The plain kind is always offered, so the list is never empty and the remainder below has a
    // divisor. With noMine set and three green taken, plain and yellow are left.
    std::vector<int> candidates{PLAIN};
    if (!noMine)
        candidates.push_back(MINE);
    if (m_green < kToWin)
        candidates.push_back(GREEN);
    if (m_yellow < kToWin)
        candidates.push_back(YELLOW);
    const int type = candidates[engine::Random::arc4random() % candidates.size()];
    const std::optional<engine::Vec2> place = getNewLeftNodePost();
    // Without a free place no pick-up is laid. The list then stays empty, and the next step tries
    // again through doAddLeftPoint.
    if (!place || m_field == nullptr)
        return;
    engine::Sprite* sprite = DialogFile::createSprite(kPictures[type]);
    sprite->setPosition(*place);
    m_field->addChild(sprite);
    m_leftPoints.push_back(LeftPoint{sprite, type});
    if (type != MINE)
        return;
    // The timer runs on the mine's own node, so it ends with that node.
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(kMineSeconds),
                                               engine::CallFunc::create([this, sprite] {
                                                   // The entry goes before the node, so the list does
                                                   // not keep a pointer to a removed sprite.
                                                   m_leftPoints.erase(std::remove_if(m_leftPoints.begin(),
                                                                                     m_leftPoints.end(),
                                                                                     [sprite](const LeftPoint& point) {
                                                                                         return point.node == sprite;
                                                                                     }),
                                                                      m_leftPoints.end());
                                                   sprite->removeFromParentAndCleanup(true);
                                                   // The true bars another mine directly after this
                                                   // one.
                                                   createNewLeftPoint(true);
                                               })));
}

std::optional<engine::Vec2> S25RetroSnaker::getNewLeftNodePost() const
{
    const engine::Node* origin = findNode("MinPostNode");
    if (origin == nullptr || m_field == nullptr)
        return std::nullopt;
    const engine::Vec2 min = origin->getPosition();
    const engine::Size size = m_field->getContentSize();
    // A field ten cells wide gives eight columns, which lie one to eight cells from the origin
    // node.
    const int cols = static_cast<int>(size.width / CELL) - 2;
    const int rows = static_cast<int>(size.height / CELL) - 2;
    std::vector<engine::Vec2> free;
    for (int col = 0; col < cols; ++col)
        for (int row = 0; row < rows; ++row) {
            const engine::Vec2 cell(static_cast<float>(static_cast<int>(min.x + CELL * col + CELL)),
                                    static_cast<float>(static_cast<int>(min.y + CELL * row + CELL)));
            // Measured from where the segments stand now, which may be in mid-slide when a mine
            // runs out.
            const bool underBody = std::any_of(m_body.begin(), m_body.end(), [&](const engine::Node* segment) {
                return segment->getPosition().distance(cell) < kClearOfBody;
            });
            if (!underBody && !isPointOut(cell))
                free.push_back(cell);
        }
    // Also keeps the remainder below from dividing by zero.
    if (free.empty())
        return std::nullopt;
    return free[engine::Random::arc4random() % free.size()];
}

// Despite the name, tests the head against the snake's own body, from the third segment on; the
// second is the head's direct neighbour and is left out. A snake of two may thus turn straight
// back, while in one of three the head and the third segment slide to the same place and the game
// is lost.
bool S25RetroSnaker::isCollisionMine() const
{
    if (m_body.size() <= 2)
        return false;
    const engine::Rect head = m_body.front()->getBoundingBox();
    return std::any_of(m_body.begin() + 2, m_body.end(),
                       [&](const engine::Node* segment) { return head.intersectsRect(segment->getBoundingBox()); });
}
