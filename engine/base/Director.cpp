/*
 * Drives the game one fixed frame at a time and holds the running scene and the systems it uses.
 * tick moves the clock, runs the scheduled work, swaps in a waiting scene and then drains the
 * autorelease pool. Scene requests wait in m_nextScene, so a scene is not torn down while its own
 * scheduled code runs. reset ends the scenes, rebuilds the systems and keeps the view.
 */
#include "engine/base/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/GLView.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/TransitionFade.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <cmath>

namespace engine {

Director* Director::getInstance() {
    static Director* director = new Director();
    return director;
}

Director::Director() { createSystems(); }

void Director::createSystems() {
    m_scheduler = new Scheduler();
    m_actionManager = ActionManager::create();
    m_eventDispatcher = EventDispatcher::create();
    ActionManager* actions = m_actionManager;
    // Actions advance as part of the scheduler's update. The callback holds a plain pointer, so it
    // must be unscheduled before the manager is released, as destroySystems does.
    m_scheduler->scheduleUpdate(actions, Scheduler::PRIORITY_SYSTEM, [actions](float dt) { actions->update(dt); },
                                false);
}

void Director::destroySystems() {
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    // Drained while the systems still exist, as objects freed here may still refer to them.
    AutoreleasePool::current().drain();
    m_actionManager->release();
    m_eventDispatcher->release();
    delete m_scheduler;
    m_scheduler = nullptr;
    m_actionManager = nullptr;
    m_eventDispatcher = nullptr;
}

void Director::setOpenGLView(GLView* view) { assignRetained(m_view, view); }

Size Director::getWinSize() const { return m_view ? m_view->getDesignResolutionSize() : Size::ZERO; }

Size Director::getVisibleSize() const { return m_view ? m_view->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return m_view ? m_view->getVisibleOrigin() : Vec2::ZERO; }

void Director::runWithScene(Scene* scene) {
    if (m_runningScene) {
        replaceScene(scene);
        return;
    }
    assignRetained(m_nextScene, scene);
    // Outside a frame the first scene enters at once; inside one it waits for the end of tick.
    if (!m_inFrame) setNextScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // A second request in the same frame replaces the first, so only the last scene enters.
    assignRetained(m_nextScene, scene);
}

bool Director::isSceneChangePending() const { return m_nextScene != nullptr || isInTransition(); }

bool Director::isInTransition() const { return dynamic_cast<TransitionFade*>(m_runningScene) != nullptr; }

void Director::setNextScene() {
    Scene* next = m_nextScene;
    // Cleared before the hooks below run, so a scene change they ask for is kept for the next
    // frame.
    m_nextScene = nullptr;
    if (!next) return;
    bool nextIsTransition = dynamic_cast<TransitionFade*>(next) != nullptr;
    Scene* old = m_runningScene;
    if (old && !nextIsTransition) {
        old->onExit();
        old->cleanup();
    }
    // The running scene takes over the reference held for the next scene; a
    // transition holds the old scene itself and ends it when done.
    m_runningScene = next;
    Node::treeChanged();
    if (old) old->release();
    m_runningScene->onEnter();
}

void Director::finishTransition(TransitionFade* transition) {
    // A transition that is no longer the running scene must not replace the one that is.
    if (m_runningScene != transition) return;
    Scene* in = transition->getInScene();
    // Taken before the transition lets go of its scenes; this reference becomes the director's
    // own.
    in->retain();
    transition->onExit();
    transition->cleanup();
    m_runningScene = in;  // already entered by the transition
    Node::treeChanged();
    transition->release();
}

void Director::end() {
    if (m_runningScene) {
        m_runningScene->onExit();
        m_runningScene->cleanup();
        m_runningScene->release();
        m_runningScene = nullptr;
        Node::treeChanged();
    }
    if (m_nextScene) {
        m_nextScene->release();
        m_nextScene = nullptr;
    }
    m_ended = true;
}

void Director::tick() {
    if (!m_animating || m_ended) return;
    m_inFrame = true;
    auto dt = static_cast<float>(m_animationInterval);
    // Moved before the scheduler runs, so callbacks read this frame's time. The step is the set
    // interval, not measured time.
    Clock::advance(m_animationInterval);
    m_elapsedSeconds += m_animationInterval;
    m_scheduler->update(dt);
    if (m_nextScene) setNextScene();
    ++m_totalFrames;
    m_inFrame = false;
    AutoreleasePool::current().drain();
}

void Director::runFor(double seconds) {
    // Rounding keeps 0.5 s at 1/60 to 30 frames even if the division lands just below; 0.004 s
    // gives none.
    auto frames = static_cast<long>(std::llround(seconds / m_animationInterval));
    for (long i = 0; i < frames; ++i) tick();
}

void Director::reset() {
    // Scenes must exit first, while the caches and systems they use still exist.
    end();
    NotificationCenter::getInstance()->reset();
    InputInjector::reset();
    SpriteFrameCache::getInstance()->reset();
    TextureCache::getInstance()->reset();
    destroySystems();
    createSystems();
    m_elapsedSeconds = 0;
    m_totalFrames = 0;
    m_animating = true;
    // end has set this, and tick would do nothing while it stays true.
    m_ended = false;
    m_animationInterval = 1.0 / 60;
}

} // namespace engine
