#include "stages/chapter4/S18WireUI.h"

#include "stages/chapter4/Stage18.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/Widget.h"

S18WireUI* S18WireUI::create(Stage18* stage)
{
    auto* dialog = new S18WireUI();
    if (!dialog->init(stage)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool S18WireUI::init(Stage18* stage)
{
    if (!BaseLayer::init())
        return false;
    addTouchListener();
    m_stage = stage;
    m_inputOn = true;
    m_sceneNode = DialogFile::load(SCENE_FILE);
    if (m_sceneNode == nullptr)
        return false;
    addChild(m_sceneNode);
    if (auto* back = DialogFile::find<engine::ui::Widget>(m_sceneNode, "BackBt", SCENE_FILE))
        back->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED || !m_inputOn)
                return;
            hide();
            m_stage->wireUIClosed();
        });
    return true;
}

void S18WireUI::addTouchListener()
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void S18WireUI::hide()
{
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    setVisible(false);
}

void S18WireUI::showAction()
{
    addTouchListener();
    setVisible(true);
    m_sceneNode->stopAllActions();
    DialogFile::playOnce(m_sceneNode, SCENE_FILE);
}

bool S18WireUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    engine::Node* panel = m_inputOn ? UIHelper::getChild(m_sceneNode, "BgPanel") : nullptr;
    if (panel == nullptr)
        return true;
    const engine::Vec2 point = panel->convertToNodeSpace(touch->getLocation());
    for (int area = 1; area <= TAP_AREAS; ++area) {
        engine::Node* node = panel->getChildByName(format("WirePanel%d", area));
        if (node == nullptr || !node->getBoundingBox().containsPoint(point))
            continue;
        SoundMgr::getInstance()->playEffect("electricity_tap.mp3");
        switch (area) {
        case 1:
            m_stage->wireGroup1UpClick();
            break;
        case 2:
            m_stage->wireGroup1BottomClick();
            break;
        case 3:
            m_stage->wireGroup2UpClick();
            break;
        default:
            m_stage->wireGroup2BottomClick();
            break;
        }
        break;
    }
    return true;
}
