/*
 * Serves the host's share class: one entry announces a finished share, the other answers with a
 * path.
 */
#include "app/ShareNativeEntries.h"

#include "app/MainThread.h"
#include "foundation/GameNames.h"

#include "engine/events/NotificationCenter.h"
#include "engine/platform/FileUtils.h"

void Java_com_framework_common_Share_nativeShareSuccessNotification(JNIEnv* /*env*/, jclass /*clazz*/) {
    MainThread::run([] { engine::NotificationCenter::getInstance()->postNotification(NOTIFICATION_SHARE_SUCCESSFUL); });
}

jstring Java_com_framework_common_Share_nativeGetWritablePath(JNIEnv* /*env*/, jclass /*clazz*/) {
    // Answered on the calling thread, because MainThread::run() gives no result back.
    return host::Value::fromString(engine::FileUtils::getInstance()->getWritablePath());
}
