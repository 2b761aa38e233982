#pragma once

#include "host/AdsService.h"
#include "host/HostRegistry.h"
#include "host/NotificationService.h"
#include "host/OnlineConfigService.h"
#include "host/PackageService.h"
#include "host/PlatformService.h"
#include "host/ShareService.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace host {

// The host for tests: every host class there is, answering what the test
// sets in `answers`, and every call recorded (class path, method, signature,
// arguments) in order. Nothing happens on its own: a test that wants a video
// to close calls reportVideoClosed. To play a host that lacks a class or a
// method, remove it from the registry after installing.
class RecordingHost : public PackageService,
                      public PlatformService,
                      public ShareService,
                      public NotificationService,
                      public OnlineConfigService,
                      public AdsService {
public:
    struct Answers {
        std::string packageName = "com.zarbo.test";
        std::string versionName = "1.0";
        int versionCode = 1;
        std::set<std::string> installedPackages;
        bool openAppResult = false;
        // A missing name is a null string.
        std::map<std::string, std::string> onlineParams;
        // By network name; a missing one is not ready.
        std::map<std::string, bool> videoReady;
    };

    // Makes a recording host, binds all its services to `registry` and
    // clears the registry's record.
    static std::shared_ptr<RecordingHost> install(HostRegistry& registry);
    static std::shared_ptr<RecordingHost> install();

    Answers answers;

    // The calls the host received since it was installed, oldest first.
    std::vector<HostRegistry::Call> getCalls() const;
    std::vector<HostRegistry::Call> getCallsTo(const std::string& classPath, const std::string& method) const;
    // Calls the library's nativeVideoClosed(completed) at once, as the
    // host's ads manager does when a video closes.
    void reportVideoClosed(bool completed);

    std::string versionName() override { return answers.versionName; }
    std::string packageName() override { return answers.packageName; }
    int versionCode() override { return answers.versionCode; }
    bool installed(const std::string& packageName) override;

    void openUrl(const std::string&) override {}
    bool openApp(const std::string&) override { return answers.openAppResult; }

    void wechatImage(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void shareToWXWithWebpage(const std::string&, const std::string&, const std::string&,
                              const std::string&) override
    {
    }

    void localNotification(const std::string&, int) override {}

    void updateOnlineConfigWithAppkey(const std::string&) override {}
    std::optional<std::string> getConfigParams(const std::string& name) override;

    void init(const std::string&) override {}
    bool isVideoReady(const std::string& network) override;
    void showVideo(const std::string&, bool) override {}

private:
    HostRegistry* m_registry = nullptr;
};

} // namespace host
