/*
 * Lets the player pick a body on a map, marks it with a bobbing arrow and hands the pick to the
 * stage when the map is closed. The pick is an index into m_bodies, which init fills in the order
 * of kBodies; the stage keeps it, and the next opening uses it to place the arrow again. Touches
 * only change m_choice, so the stage learns nothing before "BackBT".
 */
#include "stages/chapter4/S20StarsUI.h"

#include "stages/chapter4/Stage20.h"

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
// The loop follows the opening from a third of a second on.
constexpr float kLoopDelay = 1.0f / 3;

} // namespace

S20StarsUI::~S20StarsUI()
{
    for (engine::Node* body : m_bodies)
        body->release();
}

bool S20StarsUI::init(Stage20* stage)
{
    if (stage == nullptr || !initDialog(kFile, "animation0"))
        return false;
    m_stage = stage;
    m_choice = NO_CHOICE;
    later(kLoopDelay, [this] { playAnimation("animation1", true); });
    setCloseBTEvent();
    // A body the file lacks is left out; those after it move up an index.
    for (const char* name : kBodies)
        if (engine::Node* body = UIHelper::getChild(m_rootNode, name)) {
            // The retain keeps the body valid for as long as m_bodies points to it; the destructor
            // gives back this one reference.
            body->retain();
            m_bodies.push_back(body);
        }
    const int earlier = m_stage->getSelectPlanetNums();
    // 0 is a real choice, the first body. A negative number or one past the list leaves the arrow
    // alone.
    if (earlier >= 0 && earlier < static_cast<int>(m_bodies.size()))
        doPlanetArrowAction(m_bodies[earlier]);
    takeTouches();
    return true;
}

void S20StarsUI::setCloseBTEvent()
{
    onRelease("BackBT", [this](engine::ui::Widget*) {
        // The choice is handed over before the chart is removed, since this map is its child and
        // goes with it.
        m_stage->setSelectPlanetNums(m_choice);
        // The chart goes, and this map with it.
        if (engine::Node* chart = getParent())
            chart->removeFromParentAndCleanup(true);
        play(CLOSE_SOUND);
    });
}

void S20StarsUI::doPlanetArrowAction(engine::Node* body)
{
    engine::Node* arrow = findNode("Arrow");
    if (body == nullptr || arrow == nullptr)
        return;
    // The bob repeats forever, so the old one must stop before the arrow is placed at a new body.
    arrow->stopAllActions();
    arrow->setVisible(true);
    const float h = arrow->getContentSize().height;
    // For a centre-anchored body at y 200, scale 0.5 and height 100, with an arrow 40 high, this
    // gives 200 + 25 + 28 = 253, just above the body.
    arrow->setPosition(engine::Vec2(body->getPositionX(), body->getPositionY() +
                                                            body->getScaleX() * body->getContentSize().height * 0.5f +
                                                            h * 0.7f));
    // The move and its reverse cancel out, so the arrow does not drift however long it bobs.
    auto* up = engine::MoveBy::create(kBobSeconds, engine::Vec2(0, h * 0.5f));
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseOut::create(up, kBobEase), engine::EaseOut::create(up->reverse(), kBobEase))));
}

bool S20StarsUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    engine::Node* space = findNode("PlanetParent");
    if (space == nullptr)
        return true;
    const engine::Vec2 point = space->convertToNodeSpace(touch->getLocation());
    // The search goes on after a hit: where boxes overlap, the body with the highest index ends up
    // with the arrow and the choice.
    for (size_t index = 0; index < m_bodies.size(); ++index)
        if (m_bodies[index]->getBoundingBox().containsPoint(point)) {
            doPlanetArrowAction(m_bodies[index]);
            m_choice = static_cast<int>(index);
            play(TAP_SOUND);
        }
    return true;
}
