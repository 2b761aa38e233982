#pragma once

#include "app/JniTypes.h"

// Native entry of the host class com.framework.common.Common: the host asks
// the remote ad switch (UmengConfigMgr::isADEnabled, making the manager on
// first use).
jboolean Java_com_framework_common_Common_isNativeAdEnable(JNIEnv* env, jclass clazz);
