#pragma once

#include <set>
#include <string>

namespace engine {

// Logs the faults found in one scene file, each at most once, so a file
// built many times does not flood the log.
class SceneFaultLog {
public:
    explicit SceneFaultLog(std::string fileName) : m_fileName(std::move(fileName)) {}

    void report(const std::string& message);
    const std::string& getFileName() const { return m_fileName; }

private:
    std::string m_fileName;
    std::set<std::string> m_reported;
};

} // namespace engine
