#pragma once

#include <string>

// The host's online-parameter service ("com/framework/common/UmengOnlineConfig"):
// named text values that the maker sets per build and may change at any time.
class __UmengOnlineConfig {
public:
    __UmengOnlineConfig() = delete;

    static void updateOnlineConfigWithAppkey(const std::string& appKey);
    // The parameter's current value up to its first zero byte; "" when the
    // host has no value (yet) or lacks the service.
    static std::string getConfigParams(const std::string& name);
};
