#include "stages/chapter4/S17TileSwapUI.h"

#include "stages/chapter4/Stage17.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/Grid.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/ui/Widget.h"

namespace {

constexpr int kShuffleSwaps = 50;
// The bob of a lifted tile: a twentieth of its height up and down.
constexpr float kBobSeconds = 0.4f;
constexpr float kBobRate = 0.8f;
constexpr float kBobShare = 0.05f;

} // namespace

S17TileSwapUI::~S17TileSwapUI()
{
    for (Grid* tile : m_tiles)
        delete tile;
}

bool S17TileSwapUI::initBoard(Stage17* stage, const BoardFile& board)
{
    m_stage = stage;
    m_file = board.file;
    m_tilesParent = board.tilesParent;
    m_isTouchEnabled = true;
    // Without its file the board would take every touch with no way out.
    m_rootNode = DialogFile::load(m_file);
    if (m_rootNode == nullptr)
        return false;
    addChild(m_rootNode);
    setCloseBTEvent(board.closeButton);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    for (int row = 0; row < board.rows; ++row)
        for (int col = 0; col < board.cols; ++col) {
            auto* tile = new Grid();
            tile->row = tile->curRow = row;
            tile->col = tile->curCol = col;
            tile->node = DialogFile::find<engine::ui::Widget>(
                m_rootNode, format(board.tileName, board.cols * row + col + board.firstTile), m_file);
            m_tiles.push_back(tile);
        }
    randGrid();
    return true;
}

void S17TileSwapUI::setCloseBTEvent(const std::string& name)
{
    auto* close = DialogFile::find<engine::ui::Widget>(m_rootNode, name, m_file);
    if (close == nullptr)
        return;
    close->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED || !m_isTouchEnabled)
            return;
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        if (m_stage != nullptr)
            m_stage->setTouchEnable(true);
        removeFromParentAndCleanup(true);
    });
}

void S17TileSwapUI::randGrid()
{
    const auto count = static_cast<uint32_t>(m_tiles.size());
    for (int i = 0; i < kShuffleSwaps; ++i) {
        Grid* a = m_tiles[engine::Random::arc4random() % count];
        Grid* b = m_tiles[engine::Random::arc4random() % count];
        swapTiles(a, b);
    }
}

void S17TileSwapUI::swapTiles(Grid* a, Grid* b)
{
    std::swap(a->curRow, b->curRow);
    std::swap(a->curCol, b->curCol);
    if (a->node == nullptr || b->node == nullptr)
        return;
    const engine::Vec2 aAt = a->node->getPosition();
    const engine::Vec2 bAt = b->node->getPosition();
    a->node->setPosition(bAt);
    a->pos = bAt;
    b->node->setPosition(aAt);
}

bool S17TileSwapUI::allHome() const
{
    for (const Grid* tile : m_tiles)
        if (!tile->isInPlace())
            return false;
    return true;
}

bool S17TileSwapUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    engine::Node* parent = DialogFile::find<engine::Node>(m_rootNode, m_tilesParent, m_file);
    if (parent == nullptr)
        return true;
    const engine::Vec2 point = parent->convertToNodeSpace(touch->getLocation());
    Grid* touched = nullptr;
    for (Grid* tile : m_tiles)
        if (tile->node != nullptr && tile->node->getBoundingBox().containsPoint(point)) {
            touched = tile;
            break;
        }
    if (touched == nullptr)
        return true;

    SoundMgr::getInstance()->playEffect("tap_icon.mp3");
    if (m_selectedTile == nullptr) {
        m_selectedTile = touched;
        touched->pos = touched->node->getPosition();
        doFloatAction(touched->node);
        return true;
    }
    Grid* lifted = m_selectedTile;
    m_selectedTile = nullptr;
    lifted->node->stopAllActions();
    lifted->node->setPosition(lifted->pos);
    swapTiles(lifted, touched);
    onSwapped();
    return true;
}

void S17TileSwapUI::doFloatAction(engine::Node* node)
{
    const float rise = node->getContentSize().height * kBobShare;
    auto* up = engine::EaseOut::create(engine::MoveBy::create(kBobSeconds, engine::Vec2(0, rise)), kBobRate);
    auto* down = engine::EaseOut::create(engine::MoveBy::create(kBobSeconds, engine::Vec2(0, -rise)), kBobRate);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(up, down)));
}
