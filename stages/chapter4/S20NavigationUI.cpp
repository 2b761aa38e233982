#include "stages/chapter4/S20NavigationUI.h"

#include "stages/chapter4/DialogScene.h"
#include "stages/chapter4/S20StarsUI.h"
#include "stages/chapter4/Stage20.h"

#include "foundation/SoundMgr.h"

#include "engine/events/Touch.h"

namespace {

constexpr const char* kFile = "layer_navigation.csb";

} // namespace

S20NavigationUI::~S20NavigationUI() = default;

bool S20NavigationUI::init(Stage20* stage)
{
    // The chart sets the stage's route: without one it has nobody to tell.
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    m_isTouchEnabled = true;
    DialogScene::swallowTouches(this,
                                [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); });
    m_root = DialogScene::add(this, kFile);
    if (m_root == nullptr)
        return false;
    DialogScene::playOpeningThenLoop(m_root, kFile);
    setCloseBTEvent();
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}

void S20NavigationUI::setCloseBTEvent()
{
    DialogScene::onRelease(DialogScene::getChild(m_root, "BackBT", kFile), [this] {
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeFromParentAndCleanup(true);
    });
}

bool S20NavigationUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    engine::Node* space = DialogScene::getChild(m_root, "TouchParent", kFile);
    engine::Node* star = DialogScene::getChild(m_root, "Star_0", kFile);
    if (space == nullptr || star == nullptr ||
        !star->getBoundingBox().containsPoint(space->convertToNodeSpace(touch->getLocation())))
        return true;
    auto* map = new S20StarsUI();
    if (!map->init(m_stage)) {
        delete map;
        return true;
    }
    map->autorelease();
    addChild(map);
    m_root->setVisible(false);
    SoundMgr::getInstance()->playEffect("tap_icon.mp3");
    return true;
}
