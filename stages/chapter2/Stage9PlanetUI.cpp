/*
 * Lets the player pick one of eight orbits and turn its planet by holding an up or down button.
 * The planets are nodes of the stage, not of the dialog, so a turn acts directly on the scene, and
 * the stage updates its row of lights after each step. A press turns at once and the frame update
 * repeats it while the button is held. On release the stage checks the whole puzzle, and the
 * dialog closes when it is solved or when a touch ends outside its picture.
 */
#include "stages/chapter2/Stage9PlanetUI.h"

#include "stages/chapter2/Stage9.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"

#include "engine/events/Touch.h"

namespace {

// Both ends can be reached: a step that would arrive at or pass an end is set exactly on it.
struct Limits {
    float lowest;
    float highest;
};
// The rotations each orbit's planet keeps between, orbits 1 to 8.
constexpr Limits kLimits[Stage9::ORBIT_COUNT] = {{-36, 77}, {-56, 44}, {34, 107}, {-52, 10},
                                                 {-23, 26}, {-20, 21}, {-3.5f, 47.5f}, {-8.5f, 19.5f}};
constexpr const char* kStepSound = "counter_moves_add.mp3";

// An orbit outside 2 to 8 keeps to the limits of orbit 1.
const Limits& limitsOf(int orbit)
{
    return orbit >= 2 && orbit <= Stage9::ORBIT_COUNT ? kLimits[orbit - 1] : kLimits[0];
}

} // namespace

Stage9PlanetUI::~Stage9PlanetUI() = default;

bool Stage9PlanetUI::init(Stage9* stage)
{
    // Stored before the nodes are built, because createUINode already looks up the orbit marks in
    // the stage.
    m_stage = stage;
    if (!createUINode())
        return false;
    m_touchListener = takeTouches();
    scheduleUpdate();
    return true;
}

bool Stage9PlanetUI::createUINode()
{
    if (!initDialog(SCENE_FILE))
        return false;
    deChgPlanetOrbit();
    setToUpBT();
    setToDownBT();
    setChgBT();
    return true;
}

void Stage9PlanetUI::deChgPlanetOrbit()
{
    // Stays null for a free orbit without a planet, and the turn buttons then do nothing.
    m_planetNode = nullptr;
    if (m_stage == nullptr)
        return;
    for (int orbit = 1; orbit <= Stage9::ORBIT_COUNT; ++orbit) {
        engine::Node* mark = UIHelper::getChild(m_stage, format("Round%d", orbit));
        if (mark != nullptr)
            mark->setVisible(orbit == m_orbit);
        if (orbit != m_orbit)
            continue;
        const bool free = orbit >= Stage9::FIRST_FREE_ORBIT && orbit <= Stage9::LAST_FREE_ORBIT;
        if (!free || m_stage->isOrbitTaken(orbit))
            m_planetNode = UIHelper::getChild(m_stage, format("PlanetMoveRound%d", orbit));
    }
}

Stage9PlanetUI::TouchHandler Stage9PlanetUI::turnButton(BTState state)
{
    return [this, state](engine::ui::Widget*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::BEGAN) {
            play(TAP_SOUND);
            // Restarting the count makes the first repeat come a full FRAMES_PER_STEP after the
            // press, whatever the count was.
            m_frameCount = 0;
            m_btState = state;
            doTouchBT();
        } else if (type == engine::ui::Widget::TouchEventType::ENDED ||
                   type == engine::ui::Widget::TouchEventType::CANCELED) {
            // A cancelled touch must stop the turning too, or the planet would go on with no
            // finger on the button.
            m_btState = NONE;
            if (m_stage == nullptr)
                return;
            m_stage->doPlanetLight(m_orbit);
            // The puzzle is checked on release, so a planet that merely passes its right angle
            // while held does not end it.
            if (m_stage->checkPlanetAllRihgt())
                doExit();
        }
    };
}

void Stage9PlanetUI::setToUpBT()
{
    onTouchEvents("UpBT", turnButton(UP));
}

void Stage9PlanetUI::setToDownBT()
{
    onTouchEvents("DownBT", turnButton(DOWN));
}

void Stage9PlanetUI::setChgBT()
{
    onRelease("ExchangeBT", [this](engine::ui::Widget*) {
        play(TAP_SOUND);
        // After orbit 8 comes orbit 1 again.
        m_orbit = m_orbit < Stage9::ORBIT_COUNT ? m_orbit + 1 : 1;
        deChgPlanetOrbit();
    });
}

void Stage9PlanetUI::update(float /*dt*/)
{
    ++m_frameCount;
    if (m_frameCount % FRAMES_PER_STEP == 0 && m_btState != NONE && m_planetNode != nullptr)
        doTouchBT();
}

void Stage9PlanetUI::doTouchBT()
{
    if (m_btState == NONE || m_planetNode == nullptr)
        return;
    const Limits& limits = limitsOf(m_orbit);
    const float rotation = m_planetNode->getRotation();
    if (m_btState == UP) {
        const float turned = rotation + 1;
        // On orbit 2 the highest angle is 44: from 42 a step gives 43 with a sound, from 43 it is
        // set to 44 silently.
        if (turned < limits.highest) {
            play(kStepSound);
            m_planetNode->setRotation(turned);
        } else {
            m_planetNode->setRotation(limits.highest);
        }
    } else {
        const float turned = rotation - 1;
        if (turned > limits.lowest) {
            play(kStepSound);
            m_planetNode->setRotation(turned);
        } else {
            m_planetNode->setRotation(limits.lowest);
        }
    }
    // Checked at each step, so a light comes on and goes out while the planet is still turning.
    if (m_stage != nullptr)
        m_stage->doPlanetLight(m_orbit);
}

bool Stage9PlanetUI::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // The touch has to be claimed here for its end to be reported to onTouchEnded.
    return true;
}

void Stage9PlanetUI::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/)
{
    doTouchEnd(touch->getLocation());
}

void Stage9PlanetUI::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    onTouchEnded(touch, event);
}

void Stage9PlanetUI::doTouchEnd(const engine::Vec2& location)
{
    engine::Node* picture = UIHelper::getChild(this, "Image_1");
    if (picture == nullptr || picture->getParent() == nullptr)
        return;
    // The bounding box is given in the space of the picture's parent, so the touch is converted to
    // that space first.
    if (!picture->getBoundingBox().containsPoint(picture->getParent()->convertToNodeSpace(location)))
        doExit();
}

void Stage9PlanetUI::doExit()
{
    // The mark belongs to the stage and would stay visible after the dialog is gone.
    if (m_stage != nullptr)
        if (engine::Node* mark = UIHelper::getChild(m_stage, format("Round%d", m_orbit)))
            mark->setVisible(false);
    closeWith(CLOSE_SOUND);
}
