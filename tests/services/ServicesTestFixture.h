#pragma once

// Shared by the app and services tests (header only): a clean engine and a
// fresh writable folder (FoundationTest), a recording host with the
// library's native entries registered, and none of the service singletons
// made yet.

#include "app/NativeEntries.h"
#include "foundation/EncryptUtil.h"
#include "services/AdsMgr.h"
#include "services/ChannelMgr.h"
#include "services/KTPlayMgr.h"
#include "services/LBMgr.h"
#include "services/TavolAdsMgr.h"
#include "services/UmengConfigMgr.h"
#include "services/VideoAdsMgr.h"

#include "host/HostRegistry.h"
#include "host/RecordingHost.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/UserDefault.h"

#include "tests/foundation/FoundationTestFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace test {

inline void destroyServiceSingletons()
{
    AdsMgr::destroyInstance();
    VideoAdsMgr::destroyInstance();
    ChannelMgr::destroyInstance();
    UmengConfigMgr::destroyInstance();
    KTPlayMgr::destroyInstance();
    LBMgr::destroyInstance();
    TavolAdsMgr::destroyInstance();
}

class ServicesTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        destroyServiceSingletons();
        engine::UserDefault::getInstance()->reset();
        engine::Device::reset();
        registry().reset();
        m_host = host::RecordingHost::install();
        NativeEntries::registerAll(registry());
        m_resourceRoot = writableDir() + "resources";
        useResources(m_resourceRoot);
        engine::Log::clear();
    }

    void TearDown() override
    {
        destroyServiceSingletons();
        engine::UserDefault::getInstance()->reset();
        registry().reset();
        FoundationTest::TearDown();
    }

    static host::HostRegistry& registry() { return *host::HostRegistry::getInstance(); }
    host::RecordingHost& hostAnswers() { return *m_host; }

    // The calls the host received of one method, oldest first.
    std::vector<host::HostRegistry::Call> callsTo(const std::string& classPath, const std::string& method) const
    {
        return m_host->getCallsTo(classPath, method);
    }

    // The network names of the recorded isVideoReady questions, in order.
    std::vector<std::string> videoReadyQuestions() const
    {
        std::vector<std::string> networks;
        for (const auto& call : callsTo("com/tavol/ads/AdsMgr", "isVideoReady"))
            networks.push_back(call.args.at(0).asString());
        return networks;
    }

    // How often the host was asked for the online parameter `name`.
    size_t onlineParamQuestions(const std::string& name) const
    {
        size_t count = 0;
        for (const auto& call : callsTo("com/framework/common/UmengOnlineConfig", "getConfigParams"))
            if (call.args.at(0).asString() == name)
                ++count;
        return count;
    }

    // Puts a table into the resource folder's "csv" search path.
    void putTable(const std::string& name, const std::string& text, bool enciphered)
    {
        std::filesystem::create_directories(m_resourceRoot + "/csv");
        ASSERT_TRUE(EncryptUtil::writeToFile(Bytes(text.begin(), text.end()), m_resourceRoot + "/csv/" + name,
                                             enciphered));
    }

private:
    std::shared_ptr<host::RecordingHost> m_host;
    std::string m_resourceRoot;
};

} // namespace test
