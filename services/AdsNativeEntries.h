#pragma once

#include "app/JniTypes.h"

// Native entry of the host class com.tavol.ads.AdsMgr: a rewarded video has
// closed, `completed` when it was watched to its end.
//
// On the main thread (the call is handed there when it comes from another),
// a 0.2 s delay runs on the running scene; then NOTIFICATION_VIDEO_COMPLETED
// is posted when completed, and NOTIFICATION_VIDEO_CLOSE always. A scene
// replaced before then takes the delay with it and nothing is posted.
void Java_com_tavol_ads_AdsMgr_nativeVideoClosed(JNIEnv* env, jclass clazz, jboolean completed);
