#pragma once

#include <string>

// The analytics service. Its Java part lives in the host; this build reaches
// it as the host class "com/framework/common/Analytics" (start, startLevel,
// finishLevel, failLevel), so a recording host sees every report. Starting it
// also starts the host's online-parameter service with the same app key.
class __Umeng {
public:
    __Umeng() = delete;

    static void start(const std::string& appKey, const std::string& channelName);
    static void startLevel(const std::string& level);
    static void finishLevel(const std::string& level);
    static void failLevel(const std::string& level);
    // The online parameter `name` (__UmengOnlineConfig::getConfigParams).
    static std::string getConfigParam(const std::string& name);

    // Nothing to flush or pause on the desktop; kept so the exit entry and
    // the application hooks read as designed.
    static void umengEnd() {}
    static void applicationDidEnterBackground() {}
    static void applicationWillEnterForeground() {}
};
