#pragma once

#include <string>

namespace host {

// Local notifications (host class NotificationUtil).
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void localNotification(const std::string& text, int delaySeconds) = 0;
};

} // namespace host
