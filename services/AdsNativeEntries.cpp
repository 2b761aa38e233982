/*
 * Carries the host's video-closed call over to the main thread, waits briefly on the running scene
 * and then posts the game's notifications. The result is copied into both lambdas, because the
 * Java call may have returned before they run.
 */
#include "services/AdsNativeEntries.h"

#include "app/MainThread.h"
#include "foundation/GameNames.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"

namespace {
const float kVideoClosedDelay = 0.2f;

void postVideoClosed(bool completed) {
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // Completed goes out before closed, so a listener to both learns of the finished video first.
    if (completed) center->postNotification(NOTIFICATION_VIDEO_COMPLETED);
    center->postNotification(NOTIFICATION_VIDEO_CLOSE);
    engine::log("-----------------nativeVideoCompleted: %s", completed ? "true" : "false");
}
} // namespace

void Java_com_tavol_ads_AdsMgr_nativeVideoClosed(JNIEnv* /*env*/, jclass /*clazz*/, jboolean completed) {
    // env and clazz stay out of the capture: JNI ties them to the calling thread and call.
    MainThread::run([completed] {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) {
            engine::log("video closed with no running scene; nothing to report it to");
            return;
        }
        scene->runAction(engine::Sequence::create(engine::DelayTime::create(kVideoClosedDelay),
                                                  engine::CallFunc::create([completed] { postVideoClosed(completed); })));
    });
}
