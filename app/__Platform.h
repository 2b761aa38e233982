#pragma once

#include <string>

// Links and other apps through the host ("com/framework/common/Common").
class __Platform {
public:
    __Platform() = delete;

    // The host platform needs no start; kept so start-up reads as designed.
    static void init() {}
    static void openUrl(const std::string& url);
    // True when the host started the installed app; false when it did not
    // or lacks the method.
    static bool openApp(const std::string& packageName);
};
