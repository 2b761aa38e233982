/*
 * Hands links and package names to the host; openApp returns the host's answer, while openUrl
 * reports nothing back.
 */
#include "app/__Platform.h"

#include "app/HostCall.h"

namespace {
const char* const kClass = "com/framework/common/Common";
}

void __Platform::openUrl(const std::string& url) {
    HostCall::callVoid(kClass, "openUrl", "(Ljava/lang/String;)V", {host::Value::fromString(url)});
}

bool __Platform::openApp(const std::string& packageName) {
    return HostCall::callBool(kClass, "openApp", "(Ljava/lang/String;)Z", {host::Value::fromString(packageName)});
}
