#pragma once

// Shared by the stage tests: the foundation's clean start with its managers,
// the audio engine, the key-value store and the device services started
// afresh, the search paths inside this folder's packed fixtures
// (tests/stage/assets), and tables of a test's own written into a resource
// folder of their own.

#include "foundation/DataMgr.h"
#include "foundation/EncryptUtil.h"
#include "foundation/SoundMgr.h"
#include "foundation/TableCatalog.h"
#include "foundation/TextMgr.h"
#include "stage/StageMgr.h"

#include "engine/audio/AudioEngine.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/platform/Device.h"
#include "engine/platform/UserDefault.h"

#include "tests/foundation/FoundationTestFixture.h"

#include <filesystem>
#include <map>
#include <string>

namespace test {

class StageTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        resetManagers();
        useResources(testResourceDir("stage"));
        StageMgr::getInstance()->reset();
        addItemFrames();
        engine::Log::clear();
    }

    void TearDown() override
    {
        resetManagers();
        FoundationTest::TearDown();
    }

    // Replaces the search paths by a folder that holds only `tables` (file
    // name -> LF text), stored as the game stores them: CR LF, enciphered
    // when the catalog says so.
    void useOwnTables(const std::map<std::string, std::string>& tables)
    {
        const std::string root = writableDir() + "own-resources";
        std::filesystem::create_directories(root + "/csv");
        for (const auto& [name, text] : tables) {
            std::string crlf;
            for (char c : text) {
                if (c == '\n')
                    crlf += '\r';
                crlf += c;
            }
            const bool enciphered = TableCatalog::storageOf(name) == TableStorage::Enciphered;
            ASSERT_TRUE(EncryptUtil::writeToFile(Bytes(crlf.begin(), crlf.end()), root + "/csv/" + name, enciphered));
        }
        useResources(root);
    }

    // The inventory item's frames: the backgrounds "item2.png" (80 x 60) and
    // "item1.png" (40 x 40), and 30 x 30 pictures for the fixture props
    // "key.png", "rope.png", "hook.png" and "lamp.png".
    static void addItemFrames()
    {
        const auto addFrame = [](const std::string& name, int width, int height) {
            engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(
                engine::Image(width, height, engine::Color4B(200, 100, 50, 255)), name);
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, height)), name);
        };
        addFrame("item2.png", 80, 60);
        addFrame("item1.png", 40, 40);
        for (const char* picture : {"key.png", "rope.png", "hook.png", "lamp.png"})
            addFrame(picture, 30, 30);
    }

private:
    static void resetManagers()
    {
        DataMgr::reset();
        TextMgr::reset();
        SoundMgr::reset();
        engine::AudioEngine::reset();
        engine::UserDefault::getInstance()->reset();
        engine::Device::reset();
    }
};

} // namespace test
