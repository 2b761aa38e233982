/*
 * Lets host code ask whether ads are on, with the same reload of a stale configuration as native
 * callers get.
 */
#include "services/RemoteConfigNativeEntry.h"

#include "services/UmengConfigMgr.h"

jboolean Java_com_framework_common_Common_isNativeAdEnable(JNIEnv* /*env*/, jclass /*clazz*/) {
    return UmengConfigMgr::getInstance()->isADEnabled();
}
