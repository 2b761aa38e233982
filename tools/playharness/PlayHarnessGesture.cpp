// The play harness's finger going down, for a tap and for the touches that
// stay down: a held widget, a drag and a turn round a node; and the reseed
// of the random source that a script writes before a dialog draws its
// content at random.

#include "tools/playharness/PlayHarness.h"

#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/PlayFormat.h"
#include "tools/playharness/TouchRoute.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Random.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Node.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979323846;
// A leg's length in degrees is read from text: a hair over a whole number
// of moves is rounding, not one move more.
constexpr double kDegreesSlack = 1e-9;

engine::Director* director() { return engine::Director::getInstance(); }

// The injector takes frame pixels, while nodes give world points. It needs a view; pressAt has
// checked for one before a move or a lift gets here.
engine::Vec2 toFrame(const engine::Vec2& worldPoint)
{
    return director()->getOpenGLView()->designToFrame(worldPoint);
}

// The node's anchor in world space.
engine::Vec2 worldPosition(const engine::Node* node)
{
    // A node's position is given in its parent's space, so the parent converts it. A node without
    // a parent has nothing to convert from.
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// Holds a reference for a scope, so a listener removed by the callbacks it
// triggers stays readable.
class KeepAlive {
public:
    explicit KeepAlive(engine::Ref* ref) : m_ref(ref) { m_ref->retain(); }
    ~KeepAlive() { m_ref->release(); }
    // A copy would release a reference it had not retained.
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    engine::Ref* m_ref;
};

} // namespace

// ---- the words

bool PlayHarness::hold(const std::string& widgetName, double seconds)
{
    PlayCommand command;
    command.word = PlayCommand::Word::HOLD;
    command.name = widgetName;
    command.seconds = seconds;
    return run(command);
}

bool PlayHarness::drag(const std::string& nodeName, const engine::Vec2& offset)
{
    PlayCommand command;
    command.word = PlayCommand::Word::DRAG;
    command.name = nodeName;
    // The offset travels in x and y, the fields a tilt uses too; execute makes a vector of them
    // again.
    command.x = offset.x;
    command.y = offset.y;
    return run(command);
}

bool PlayHarness::turn(const std::string& nodeName, double radius, double angle, const std::vector<double>& legs)
{
    PlayCommand command;
    command.word = PlayCommand::Word::TURN;
    command.name = nodeName;
    command.radius = radius;
    command.angle = angle;
    // The legs stay separate and are not summed: 90 and then -90 goes there and back, where their
    // sum would not move at all.
    command.degrees = legs;
    return run(command);
}

bool PlayHarness::seed(uint32_t value)
{
    PlayCommand command;
    command.word = PlayCommand::Word::SEED;
    command.seed = value;
    return run(command);
}

// ---- a finger that goes down, and stays down

bool PlayHarness::pressAt(const engine::Vec2& worldPoint, engine::EventListener* target, const std::string& what,
                          const std::string& pointName, engine::Vec2& framePoint)
{
    // Refusals come in two stages. Everything up to touchDown only looks and leaves the game as it
    // was; after it the game has heard the touch, so a refusal has to cancel it.
    const engine::GLView* view = director()->getOpenGLView();
    if (view == nullptr)
        return fail("there is no view to touch");
    framePoint = view->designToFrame(worldPoint);
    const engine::Size& frame = view->getFrameSize();
    // Points exactly on the frame's edge are still let through; only those beyond it are refused.
    if (framePoint.x < 0 || framePoint.y < 0 || framePoint.x > frame.width || framePoint.y > frame.height) {
        char size[48];
        std::snprintf(size, sizeof size, "%.0f x %.0f", frame.width, frame.height);
        return fail(what + " is off screen: " + pointName + " " + formatPoint(worldPoint) + " is at frame pixel " +
                    formatPoint(framePoint) + ", outside the " + size + " frame");
    }
    if (target == nullptr)
        return fail(what + " has no touch listener");
    // The touch runs game callbacks that may remove the listener, and hasClaimed is asked of it
    // afterwards.
    KeepAlive keepTarget(target);
    const std::string notListening = TouchRoute::whyNotListening(target);
    if (!notListening.empty())
        return fail(what + " takes no touch now: it " + notListening);

    // Names the dialog as well as the listener, because a tap is often blocked by a dialog lying
    // over its target.
    const auto takerText = [this](const engine::EventListener* taker) {
        std::string text = TouchRoute::describe(taker);
        if (taker->getAssociatedNode())
            if (const DialogWatch::Dialog* dialog = m_watch.findDialogHolding(taker->getAssociatedNode()))
                text += " in the dialog '" + dialog->name + "'";
        return text;
    };
    // Looks ahead for widgets only. Another kind of listener that takes the touch shows up after
    // touchDown, through hasClaimed.
    if (engine::EventListener* blocker = TouchRoute::findWidgetInTheWay(worldPoint, target))
        return fail("the touch at frame pixel " + formatPoint(framePoint) + " would be taken by " + takerText(blocker) +
                    " before " + what);

    engine::InputInjector::touchDown(framePoint);
    m_watch.poll();
    engine::Touch* touch = engine::InputInjector::getTouch();
    if (touch == nullptr)
        return fail("the touch at frame pixel " + formatPoint(framePoint) + " did not go down");
    // The cast is unchecked, so the target has to be a one-by-one touch listener. Having claimed
    // the touch is the proof that the tap reached what it was meant for.
    if (!static_cast<engine::EventListenerTouchOneByOne*>(target)->hasClaimed(touch)) {
        engine::EventListener* taker = TouchRoute::findClaimant(touch);
        // The text is built before the cancel, since the callbacks of a cancel may remove the
        // taker it describes.
        const std::string taken = taker ? "was taken by " + takerText(taker) + " before " + what
                                        : "was declined by " + what;
        engine::InputInjector::touchCancel();
        m_watch.poll();
        return fail("the touch at frame pixel " + formatPoint(framePoint) + " " + taken + "; it was cancelled");
    }
    return true;
}

bool PlayHarness::checkWatchWhileDown()
{
    if (checkWatch(false))
        return true;
    // The run is over: nothing may hear a release.
    if (engine::InputInjector::isTouchDown())
        engine::InputInjector::touchCancel();
    return false;
}

// Judges the watch after each frame, so a box that opens during a long hold ends it there. With
// zero frames it succeeds at once and judges nothing.
bool PlayHarness::keepDown(long long frames)
{
    for (long long i = 0; i < frames; ++i) {
        advanceFrame();
        if (!checkWatchWhileDown())
            return false;
    }
    return true;
}

// If the game has ended the touch by itself, the move is left out without failing, and the gesture
// runs on to its end.
bool PlayHarness::moveTo(const engine::Vec2& worldPoint)
{
    if (engine::InputInjector::isTouchDown()) {
        engine::InputInjector::touchMove(toFrame(worldPoint));
        m_watch.poll();
    }
    return checkWatchWhileDown();
}

bool PlayHarness::lift(const engine::Vec2& worldPoint)
{
    if (engine::InputInjector::isTouchDown()) {
        engine::InputInjector::touchUp(toFrame(worldPoint));
        m_watch.poll();
    }
    // Uses the plain check, as the finger is already up and there is nothing left to cancel.
    return checkWatch(false);
}

bool PlayHarness::doHold(const std::string& name, double seconds)
{
    std::string what;
    engine::ui::Widget* widget = findWidgetToTouch(name, what);
    if (widget == nullptr)
        return false;
    // The centre is taken once and used for the press and the lift, so the finger stays still even
    // if the widget moves under it.
    const engine::Vec2 centre = NodeQuery::worldCentre(widget);
    engine::Vec2 framePoint;
    // The chain stops at the first failure, so a refused press is not followed by frames or a
    // lift. A time that rounds to zero frames presses and lifts within the same frame.
    return pressAt(centre, TouchRoute::findListenerOf(widget), what, "its centre", framePoint) &&
           keepDown(framesIn(seconds)) && lift(centre);
}

bool PlayHarness::doDrag(const std::string& name, const engine::Vec2& offset)
{
    engine::EventListener* listener = nullptr;
    std::string what;
    const engine::Node* node = findNodeToTouch(name, listener, what);
    if (node == nullptr)
        return false;
    const engine::Vec2 start = NodeQuery::worldCentre(node);
    engine::Vec2 framePoint;
    if (!pressAt(start, listener, what, "its centre", framePoint))
        return false;
    // A frame passes before each move. An offset of 60 units to the right puts the finger at 10,
    // 20, 30, 40, 50 and 60 from the start; each point is reckoned from the start, so rounding
    // does not add up.
    for (int move = 1; move <= DRAG_MOVES; ++move)
        if (!keepDown(1) || !moveTo(start + offset * (static_cast<float>(move) / DRAG_MOVES)))
            return false;
    return keepDown(1) && lift(start + offset);
}

bool PlayHarness::doTurn(const PlayCommand& command)
{
    engine::EventListener* listener = nullptr;
    std::string what;
    const engine::Node* node = findNodeToTouch(command.name, listener, what);
    if (node == nullptr)
        return false;
    // Read once, before the press, so the circle keeps its place if the node shifts during the
    // turn. This is the anchor, not the box's centre that a tap or a drag uses.
    const engine::Vec2 centre = worldPosition(node);
    // With radius 100, an angle of 0 gives the point 100 units to the right of the centre, and 90
    // the point 100 units above it.
    const auto pointAt = [&](double degrees) {
        const double radians = degrees * kPi / 180;
        return centre + engine::Vec2(static_cast<float>(command.radius * std::cos(radians)),
                                     static_cast<float>(command.radius * std::sin(radians)));
    };
    // Carries the angle from leg to leg and on to the lift, so each leg begins where the one
    // before ended.
    double at = command.angle;
    engine::Vec2 framePoint;
    if (!pressAt(pointAt(at), listener, what, "the turn's first point", framePoint))
        return false;
    for (double leg : command.degrees) {
        // Whole moves from the leg's start, so the last one ends exactly on
        // its angle however many went before.
        const double from = at;
        const double length = std::abs(leg);
        // Rounds up, so no move exceeds the step. A leg of 10 degrees takes 4 moves, to 3, 6, 9
        // and 10; one of 9 takes 3, and the slack keeps it at 3 if the quotient comes out a hair
        // above. A leg of 0 takes none.
        const int moves = static_cast<int>(std::ceil(length / TURN_DEGREES_A_MOVE - kDegreesSlack));
        for (int move = 1; move <= moves; ++move) {
            // The length is worked out without its sign, which copysign puts back. From 90 with a
            // leg of -7 the angles are 87, 84 and 83, the last cut short by min.
            at = from + std::copysign(std::min(move * TURN_DEGREES_A_MOVE, length), leg);
            if (!keepDown(1) || !moveTo(pointAt(at)))
                return false;
        }
    }
    // With no legs at all this still makes a press, one frame and a lift at the first point.
    return keepDown(1) && lift(pointAt(at));
}

// Dialogs are judged before seeding. No frame passes here, so the next command starts with the
// random source freshly seeded, unless frames are ticked in between.
bool PlayHarness::doSeed(uint32_t value)
{
    if (!checkWatch(true))
        return false;
    engine::Random::seed(value);
    return true;
}
