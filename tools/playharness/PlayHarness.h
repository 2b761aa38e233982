#pragma once

#include "tools/playharness/DialogWatch.h"
#include "tools/playharness/PlayCommand.h"

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class EventListener;
class Ref;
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
// with that listener's name. A message box fails the run in the frame it
// opens; a dialog that opened unasked fails the next command (see
// DialogWatch).
class PlayHarness {
public:
    // Simulated seconds an `until` waits when its line names no timeout.
    static constexpr double DEFAULT_TIMEOUT = 30;

    PlayHarness();
    ~PlayHarness();
    PlayHarness(const PlayHarness&) = delete;
    PlayHarness& operator=(const PlayHarness&) = delete;

    // A scene object of the running stage, by its id, at the centre of its
    // node's box (or, when the stage would pick another object there, at
    // another point of the box where it picks this one). Like a player, it
    // waits while the stage's touch is off, at most the default timeout.
    bool tap(const std::string& objectId);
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
    // The running stage once it takes touches; fails when none runs, when
    // it is locked, or when its touch stays off.
    Stage* waitForStageTouch();
    // A point of the object's box where a touch reaches the stage and picks
    // it; "" or the reason why the centre does not do.
    std::string findPointPicking(Stage* stage, SceneObj* obj, engine::Vec2& point) const;
    bool doTap(const std::string& objectId);
    bool doTapWidget(const std::string& name);
    bool doTapNode(const std::string& name);
    bool doSelect(const std::string& propId);
    bool doBack();
    bool doTilt(double x, double y, double z);
    bool doWait(double seconds);
    bool doUntil(const PlayCommand& command);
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
    std::vector<std::string> m_stepsDone;
    // Frame events from here on count for `until event`: the start of the
    // command before the present one, or past the last one an until used.
    size_t m_previousCommandEvents = 0;
    size_t m_currentCommandEvents = 0;
    size_t m_eventsUsed = 0;
    PlayCommand m_command;
    std::string m_failure;
    double m_defaultTimeout = DEFAULT_TIMEOUT;
};
