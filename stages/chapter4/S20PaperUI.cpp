#include "stages/chapter4/S20PaperUI.h"

#include "stages/chapter4/DialogScene.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/events/Touch.h"

#include <algorithm>

namespace {

constexpr const char* kFile = "layer_blackboard.csb";
constexpr int kPapers = 7;

} // namespace

S20PaperUI::~S20PaperUI() = default;

bool S20PaperUI::init(Stage20* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_selected = nullptr;
    DialogScene::followTouches(this);
    engine::Node* root = DialogScene::load(this, kFile);
    if (root == nullptr)
        return false;
    m_board = DialogScene::getChild(root, "Bg", kFile);
    DialogScene::onRelease(DialogScene::getChild(root, "BackBT", kFile), [this] {
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeFromParentAndCleanup(true);
    });
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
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
    const engine::Size paper = m_selected->getBoundingBox().size;
    const engine::Size board = m_board->getContentSize();
    engine::Vec2 at = m_selected->getPosition();
    at.x = std::max(at.x, paper.width / 2);
    at.x = std::min(at.x, board.width - paper.width / 2);
    at.y = std::max(at.y, paper.height / 2);
    at.y = std::min(at.y, board.height - paper.height / 2);
    m_selected->setPosition(at);
}
