#pragma once

#include <string>

// Local notifications through the host ("com/framework/common/NotificationUtil").
class __Notification {
public:
    __Notification() = delete;

    // Asks the host to show `text` `delaySeconds` from now.
    static void localNotification(const std::string& text, int delaySeconds);
    // The host needs no permission request; kept so the stage map reads as
    // designed.
    static void registerUserNotificationSettings() {}
};
