/*
 * Turns each command into injected input or into frames let pass, and stops the run at the first
 * failure. The public words fill in a PlayCommand and hand it to run, which notes it for messages,
 * polls the dialog watch and lets execute pick the matching do-method. Those methods wait until
 * input is taken, find their target in the node tree, act, and poll again so that checkWatch
 * judges fresh findings. Time passes through advanceFrame, which ticks the director, polls the
 * watch and updates the list of done steps. The failure text is shared state: once it is set, run
 * and finish refuse at once.
 */
#include "tools/playharness/PlayHarness.h"

#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/PlayFormat.h"
#include "tools/playharness/TouchRoute.h"
#include "tools/playharness/WalkthroughScript.h"

#include "foundation/GameNames.h"
#include "stage/CircleEffect.h"
#include "stage/Stage.h"

#include "engine/base/Director.h"
#include "engine/base/StringObject.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Device.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace {

// How many frame events a state dump lists.
constexpr size_t kRecentEvents = 12;

engine::Director* director() { return engine::Director::getInstance(); }

} // namespace

// Rounds to the nearest frame, so that a quotient just under a whole number does not lose one.
// With an interval of 1/60 s, 0.5 s gives 30 frames, and 0.005 s gives none.
long long PlayHarness::framesIn(double span)
{
    return std::llround(span / director()->getAnimationInterval());
}

// Subscribes to the frame events for as long as the harness lives. The callback holds a bare this,
// which is why the harness cannot be copied and why the destructor has to unsubscribe.
PlayHarness::PlayHarness()
{
    // The key stands for this harness at the notification centre, and the destructor needs it
    // again to remove the observer. The retain keeps it alive until then, since create hands out
    // an object the caller does not own.
    m_observerKey = engine::StringObject::create("play harness");
    m_observerKey->retain();
    engine::NotificationCenter::getInstance()->addObserver(
        m_observerKey,
        [this](engine::Ref* object) {
            // A notification whose object is not a string is passed over, so the list holds names
            // only. Its indexes stay valid because entries are only appended; the until cursors
            // rely on that.
            if (auto* name = dynamic_cast<engine::StringObject*>(object))
                m_frameEvents.push_back(name->getString());
        },
        NOTIFACATION_TIME_LINE_EVENT);
    m_watch.poll();
}

PlayHarness::~PlayHarness()
{
    // Unsubscribe before the release: the key identifies the registration, and an event arriving
    // later would write into a destroyed list.
    engine::NotificationCenter::getInstance()->removeAllObservers(m_observerKey);
    m_observerKey->release();
}

// ---- the words

bool PlayHarness::tap(const std::string& objectId, PlayCommand::Side side)
{
    // Like the other words, this only packs its arguments, so a call from C++ passes the same
    // checks and gives the same messages as a scripted command.
    PlayCommand command;
    command.word = PlayCommand::Word::TAP;
    command.name = objectId;
    command.side = side;
    return run(command);
}

bool PlayHarness::select(const std::string& propId)
{
    PlayCommand command;
    command.word = PlayCommand::Word::SELECT;
    command.name = propId;
    return run(command);
}

bool PlayHarness::tapWidget(const std::string& name)
{
    PlayCommand command;
    command.word = PlayCommand::Word::TAP_WIDGET;
    command.name = name;
    return run(command);
}

bool PlayHarness::tapNode(const std::string& name)
{
    PlayCommand command;
    command.word = PlayCommand::Word::TAP_NODE;
    command.name = name;
    return run(command);
}

bool PlayHarness::back()
{
    PlayCommand command;
    command.word = PlayCommand::Word::BACK;
    return run(command);
}

bool PlayHarness::tilt(double x, double y, double z)
{
    PlayCommand command;
    command.word = PlayCommand::Word::TILT;
    command.x = x;
    command.y = y;
    command.z = z;
    return run(command);
}

bool PlayHarness::wait(double seconds)
{
    PlayCommand command;
    command.word = PlayCommand::Word::WAIT;
    command.seconds = seconds;
    return run(command);
}

// A timeout of zero or less is passed on as it is; doUntil replaces it with the default in force
// when the command runs.
PlayCommand PlayHarness::untilCommand(PlayCommand::Condition condition, double timeout)
{
    PlayCommand command;
    command.word = PlayCommand::Word::UNTIL;
    command.condition = condition;
    command.timeout = timeout;
    return command;
}

bool PlayHarness::untilEvent(const std::string& name, double timeout)
{
    PlayCommand command = untilCommand(PlayCommand::Condition::EVENT, timeout);
    command.name = name;
    return run(command);
}

bool PlayHarness::untilLayer(const std::string& name, double timeout)
{
    PlayCommand command = untilCommand(PlayCommand::Condition::LAYER, timeout);
    command.name = name;
    return run(command);
}

bool PlayHarness::untilStep(const std::string& stepId, double timeout)
{
    PlayCommand command = untilCommand(PlayCommand::Condition::STEP, timeout);
    command.name = stepId;
    return run(command);
}

bool PlayHarness::untilLocked(double timeout)
{
    return run(untilCommand(PlayCommand::Condition::LOCKED, timeout));
}

bool PlayHarness::untilScene(int scene, double timeout)
{
    // The scene number has a field of its own, while the other conditions that need an argument
    // carry it in name.
    PlayCommand command = untilCommand(PlayCommand::Condition::SCENE, timeout);
    command.scene = scene;
    return run(command);
}

// The one way in for a single command. It must note the command before anything can fail, because
// fail takes the place and wording of its message from m_command.
bool PlayHarness::run(const PlayCommand& command)
{
    if (hasFailed())
        return false;
    m_command = command;
    // A never only looks on: the next until counts frame events from where
    // it would have without it.
    if (command.word != PlayCommand::Word::NEVER) {
        // Moves the window for until event on by one command. If a tap starts with 3 events on the
        // list and the until after it with 5, that until searches from index 3, so an event the
        // tap itself set off still counts.
        m_previousCommandEvents = m_currentCommandEvents;
        m_currentCommandEvents = m_frameEvents.size();
    }
    // checkWatch does not poll, so this picks up a message box that opened since the last poll,
    // and the command then fails before it touches anything.
    m_watch.poll();
    if (!checkWatch(false))
        return false;
    return execute(command);
}

bool PlayHarness::run(const WalkthroughScript& script)
{
    if (hasFailed())
        return false;
    // No command is running yet, so the text is written straight into m_failure instead of through
    // fail, which would put a command's place in front of it. All the faults are listed, one to a
    // line.
    if (!script.isValid()) {
        m_failure = script.getSource() + ": the script has faults and was not played:";
        for (const std::string& error : script.getErrors())
            m_failure += "\n  " + error;
        return false;
    }
    for (const PlayCommand& command : script.getCommands())
        if (!run(command))
            return false;
    return finish();
}

// Unlike a command, this judges unexpected dialogs with nothing left to follow, so a dialog opened
// by the last command is still caught. Calling it again after a failure keeps the first message.
bool PlayHarness::finish()
{
    if (hasFailed())
        return false;
    m_command = PlayCommand();
    m_command.word = PlayCommand::Word::WAIT;
    m_watch.poll();
    const std::string& box = m_watch.getMessageBoxFault();
    const std::string dialog = m_watch.findUnexpectedDialog();
    if (box.empty() && dialog.empty())
        return true;
    // A message box goes before a dialog when both are open. The text names the end of the run and
    // not a command, since the last command did succeed.
    m_failure = "at the end of the run (" + formatSeconds(director()->getElapsedSeconds()) + "): " +
                (box.empty() ? dialog : box) + "\n" + describeState();
    return false;
}

// Maps the word to its method; x and y serve both a tilt and a drag's offset, depending on the
// word. A new word needs a case here, or it ends in the failure below the switch.
bool PlayHarness::execute(const PlayCommand& command)
{
    switch (command.word) {
    case PlayCommand::Word::TAP:
        return doTap(command.name, command.side);
    case PlayCommand::Word::TAP_WIDGET:
        return doTapWidget(command.name);
    case PlayCommand::Word::TAP_NODE:
        return doTapNode(command.name);
    case PlayCommand::Word::SELECT:
        return doSelect(command.name);
    case PlayCommand::Word::BACK:
        return doBack();
    case PlayCommand::Word::TILT:
        return doTilt(command.x, command.y, command.z);
    case PlayCommand::Word::WAIT:
        return doWait(command.seconds);
    case PlayCommand::Word::UNTIL:
        return doUntil(command);
    case PlayCommand::Word::HOLD:
        return doHold(command.name, command.seconds);
    case PlayCommand::Word::DRAG:
        return doDrag(command.name, engine::Vec2(command.x, command.y));
    case PlayCommand::Word::TURN:
        return doTurn(command);
    case PlayCommand::Word::SEED:
        return doSeed(command.seed);
    case PlayCommand::Word::NEVER:
        return doNever(command);
    }
    return fail("unknown command");
}

// ---- failing and watching

bool PlayHarness::fail(const std::string& reason)
{
    // Only the first reason is kept, as later ones tend to follow from it. The result is false in
    // either case, so callers can write return fail(...).
    if (!hasFailed())
        m_failure = m_command.where() + m_command.toString() + " (at " +
                    formatSeconds(director()->getElapsedSeconds()) + "): " + reason;
    return false;
}

// Judges what the watch has gathered and leaves polling to the caller, so poll after anything that
// may open a dialog. Message boxes are judged on every call, unexpected dialogs only where a
// command is about to act or an until has found its layer.
bool PlayHarness::checkWatch(bool dialogsToo)
{
    const std::string& box = m_watch.getMessageBoxFault();
    if (!box.empty())
        return fail(box + "\n" + describeState());
    if (dialogsToo) {
        const std::string dialog = m_watch.findUnexpectedDialog();
        if (!dialog.empty())
            return fail(dialog + "\n" + describeState());
    }
    return true;
}

// The order matters: the poll and the step list must see what this tick brought about. Nothing is
// judged here, so a loop over frames has to call checkWatch after each one.
void PlayHarness::advanceFrame()
{
    director()->tick();
    m_watch.poll();
    noteStepsDone();
}

// Keeps the order in which steps were done, which the probe's table does not tell. With no running
// stage the record stays as it was.
void PlayHarness::noteStepsDone()
{
    Stage* stage = findRunningStage();
    if (stage == nullptr)
        return;
    // The steps are looked at only once they changed.
    const uint64_t stamp = stage->getStepMgr().getChangeStamp();
    // The probe is built only past this point, which keeps a frame without step changes cheap.
    if (stage == m_stepsStage && stamp == m_stepsStamp)
        return;
    m_stepsStamp = stamp;
    const StageProbe probe = stage->probe();
    // A recorded step that is no longer done means the chain was opened again. If a and b are on
    // record and b is open now, the list is cleared, and the loop below puts a back along with
    // whatever else is done.
    const bool reopened = std::any_of(m_stepsDone.begin(), m_stepsDone.end(),
                                      [&](const std::string& name) { return !probe.isStepDone(name); });
    if (stage != m_stepsStage || reopened) {
        m_stepsStage = stage;
        m_stepsDone.clear();
    }
    // Adds only steps not yet on record, so earlier ones keep their place. Steps found done in the
    // same frame come in table order.
    for (const StageProbe::StepState& step : probe.steps)
        if (step.done && std::find(m_stepsDone.begin(), m_stepsDone.end(), step.name) == m_stepsDone.end())
            m_stepsDone.push_back(step.name);
}

bool PlayHarness::waitUntilInputIsTaken()
{
    // The engine drops input during a scene transition, and the stage's iris
    // takes every touch while it closes in on the hero; a player waits.
    const auto isChanging = [] {
        // A pending scene change is asked about first, since it counts even when no stage is
        // running. Without a stage there is no iris to wait for.
        if (director()->isSceneChangePending())
            return true;
        const Stage* stage = findRunningStage();
        if (stage == nullptr)
            return false;
        for (const engine::Node* child : stage->getChildren())
            if (dynamic_cast<const CircleEffect*>(child) != nullptr)
                return true;
        return false;
    };
    const long long frames = framesIn(m_defaultTimeout);
    // The condition is tested before the count, so a change that ends on the very last frame still
    // passes. At 1/60 s a frame, a timeout of 30 s allows 1800 frames.
    for (long long i = 0; isChanging(); ++i) {
        if (i == frames)
            return fail("the scene change did not end within " + formatSeconds(m_defaultTimeout));
        advanceFrame();
        if (!checkWatch(false))
            return false;
    }
    return true;
}

// ---- touches

bool PlayHarness::tapAt(const engine::Vec2& worldPoint, engine::EventListener* target, const std::string& what)
{
    // Filled in by pressAt and used again for the lift, so the finger goes up at the same pixel
    // even if the node moves in the frame between.
    engine::Vec2 framePoint;
    if (!pressAt(worldPoint, target, what, "its centre", framePoint))
        return false;
    // Down on this frame, up after the next, as a quick finger does.
    advanceFrame();
    // The frame may have ended the touch already, for instance by a cancel; a lift is sent only
    // for a touch that is still down.
    if (engine::InputInjector::isTouchDown()) {
        engine::InputInjector::touchUp(framePoint);
        m_watch.poll();
    }
    return checkWatch(false);
}

// Finds the widget and puts into words why it cannot be touched, before any input is sent. The
// caller may use the text in what only when the result is not null.
engine::ui::Widget* PlayHarness::findWidgetToTouch(const std::string& name, std::string& what)
{
    if (!waitUntilInputIsTaken())
        return nullptr;
    // Of several widgets of that name (a key and its copies shown in a
    // slot), the topmost that takes touches; else the topmost, refused below.
    engine::ui::Widget* widget = nullptr;
    // Relies on findOnShow listing the topmost node first. With a disabled copy above an enabled
    // one, the enabled one is taken; with only disabled ones, the first is kept so that the
    // refusal can name it.
    for (engine::Node* node : NodeQuery::findOnShow(director()->getRunningScene(), name)) {
        auto* candidate = dynamic_cast<engine::ui::Widget*>(node);
        if (candidate == nullptr)
            continue;
        if (widget == nullptr)
            widget = candidate;
        if (candidate->isTouchEnabled() && candidate->isEnabled()) {
            widget = candidate;
            break;
        }
    }
    if (widget == nullptr) {
        fail("no widget named '" + name + "' is on show\n" + describeState());
        return nullptr;
    }
    // Must come before checkWatch: naming a widget counts as asking for the dialog it sits in,
    // which would otherwise be reported as unexpected.
    m_watch.expectDialogHolding(widget);
    if (!checkWatch(true))
        return nullptr;

    what = "the widget " + NodeQuery::describe(widget);
    // The centre is where the finger will go, so it is tested here too; an enabled widget may
    // still be cut off at that point by its parents.
    const engine::Vec2 centre = NodeQuery::worldCentre(widget);
    std::string refusal;
    if (!widget->isTouchEnabled())
        refusal = " is not touch-enabled";
    else if (!widget->isEnabled())
        refusal = " is disabled";
    else if (!widget->acceptsTouchAt(centre))
        refusal = " lies in a disabled widget or one that clips its centre away";
    if (refusal.empty())
        return widget;
    fail(what + refusal);
    return nullptr;
}

bool PlayHarness::doTapWidget(const std::string& name)
{
    std::string what;
    engine::ui::Widget* widget = findWidgetToTouch(name, what);
    // The null test comes first because the arguments after it read the widget.
    return widget != nullptr && tapAt(NodeQuery::worldCentre(widget), TouchRoute::findListenerOf(widget), what);
}

engine::Node* PlayHarness::findNodeToTouch(const std::string& name, engine::EventListener*& listener, std::string& what)
{
    if (!waitUntilInputIsTaken())
        return nullptr;
    const std::vector<engine::Node*> found = NodeQuery::findTouchAreas(director()->getRunningScene(), name);
    if (found.empty()) {
        fail("no node named '" + name + "' is on show\n" + describeState());
        return nullptr;
    }
    engine::Node* node = found.front();
    m_watch.expectDialogHolding(node);
    if (!checkWatch(true))
        return nullptr;
    what = "the node " + NodeQuery::describe(node);
    // The listener may belong to an ancestor, and the touch must then be claimed by that one. The
    // message names the hearer as well, since a refusal would otherwise be hard to place.
    listener = TouchRoute::findListenerHolding(node);
    if (listener == nullptr) {
        fail(what + " has no touch listener, nor has any node it lies in");
        return nullptr;
    }
    if (listener->getAssociatedNode() != node)
        what += " (heard by " + NodeQuery::describe(listener->getAssociatedNode()) + ")";
    return node;
}

bool PlayHarness::doTapNode(const std::string& name)
{
    engine::EventListener* listener = nullptr;
    std::string what;
    engine::Node* node = findNodeToTouch(name, listener, what);
    return node != nullptr && tapAt(NodeQuery::worldCentre(node), listener, what);
}

// ---- keys, tilts and time

bool PlayHarness::doBack()
{
    // Dialogs are judged before the wait, so one that opened unasked fails the command without any
    // frames passing.
    if (!checkWatch(true) || !waitUntilInputIsTaken())
        return false;
    engine::InputInjector::pressBack();
    m_watch.poll();
    return checkWatch(false);
}

bool PlayHarness::doTilt(double x, double y, double z)
{
    if (!checkWatch(true) || !waitUntilInputIsTaken())
        return false;
    // Tested after the wait, because a scene change that ends meanwhile may switch the
    // accelerometer on or off.
    if (!engine::Device::isAccelerometerEnabled())
        return fail("the accelerometer is off, so the game would get no tilt");
    engine::InputInjector::accelerate(x, y, z);
    m_watch.poll();
    return checkWatch(false);
}

// Message boxes are judged in each frame, unexpected dialogs only at the start; one that opens
// during the wait is left to the next command or to finish.
bool PlayHarness::doWait(double span)
{
    if (!checkWatch(true))
        return false;
    const long long frames = framesIn(span);
    for (long long i = 0; i < frames; ++i) {
        advanceFrame();
        if (!checkWatch(false))
            return false;
    }
    return true;
}

// Spares a misspelt step the whole timeout. With no stage running the name cannot be judged yet,
// so the until goes on and may find a stage later.
bool PlayHarness::checkStepKnown(const PlayCommand& command)
{
    if (command.condition != PlayCommand::Condition::STEP)
        return true;
    const Stage* stage = findRunningStage();
    if (stage == nullptr)
        return true;
    const StageProbe probe = stage->probe();
    const bool known = std::any_of(probe.steps.begin(), probe.steps.end(),
                                   [&](const StageProbe::StepState& step) { return step.name == command.name; });
    return known || fail("the stage has no step '" + command.name + "'\n" + describeState());
}

bool PlayHarness::doUntil(const PlayCommand& command)
{
    // A layer may open inside a dialog that is already up; the dialogs are
    // judged once the layer is there.
    if (command.condition != PlayCommand::Condition::LAYER && !checkWatch(true))
        return false;
    if (!checkStepKnown(command))
        return false;
    const double timeout = command.timeout > 0 ? command.timeout : m_defaultTimeout;
    const double start = director()->getElapsedSeconds();
    const long long frames = framesIn(timeout);
    // The condition is tested before the first frame and again after the last. One that already
    // holds costs no frame, and a timeout of 30 frames gives 31 tests.
    for (long long i = 0;; ++i) {
        if (isMet(command))
            break;
        if (i == frames)
            return fail(describeCondition(command) + " did not happen within " + formatSeconds(timeout) + " (from " +
                        formatSeconds(start) + ")\n" + describeState());
        advanceFrame();
        if (!checkWatch(false))
            return false;
    }
    // isMet has by now marked the dialogs holding the layer as expected, so what is still
    // unexpected here is some other dialog.
    return command.condition != PlayCommand::Condition::LAYER || checkWatch(true);
}

bool PlayHarness::isMet(const PlayCommand& command)
{
    switch (command.condition) {
    case PlayCommand::Condition::EVENT:
        // Starts at the later of the two marks, so one event cannot satisfy two untils. With a, b,
        // a on the list, an until for b uses up index 1 and passes over the first a; the next
        // until for a finds index 2.
        for (size_t i = std::max(m_previousCommandEvents, m_eventsUsed); i < m_frameEvents.size(); ++i) {
            if (m_frameEvents[i] == command.name) {
                m_eventsUsed = i + 1;
                return true;
            }
        }
        return false;
    case PlayCommand::Condition::LAYER: {
        // All nodes of that name count, not just the topmost, so each dialog holding one of them
        // is marked as expected.
        const std::vector<engine::Node*> found = NodeQuery::findOnShow(director()->getRunningScene(), command.name);
        for (engine::Node* node : found)
            m_watch.expectDialogHolding(node);
        return !found.empty();
    }
    case PlayCommand::Condition::STEP: {
        const Stage* stage = findRunningStage();
        return stage != nullptr && stage->probe().isStepDone(command.name);
    }
    case PlayCommand::Condition::LOCKED: {
        const Stage* stage = findRunningStage();
        return stage != nullptr && stage->isLock();
    }
    case PlayCommand::Condition::SCENE: {
        const Stage* stage = findRunningStage();
        return stage != nullptr && stage->probe().curScene == command.scene;
    }
    }
    return false;
}

// Gives a noun phrase that doUntil puts in front of "did not happen within", so a new condition
// needs wording that fits there.
std::string PlayHarness::describeCondition(const PlayCommand& command) const
{
    switch (command.condition) {
    case PlayCommand::Condition::EVENT:
        return "the frame event '" + command.name + "'";
    case PlayCommand::Condition::LAYER:
        return "a node named '" + command.name + "' on show";
    case PlayCommand::Condition::STEP:
        return "the step '" + command.name + "' done";
    case PlayCommand::Condition::LOCKED:
        return "the stage locked";
    case PlayCommand::Condition::SCENE:
        return "scene " + std::to_string(command.scene) + " on show";
    }
    return "?";
}

// ---- reading

std::string PlayHarness::recentFrameEvents() const
{
    if (m_frameEvents.empty())
        return "no frame event yet";
    // The comparison keeps the unsigned subtraction from wrapping round on a short list. With 15
    // events the text starts at index 3 and shows the last 12.
    const size_t from = m_frameEvents.size() > kRecentEvents ? m_frameEvents.size() - kRecentEvents : 0;
    std::string text = "last frame events:";
    for (size_t i = from; i < m_frameEvents.size(); ++i)
        text += " " + m_frameEvents[i];
    return text;
}

std::string PlayHarness::describeState() const
{
    std::string text = "  now: " + formatSeconds(director()->getElapsedSeconds()) + ", frame " +
                       std::to_string(director()->getTotalFrames());
    if (const Stage* stage = findRunningStage()) {
        // The probe's text has several lines. Its final newline is dropped so that no blank line
        // appears before the dialogs.
        std::string probe = stage->probe().describe();
        if (!probe.empty() && probe.back() == '\n')
            probe.pop_back();
        // Indents the following lines by two spaces. One character becomes three, and stepping on
        // by 3 passes the newline just written, which the search would otherwise find again
        // without end.
        for (size_t at = 0; (at = probe.find('\n', at)) != std::string::npos; at += 3)
            probe.replace(at, 1, "\n  ");
        text += "\n  " + probe;
    } else {
        text += "\n  no stage is running";
    }
    text += "\n  " + m_watch.describeOpen();
    text += "\n  " + recentFrameEvents();
    return text;
}
