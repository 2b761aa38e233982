/*
 * Creates a uniquely named temporary folder, reads and writes files below it by relative path, and
 * deletes the whole tree on destruction.
 */
#include "tests/engine/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test {

TempDir::TempDir()
{
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and the finished name is
    // read back from the same string.
    std::string pattern = (std::filesystem::temp_directory_path() / "zarbo-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    // The overload with an error code reports a failed removal without throwing, which would end
    // the program if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void TempDir::writeFile(const std::string& relative, const std::string& contents) const
{
    std::filesystem::path file = std::filesystem::path(m_path) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

std::string TempDir::readFile(const std::string& relative) const
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(std::filesystem::path(m_path) / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace test
