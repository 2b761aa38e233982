/*
 * Answers the library's host calls on a desktop run from a plain configuration. Settings are
 * turned into a Config, install() puts it into one shared host and binds that host as every
 * service, and the getters then read the Config afresh on each call, so a change made through
 * config() shows at once. Showing a video is the one call that reports back, through a native call
 * queued on the engine's scheduler.
 */
#include "host/DesktopHost.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "host/HostClassPaths.h"
#include "host/HostRegistry.h"
#include "host/HostServiceBindings.h"
#include "host/HostSettings.h"

namespace host {

DesktopHostConfig DesktopHostConfig::fromSettings(const HostSettings& settings)
{
    DesktopHostConfig config;
    config.packageName = settings.getString("package.name", config.packageName);
    config.versionName = settings.getString("version.name", config.versionName);
    config.versionCode = settings.getInt("version.code", config.versionCode);
    for (const std::string& package : settings.getList("installed"))
        config.installedPackages.insert(package);
    config.onlineParams = settings.getWithPrefix("online.");
    config.videoReady = settings.getBool("video.ready", config.videoReady);
    // The prefix is already cut from these keys, so it is put back to read the value as a boolean:
    // "video.ready.abc" arrives as "abc". The overall answer must be read first, because it is the
    // fallback here.
    for (const auto& entry : settings.getWithPrefix("video.ready."))
        config.videoReadyByNetwork[entry.first] = settings.getBool("video.ready." + entry.first, config.videoReady);
    config.videoWatched = settings.getBool("video.watched", config.videoWatched);
    return config;
}

std::shared_ptr<DesktopHost> DesktopHost::install(Config config, HostRegistry& registry)
{
    auto host = std::make_shared<DesktopHost>(std::move(config));
    // Held without ownership: the registry must outlive this host and any video report still
    // queued.
    host->m_registry = &registry;
    // The same object fills all six service slots, so they share one Config and one video count.
    bindHostServices(registry, {host, host, host, host, host, host});
    return host;
}

std::shared_ptr<DesktopHost> DesktopHost::install(Config config)
{
    return install(std::move(config), *HostRegistry::getInstance());
}

std::shared_ptr<DesktopHost> DesktopHost::installFromFile(const std::string& settingsPath)
{
    HostSettings settings;
    settings.loadFile(settingsPath);
    return install(Config::fromSettings(settings));
}

std::string DesktopHost::versionName()
{
    return m_config.versionName;
}

std::string DesktopHost::packageName()
{
    return m_config.packageName;
}

int DesktopHost::versionCode()
{
    return m_config.versionCode;
}

bool DesktopHost::installed(const std::string& packageName)
{
    return m_config.installedPackages.count(packageName) != 0;
}

void DesktopHost::openUrl(const std::string&) {}

// Starts nothing; the answer is just whether the package is listed as installed.
bool DesktopHost::openApp(const std::string& packageName)
{
    return installed(packageName);
}

void DesktopHost::wechatImage(const std::string&, const std::string&, const std::string&, const std::string&) {}

void DesktopHost::shareToWXWithWebpage(const std::string&, const std::string&, const std::string&,
                                       const std::string&)
{
}

void DesktopHost::localNotification(const std::string&, int) {}

void DesktopHost::updateOnlineConfigWithAppkey(const std::string&) {}

std::optional<std::string> DesktopHost::getConfigParams(const std::string& name)
{
    auto it = m_config.onlineParams.find(name);
    // A missing name differs from a parameter that is present with empty text, which is returned
    // as it is.
    if (it == m_config.onlineParams.end())
        return std::nullopt;
    return it->second;
}

void DesktopHost::init(const std::string&) {}

bool DesktopHost::isVideoReady(const std::string& network)
{
    // A network's own entry wins even when it is false: with videoReady true and "abc" set to
    // false, "abc" gets false and other names get true.
    auto it = m_config.videoReadyByNetwork.find(network);
    return it != m_config.videoReadyByNetwork.end() ? it->second : m_config.videoReady;
}

void DesktopHost::showVideo(const std::string& network, bool)
{
    if (!isVideoReady(network)) {
        engine::log("desktop host: no video ready for '%s'; nothing shown", network.c_str());
        return;
    }
    ++m_videosShown;
    // The report comes back later, as from a device, but on a fixed frame.
    bool watched = m_config.videoWatched;
    // A host built without install() has no registry of its own and reports to the global one. The
    // lambda captures copies rather than this, so the host may be gone by the time it runs, and a
    // later change to videoWatched does not alter this report.
    HostRegistry* registry = m_registry ? m_registry : HostRegistry::getInstance();
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([registry, watched] {
        registry->callNative(classpaths::ADS_MGR, classpaths::VIDEO_CLOSED_NATIVE, classpaths::VIDEO_CLOSED_SIGNATURE,
                             {Value::fromBool(watched)});
    });
}

} // namespace host
