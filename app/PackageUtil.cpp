/*
 * Turns each query into one HostCall on the same host class, with the signature's return type
 * matching the HostCall variant used.
 */
#include "app/PackageUtil.h"

#include "app/HostCall.h"

namespace {
const char* const kClass = "com/framework/common/PackageUtil";
}

std::string PackageUtil::version() {
    // The host's name for this query is versionName, not version.
    return HostCall::callString(kClass, "versionName", "()Ljava/lang/String;");
}

std::string PackageUtil::packageName() {
    return HostCall::callString(kClass, "packageName", "()Ljava/lang/String;");
}

int PackageUtil::versionCode() {
    return HostCall::callInt(kClass, "versionCode", "()I");
}

bool PackageUtil::installed(const std::string& packageName) {
    return HostCall::callBool(kClass, "installed", "(Ljava/lang/String;)Z", {host::Value::fromString(packageName)});
}
