#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds and reads the game's files. Relative names are resolved against the
// search paths in list order; the writable path is where the game keeps what
// it saves.
//
// The answers for relative names are remembered (found or not) until the
// search paths or the writable path change or a file is written through
// writeDataToFile: a lookup otherwise tries every search path on the disk.
class FileUtils {
public:
    static FileUtils* getInstance();

    // Replaces the list; an entry may end in '/' or not.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // Absolute path of `filename` on the search paths (first hit in list
    // order; an absolute or ./-relative path that exists is returned as is,
    // asked of the disk every time); "" when not found.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;

    // Always ends in '/'. Setting it creates the folder when missing.
    const std::string& getWritablePath() const { return m_writablePath; }
    void setWritablePath(const std::string& path);

    // Whole-file reads of a name resolved as above; empty on failure, with a
    // log line.
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // Writes `data` to the file at `path` (a full path) whole: a temporary
    // file beside it renamed over it, so a failed write leaves the old file.
    // Remembered answers are forgotten. False (and a log line) on failure.
    bool writeDataToFile(const std::string& data, const std::string& path);
    // Removes from the writable folder every temporary file that a write
    // above left when its process ended mid-write ("<name>.tmp"), logging
    // one line when there was any; a launch calls it before anything is
    // written. The key-value store's own temporary files are left to it.
    // Returns how many went.
    size_t removeUnfinishedWrites();

    // Default state for tests: no search paths, the default writable path.
    void reset();

private:
    FileUtils();
    static std::string defaultWritablePath();
    std::string searchFor(const std::string& filename) const;
    void forgetAnswers();

    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    // Relative names and what they resolved to ("" for not found); callers
    // on other threads may ask too.
    mutable std::mutex m_answersMutex;
    mutable std::unordered_map<std::string, std::string> m_answers;
};

} // namespace engine
