#pragma once

// Shared by the game's test programs (header only, so any test folder can
// include it): a clean engine, a fresh writable folder per test, and the
// paths of the source tree, the build tree and the packed resource folders.

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "foundation/FoundationStartup.h"
#include "foundation/ResourcePaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace test {

// The source tree: $ZARBO_SOURCE_DIR (set by CTest), else found from this file.
inline std::string sourceDir()
{
    if (const char* dir = std::getenv("ZARBO_SOURCE_DIR"))
        return dir;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string();
}

// The build tree: $ZARBO_BINARY_DIR (set by CTest), else the folder above the
// test program's own folder (build/<preset>/tests/<program>).
inline std::string binaryDir()
{
    if (const char* dir = std::getenv("ZARBO_BINARY_DIR"))
        return dir;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().string();
}

inline std::string sourcePath(const std::string& relative) { return sourceDir() + "/" + relative; }

// The game's packed resources (assets/ through the asset packer).
inline std::string gameResourceDir() { return binaryDir() + "/resources"; }
// The packed fixtures of one test folder: tests/<layer>/assets -> here.
inline std::string testResourceDir(const std::string& layer) { return binaryDir() + "/test-resources/" + layer; }

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& contents)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// A clean director with a 1136 x 640 fixed-height view, simulated time, a
// fixed seed, an empty log, no search paths, no cached scene files, a
// writable folder of its own that is removed afterwards, and the game's names
// handed to the engine as start-up does.
class FoundationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        engine::GLView* view = engine::GLView::create("test");
        view->setFrameSize(1136, 640);
        view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
        director->setOpenGLView(view);
        engine::NotificationCenter::getInstance()->reset();
        engine::SceneReader::getInstance()->purgeCache();
        engine::Clock::useSimulatedTime(1767225600);
        engine::Random::seed(1);
        engine::Log::clear();
        engine::FileUtils::getInstance()->reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "zarbo-foundation-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_writableDir = pattern;
        engine::FileUtils::getInstance()->setWritablePath(m_writableDir);
        FoundationStartup::handNamesToEngine();
    }

    void TearDown() override
    {
        engine::SceneReader::getInstance()->purgeCache();
        engine::Timeline::setDefaultFrameEventNotification("");
        engine::FileUtils::getInstance()->reset();
        engine::NotificationCenter::getInstance()->reset();
        engine::Director::getInstance()->reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_writableDir, ignored);
    }

    // The game's search paths inside a packed resource folder.
    void useResources(const std::string& root)
    {
        engine::FileUtils::getInstance()->setSearchPaths(ResourcePaths::searchPaths(root));
    }

    // With a trailing '/', like the engine's writable path.
    std::string writableDir() const { return m_writableDir + "/"; }

private:
    std::string m_writableDir;
};

} // namespace test
