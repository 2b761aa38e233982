/*
 * Turns a ring with the finger and lights the arrows it passes, which must be met in a set order
 * and direction. A touch sets the starting angle, the moves turn the ring and advance m_arrowStep,
 * and lifting the finger decides: all steps done reports to the stage, anything less starts over.
 * The whole sequence therefore has to be made in one touch.
 */
#include "stages/chapter2/S10SunCircleUI.h"

#include "stages/chapter2/Stage10.h"

#include "foundation/Format.h"
#include "stage/DialAngles.h"

#include "engine/events/Touch.h"
#include "engine/nodes/Sprite.h"

#include <cstdlib>

namespace {

constexpr const char* kFile = "layer_sun_circle.csb";
constexpr const char* kBackground = "Bg";
constexpr const char* kRing = "RingInUI";
// Arrow n (1 to 10) lies at (n - 1) * 36 degrees of the ring's angle.
constexpr const char* kArrowFormat = "SunArrow_%d";
constexpr const char* kDarkArrow = "stage_02_05_03_sun_02_01.png";
constexpr const char* kLitArrow = "stage_02_05_03_sun_02_03.png";
constexpr const char* kLightSound = "light.mp3";
constexpr float kFullTurn = 360;

} // namespace

bool S10SunCircleUI::init(Stage10* stage, bool showRing)
{
    if (!initDialog(kFile))
        return false;
    m_stage = stage;
    takeTouches();
    m_ringNode = findNode(kRing);
    if (m_ringNode != nullptr)
        m_ringNode->setVisible(showRing);
    for (int index = 0; index < ARROWS; ++index) {
        Arrow arrow;
        arrow.index = index;
        // An arrow missing from the page keeps its entry with a null node, so index still matches
        // the arrow's place on the ring; light skips the picture.
        arrow.node = dynamic_cast<engine::Sprite*>(findNode(format(kArrowFormat, index + 1)));
        m_arrows.push_back(arrow);
    }
    // Has to follow the loop, since it darkens the arrows that are in m_arrows by then.
    resetArrow();
    resetRing();
    closeOn("BackBT");
    play(OPEN_SOUND);
    return true;
}

void S10SunCircleUI::resetArrow()
{
    m_arrowStep = 0;
    for (Arrow& arrow : m_arrows)
        light(arrow, false);
}

void S10SunCircleUI::resetRing()
{
    // The ring's picture at rotation 0 stands for START_ANGLE, so both are set together.
    m_ringAngle = START_ANGLE;
    if (m_ringNode != nullptr)
        m_ringNode->setRotation(0);
}

void S10SunCircleUI::light(Arrow& arrow, bool lit)
{
    arrow.reached = lit;
    if (arrow.node != nullptr)
        arrow.node->setSpriteFrame(lit ? kLitArrow : kDarkArrow);
}

S10SunCircleUI::Arrow* S10SunCircleUI::reachArrow(int angle)
{
    // The first arrow closer than REACH is taken. At angle 75 the arrow with index 2, at 72, is 3
    // degrees off.
    for (Arrow& arrow : m_arrows)
        if (std::abs(arrow.index * ARROW_STEP - angle) < REACH)
            return &arrow;
    return nullptr;
}

float S10SunCircleUI::touchAngle(engine::Touch* touch)
{
    engine::Node* background = findNode(kBackground);
    if (background == nullptr || m_ringNode == nullptr)
        return 0;
    return DialAngles::angleAround(background->convertToNodeSpace(touch->getLocation()), m_ringNode->getPosition());
}

bool S10SunCircleUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    // Measured where the moves are measured, so the first move turns the
    // ring by the finger's own step.
    m_lastTouchAngle = touchAngle(touch);
    // A failure lasts until the next touch begins, so the rest of a failed drag lights nothing.
    m_isFailed = false;
    return true;
}

void S10SunCircleUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    const float angle = touchAngle(touch);
    const float step = DialAngles::turnStep(m_lastTouchAngle, angle, MAX_TURN_STEP);
    m_ringAngle += step;
    if (m_ringAngle < 0)
        m_ringAngle += kFullTurn;
    if (m_ringAngle > kFullTurn)
        m_ringAngle -= kFullTurn;
    m_lastTouchAngle = angle;
    // The minus sign turns a growing angle into a falling rotation, and at START_ANGLE the
    // rotation is 0.
    if (m_ringNode != nullptr)
        m_ringNode->setRotation(START_ANGLE - m_ringAngle);
    // The ring has already followed the finger here; a failed drag, a finished sequence or a
    // hidden ring only stops the arrows from responding.
    if (m_isFailed || m_arrowStep >= STEPS || m_ringNode == nullptr || !m_ringNode->isVisible())
        return;

    const int direction = step > 0 ? RISING : FALLING;
    Arrow* arrow = reachArrow(static_cast<int>(m_ringAngle));
    if (arrow == nullptr)
        return;
    // Direction matters only for an arrow that is still dark, so passing back over a lit one
    // neither fails nor sounds again.
    if (!arrow->reached) {
        if (direction != getRightDir()) {
            m_isFailed = true;
            resetArrow();
            return;
        }
        play(kLightSound);
    }
    light(*arrow, true);
    // Arrows on the way to the one due light up without advancing the sequence. Each advance also
    // changes the direction asked for to that of the next step.
    if (arrow->index == getRightIndex())
        ++m_arrowStep;
}

int S10SunCircleUI::getRightIndex() const
{
    // The test keeps the index inside the table once every step is done.
    return m_arrowStep < STEPS ? RIGHT_ARROWS[m_arrowStep] : 0;
}

int S10SunCircleUI::getRightDir() const
{
    return m_arrowStep < STEPS ? RIGHT_DIRS[m_arrowStep] : 0;
}

void S10SunCircleUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // Tested before resetArrow, which sets m_arrowStep back to 0.
    if (m_arrowStep >= STEPS) {
        m_stage->sunCircleCompleted();
        close();
        return;
    }
    resetArrow();
    resetRing();
}

void S10SunCircleUI::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    // A cancelled touch counts as a lifted finger, so it can complete the puzzle as well as reset
    // it.
    onTouchEnded(touch, event);
}
