#include "stage/PropUI.h"

#include "foundation/GameNames.h"
#include "stage/GameUI.h"
#include "stage/Prop.h"
#include "stage/Stage.h"

#include "engine/base/Director.h"
#include "engine/events/NotificationCenter.h"

namespace {

// Where the first item sits and the gap between items and rows, as shares
// of the visible size.
constexpr float kLeftShare = 0.08f;
constexpr float kTopShare = 0.91f;
constexpr float kGapShare = 0.01f;
// An item joins the row while this much room is left right of the item
// before it (its width is not looked at).
constexpr float kRoomForAnotherItem = 320;

bool liesUnderAny(const engine::Rect& box, const std::vector<engine::Rect>& others)
{
    for (const engine::Rect& other : others)
        if (box.intersectsRect(other))
            return true;
    return false;
}

} // namespace

PropUI* PropUI::create(Stage* stage)
{
    PropUI* bar = new PropUI();
    if (!bar->init(stage)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool PropUI::init(Stage* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    engine::NotificationCenter* notifications = engine::NotificationCenter::getInstance();
    notifications->addObserver(this, [this](engine::Ref* object) { getPropCallback(object); }, NOTIFACATION_GET_PROP);
    notifications->addObserver(this, [this](engine::Ref* object) { usePropCallback(object); }, NOTIFACATION_USE_PROP);
    notifications->addObserver(this, [this](engine::Ref* object) { propStateChgCallback(object); },
                               NOTIFACATION_PROP_STATE_CHG);
    return true;
}

PropUI::~PropUI()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void PropUI::getPropCallback(engine::Ref* object)
{
    auto* prop = dynamic_cast<Prop*>(object);
    if (prop == nullptr)
        return;
    if (prop->getParent() != nullptr)
        prop->removeFromParentAndCleanup(true);
    addChild(prop);
    refreshProps();
}

void PropUI::usePropCallback(engine::Ref* /*object*/)
{
    refreshProps();
}

void PropUI::propStateChgCallback(engine::Ref* /*object*/)
{
    refreshProps();
}

void PropUI::refreshProps()
{
    if (m_stage == nullptr)
        return;
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    const float left = kLeftShare * screen.width;
    const float gap = kGapShare * screen.width;
    const std::vector<engine::Rect> headsUp = findHeadsUpBoxes();
    const Prop* previous = nullptr;
    for (Prop* item : m_stage->getModel().getProps()) {
        if (previous == nullptr) {
            item->setPosition(engine::Vec2(left, kTopShare * screen.height));
        } else {
            const engine::Vec2& at = previous->getPosition();
            const engine::Size size = previous->getSize();
            const engine::Vec2 nextRow(left, at.y - gap - size.height);
            if (screen.width - at.x < kRoomForAnotherItem) {
                item->setPosition(nextRow);
            } else {
                item->setPosition(engine::Vec2(at.x + size.width + gap, at.y));
                // The room test alone lets an item run under the heads-up
                // corner (a wide panel before it, a wide screen): the row
                // ends before it instead, so every item stays tappable.
                if (liesUnderAny(item->getShownBox(), headsUp))
                    item->setPosition(nextRow);
            }
        }
        previous = item;
    }
}

std::vector<engine::Rect> PropUI::findHeadsUpBoxes() const
{
    std::vector<engine::Rect> boxes;
    const GameUI* hud = m_stage->getGameUI();
    if (hud == nullptr)
        return boxes;
    const engine::AffineTransform worldToBar = getNodeToWorldTransform().inverse();
    for (const engine::Rect& box : hud->getButtonBoxes())
        boxes.push_back(worldToBar.applyToRect(box));
    return boxes;
}

bool PropUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_stage == nullptr)
        return false;
    GameModel& model = m_stage->getModel();
    Prop* touched = findItemAt(touch);
    if (touched == nullptr)
        return false;
    touched->setSelected(!touched->selected);
    // Two items that combine have already left the inventory; otherwise at
    // most the tapped one stays selected.
    if (!m_stage->isPropActiveToProp())
        model.reSelectedProp(touched);
    refreshProps();
    return true;
}

Prop* PropUI::findItemAt(const engine::Touch* touch) const
{
    if (m_stage == nullptr)
        return nullptr;
    for (Prop* item : m_stage->getModel().getProps())
        if (item->isTouched(touch))
            return item;
    return nullptr;
}
