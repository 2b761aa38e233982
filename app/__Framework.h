#pragma once

// Posted when the application has gone to the background; nothing observes it.
inline constexpr const char* NOTIFICATION_DIDENTER_BACKGROUND = "NOTIFICATION_DIDENTER_BACKGROUND";
// Posted 0.2 s after the application came back; only the promotion panel,
// which never opens, would observe it.
inline constexpr const char* NOTIFICATION_UPDATE_TAVOLAPPINFO = "NOTIFICATION_UPDATE_TAVOLAPPINFO";

// Starts the process-wide managers once and passes the application's trips
// to the background and back on to them. Only GameApp calls it.
class __Framework {
public:
    static __Framework* getInstance();

    // Starts the managers in the order their dependencies need: the channel
    // table before the analytics start, which starts the online-parameter
    // service before the first online parameter is read.
    void init();
    // Pauses all audio and announces the trip to the background.
    void applicationDidEnterBackground();
    // Resumes all audio.
    void applicationWillEnterForeground();

private:
    __Framework() = default;
};
