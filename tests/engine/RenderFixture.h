#pragma once

#include "EngineTestFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "tests/engine/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

// The engine fixture plus a fresh asset folder on the search paths and a
// writable folder inside it.
class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        files()->reset();
        files()->setSearchPaths({m_assets.path()});
        files()->setWritablePath(m_assets.path() + "/writable");
    }
    void TearDown() override {
        EngineTest::TearDown();
        files()->reset();
    }

    engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
    std::string assetPath(const std::string& name) const { return m_assets.path() + "/" + name; }
    void writePNG(const std::string& name, const engine::Image& image) const {
        std::filesystem::create_directories(std::filesystem::path(assetPath(name)).parent_path());
        ASSERT_TRUE(image.savePNG(assetPath(name))) << name;
    }
    void writeText(const std::string& name, const std::string& text) const { m_assets.writeFile(name, text); }
    // Runs a tool built beside the tests (`tool` under the build's tools/
    // folder, e.g. "atlas-maker/atlas-maker"); its stderr is kept for
    // toolErrors(). Returns the exit code, -1 when it did not exit.
    int runTool(const std::string& tool, const std::string& arguments) const {
        const char* binary = std::getenv("ZARBO_BINARY_DIR");
        std::string command = std::string(binary ? binary : ".") + "/tools/" + tool + " " + arguments + " 2>" +
                              assetPath("stderr.txt") + " >/dev/null";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string toolErrors() const { return m_assets.readFile("stderr.txt"); }

    test::TempDir m_assets;
};

inline bool sameColor(const engine::Color4B& a, const engine::Color4B& b, int tolerance = 0) {
    auto near = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

inline std::string describe(const engine::Color4B& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}
