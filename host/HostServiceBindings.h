#pragma once

#include "host/AdsService.h"
#include "host/NotificationService.h"
#include "host/OnlineConfigService.h"
#include "host/PackageService.h"
#include "host/PlatformService.h"
#include "host/ShareService.h"

#include <memory>

namespace host {

class HostRegistry;

// The services a host offers; a null one is a host without that class.
struct HostServices {
    std::shared_ptr<PackageService> package;
    std::shared_ptr<PlatformService> platform;
    std::shared_ptr<ShareService> share;
    std::shared_ptr<NotificationService> notification;
    std::shared_ptr<OnlineConfigService> onlineConfig;
    std::shared_ptr<AdsService> ads;
};

// Defines the host classes of the given services on `registry` (each method
// under its class path, name and JNI signature, converting the arguments),
// and the map class every host has. The registry keeps the services alive.
void bindHostServices(HostRegistry& registry, const HostServices& services);

} // namespace host
