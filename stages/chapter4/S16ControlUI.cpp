#include "stages/chapter4/S16ControlUI.h"

#include "stages/chapter4/Stage16.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"

namespace {

constexpr const char* kPanelFile = "layer_hook_ui.csb";
// The lever shows itself pulled (mirrored upside down) this long.
constexpr float kLeverPulledSeconds = 0.25f;

} // namespace

S16ControlUI::~S16ControlUI() = default;

bool S16ControlUI::init(Stage16* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    engine::Node* root = engine::SceneReader::getInstance()->createNode(kPanelFile);
    if (root == nullptr) {
        engine::log("S16ControlUI: %s cannot be loaded; the crane panel stays shut", kPanelFile);
        return false;
    }

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    m_stage = stage;
    engine::ui::LayoutPass::applyToVisibleSize(root);
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(kPanelFile, "", false))
        root->runAction(timeline);
    addChild(root);

    wireButton("BackBT", BACK_TAG);
    wireButton("ToLeft", LEFT_TAG);
    wireButton("ToRight", RIGHT_TAG);
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}

void S16ControlUI::wireButton(const char* name, int tag)
{
    auto* button = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(this, name));
    if (button == nullptr) {
        engine::log("S16ControlUI: %s has no button '%s'", kPanelFile, name);
        return;
    }
    button->setTag(tag);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButton(sender, type); });
}

void S16ControlUI::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (button == nullptr)
        return;
    const int tag = button->getTag();
    switch (type) {
    case engine::ui::Widget::TouchEventType::BEGAN:
        if (!m_stage->isControlEnabled())
            return;
        if (tag == RIGHT_TAG)
            m_stage->rightPressed();
        else if (tag == LEFT_TAG)
            m_stage->leftPressed();
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        break;
    case engine::ui::Widget::TouchEventType::MOVED:
        break;
    case engine::ui::Widget::TouchEventType::ENDED:
    case engine::ui::Widget::TouchEventType::CANCELED:
        m_stage->pressedRelease();
        // Closes without a sound.
        if (tag == BACK_TAG)
            removeFromParentAndCleanup(true);
        break;
    }
}

bool S16ControlUI::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    event->stopPropagation();
    engine::Node* lever = UIHelper::getChild(this, "HookSwich");
    if (lever == nullptr || lever->getParent() == nullptr || !m_stage->isControlEnabled())
        return true;
    const engine::Vec2 point = lever->getParent()->convertToNodeSpace(touch->getLocation());
    if (!lever->getBoundingBox().containsPoint(point))
        return true;

    lever->stopAllActions();
    lever->runAction(engine::Sequence::create(engine::ScaleTo::create(0, 1, -1),
                                              engine::DelayTime::create(kLeverPulledSeconds),
                                              engine::ScaleTo::create(0, 1, 1)));
    m_stage->okPressed();
    SoundMgr::getInstance()->playEffect("button_press.mp3");
    // A battery put in for good: the crane has done its work.
    if (m_stage->getStepMgr().isDone("INSTALL_BATTERY"))
        removeFromParentAndCleanup(true);
    return true;
}
