#pragma once

#include <string>

// Package information of the host app ("com/framework/common/PackageUtil").
// Static functions only; each answers "", -1 or false when the host lacks
// the method.
class PackageUtil {
public:
    PackageUtil() = delete;

    static std::string version();
    static std::string packageName();
    static int versionCode();
    static bool installed(const std::string& packageName);
};
