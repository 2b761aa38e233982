#pragma once

#include <optional>
#include <string>

namespace host {

// The online-parameter service (host class UmengOnlineConfig).
class OnlineConfigService {
public:
    virtual ~OnlineConfigService() = default;
    virtual void updateOnlineConfigWithAppkey(const std::string& appKey) = 0;
    // No value is a null string on the host side.
    virtual std::optional<std::string> getConfigParams(const std::string& name) = 0;
};

} // namespace host
