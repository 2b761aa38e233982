/*
 * Plays all six services with one object: the registry routes host calls to it and holds their
 * record, while `answers` supplies the results.
 */
#include "host/RecordingHost.h"

#include "host/HostClassPaths.h"
#include "host/HostServiceBindings.h"

namespace host {

std::shared_ptr<RecordingHost> RecordingHost::install(HostRegistry& registry)
{
    auto host = std::make_shared<RecordingHost>();
    host->m_registry = &registry;
    // The handlers bound here share ownership of the host, while the host keeps only a plain
    // pointer back, so the registry must outlive it.
    bindHostServices(registry, {host, host, host, host, host, host});
    registry.clearCalls();
    return host;
}

std::shared_ptr<RecordingHost> RecordingHost::install()
{
    return install(*HostRegistry::getInstance());
}

std::vector<HostRegistry::Call> RecordingHost::getCalls() const
{
    return m_registry->getCalls();
}

std::vector<HostRegistry::Call> RecordingHost::getCallsTo(const std::string& classPath,
                                                          const std::string& method) const
{
    return m_registry->getCallsTo(classPath, method);
}

void RecordingHost::reportVideoClosed(bool completed)
{
    // If the entry is not registered, callNative just logs and returns void, and that result is
    // dropped here.
    m_registry->callNative(classpaths::ADS_MGR, classpaths::VIDEO_CLOSED_NATIVE, classpaths::VIDEO_CLOSED_SIGNATURE,
                           {Value::fromBool(completed)});
}

bool RecordingHost::installed(const std::string& packageName)
{
    return answers.installedPackages.count(packageName) != 0;
}

std::optional<std::string> RecordingHost::getConfigParams(const std::string& name)
{
    auto it = answers.onlineParams.find(name);
    if (it == answers.onlineParams.end())
        return std::nullopt;
    return it->second;
}

bool RecordingHost::isVideoReady(const std::string& network)
{
    auto it = answers.videoReady.find(network);
    // Using find rather than operator[] keeps a query from adding the network to the test's
    // answers; a missing entry and a false one read the same.
    return it != answers.videoReady.end() && it->second;
}

} // namespace host
