#include "stages/chapter4/S19PCBUI.h"

#include "stages/chapter4/DialogScene.h"
#include "stages/chapter4/Stage19.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kFile = "layer_pcb_19.csb";
constexpr const char* kPlateSound = "electricity_tap.mp3";

} // namespace

S19PCBUI::~S19PCBUI() = default;

bool S19PCBUI::init(Stage19* stage)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    addEventListener();
    m_platesLeft = PLATES;
    m_stage = stage;
    m_sceneNode = DialogScene::load(this, kFile);
    m_board = m_sceneNode != nullptr ? DialogScene::getChild(m_sceneNode, "Bg", kFile) : nullptr;
    if (m_board == nullptr)
        return false;
    m_movedPlate = m_board->getChildByName("MovedPlate");
    DialogScene::onRelease(DialogScene::getChild(this, "CloseBT", kFile), [this] { close(); });
    for (int n = 1; n <= PLATES; ++n)
        if (engine::Node* slot = m_board->getChildByName(format("Right%d", n)))
            slot->setTag(FIRST_RIGHT_TAG + n - 1);
    for (int n = 1; n <= LAST_TAG - FIRST_WRONG_TAG + 1; ++n)
        if (engine::Node* slot = m_board->getChildByName(format("Wrong%d", n)))
            slot->setTag(FIRST_WRONG_TAG + n - 1);
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}

void S19PCBUI::addEventListener()
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void S19PCBUI::showAction()
{
    addEventListener();
    setVisible(true);
    if (m_sceneNode != nullptr) {
        m_sceneNode->stopAllActions();
        DialogFile::playOnce(m_sceneNode, kFile);
    }
    if (engine::Node* graphite = DialogScene::getChild(this, "GraphiteInLayer", kFile))
        graphite->setVisible(isGraphiteUsed());
    checkResult();
}

bool S19PCBUI::isGraphiteUsed() const
{
    return m_stage != nullptr && m_stage->getStepMgr().isDone("USE_GRAPHITE");
}

bool S19PCBUI::checkResult()
{
    // The wrong slots do not count.
    for (int tag = FIRST_RIGHT_TAG; tag < FIRST_RIGHT_TAG + PLATES; ++tag) {
        engine::Node* slot = m_board->getChildByTag(tag);
        if (slot == nullptr || !slot->isVisible())
            return false;
    }
    if (!isGraphiteUsed())
        return false;
    SoundMgr::getInstance()->playEffect("electricity_pump.mp3");
    m_stage->pcbCompleted();
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    return true;
}

void S19PCBUI::refreshCountLabel()
{
    if (auto* label = dynamic_cast<engine::ui::Text*>(DialogScene::getChild(this, "TextNum", kFile)))
        label->setString(format("%d", m_platesLeft));
}

engine::Node* S19PCBUI::findSlot(const engine::Vec2& point, bool filled) const
{
    for (int tag = FIRST_RIGHT_TAG; tag <= LAST_TAG; ++tag) {
        engine::Node* slot = m_board->getChildByTag(tag);
        if (slot != nullptr && slot->isVisible() == filled && slot->getBoundingBox().containsPoint(point))
            return slot;
    }
    return nullptr;
}

bool S19PCBUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    const engine::Vec2 point = m_board->convertToNodeSpace(touch->getLocation());
    engine::Node* pile = DialogScene::getChild(m_board, "Plate", kFile);
    if (pile != nullptr && pile->getBoundingBox().containsPoint(point) && m_platesLeft > 0) {
        if (m_movedPlate != nullptr) {
            m_movedPlate->setPosition(point + engine::Vec2(0, PLATE_ABOVE_FINGER));
            m_movedPlate->setVisible(true);
        }
        return true;
    }
    if (engine::Node* slot = findSlot(point, true)) {
        slot->setVisible(false);
        ++m_platesLeft;
        refreshCountLabel();
        SoundMgr::getInstance()->playEffect(kPlateSound);
    }
    return true;
}

void S19PCBUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_movedPlate == nullptr || !m_movedPlate->isVisible())
        return;
    m_movedPlate->setPosition(m_board->convertToNodeSpace(touch->getLocation()) +
                              engine::Vec2(0, PLATE_ABOVE_FINGER));
    // The plate turns to match an empty slot under it, and keeps that.
    if (engine::Node* slot = findSlot(m_movedPlate->getPosition(), false))
        m_movedPlate->setRotation(slot->getRotation());
}

void S19PCBUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (m_movedPlate == nullptr || !m_movedPlate->isVisible())
        return;
    if (engine::Node* slot = findSlot(m_movedPlate->getPosition(), false)) {
        slot->setVisible(true);
        --m_platesLeft;
        refreshCountLabel();
        checkResult();
        SoundMgr::getInstance()->playEffect(kPlateSound);
    }
    // Dropped anywhere else, it goes back to the pile.
    m_movedPlate->setVisible(false);
}

void S19PCBUI::close()
{
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    setVisible(false);
    if (!isGraphiteUsed() && m_stage != nullptr)
        m_stage->showDialogueWithTID("TID_S_03_01_CIRCUITBOARD_INTRO", true);
    SoundMgr::getInstance()->playEffect("ui_close.mp3");
}
