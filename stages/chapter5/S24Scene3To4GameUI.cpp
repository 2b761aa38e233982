#include "stages/chapter5/S24Scene3To4GameUI.h"

#include "stages/chapter5/Stage24.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

// The picked disc bobs this high and back, each way in this long.
constexpr float kBobHeight = 20;
constexpr float kBobSeconds = 0.5f;

} // namespace

S24Scene3To4GameUI* S24Scene3To4GameUI::create(Stage24* stage)
{
    auto* tower = new S24Scene3To4GameUI();
    if (!tower->init(stage)) {
        delete tower;
        return nullptr;
    }
    tower->autorelease();
    return tower;
}

S24Scene3To4GameUI::~S24Scene3To4GameUI()
{
    releasePegs();
}

bool S24Scene3To4GameUI::init(Stage24* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    if (!initGame())
        return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool S24Scene3To4GameUI::initGame()
{
    clearBlockVects();
    releasePegs();
    m_selected = nullptr;
    m_moves = 0;
    m_touchEnabled = true;
    if (engine::Node* old = getChildByName(ROOT_NAME))
        old->removeFromParentAndCleanup(true);
    engine::Node* root = DialogFile::load(SCENE_FILE);
    if (root == nullptr)
        return false;
    root->setName(ROOT_NAME);
    addChild(root);
    for (int peg = 0; peg < PEGS; ++peg) {
        engine::Node* panel = DialogFile::find<engine::Node>(root, format("TouchPanel%d", peg), SCENE_FILE);
        if (panel != nullptr) {
            panel->setTag(peg);
            panel->retain();
        }
        m_pegs.push_back(panel);
    }
    for (int size = 1; size <= DISCS; ++size)
        if (engine::Node* disc = DialogFile::find<engine::Node>(root, format("Block%d", size), SCENE_FILE))
            m_blocks.push_back(Block{disc, disc->getPositionY(), 0, size});
    if (auto* close = DialogFile::find<engine::ui::Widget>(root, "CloseBT", SCENE_FILE))
        close->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED)
                return;
            SoundMgr::getInstance()->playEffect("ui_close.mp3");
            removeFromParentAndCleanup(true);
        });
    m_stepText = DialogFile::find<engine::ui::Text>(root, "StepText", SCENE_FILE);
    refreshStepText();
    return true;
}

void S24Scene3To4GameUI::refreshStepText()
{
    if (m_stepText != nullptr)
        m_stepText->setString(format("%d", MOVE_LIMIT - m_moves));
}

bool S24Scene3To4GameUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_touchEnabled)
        return true;
    for (engine::Node* peg : m_pegs) {
        if (peg == nullptr || peg->getParent() == nullptr)
            continue;
        if (peg->getBoundingBox().containsPoint(peg->getParent()->convertToNodeSpace(touch->getLocation()))) {
            doTouchPanel(peg->getTag());
            break;
        }
    }
    return true;
}

void S24Scene3To4GameUI::doTouchPanel(int peg)
{
    Block* top = getPanelMinBlock(peg);
    if (m_selected != nullptr) {
        m_selected->node->stopAllActions();
        if (top != nullptr && (m_selected->size > top->size || m_selected->peg == top->peg)) {
            // Onto a smaller disc or back onto its own peg: put back.
            m_selected->node->setPositionY(m_selected->savedY);
            m_selected = nullptr;
        } else {
            doBlockMoveToTouchPanel(peg);
        }
        return;
    }
    if (top == nullptr)
        return;
    top->savedY = top->node->getPositionY();
    auto* up = engine::MoveBy::create(kBobSeconds, engine::Vec2(0, kBobHeight));
    top->node->runAction(engine::RepeatForever::create(engine::Sequence::create(up, up->reverse())));
    m_selected = top;
}

S24Scene3To4GameUI::Block* S24Scene3To4GameUI::getPanelMinBlock(int peg)
{
    Block* top = nullptr;
    for (Block& block : m_blocks)
        if (block.peg == peg && (top == nullptr || block.size < top->size))
            top = &block;
    return top;
}

void S24Scene3To4GameUI::doBlockMoveToTouchPanel(int peg)
{
    ++m_moves;
    SoundMgr::getInstance()->playEffect("switch_sound.mp3");
    refreshStepText();
    // The moving disc still counts on its old peg.
    const int onPeg = static_cast<int>(
        std::count_if(m_blocks.begin(), m_blocks.end(), [peg](const Block& block) { return block.peg == peg; }));
    engine::Node* target = m_pegs[peg];
    engine::Node* disc = m_selected->node;
    if (target != nullptr)
        disc->setPosition(target->getPositionX(), target->getPositionY() + disc->getContentSize().height *
                                                                             disc->getScaleY() * (onPeg + 0.5f));
    m_selected->peg = peg;
    m_selected = nullptr;
    if (isSuccess()) {
        m_touchEnabled = false;
        runAction(engine::Sequence::create(engine::DelayTime::create(END_DELAY), engine::CallFunc::create([this] {
                                               if (m_stage != nullptr)
                                                   m_stage->doCompleteOpenScene4DoorUI();
                                               removeFromParentAndCleanup(true);
                                           })));
    } else if (m_moves >= MOVE_LIMIT) {
        m_touchEnabled = false;
        runAction(engine::Sequence::create(engine::DelayTime::create(END_DELAY),
                                           engine::CallFunc::create([this] { initGame(); })));
    }
}

bool S24Scene3To4GameUI::isSuccess() const
{
    return std::all_of(m_blocks.begin(), m_blocks.end(), [](const Block& block) { return block.peg == PEGS - 1; });
}

void S24Scene3To4GameUI::clearBlockVects()
{
    m_blocks.clear();
}

void S24Scene3To4GameUI::releasePegs()
{
    for (engine::Node* peg : m_pegs)
        if (peg != nullptr)
            peg->release();
    m_pegs.clear();
}
