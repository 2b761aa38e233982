#pragma once

#include <string>

namespace host {

// Links and other apps (host class Common).
class PlatformService {
public:
    virtual ~PlatformService() = default;
    virtual void openUrl(const std::string& url) = 0;
    // True when the host started the installed app.
    virtual bool openApp(const std::string& packageName) = 0;
};

} // namespace host
