/*
 * Reports level events to the host's analytics class, one string each, and leaves online
 * parameters to __UmengOnlineConfig. start() touches both services, so it should come before
 * parameters are read.
 */
#include "app/__Umeng.h"

#include "app/HostCall.h"
#include "app/__UmengOnlineConfig.h"

namespace {
const char* const kClass = "com/framework/common/Analytics";
const char* const kOneString = "(Ljava/lang/String;)V";
} // namespace

void __Umeng::start(const std::string& appKey, const std::string& channelName) {
    HostCall::callVoid(kClass, "start", "(Ljava/lang/String;Ljava/lang/String;)V",
                       {host::Value::fromString(appKey), host::Value::fromString(channelName)});
    // Uses the same key as the analytics start above, and runs even when the host lacks that start
    // method.
    __UmengOnlineConfig::updateOnlineConfigWithAppkey(appKey);
}

void __Umeng::startLevel(const std::string& level) {
    HostCall::callVoid(kClass, "startLevel", kOneString, {host::Value::fromString(level)});
}

void __Umeng::finishLevel(const std::string& level) {
    HostCall::callVoid(kClass, "finishLevel", kOneString, {host::Value::fromString(level)});
}

void __Umeng::failLevel(const std::string& level) {
    HostCall::callVoid(kClass, "failLevel", kOneString, {host::Value::fromString(level)});
}

std::string __Umeng::getConfigParam(const std::string& name) {
    // Read from the online-parameter class, not from the analytics class used by the reports
    // above.
    return __UmengOnlineConfig::getConfigParams(name);
}
