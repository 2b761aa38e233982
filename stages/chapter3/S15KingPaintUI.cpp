#include "stages/chapter3/S15KingPaintUI.h"

#include "stages/chapter3/S15DialogKit.h"
#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Touch.h"

namespace {

constexpr const char* kSceneFile = "layer_king_painting.csb";
// Strips 1 to 4 stand in these columns when the dialog opens.
constexpr int kStartColumns[] = {3, 1, 4, 2};
constexpr float kSuccessDelay = 1.5f;
constexpr float kBobShare = 0.1f;
constexpr float kBobSeconds = 0.6f;
constexpr float kBobEase = 0.8f;

} // namespace

bool S15KingPaintUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_isTouchEnabled = true;
    m_stage = stage;
    m_rootNode = S15DialogKit::addSceneFile(this, kSceneFile);
    if (m_rootNode == nullptr)
        return false;
    S15DialogKit::onRelease(this, "KingPaintingCloseBT", [this] {
        if (m_isTouchEnabled)
            S15DialogKit::close(this);
    });
    return true;
}

void S15KingPaintUI::onEnter()
{
    BaseLayer::onEnter();
    S15DialogKit::listenToTouches(this, {[this](engine::Touch* touch) { onTouchBegan(touch); }, nullptr, nullptr});
    m_tiles.clear();
    for (int k = 1; k <= 4; ++k)
        if (engine::Node* node = UIHelper::getChild(m_rootNode, format("Painting%d", k)))
            m_tiles.push_back(Strip{k, kStartColumns[k - 1], node, engine::Vec2::ZERO});
}

void S15KingPaintUI::onTouchBegan(engine::Touch* touch)
{
    if (!m_isTouchEnabled)
        return;
    const engine::Vec2 point = S15DialogKit::touchIn(this, "PaintingParent", touch);
    int touched = -1;
    for (size_t i = 0; i < m_tiles.size() && touched < 0; ++i)
        if (S15DialogKit::holds(m_tiles[i].node, point))
            touched = static_cast<int>(i);
    if (touched < 0)
        return;
    SoundMgr::getInstance()->playEffect("tap.mp3");
    if (m_selectedTile < 0) {
        m_selectedTile = touched;
        m_tiles[touched].rest = m_tiles[touched].node->getPosition();
        doFloatAction(m_tiles[touched].node);
        return;
    }
    // A second tap swaps the two strips (the same strip only stops bobbing).
    Strip& selected = m_tiles[m_selectedTile];
    Strip& other = m_tiles[touched];
    selected.node->stopAllActions();
    selected.node->setPosition(selected.rest);
    std::swap(selected.column, other.column);
    const engine::Vec2 otherAt = other.node->getPosition();
    selected.node->setPosition(otherAt);
    other.node->setPosition(selected.rest);
    selected.rest = otherAt;
    m_selectedTile = -1;
    if (!isRight())
        return;
    m_isTouchEnabled = false;
    S15DialogKit::reportLater(this, kSuccessDelay, [this] { m_stage->doSuceessKingUI(); });
}

bool S15KingPaintUI::isRight() const
{
    for (const Strip& strip : m_tiles)
        if (strip.column != strip.homeColumn)
            return false;
    return true;
}

void S15KingPaintUI::doFloatAction(engine::Node* node)
{
    const float rise = node->getContentSize().height * kBobShare;
    auto* up = engine::EaseOut::create(engine::MoveBy::create(kBobSeconds, engine::Vec2(0, rise)), kBobEase);
    auto* down = engine::EaseOut::create(engine::MoveBy::create(kBobSeconds, engine::Vec2(0, -rise)), kBobEase);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(up, down)));
}
