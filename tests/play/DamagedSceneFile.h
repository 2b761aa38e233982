#pragma once

// A scene file that cannot be read, for the tests of dialogs opened without
// their file.

#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test {

// While it lives, a copy of `file` that no parser accepts stands first on
// the search paths, in `folder` (one of the play environment's writable
// path); the paths it found come back when it goes. The reader caches parsed
// files by full path, so the real file, parsed or not, cannot hide the copy.
class DamagedSceneFile {
public:
    DamagedSceneFile(const std::string& folder, const std::string& file)
        : m_savedPaths(engine::FileUtils::getInstance()->getSearchPaths())
    {
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/" + file) << "{ \"version\": 1, \"root\": { \"type\": \"Node\", ";
        std::vector<std::string> paths = m_savedPaths;
        paths.insert(paths.begin(), folder);
        engine::FileUtils::getInstance()->setSearchPaths(paths);
    }
    ~DamagedSceneFile() { engine::FileUtils::getInstance()->setSearchPaths(m_savedPaths); }
    DamagedSceneFile(const DamagedSceneFile&) = delete;
    DamagedSceneFile& operator=(const DamagedSceneFile&) = delete;

private:
    std::vector<std::string> m_savedPaths;
};

} // namespace test
