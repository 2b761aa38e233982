#pragma once

#include <string>

namespace test {

// A fresh folder under the temporary directory, removed with everything in
// it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // No trailing '/'.
    const std::string& path() const { return m_path; }
    // Writes `contents` to `relative`, creating folders on the way.
    void writeFile(const std::string& relative, const std::string& contents) const;
    std::string readFile(const std::string& relative) const;

private:
    std::string m_path;
};

} // namespace test
