/*
 * Runs a lock of a turning disc and two sliders, keeping each slider's logical post and direction
 * beside the rotation of its container. A touch picks a slider or the disc; a slider drag becomes
 * one step to a neighbouring post, while a disc drag also turns the containers of the sliders
 * standing on the disc. Lifting the finger snaps the angles, renumbers posts and directions and
 * then tests the solution, so the stage is told from doTouchEnd alone. m_isTouchEnabled holds off
 * new input during a slide and after success.
 */
#include "stages/chapter3/S15Scene3DoorUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/SoundMgr.h"
#include "stage/DialAngles.h"
#include "stage/DialGrip.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Touch.h"

#include <cmath>

namespace {

constexpr const char* kSceneFile = "layer_door3_switch.csb";
constexpr const char* kDiscSound = "gear_door_move.mp3";
constexpr float kSlideShare = 0.3f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSuccessDelay = 1.5f;
constexpr int kFullTurn = 360;

// The order of the arguments matters: the first slider must be the upper or left one. isRight
// therefore asks twice, with the sliders swapped.
bool facesAlongOneLine(int post1, int direction1, int post2, int direction2)
{
    using P = S15Scene3DoorUI;
    return (post1 == P::DISC_UPPER && direction1 == P::UP && post2 == P::DISC_LOWER && direction2 == P::DOWN) ||
           (post1 == P::DISC_LEFT && direction1 == P::LEFT && post2 == P::DISC_RIGHT && direction2 == P::RIGHT);
}

// The station of a post for a container turned by `angle`.
const char* stationOf(int post, int angle)
{
    // Stations are fixed in the container, so a turned container swaps their names. The upper half
    // of the disc is "InUp" at 0 but "InDown" at 180; at 90 the container's top points right, so
    // the right half is "InUp" and the left half "InDown".
    switch (post) {
    case S15Scene3DoorUI::OUT_TOP: return angle == 0 ? "OutUp" : "OutDown";
    case S15Scene3DoorUI::OUT_BOTTOM: return angle == 0 ? "OutDown" : "OutUp";
    case S15Scene3DoorUI::OUT_LEFT: return angle == 90 ? "OutDown" : "OutUp";
    case S15Scene3DoorUI::DISC_UPPER: return angle == 0 ? "InUp" : "InDown";
    case S15Scene3DoorUI::DISC_LOWER: return angle == 0 ? "InDown" : "InUp";
    case S15Scene3DoorUI::DISC_LEFT: return angle == 90 ? "InDown" : "InUp";
    default: return angle == 90 ? "InUp" : "InDown";
    }
}

} // namespace

bool S15Scene3DoorUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    m_stage = stage;
    return createUINode();
}

bool S15Scene3DoorUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    m_disc = findNode("ToScene3Round");
    if (m_disc == nullptr || !setVects())
        return false;
    setCloseBTEvent();
    return true;
}

bool S15Scene3DoorUI::setVects()
{
    const struct {
        const char* name;
        int direction;
        int post;
    } starts[] = {{"Slider1", DOWN, OUT_TOP}, {"Slider2", UP, OUT_BOTTOM}};
    for (const auto& start : starts) {
        engine::Node* node = findNode(start.name);
        if (node == nullptr || node->getParent() == nullptr)
            return false;
        m_sliders.push_back(SliderStruct{start.direction, start.post, node, node->getParent(), 0, 0});
    }
    // Three tenths of the first slider's height serves both sliders: a height of 100 needs a drag
    // of more than 30.
    m_slideThreshold = kSlideShare * m_sliders[0].node->getContentSize().height;
    return true;
}

void S15Scene3DoorUI::setCloseBTEvent()
{
    closeOn("ToScene3CloseBT", CLOSE_SOUND, [this] { return m_isTouchEnabled; });
}

engine::Vec2 S15Scene3DoorUI::getTouchPoint(engine::Touch* touch, const engine::Node* node) const
{
    const engine::Node* space = node != nullptr ? node : m_disc->getParent();
    return space->convertToNodeSpace(touch->getLocation());
}

void S15Scene3DoorUI::setTouchBeganRotatDifference(engine::Touch* touch)
{
    const float angle = getRoundTouchRotat(touch);
    // Keeping the difference stops the disc from jumping to the finger. Grabbed at 100 with the
    // disc at 90, the offset is 10, and a finger at 130 then gives a rotation of 120.
    m_discGrabOffset = angle - m_disc->getRotation();
    for (SliderStruct& slider : m_sliders)
        slider.containerGrabOffset = angle - slider.parent->getRotation();
}

void S15Scene3DoorUI::onEnter()
{
    PuzzleDialog::onEnter();
    takeTouches();
}

float S15Scene3DoorUI::getRoundTouchRotat(engine::Touch* touch) const
{
    const float angle = DialAngles::touchAngle(m_disc->getPosition(), getTouchPoint(touch, nullptr));
    // Brings a negative angle into the positive turn, so -30 becomes 330.
    return angle < 0 ? angle + kFullTurn : angle;
}

bool S15Scene3DoorUI::isSliderCanRotat(const SliderStruct& slider)
{
    return slider.post >= DISC_UPPER && slider.post <= DISC_RIGHT;
}

S15Scene3DoorUI::SliderStruct& S15Scene3DoorUI::getSliderStruct(bool touched)
{
    // Meaningful only while m_activeNode is a slider: one entry then matches it and the other does
    // not. With the disc active no entry counts as touched, and the first slider would be returned
    // for true.
    SliderStruct* found = &m_sliders[0];
    for (SliderStruct& slider : m_sliders)
        if ((slider.node == m_activeNode) == touched)
            found = &slider;
    return *found;
}

bool S15Scene3DoorUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    m_canSlide = true;
    // Sliders are tried before the disc, since one standing on the disc would otherwise lose its
    // touch to it. The point is taken in the slider's container, so that the later drag has its y
    // along the track however the container is turned.
    for (const SliderStruct& slider : m_sliders) {
        const engine::Vec2 point = getTouchPoint(touch, slider.parent);
        if (DialGrip::holds(slider.node, point)) {
            m_activeNode = slider.node;
            m_touchKind = 2;
            m_touchBeganPoint = point;
            return true;
        }
    }
    if (!DialGrip::holds(m_disc, getTouchPoint(touch, nullptr)))
        return true;
    m_activeNode = m_disc;
    m_touchKind = 1;
    setTouchBeganRotatDifference(touch);
    return true;
}

void S15Scene3DoorUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    // m_canSlide goes off with the first step, so the rest of the same touch does nothing; a
    // second step needs a new touch.
    if (m_activeNode == nullptr || !m_isTouchEnabled || !m_canSlide)
        return;
    if (m_touchKind == 2) {
        // Sliders slide only while the disc stands at a quarter.
        if (m_discAngle % 90 != 0)
            return;
        const SliderStruct& slider = getSliderStruct(true);
        // Both points are in the container's space, so the difference is free of the container's
        // rotation.
        const engine::Vec2 drag = getTouchPoint(touch, slider.parent) - m_touchBeganPoint;
        if (std::fabs(drag.y) > m_slideThreshold) {
            play("gears_move.mp3");
            doSliderMove(drag);
        }
        return;
    }
    const int sound = play(kDiscSound);
    if (sound != -1)
        m_dragSoundId = static_cast<unsigned>(sound);
    const float angle = getRoundTouchRotat(touch);
    const float rotation = angle - m_discGrabOffset;
    // A finger crossing from 359 to 0 can make the difference negative; a full turn is added to
    // keep the disc's rotation from falling below zero.
    m_disc->setRotation(rotation < 0 ? rotation + kFullTurn : rotation);
    for (SliderStruct& slider : m_sliders)
        if (isSliderCanRotat(slider))
            slider.parent->setRotation(angle - slider.containerGrabOffset);
}

void S15Scene3DoorUI::doSliderMove(const engine::Vec2& drag)
{
    SliderStruct& moved = getSliderStruct(true);
    const SliderStruct& other = getSliderStruct(false);
    // A container back at its start is stored as 360, which must count as 0 in the tests below.
    const int angle = moved.angle % kFullTurn;
    const float dy = drag.y;
    int target = 0;
    // A slider moves only when its direction lies along the disc's present line: up and down need
    // the disc at 0, 180 or 360, left and right need 90 or 270.
    if ((moved.direction == UP || moved.direction == DOWN) && m_discAngle % 180 == 0) {
        // Up and down are meant as on the screen. In a container turned by 180 the local y axis
        // points down, so a negative dy is a move up.
        const bool up = (angle == 0 && dy > 0) || (angle == 180 && dy < 0);
        const bool down = (angle == 0 && dy < 0) || (angle == 180 && dy > 0);
        if (up)
            target = moved.post == OUT_BOTTOM ? DISC_LOWER : moved.post == DISC_LOWER ? DISC_UPPER
                   : moved.post == DISC_UPPER ? OUT_TOP : 0;
        else if (down)
            target = moved.post == OUT_TOP ? DISC_UPPER : moved.post == DISC_UPPER ? DISC_LOWER
                   : moved.post == DISC_LOWER ? OUT_BOTTOM : 0;
    } else if ((moved.direction == LEFT || moved.direction == RIGHT) && m_discAngle % 180 == 90) {
        // Judged by the posts below, outward is to the right and inward to the left. At 90 the
        // container's y axis points right, at 270 left, which reverses the sign. The right half
        // has no post beyond it, so it has no outward step.
        const bool outward = (angle == 90 && dy > 0) || (angle == 270 && dy < 0);
        const bool inward = (angle == 90 && dy < 0) || (angle == 270 && dy > 0);
        if (outward)
            target = moved.post == OUT_LEFT ? DISC_LEFT : moved.post == DISC_LEFT ? DISC_RIGHT : 0;
        else if (inward)
            target = moved.post == DISC_RIGHT ? DISC_LEFT : moved.post == DISC_LEFT ? OUT_LEFT : 0;
    }
    // The other slider's post is taken.
    if (target != 0 && target != other.post)
        sliderMoveToNEXTPost(moved, target);
}

void S15Scene3DoorUI::sliderMoveToNEXTPost(SliderStruct& slider, int post)
{
    // Both containers share one layout: the first station of the name serves.
    engine::Node* station = findNode(stationOf(post, slider.angle % kFullTurn));
    if (station == nullptr)
        return;
    // Blocks a new grab while the slider is under way. The callback turns touches on again unless
    // this step solved the lock, in which case they stay off.
    m_isTouchEnabled = false;
    slider.node->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds, station->getPosition()), engine::CallFunc::create([this] {
            if (!isRight())
                m_isTouchEnabled = true;
        })));
    // The post changes at once, not when the slide ends, so a finger lifted midway and the
    // callback both test the new position.
    slider.post = post;
    m_canSlide = false;
}

// Works on whole degrees, with last digits 0 to 4 going down and 5 to 9 up: 94 gives 90, 95 gives
// 100. A rotation of -47.6 becomes 312 and then 310, and 355 gives 360 rather than 0.
int S15Scene3DoorUI::getTouchEndRotat(float rotation)
{
    float turned = DialAngles::turnRemainder(rotation);
    if (turned < 0)
        turned += kFullTurn;
    const int degrees = static_cast<int>(turned) % kFullTurn;
    return (degrees / 10 + (degrees % 10 > 4 ? 1 : 0)) * 10;
}

void S15Scene3DoorUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    SoundMgr::getInstance()->stopEffect(m_dragSoundId, kDiscSound);
    doTouchEnd();
}

void S15Scene3DoorUI::doTouchEnd()
{
    if (m_touchKind == 1) {
        m_discAngle = getTouchEndRotat(m_disc->getRotation());
        m_disc->setRotation(static_cast<float>(m_discAngle));
        for (SliderStruct& slider : m_sliders) {
            if (!isSliderCanRotat(slider))
                continue;
            const int angle = getTouchEndRotat(slider.parent->getRotation());
            slider.parent->setRotation(static_cast<float>(angle));
            // Direction first, post second: both measure the turn from slider.angle, and
            // touchEndChgPostType overwrites it. The other way round the direction would see no
            // turn and stay as it was.
            touchEndChgDirection(slider, angle);
            touchEndChgPostType(slider, angle);
        }
    }
    m_activeNode = nullptr;
    m_touchKind = 0;
    m_touchBeganPoint = engine::Vec2::ZERO;
    // Tested at the end of slider touches as well as disc touches, since either can complete the
    // line.
    if (!isRight() || m_isSolved)
        return;
    m_isSolved = true;
    m_isTouchEnabled = false;
    play("gears_ok.mp3");
    reportLater(kSuccessDelay, [this] { m_stage->doScucessScence3DoorUI(); });
}

namespace {

// The turn since the slider's post was last renumbered, or 0 when nothing
// is renumbered: no turn, a full one, or an angle off the quarters.
int renumberingDelta(int angle, int sliderAngle, int& quarter)
{
    // Zero is taken as 360 so that arriving there counts as a turn: from 270 it gives 90, from 90
    // it gives 270. A move from 360 to 90 gives -270, which the added full turn makes 90.
    quarter = angle == 0 ? kFullTurn : angle;
    int delta = quarter - sliderAngle;
    if (delta < 0)
        delta += kFullTurn;
    const bool atQuarter = quarter == 90 || quarter == 180 || quarter == 270 || quarter == kFullTurn;
    return delta == 0 || delta == kFullTurn || !atQuarter ? 0 : delta;
}

} // namespace

void S15Scene3DoorUI::touchEndChgDirection(SliderStruct& slider, int angle)
{
    int quarter = 0;
    const int delta = renumberingDelta(angle, slider.angle, quarter);
    if (delta == 0)
        return;
    const bool side = quarter == 90 || quarter == 270;
    int& d = slider.direction;
    // Angles grow clockwise, so a quarter of 90 takes up to right, right to down, down to left and
    // left to up; 270 goes the opposite way. A half turn, which keeps the slider on its own axis,
    // reverses it.
    switch (d) {
    case UP: d = side ? (delta == 90 ? RIGHT : delta == 270 ? LEFT : d) : DOWN; break;
    case DOWN: d = side ? (delta == 90 ? LEFT : delta == 270 ? RIGHT : d) : UP; break;
    case LEFT: d = side ? RIGHT : (delta == 90 ? UP : delta == 270 ? DOWN : d); break;
    case RIGHT: d = side ? LEFT : (delta == 90 ? DOWN : delta == 270 ? UP : d); break;
    default: break;
    }
}

void S15Scene3DoorUI::touchEndChgPostType(SliderStruct& slider, int angle)
{
    int quarter = 0;
    const int delta = renumberingDelta(angle, slider.angle, quarter);
    if (delta == 0)
        return;
    const bool side = quarter == 90 || quarter == 270;
    int post = slider.post;
    // The posts on the disc go round in the same order as the directions: the upper half turned by
    // 90 becomes the right half, by 270 the left half. Posts off the disc fall to the default and
    // stay.
    switch (post) {
    case DISC_UPPER: post = side ? (delta == 90 ? DISC_RIGHT : delta == 270 ? DISC_LEFT : post) : DISC_LOWER; break;
    case DISC_LOWER: post = side ? (delta == 90 ? DISC_LEFT : delta == 270 ? DISC_RIGHT : post) : DISC_UPPER; break;
    case DISC_LEFT: post = side ? DISC_RIGHT : (delta == 90 ? DISC_UPPER : delta == 270 ? DISC_LOWER : post); break;
    case DISC_RIGHT: post = side ? DISC_LEFT : (delta == 90 ? DISC_LOWER : delta == 270 ? DISC_UPPER : post); break;
    default: break;
    }
    // The angle is stored only together with a new post. A disc left at 40 changes nothing, so
    // turning it on to 90 is still measured from 0 and counts as a full quarter.
    if (post != slider.post) {
        slider.post = post;
        slider.angle = quarter;
    }
}

bool S15Scene3DoorUI::isRight() const
{
    // Needs both sliders, which a successful init guarantees. Pushed straight in from the start
    // they face each other, down in the upper half and up in the lower, and that does not match.
    const SliderStruct& one = m_sliders[0];
    const SliderStruct& two = m_sliders[1];
    return facesAlongOneLine(one.post, one.direction, two.post, two.direction) ||
           facesAlongOneLine(two.post, two.direction, one.post, one.direction);
}
