/*
 * Forwards the text and delay to the host as a void call, so a missing method passes silently.
 */
#include "app/__Notification.h"

#include "app/HostCall.h"

void __Notification::localNotification(const std::string& text, int delaySeconds) {
    HostCall::callVoid("com/framework/common/NotificationUtil", "localNotification", "(Ljava/lang/String;I)V",
                       {host::Value::fromString(text), host::Value::fromInt(delaySeconds)});
}
