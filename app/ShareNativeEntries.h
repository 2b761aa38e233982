#pragma once

#include "app/JniTypes.h"

// Native entries of the host class com.framework.common.Share.

// A share has finished: posts NOTIFICATION_SHARE_SUCCESSFUL, at once on the
// main thread, or handed to the main thread from any other.
void Java_com_framework_common_Share_nativeShareSuccessNotification(JNIEnv* env, jclass clazz);
// The engine's writable path (where the screenshot to share lies).
jstring Java_com_framework_common_Share_nativeGetWritablePath(JNIEnv* env, jclass clazz);
