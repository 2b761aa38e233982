#pragma once

// Where the data check's tests find the project's sources: the folder the
// build names, else the one this file lies in, two folders up.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test {

inline std::string sourceDir()
{
    if (const char* dir = std::getenv("ZARBO_SOURCE_DIR"))
        return dir;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string();
}

} // namespace test
