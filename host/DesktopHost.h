#pragma once

#include "host/AdsService.h"
#include "host/NotificationService.h"
#include "host/OnlineConfigService.h"
#include "host/PackageService.h"
#include "host/PlatformService.h"
#include "host/ShareService.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace host {

class HostRegistry;
class HostSettings;

// What the desktop host answers.
struct DesktopHostConfig {
    std::string packageName = "com.zarbo.escape";
    std::string versionName = "1.0.0";
    int versionCode = 1;
    std::set<std::string> installedPackages;
    // Online parameters by name; a missing one is a null string.
    std::map<std::string, std::string> onlineParams;
    // Whether a video is ready, for any network name (the empty name
    // included) unless the network has an answer of its own.
    bool videoReady = false;
    std::map<std::string, bool> videoReadyByNetwork;
    // Whether a shown video is watched to its end.
    bool videoWatched = true;

    // Keys: package.name, version.name, version.code, installed (a
    // comma list), online.<NAME>, video.ready, video.ready.<network>,
    // video.watched.
    static DesktopHostConfig fromSettings(const HostSettings& settings);
};

// The host a desktop run plays against: its answers come from a settings
// file (see DesktopHostConfig::fromSettings for the keys), with defaults
// that offer no rewarded video. Links, shares and notifications go nowhere; the registry
// records them.
//
// A video shown while one is ready closes on the next frame: the host then
// calls the library's native entry nativeVideoClosed with the configured
// outcome, on the main thread.
class DesktopHost : public PackageService,
                    public PlatformService,
                    public ShareService,
                    public NotificationService,
                    public OnlineConfigService,
                    public AdsService {
public:
    using Config = DesktopHostConfig;

    explicit DesktopHost(Config config = Config()) : m_config(std::move(config)) {}

    // Makes a desktop host and binds all its services to `registry`.
    static std::shared_ptr<DesktopHost> install(Config config, HostRegistry& registry);
    static std::shared_ptr<DesktopHost> install(Config config = Config());
    // Reads the settings file first; a missing or unreadable file logs and
    // leaves the defaults.
    static std::shared_ptr<DesktopHost> installFromFile(const std::string& settingsPath);

    // Tests and walkthroughs change the answers while the game runs.
    Config& config() { return m_config; }
    int getVideosShown() const { return m_videosShown; }

    std::string versionName() override;
    std::string packageName() override;
    int versionCode() override;
    bool installed(const std::string& packageName) override;

    void openUrl(const std::string& url) override;
    bool openApp(const std::string& packageName) override;

    void wechatImage(const std::string& title, const std::string& text, const std::string& link,
                     const std::string& image) override;
    void shareToWXWithWebpage(const std::string& title, const std::string& text, const std::string& link,
                              const std::string& image) override;

    void localNotification(const std::string& text, int delaySeconds) override;

    void updateOnlineConfigWithAppkey(const std::string& appKey) override;
    std::optional<std::string> getConfigParams(const std::string& name) override;

    void init(const std::string& network) override;
    bool isVideoReady(const std::string& network) override;
    void showVideo(const std::string& network, bool flag) override;

private:
    Config m_config;
    HostRegistry* m_registry = nullptr;
    int m_videosShown = 0;
};

} // namespace host
