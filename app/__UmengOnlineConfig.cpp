/*
 * Passes the update request and the parameter lookups to the host, asking afresh on each read.
 */
#include "app/__UmengOnlineConfig.h"

#include "app/HostCall.h"

#include <cstring>

namespace {
const char* const kClass = "com/framework/common/UmengOnlineConfig";
}

void __UmengOnlineConfig::updateOnlineConfigWithAppkey(const std::string& appKey) {
    HostCall::callVoid(kClass, "updateOnlineConfigWithAppkey", "(Ljava/lang/String;)V",
                       {host::Value::fromString(appKey)});
}

std::string __UmengOnlineConfig::getConfigParams(const std::string& name) {
    std::string value = HostCall::callString(kClass, "getConfigParams", "(Ljava/lang/String;)Ljava/lang/String;",
                                             {host::Value::fromString(name)});
    // Cuts the string at its first zero byte: five bytes "ab", zero, "cd" shrink to "ab", and an
    // empty value stays empty.
    value.resize(std::strlen(value.c_str()));
    return value;
}
