#pragma once

// For tests of the foundation's managers: a resource folder of the test's own
// inside the writable folder, on the game's search paths, and the managers,
// the audio engine, the key-value store and the device services started
// afresh.

#include "foundation/EncryptUtil.h"
#include "foundation/SoundMgr.h"
#include "foundation/TableCatalog.h"
#include "foundation/TextMgr.h"
#include "foundation/TexturesMgr.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/platform/UserDefault.h"

#include "tests/foundation/FoundationTestFixture.h"

#include <string>

namespace test {

class ManagerTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        resetManagers();
        m_root = writableDir() + "resources";
        useResources(m_root);
    }

    void TearDown() override
    {
        resetManagers();
        FoundationTest::TearDown();
    }

    // Writes a table (CR LF text) where the game looks for it, enciphered or
    // plain as the game reads it.
    void putTable(const std::string& name, const std::string& text)
    {
        const bool enciphered = TableCatalog::storageOf(name) == TableStorage::Enciphered;
        std::filesystem::create_directories(m_root + "/csv");
        ASSERT_TRUE(EncryptUtil::writeToFile(Bytes(text.begin(), text.end()), m_root + "/csv/" + name, enciphered));
    }

    const std::string& resourceRoot() const { return m_root; }

private:
    static void resetManagers()
    {
        TexturesMgr::reset();
        TextMgr::reset();
        SoundMgr::reset();
        engine::AudioEngine::reset();
        engine::UserDefault::getInstance()->reset();
        engine::Device::reset();
    }

    std::string m_root;
};

} // namespace test
