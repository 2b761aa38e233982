#pragma once

#include "tools/playharness/DialogWatch.h"
#include "tools/playharness/PlayCommand.h"

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class EventListener;
class Node;
class Ref;
namespace ui {
class Widget;
}
} // namespace engine

class SceneObj;
class Stage;
class WalkthroughScript;

// Plays the game as a player would, through the real road of every input:
// touches go in through the engine's input injector at frame pixels, the
// director advances frame by frame, and what the game shows is read from the
// node tree. The words are those of the walkthrough scripts
// (docs/walkthroughs.md).
//
// Every command returns false when it fails, and getFailure() says where and
// why; after the first failure every command fails at once, so a script
// stops at the line that went wrong. A tap is refused, before anything is
// touched, when its point lies off screen or when a widget above would take
// it; a touch that another listener took anyway is cancelled and refused
// with that listener's name. Holds, drags and turns are refused the same
// way, judged where the finger goes down. A message box fails the run in the frame it
// opens; a dialog that opened unasked fails the next command (see
// DialogWatch).
class PlayHarness {
public:
    // Simulated seconds an `until` waits when its line names no timeout.
    static constexpr double DEFAULT_TIMEOUT = 30;
    // A drag's moves, one a frame.
    static constexpr int DRAG_MOVES = 6;
    // How far a turn goes round in one frame's move.
    static constexpr double TURN_DEGREES_A_MOVE = 3;

    PlayHarness();
    ~PlayHarness();
    PlayHarness(const PlayHarness&) = delete;
    PlayHarness& operator=(const PlayHarness&) = delete;

    // A scene object of the running stage, by its id, at the centre of its
    // node's box (or, when the stage would pick another object there, at
    // another point of the box where it picks this one). Like a player, it
    // waits while the stage's touch is off, at most the default timeout.
    // With a side, at the point of the box on screen farthest to that side
    // where the stage picks the object: the floor as far as the screen
    // shows it, toward what lies beyond.
    bool tap(const std::string& objectId, PlayCommand::Side side = PlayCommand::Side::CENTRE);
    bool tapWidget(const std::string& name);
    // Any node of that name (the top-most; hidden itself is fine while its
    // parent is on show), at the centre of its box, for what the listener
    // of the node or of its nearest ancestor with one tests by box: a guide
    // page's hole, a dialog's sprite button.
    bool tapNode(const std::string& name);
    // Taps the inventory item of that prop in the bar, unless it is
    // selected already; waits for the stage's touch as tap does.
    bool select(const std::string& propId);
    bool back();
    bool tilt(double x, double y, double z);
    bool wait(double seconds);
    bool untilEvent(const std::string& name, double timeout = 0);
    bool untilLayer(const std::string& name, double timeout = 0);
    bool untilStep(const std::string& stepId, double timeout = 0);
    bool untilLocked(double timeout = 0);
    bool untilScene(int scene, double timeout = 0);
    // Presses the widget (the top-most of that name, found and checked as
    // tapWidget does), keeps the finger still for `seconds` (whole frames)
    // and lifts it.
    bool hold(const std::string& widgetName, double seconds);
    // Puts the finger down at the centre of the node's box (found as tapNode
    // does) and moves it by `offset` design units in a straight line, one
    // move a frame for DRAG_MOVES frames; it lifts a frame later.
    bool drag(const std::string& nodeName, const engine::Vec2& offset);
    // Puts the finger down `radius` design units from the node's position
    // (its anchor in world space) in the direction `angle` (degrees,
    // counter-clockwise from +x), and goes round that position by each of
    // `legs` in turn (degrees, counter-clockwise positive), at most
    // TURN_DEGREES_A_MOVE a frame, all in one touch; it lifts a frame after
    // the last move.
    bool turn(const std::string& nodeName, double radius, double angle, const std::vector<double>& legs);
    // Seeds the engine's random source now, so what is drawn next is the
    // same in every run that gets here.
    bool seed(uint32_t value);

    bool run(const PlayCommand& command);
    // Every command in order, then finish(); a script with faults fails
    // with all of them and plays nothing.
    bool run(const WalkthroughScript& script);
    // The end of a run: fails when a dialog nobody asked for is open.
    bool finish();

    bool hasFailed() const { return !m_failure.empty(); }
    const std::string& getFailure() const { return m_failure; }
    void setDefaultTimeout(double seconds) { m_defaultTimeout = seconds; }

    // The stage of the running scene, null when none runs.
    static Stage* findRunningStage();

    // One director frame, then the watch.
    void advanceFrame();
    // Every frame event posted since the harness was made, oldest first.
    const std::vector<std::string>& getFrameEvents() const { return m_frameEvents; }
    // The running stage's steps in the order the harness saw them done,
    // looked at every frame (steps done in one frame in table order). A new
    // stage, or one whose steps were opened again, starts it afresh.
    const std::vector<std::string>& getStepsDone() const { return m_stepsDone; }
    const DialogWatch& getDialogWatch() const { return m_watch; }
    // Several lines for failure messages: time, the stage's probe, the open
    // dialogs, recent frame events.
    std::string describeState() const;

private:
    // An `until` command of the given kind, before its name or scene is set.
    static PlayCommand untilCommand(PlayCommand::Condition condition, double timeout);
    // Whole frames in a span of simulated seconds, counted in 64 bits.
    static long long framesIn(double span);
    bool execute(const PlayCommand& command);
    bool fail(const std::string& reason);
    // A message box, or with `dialogsToo` an unexpected dialog, fails the
    // command.
    bool checkWatch(bool dialogsToo);
    // Waits for the end of a scene transition or of the stage's iris.
    bool waitUntilInputIsTaken();
    // A tap of `what` at a point of the running scene, meant for `target`.
    bool tapAt(const engine::Vec2& worldPoint, engine::EventListener* target, const std::string& what);
    // The finger down at a point of the running scene, taken by `target`;
    // refused, touching nothing, as a tap is (`pointName` says which point
    // of `what` lies off screen). `framePoint` is where it went down.
    bool pressAt(const engine::Vec2& worldPoint, engine::EventListener* target, const std::string& what,
                 const std::string& pointName, engine::Vec2& framePoint);
    // While the finger is down: that many frames with the finger still, a
    // move to a point of the running scene, and the lift there. Each fails
    // (the finger lifted by a cancel) when the watch does.
    bool checkWatchWhileDown();
    bool keepDown(long long frames);
    bool moveTo(const engine::Vec2& worldPoint);
    bool lift(const engine::Vec2& worldPoint);
    // The widget of that name once input is taken, checked as a tap does;
    // null after a failure. `what` names it in messages.
    engine::ui::Widget* findWidgetToTouch(const std::string& name, std::string& what);
    // The node of that name once input is taken, and the listener that
    // hears it; null after a failure.
    engine::Node* findNodeToTouch(const std::string& name, engine::EventListener*& listener, std::string& what);
    // The running stage once it takes touches; fails when none runs, when
    // it is locked, or when its touch stays off.
    Stage* waitForStageTouch();
    // A point of the object's box where a touch reaches the stage and picks
    // it; "" or the reason why the centre does not do.
    std::string findPointPicking(Stage* stage, SceneObj* obj, PlayCommand::Side side, engine::Vec2& point) const;
    bool doTap(const std::string& objectId, PlayCommand::Side side);
    bool doTapWidget(const std::string& name);
    bool doTapNode(const std::string& name);
    bool doSelect(const std::string& propId);
    bool doBack();
    bool doTilt(double x, double y, double z);
    bool doWait(double seconds);
    bool doUntil(const PlayCommand& command);
    bool doHold(const std::string& name, double seconds);
    bool doDrag(const std::string& name, const engine::Vec2& offset);
    bool doTurn(const PlayCommand& command);
    bool doSeed(uint32_t value);
    // Lets the command's time pass frame by frame and fails as soon as its
    // condition holds, before the first frame too.
    bool doNever(const PlayCommand& command);
    // For a condition on a step: fails the command when the running stage
    // has no step of that name, since it would never be done.
    bool checkStepKnown(const PlayCommand& command);
    // Whether the condition of a never holds now, with no effect on the
    // untils: it uses up no frame event, and a layer it finds makes no
    // dialog expected.
    bool hasHappened(const PlayCommand& command);
    // Whether the condition holds now. An event it finds is used up; a
    // layer it finds makes the dialog holding it expected.
    bool isMet(const PlayCommand& command);
    std::string describeCondition(const PlayCommand& command) const;
    std::string recentFrameEvents() const;
    void noteStepsDone();

    engine::Ref* m_observerKey = nullptr;
    DialogWatch m_watch;
    std::vector<std::string> m_frameEvents;
    const Stage* m_stepsStage = nullptr;
    // The step chain's change stamp when the harness last looked at it.
    uint64_t m_stepsStamp = 0;
    std::vector<std::string> m_stepsDone;
    // Frame events from here on count for `until event`: the start of the
    // command before the present one, or past the last one an until used
    // (a never is passed over: it counts from the same place).
    size_t m_previousCommandEvents = 0;
    size_t m_currentCommandEvents = 0;
    size_t m_eventsUsed = 0;
    PlayCommand m_command;
    std::string m_failure;
    double m_defaultTimeout = DEFAULT_TIMEOUT;
};
