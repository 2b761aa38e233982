/*
 * Binds each native entry function to the host registry through a small lambda that adapts the
 * registry's argument list and result to the entry's own JNI-shaped parameters. The same constant
 * serves as the registered class path and as the entry's calling class, so the two can't drift
 * apart.
 */
#include "app/NativeEntries.h"

#include "app/ExitNativeEntry.h"
#include "app/ShareNativeEntries.h"
#include "services/AdsNativeEntries.h"
#include "services/RemoteConfigNativeEntry.h"
#include "services/SdkConfig.h"

#include "host/HostRegistry.h"

namespace {
const char* const kShare = "com/framework/common/Share";
const char* const kAdsMgr = "com/tavol/ads/AdsMgr";
const char* const kCommon = "com/framework/common/Common";
const char* const kGlobalDefine = "com/framework/common/GlobalDefine";

using Args = std::vector<host::Value>;
} // namespace

void NativeEntries::registerAll(host::HostRegistry& registry) {
    // The lambdas copy this pointer, not the registry, so the registry must live as long as they
    // can be called.
    JNIEnv* env = &registry;
    registry.registerNative(kShare, "nativeShareSuccessNotification", "()V", [env](const Args&) {
        Java_com_framework_common_Share_nativeShareSuccessNotification(env, kShare);
        // A void entry still has to hand back a value, so an empty one stands for no result.
        return host::Value();
    });
    registry.registerNative(kShare, "nativeGetWritablePath", "()Ljava/lang/String;", [env](const Args&) {
        return Java_com_framework_common_Share_nativeGetWritablePath(env, kShare);
    });
    registry.registerNative(kAdsMgr, "nativeVideoClosed", "(Z)V", [env](const Args& args) {
        // The signature (Z)V promises one boolean; at(0) throws std::out_of_range if the argument
        // list is empty.
        Java_com_tavol_ads_AdsMgr_nativeVideoClosed(env, kAdsMgr, args.at(0).asBool());
        return host::Value();
    });
    registry.registerNative(kCommon, "isNativeAdEnable", "()Z", [env](const Args&) {
        // The entry returns a plain boolean that needs wrapping, while a jstring is already a host
        // value and passes straight through.
        return host::Value::fromBool(Java_com_framework_common_Common_isNativeAdEnable(env, kCommon));
    });
    registry.registerNative(kGlobalDefine, "nativeGetConfig", "()Ljava/util/HashMap;", [env](const Args&) {
        return Java_com_framework_common_GlobalDefine_nativeGetConfig(env, kGlobalDefine);
    });
    registry.registerNative(GAME_ACTIVITY_CLASS, "nativeExitGame", "()V", [env](const Args&) {
        Java_com_zarbo_escape_AppActivity_nativeExitGame(env, GAME_ACTIVITY_CLASS);
        return host::Value();
    });
}
