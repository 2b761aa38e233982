/*
 * Plays a parsed timeline on a node tree: it binds each track to a node, counts frames from
 * elapsed time, writes track values and fires frame events. startWithTarget binds the nodes, the
 * play and goto methods choose the frame range, and step advances it through enterFrame. Event
 * handlers may call back into the timeline, so every method that changes playback or binding
 * raises m_generation, and code that fires events stops when it sees a new value.
 */
#include "engine/scenefile/Timeline.h"

#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Node.h"
#include "engine/scenefile/SceneFaultLog.h"
#include "engine/scenefile/SceneImage.h"
#include "engine/scenefile/TimelineTrackApplier.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Must differ from any index keyIndexAt can return, so that the first comparison in applyChanged
// fails and the track gets written.
constexpr int kNotWritten = -2;
// Float frame intervals do not add up exactly; this much short of a whole
// frame still counts as one.
constexpr double kFrameTolerance = 1e-4;

// One name shared by all timelines; the string is never deleted, so it stays usable during program
// exit.
std::string& defaultNotification() {
    static std::string* name = new std::string();
    return *name;
}

// The first node of each wanted name below `root`, depth first in child order.
void findNodes(Node* root, std::unordered_map<std::string, Node*>& wanted, size_t& missing) {
    // The root itself is never matched, only nodes below it. The first match wins, since a filled
    // entry is not replaced, and the walk ends once nothing is missing.
    for (Node* child : root->getChildren()) {
        if (missing == 0) return;
        auto it = wanted.find(child->getName());
        if (it != wanted.end() && !it->second) {
            it->second = child;
            --missing;
        }
        findNodes(child, wanted, missing);
    }
}

} // namespace

Timeline* Timeline::create(std::shared_ptr<const TimelineDescription> description,
                           std::shared_ptr<SceneFaultLog> faults) {
    if (!description || !faults) return nullptr;
    auto* timeline = new Timeline();
    timeline->m_description = std::move(description);
    timeline->m_faults = std::move(faults);
    timeline->m_endFrame = timeline->m_description->duration;
    timeline->autorelease();
    return timeline;
}

Timeline::~Timeline() { releaseNodes(); }

// Copies the playback position but not the target or the bound nodes; the copy binds its own in
// startWithTarget. Description and fault log are shared.
Timeline* Timeline::clone() const {
    Timeline* copy = create(m_description, m_faults);
    copy->m_callback = m_callback;
    copy->m_startFrame = m_startFrame;
    copy->m_endFrame = m_endFrame;
    copy->m_currentFrame = m_currentFrame;
    copy->m_loop = m_loop;
    copy->m_playing = m_playing;
    copy->m_enterPending = m_enterPending;
    copy->m_frameClock = m_frameClock;
    copy->setTag(getTag());
    return copy;
}

void Timeline::setDefaultFrameEventNotification(const std::string& name) { defaultNotification() = name; }

const std::string& Timeline::getDefaultFrameEventNotification() { return defaultNotification(); }

const TimelineAnimationDescription* Timeline::findAnimation(const std::string& name) const {
    for (const TimelineAnimationDescription& animation : m_description->animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

// With a duration of 60, frame 75 becomes 60 and frame -5 becomes 0, each with a fault report
// naming the argument.
int Timeline::clampFrame(int frame, const char* what) const {
    int clamped = std::clamp(frame, 0, m_description->duration);
    if (clamped != frame)
        m_faults->report(std::string("timeline: ") + what + " frame " + std::to_string(frame) +
                         " lies outside 0.." + std::to_string(m_description->duration) + "; " +
                         std::to_string(clamped) + " used");
    return clamped;
}

bool Timeline::play(const std::string& animationName, bool loop) {
    const TimelineAnimationDescription* animation = findAnimation(animationName);
    if (!animation) {
        m_faults->report("timeline: no animation named '" + animationName + "'");
        return false;
    }
    startPlaying(animation->startFrame, animation->endFrame, loop);
    return true;
}

void Timeline::gotoFrameAndPlay(int startFrame, bool loop) {
    startPlaying(clampFrame(startFrame, "start"), m_description->duration, loop);
}

// Both frames are clamped before they are compared, so 70 to 80 in a timeline of 60 frames plays
// 60 to 60 and is not taken as reversed.
void Timeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    int start = clampFrame(startFrame, "start");
    int end = clampFrame(endFrame, "end");
    if (end < start) {
        m_faults->report("timeline: end frame " + std::to_string(end) + " before start frame " +
                         std::to_string(start) + "; played to the last frame");
        end = m_description->duration;
    }
    startPlaying(start, end, loop);
}

// Values of the start frame are written at once, but its events wait for the next step, so a
// handler is never called from inside play.
void Timeline::startPlaying(int startFrame, int endFrame, bool loop) {
    ++m_generation;
    m_startFrame = startFrame;
    m_endFrame = endFrame;
    m_currentFrame = startFrame;
    m_loop = loop;
    m_playing = true;
    m_enterPending = true;
    m_frameClock = 0;
    applyAll();
}

// Clearing the pending entry means the events of this frame do not fire.
void Timeline::gotoFrameAndPause(int frame) {
    ++m_generation;
    m_currentFrame = clampFrame(frame, "pause");
    m_playing = false;
    m_enterPending = false;
    m_frameClock = 0;
    applyAll();
}

// The old nodes are released first, and binding follows the base call because it searches below
// m_target. The playback state is kept, so play may be called before the timeline is run.
void Timeline::startWithTarget(Node* target) {
    releaseNodes();
    Action::startWithTarget(target);
    ++m_generation;
    bindNodes();
    applyAll();
}

void Timeline::stop() {
    ++m_generation;
    releaseNodes();
    Action::stop();
}

// Fills m_nodes and m_writtenKeys, which run parallel to the tracks: index i means the same track
// in all three. A track whose node is not found keeps a null entry and is skipped later.
void Timeline::bindNodes() {
    const std::vector<TimelineTrackDescription>& tracks = m_description->tracks;
    m_nodes.assign(tracks.size(), nullptr);
    m_writtenKeys.assign(tracks.size(), kNotWritten);
    if (!m_target) return;
    // One walk over the tree finds every animated name.
    std::unordered_map<std::string, Node*> wanted;
    // Several tracks may name one node; emplace ignores repeats, so the count covers distinct
    // names. A track without a name drives the target itself.
    for (const TimelineTrackDescription& track : tracks)
        if (!track.node.empty()) wanted.emplace(track.node, nullptr);
    size_t missing = wanted.size();
    findNodes(m_target, wanted, missing);
    for (size_t i = 0; i < tracks.size(); ++i) {
        Node* node = tracks[i].node.empty() ? m_target : wanted[tracks[i].node];
        if (!node) {
            m_faults->report("timeline: no node named '" + tracks[i].node + "' below '" + m_target->getName() +
                             "'; its track does nothing");
            continue;
        }
        // Keeps the node alive even if it leaves the tree while the timeline runs; releaseNodes
        // gives the reference back.
        node->retain();
        m_nodes[i] = node;
        // Pictures are checked once at binding, so a missing one is reported before its key is
        // reached.
        if (tracks[i].property != TimelineProperty::SpriteFrame) continue;
        for (const TimelineKeyFrame& key : tracks[i].keys)
            if (SceneImage::find(key.spriteFrame) == SceneImageSource::Missing)
                m_faults->report("timeline: node '" + tracks[i].node + "' has no sprite frame or image file '" +
                                 key.spriteFrame + "' for its key at frame " + std::to_string(key.frame));
    }
}

// Clearing the lists makes a second call harmless, as when the destructor runs after stop.
void Timeline::releaseNodes() {
    for (Node* node : m_nodes)
        if (node) node->release();
    m_nodes.clear();
    m_writtenKeys.clear();
}

// Writes each bound track regardless of what was written before, as needed after a jump. With
// nothing bound it does nothing.
void Timeline::applyAll() {
    const std::vector<TimelineTrackDescription>& tracks = m_description->tracks;
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        if (!m_nodes[i]) continue;
        TimelineTrackApplier::apply(tracks[i], m_currentFrame, m_nodes[i]);
        m_writtenKeys[i] = TimelineTrackApplier::keyIndexAt(tracks[i], m_currentFrame);
    }
}

void Timeline::applyChanged() {
    const std::vector<TimelineTrackDescription>& tracks = m_description->tracks;
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        if (!m_nodes[i]) continue;
        int key = TimelineTrackApplier::keyIndexAt(tracks[i], m_currentFrame);
        // A key that only holds its value is written once, when the key index changes, so a value
        // set by other code in between stays until the next key. Tweening tracks are written on
        // each frame.
        if (key == m_writtenKeys[i] && !TimelineTrackApplier::isTweening(tracks[i], key)) continue;
        TimelineTrackApplier::apply(tracks[i], m_currentFrame, m_nodes[i]);
        m_writtenKeys[i] = key;
    }
}

// False means a handler changed playback or binding, and the caller must return without touching
// the state.
bool Timeline::enterFrame() {
    const unsigned generation = m_generation;
    applyChanged();
    const std::vector<FrameEventDescription>& events = m_description->events;
    // The binary search needs the events sorted by frame. Events on the same frame fire in list
    // order.
    auto first = std::lower_bound(events.begin(), events.end(), m_currentFrame,
                                  [](const FrameEventDescription& e, int frame) { return e.frame < frame; });
    for (auto it = first; it != events.end() && it->frame == m_currentFrame; ++it) {
        fireEvent(it->name);
        if (m_generation != generation) return false;
    }
    return true;
}

// A callback takes the place of the notification; the two are never both used for one event.
void Timeline::fireEvent(const std::string& name) {
    if (m_callback) {
        // A copy: the callback may replace itself.
        FrameEventCallback callback = m_callback;
        callback(name);
        return;
    }
    const std::string& notification = defaultNotification();
    if (!notification.empty())
        NotificationCenter::getInstance()->postNotification(notification, StringObject::create(name));
}

void Timeline::step(float dt) {
    if (!m_playing || !m_target) return;
    // The first step after a start only enters the start frame and does not count its dt, so that
    // frame gets its full time. A range of one frame without looping ends right here.
    if (m_enterPending) {
        m_enterPending = false;
        if (!enterFrame()) return;
        if (!m_loop && m_currentFrame == m_endFrame) m_playing = false;
        return;
    }
    // At 30 frames per second a dt of 0.1 adds 3.0, and the loop enters three frames one by one,
    // so no event is skipped on a slow step.
    m_frameClock += static_cast<double>(dt) * m_description->frameRate;
    while (m_frameClock >= 1.0 - kFrameTolerance) {
        // A clock of 0.99995 passes the tolerance and would drop to -0.00005; it is held at zero.
        m_frameClock = std::max(0.0, m_frameClock - 1.0);
        // The end frame belongs to the range: looping from 10 to 20 goes from 20 back to 10, so a
        // round has 11 frames.
        m_currentFrame = m_currentFrame >= m_endFrame ? m_startFrame : m_currentFrame + 1;
        // Must come before the end check: a handler on the last frame may restart the timeline,
        // and going on would switch the new playback off.
        if (!enterFrame()) return;
        if (!m_loop && m_currentFrame == m_endFrame) {
            m_playing = false;
            return;
        }
    }
}

} // namespace engine
