#pragma once

#include <string>

namespace host {

// The host app's package information (host class PackageUtil).
class PackageService {
public:
    virtual ~PackageService() = default;
    virtual std::string versionName() = 0;
    virtual std::string packageName() = 0;
    virtual int versionCode() = 0;
    virtual bool installed(const std::string& packageName) = 0;
};

} // namespace host
