#include "stages/chapter4/S19StarComputerUI.h"

#include "stages/chapter4/DialogScene.h"
#include "stages/chapter4/Stage19.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

constexpr const char* kFile = "layer_star_computer.csb";

} // namespace

S19StarComputerUI::~S19StarComputerUI()
{
    if (m_timeline != nullptr)
        m_timeline->release();
}

bool S19StarComputerUI::init(Stage19* stage)
{
    // The computer reports to its stage: without one it has nobody to tell.
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    m_sceneNode = DialogScene::add(this, kFile);
    if (m_sceneNode == nullptr)
        return false;
    m_timeline = UIHelper::createActionTimeline(kFile, "animation0", false);
    if (m_timeline != nullptr) {
        m_timeline->retain();
        m_sceneNode->runAction(m_timeline);
    }
    setCloseBTEvent();
    DialogScene::swallowTouches(this, [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    });
    for (int n = 1; n <= DOCKS; ++n) {
        auto dock = std::make_unique<Dock>();
        dock->dock = DialogScene::getChild(m_sceneNode, format("Dock%d", n), kFile);
        dock->lit = DialogScene::getChild(m_sceneNode, format("Dock%d_1", n), kFile);
        if (dock->lit != nullptr)
            dock->lit->setVisible(false);
        dock->right = (RIGHT_DOCKS >> (n - 1) & 1U) != 0;
        m_docks.push_back(std::move(dock));
    }
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}

void S19StarComputerUI::setCloseBTEvent()
{
    m_back = dynamic_cast<engine::ui::Widget*>(DialogScene::getChild(this, "Back", kFile));
    DialogScene::onRelease(m_back, [this] {
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeFromParentAndCleanup(true);
    });
}

bool S19StarComputerUI::isAllRight() const
{
    return std::all_of(m_docks.begin(), m_docks.end(), [](const auto& dock) { return dock->on == dock->right; });
}

bool S19StarComputerUI::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (!m_isTouchEnabled)
        return true;
    event->stopPropagation();
    if (m_isCardPhase)
        touchCard(touch);
    else
        touchDocks(touch);
    return true;
}

void S19StarComputerUI::touchCard(engine::Touch* touch)
{
    engine::Node* card = DialogScene::getChild(this, "AccessCard", kFile);
    if (card == nullptr || card->getParent() == nullptr ||
        !card->getBoundingBox().containsPoint(card->getParent()->convertToNodeSpace(touch->getLocation())))
        return;
    m_stage->starComputerCompleted();
    removeFromParentAndCleanup(true);
}

void S19StarComputerUI::touchDocks(engine::Touch* touch)
{
    engine::Node* parent = DialogScene::getChild(m_sceneNode, "TouchParent", kFile);
    if (parent == nullptr)
        return;
    const engine::Vec2 point = parent->convertToNodeSpace(touch->getLocation());
    for (const auto& dock : m_docks) {
        if (dock->dock == nullptr || !dock->dock->getBoundingBox().containsPoint(point))
            continue;
        dock->on = !dock->on;
        if (dock->lit != nullptr)
            dock->lit->setVisible(dock->on);
        if (isAllRight())
            openCard();
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        return;
    }
}

void S19StarComputerUI::openCard()
{
    m_isTouchEnabled = false;
    if (m_back != nullptr)
        m_back->setTouchEnabled(false);
    if (m_timeline != nullptr)
        m_timeline->play("animation1", false);
    runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create([this] {
                                           m_isTouchEnabled = true;
                                           if (m_back != nullptr)
                                               m_back->setTouchEnabled(true);
                                           m_isCardPhase = true;
                                       })));
}
