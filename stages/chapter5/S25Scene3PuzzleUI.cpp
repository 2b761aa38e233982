#include "stages/chapter5/S25Scene3PuzzleUI.h"

#include "stages/chapter5/Stage25.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kShuffleSwaps = 50;
constexpr float kMarkFadeSeconds = 1.2f;
constexpr float kToldAfterSeconds = 3.2f;
// A lifted tile bobs by this share of its height, each way in this time.
constexpr float kBobShare = 0.05f;
constexpr float kBobSeconds = 0.4f;
constexpr float kBobRate = 0.8f;

} // namespace

S25Scene3PuzzleUI* S25Scene3PuzzleUI::create(Stage25* stage)
{
    auto* puzzle = new S25Scene3PuzzleUI();
    if (!puzzle->init(stage)) {
        delete puzzle;
        return nullptr;
    }
    puzzle->autorelease();
    return puzzle;
}

S25Scene3PuzzleUI::~S25Scene3PuzzleUI() = default;

bool S25Scene3PuzzleUI::init(Stage25* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_canTouch = true;
    m_selected = nullptr;
    m_root = DialogFile::load(SCENE_FILE);
    if (m_root == nullptr)
        return false;
    addChild(m_root);
    setCloseBTEvent();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    for (int k = 0; k < TILES; ++k) {
        Grid& tile = m_tiles[static_cast<size_t>(k)];
        tile.row = tile.curRow = k / SIDE;
        tile.col = tile.curCol = k % SIDE;
        tile.node = DialogFile::find<engine::ui::Widget>(m_root, format("Puzzle%d", k + 1), SCENE_FILE);
        // A board short of a tile could never be solved.
        if (tile.node == nullptr)
            return false;
    }
    randGrid();
    if (isRight())
        swapTiles(m_tiles.front(), m_tiles.back());
    return true;
}

void S25Scene3PuzzleUI::setCloseBTEvent()
{
    if (auto* close = DialogFile::find<engine::ui::Widget>(m_root, "CloseBT", SCENE_FILE))
        close->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onClose(sender, type); });
}

void S25Scene3PuzzleUI::randGrid()
{
    for (int i = 0; i < kShuffleSwaps; ++i) {
        const uint32_t a = engine::Random::arc4random() % TILES;
        const uint32_t b = engine::Random::arc4random() % TILES;
        swapTiles(m_tiles[a], m_tiles[b]);
    }
}

void S25Scene3PuzzleUI::swapTiles(Grid& a, Grid& b)
{
    if (&a == &b)
        return;
    std::swap(a.curRow, b.curRow);
    std::swap(a.curCol, b.curCol);
    const engine::Vec2 aPlace = a.node->getPosition();
    a.node->setPosition(b.node->getPosition());
    b.node->setPosition(aPlace);
}

bool S25Scene3PuzzleUI::isRight() const
{
    return std::all_of(m_tiles.begin(), m_tiles.end(), [](const Grid& tile) { return tile.isInPlace(); });
}

bool S25Scene3PuzzleUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_canTouch)
        return true;
    const engine::Node* board = m_tiles.front().node->getParent();
    const engine::Vec2 point = board->convertToNodeSpace(touch->getLocation());
    const auto touched = std::find_if(m_tiles.begin(), m_tiles.end(), [&](const Grid& tile) {
        return tile.node->getBoundingBox().containsPoint(point);
    });
    if (touched == m_tiles.end())
        return true;
    SoundMgr::getInstance()->playEffect("tap.mp3");
    if (m_selected == nullptr) {
        m_selected = &*touched;
        m_selected->pos = m_selected->node->getPosition();
        doFloatAction(m_selected->node);
        return true;
    }
    m_selected->node->stopAllActions();
    m_selected->node->setPosition(m_selected->pos);
    swapTiles(*m_selected, *touched);
    m_selected = nullptr;
    if (isRight())
        finish();
    return true;
}

void S25Scene3PuzzleUI::finish()
{
    m_canTouch = false;
    SoundMgr::getInstance()->playEffect("light_up.mp3");
    if (auto* mark = DialogFile::find<engine::Node>(m_root, "PuzzleMark", SCENE_FILE)) {
        mark->setOpacity(255);
        mark->runAction(engine::FadeOut::create(kMarkFadeSeconds));
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kToldAfterSeconds), engine::CallFunc::create([this] {
                                           if (m_stage != nullptr)
                                               m_stage->completePuzzle();
                                           removeFromParentAndCleanup(true);
                                       })));
}

void S25Scene3PuzzleUI::doFloatAction(engine::Node* node)
{
    const float rise = node->getContentSize().height * kBobShare;
    auto* up = engine::EaseOut::create(engine::MoveBy::create(kBobSeconds, engine::Vec2(0, rise)), kBobRate);
    auto* down = engine::EaseOut::create(engine::MoveBy::create(kBobSeconds, engine::Vec2(0, -rise)), kBobRate);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(up, down)));
}

void S25Scene3PuzzleUI::onClose(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED || !m_canTouch)
        return;
    SoundMgr::getInstance()->playEffect("ui_close.mp3");
    removeFromParentAndCleanup(true);
}
