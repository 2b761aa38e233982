#pragma once

#include <string>
#include <vector>

namespace engine {

// Finds and reads the game's files. Relative names are resolved against the
// search paths in list order; the writable path is where the game keeps what
// it saves.
class FileUtils {
public:
    static FileUtils* getInstance();

    // Replaces the list; an entry may end in '/' or not.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // Absolute path of `filename` on the search paths (first hit in list
    // order; an absolute or ./-relative path that exists is returned as is);
    // "" when not found.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;

    // Always ends in '/'. Setting it creates the folder when missing.
    const std::string& getWritablePath() const { return m_writablePath; }
    void setWritablePath(const std::string& path);

    // Whole-file reads of a name resolved as above; empty on failure, with a
    // log line.
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;

    // Default state for tests: no search paths, the default writable path.
    void reset();

private:
    FileUtils();
    static std::string defaultWritablePath();

    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
};

} // namespace engine
