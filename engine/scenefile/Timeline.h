#pragma once

#include "engine/actions/Action.h"
#include "engine/scenefile/SceneDescription.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class SceneFaultLog;

using FrameEventCallback = std::function<void(const std::string& eventName)>;

// The timeline of a scene file, run as an action on the file's root node: it
// writes the key frames of its tracks to the named nodes below that node and
// fires the file's frame events as the playhead passes them. Timing, key and
// event rules are those of docs/scene-files.md.
//
// It never finishes as an action: having played to the end it holds the end
// frame and stays on its node until stopped, so a later play starts at once.
class Timeline : public Action {
public:
    static Timeline* create(std::shared_ptr<const TimelineDescription> description,
                            std::shared_ptr<SceneFaultLog> faults);

    Timeline* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    // Plays a named animation from its start frame; false (nothing changes)
    // when the file has no animation of that name.
    bool play(const std::string& animationName, bool loop);
    // Plays from `startFrame` to the last frame, or to `endFrame`.
    void gotoFrameAndPlay(int startFrame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    // Shows `frame` and stops playing; fires no events.
    void gotoFrameAndPause(int frame);

    bool isPlaying() const { return m_playing; }
    bool isLooping() const { return m_loop; }
    int getCurrentFrame() const { return m_currentFrame; }
    int getStartFrame() const { return m_startFrame; }
    int getEndFrame() const { return m_endFrame; }
    // The number of the last frame.
    int getDuration() const { return m_description->duration; }
    float getFrameRate() const { return m_description->frameRate; }
    bool hasAnimation(const std::string& name) const { return findAnimation(name) != nullptr; }
    const TimelineDescription& getDescription() const { return *m_description; }

    // Frame events go to this callback; without one they are posted as the
    // default notification.
    void setFrameEventCallback(FrameEventCallback callback) { m_callback = std::move(callback); }
    void clearFrameEventCallback() { m_callback = nullptr; }
    bool hasFrameEventCallback() const { return static_cast<bool>(m_callback); }

    // The notification that timelines without a callback of their own post for
    // each frame event, with a StringObject holding the event's name. Named by
    // the game at start-up; "" (the default) posts nothing.
    static void setDefaultFrameEventNotification(const std::string& name);
    static const std::string& getDefaultFrameEventNotification();

protected:
    Timeline() = default;
    ~Timeline() override;

private:
    const TimelineAnimationDescription* findAnimation(const std::string& name) const;
    int clampFrame(int frame, const char* what) const;
    void startPlaying(int startFrame, int endFrame, bool loop);
    void bindNodes();
    void releaseNodes();
    // Writes every track at the current frame.
    void applyAll();
    // Writes the tracks whose key changed or that are tweening.
    void applyChanged();
    // Enters the current frame: its key values, then its events. False when a
    // callback changed the playback (or stopped the timeline) meanwhile.
    bool enterFrame();
    void fireEvent(const std::string& name);

    std::shared_ptr<const TimelineDescription> m_description;
    std::shared_ptr<SceneFaultLog> m_faults;
    FrameEventCallback m_callback;

    int m_startFrame = 0;
    int m_endFrame = 0;
    int m_currentFrame = 0;
    bool m_loop = false;
    bool m_playing = false;
    // The first step after a play shows the start frame instead of moving on.
    bool m_enterPending = false;
    // Part of a frame carried between steps.
    double m_frameClock = 0;
    // Moves on at every jump, stop and start, so a loop notices when a
    // callback changed the playback.
    unsigned m_generation = 0;

    // Per track: the animated node (retained while bound) and the key index
    // written last (kNotWritten forces a write).
    std::vector<Node*> m_nodes;
    std::vector<int> m_writtenKeys;
};

} // namespace engine
