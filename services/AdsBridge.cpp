/*
 * Forwards each ad request to a static Java method of the host through HostCall, passing the
 * network name as a Java string.
 */
#include "services/AdsBridge.h"

#include "app/HostCall.h"

namespace {
const char* const kClass = "com/tavol/ads/AdsMgr";
}

void AdsBridge::init(const std::string& network) {
    HostCall::callVoid(kClass, "init", "(Ljava/lang/String;)V", {host::Value::fromString(network)});
}

bool AdsBridge::isVideoReady(const std::string& network) {
    return HostCall::callBool(kClass, "isVideoReady", "(Ljava/lang/String;)Z", {host::Value::fromString(network)});
}

void AdsBridge::playVideo(const std::string& network) {
    // The Z in the signature is the boolean argument, so the two must change together.
    HostCall::callVoid(kClass, "showVideo", "(Ljava/lang/String;Z)V",
                       {host::Value::fromString(network), host::Value::fromBool(true)});
}
