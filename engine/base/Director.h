#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;
class TransitionFade;

// Runs the scenes. The director never follows real time: the caller drives
// it one frame at a time (`tick`) or for a span of simulated time (`runFor`),
// always at the frame interval.
//
// A frame: queued main-thread work, the scheduler (actions first, then
// updates, then timers), the pending scene swap, then the autorelease pool is
// drained. A scene replaced at once swaps at the end of the frame in which it
// was asked for, or on the next frame when asked for between frames.
class Director {
public:
    static Director* getInstance();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view; }
    // The design size after the resolution policy.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene; }
    // True while a transition runs or a replacement waits for its frame.
    bool isSceneChangePending() const;
    bool isInTransition() const;

    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    void setDisplayStats(bool show) { m_displayStats = show; }
    bool isDisplayStats() const { return m_displayStats; }
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // Ends the run: the running scene exits and nothing ticks any more.
    void end();
    bool hasEnded() const { return m_ended; }

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher; }

    // One frame. Does nothing while the animation is stopped or after end.
    void tick();
    // Ticks the frames that fit in `seconds` (rounded to whole frames).
    void runFor(double seconds);
    uint64_t getTotalFrames() const { return m_totalFrames; }
    // Simulated seconds since the director was made or reset.
    double getElapsedSeconds() const { return m_elapsedSeconds; }

    // Drops the running scene, every schedule, action, listener,
    // notification observer and injected touch, the pending autoreleases and
    // the cached textures and sprite frames, so each test starts clean.
    void reset();

    // Called by a fade transition when it is done.
    void finishTransition(TransitionFade* transition);

private:
    Director();
    void setNextScene();
    void createSystems();
    void destroySystems();

    GLView* m_view = nullptr;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
    EventDispatcher* m_eventDispatcher = nullptr;
    double m_animationInterval = 1.0 / 60;
    double m_elapsedSeconds = 0;
    uint64_t m_totalFrames = 0;
    bool m_displayStats = true;
    bool m_animating = true;
    bool m_ended = false;
    bool m_inFrame = false;
};

} // namespace engine
