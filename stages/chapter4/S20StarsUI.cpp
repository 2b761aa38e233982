#include "stages/chapter4/S20StarsUI.h"

#include "stages/chapter4/DialogScene.h"
#include "stages/chapter4/Stage20.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Touch.h"

namespace {

constexpr const char* kFile = "layer_solar_system.csb";
// The bodies by index; Earth is the right route.
const char* const kBodies[] = {"Earth", "Mecury", "Saturn", "OuterSpace_1", "Mars",
                               "Neptune", "Venus", "Others", "OuterSpace_2"};
constexpr float kBobSeconds = 0.6f;
constexpr float kBobEase = 3;

} // namespace

S20StarsUI::~S20StarsUI()
{
    for (engine::Node* body : m_bodies)
        body->release();
}

bool S20StarsUI::init(Stage20* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    m_choice = NO_CHOICE;
    m_root = DialogScene::add(this, kFile);
    if (m_root == nullptr)
        return false;
    DialogScene::playOpeningThenLoop(m_root, kFile);
    setCloseBTEvent();
    // A body the file lacks is left out; those after it move up an index.
    for (const char* name : kBodies)
        if (engine::Node* body = UIHelper::getChild(m_root, name)) {
            body->retain();
            m_bodies.push_back(body);
        }
    const int earlier = m_stage->getSelectPlanetNums();
    if (earlier >= 0 && earlier < static_cast<int>(m_bodies.size()))
        doPlanetArrowAction(m_bodies[earlier]);
    DialogScene::swallowTouches(this,
                                [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); });
    return true;
}

void S20StarsUI::setCloseBTEvent()
{
    DialogScene::onRelease(DialogScene::getChild(m_root, "BackBT", kFile), [this] {
        m_stage->setSelectPlanetNums(m_choice);
        // The chart goes, and this map with it.
        if (engine::Node* chart = getParent())
            chart->removeFromParentAndCleanup(true);
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
    });
}

void S20StarsUI::doPlanetArrowAction(engine::Node* body)
{
    engine::Node* arrow = DialogScene::getChild(m_root, "Arrow", kFile);
    if (body == nullptr || arrow == nullptr)
        return;
    arrow->stopAllActions();
    arrow->setVisible(true);
    const float h = arrow->getContentSize().height;
    arrow->setPosition(engine::Vec2(body->getPositionX(), body->getPositionY() +
                                                            body->getScaleX() * body->getContentSize().height * 0.5f +
                                                            h * 0.7f));
    auto* up = engine::MoveBy::create(kBobSeconds, engine::Vec2(0, h * 0.5f));
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseOut::create(up, kBobEase), engine::EaseOut::create(up->reverse(), kBobEase))));
}

bool S20StarsUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    engine::Node* space = DialogScene::getChild(m_root, "PlanetParent", kFile);
    if (space == nullptr)
        return true;
    const engine::Vec2 point = space->convertToNodeSpace(touch->getLocation());
    for (size_t index = 0; index < m_bodies.size(); ++index)
        if (m_bodies[index]->getBoundingBox().containsPoint(point)) {
            doPlanetArrowAction(m_bodies[index]);
            m_choice = static_cast<int>(index);
            SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        }
    return true;
}
