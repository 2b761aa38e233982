/*
 * Resolves names to paths, reads whole files through them and replaces files by way of a temporary
 * one. Reads and existence checks go through fullPathForFilename, so they agree on which file a
 * name means. It fills a mutex-guarded cache from searchFor, and forgetAnswers empties that cache
 * when an answer may have changed.
 */
#include "engine/platform/FileUtils.h"

#include "engine/platform/DurableFile.h"
#include "engine/platform/UserDefault.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// writeDataToFile writes "<path>.tmp" and renames it over <path>.
const char kTemporarySuffix[] = ".tmp";

// An empty path stays empty, so that joining a name to it gives a path relative to the working
// directory and not one under "/".
std::string withTrailingSlash(const std::string& path)
{
    if (path.empty() || path.back() == '/')
        return path;
    return path + "/";
}

bool isRegularFile(const std::string& path)
{
    // stat follows symbolic links, so a link to a file counts as a file; a folder does not.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string currentDirectory()
{
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer) == nullptr)
        return "";
    return withTrailingSlash(buffer);
}

// Search paths may be relative to the working directory; callers get
// absolute paths back either way.
std::string makeAbsolute(const std::string& path)
{
    if (!path.empty() && path.front() == '/')
        return path;
    return currentDirectory() + path;
}

// mkdir -p: the writable path may be set to a folder that does not exist yet.
bool makeDirectories(const std::string& path)
{
    // The search starts at 1 to step over the root slash: "/a/b/" makes "/a", then "/a/b". The
    // last part is made only when a slash follows it, which setWritablePath sees to.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string prefix = path.substr(0, slash);
        // EEXIST also comes back when a plain file is in the way; the folder test at the end
        // catches that.
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils()
{
    reset();
}

std::string FileUtils::defaultWritablePath()
{
    // A per-user folder under the temporary directory keeps desktop runs and
    // tests away from the source tree.
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. With "/var/tmp" and user 1000 the result is
    // "/var/tmp/engine-writable-1000/".
    std::string base = withTrailingSlash(tmp && *tmp ? tmp : "/tmp");
    return base + "engine-writable-" + std::to_string(::getuid()) + "/";
}

void FileUtils::reset()
{
    m_searchPaths.clear();
    // This also forgets the remembered answers, which the cleared search paths made stale.
    setWritablePath(defaultWritablePath());
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    m_searchPaths = paths;
    forgetAnswers();
}

void FileUtils::forgetAnswers()
{
    std::lock_guard<std::mutex> lock(m_answersMutex);
    m_answers.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty())
        return "";
    const bool absolute = filename.front() == '/';
    // Names starting with "./" or "../" bypass the search paths and the cache; ".hidden" has
    // neither prefix and is searched for like other names.
    const bool dotRelative = filename.rfind("./", 0) == 0 || filename.rfind("../", 0) == 0;
    if (absolute || dotRelative)
        return isRegularFile(filename) ? filename : "";
    // Held during the disk search too, so threads asking for the same name search once. searchFor
    // must not take this mutex, which is not recursive.
    std::lock_guard<std::mutex> lock(m_answersMutex);
    auto known = m_answers.find(filename);
    if (known == m_answers.end())
        known = m_answers.emplace(filename, searchFor(filename)).first;
    // Returned by value: the copy is made while the lock is held, so a later clear cannot touch
    // it.
    return known->second;
}

std::string FileUtils::searchFor(const std::string& filename) const
{
    for (const std::string& dir : m_searchPaths) {
        std::string candidate = withTrailingSlash(dir) + filename;
        if (isRegularFile(candidate))
            return makeAbsolute(candidate);
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    return !fullPathForFilename(filename).empty();
}

void FileUtils::setWritablePath(const std::string& path)
{
    m_writablePath = withTrailingSlash(path);
    if (!makeDirectories(m_writablePath))
        log("FileUtils: cannot create writable path '%s'", m_writablePath.c_str());
    // Needed even when the folder could not be made, because relative search paths aside, the path
    // itself has changed.
    forgetAnswers();
}

bool FileUtils::writeDataToFile(const std::string& data, const std::string& path)
{
    forgetAnswers();
    const std::string temporary = path + kTemporarySuffix;
    // On the disk before the rename, so a power cut leaves the old file or
    // the new one, never an empty one.
    if (writeFileDurably(temporary, data) && std::rename(temporary.c_str(), path.c_str()) == 0) {
        syncParentFolder(path);
        return true;
    }
    // Logged before std::remove, which may overwrite errno.
    log("FileUtils: cannot write '%s': %s", path.c_str(), std::strerror(errno));
    std::remove(temporary.c_str());
    return false;
}

size_t FileUtils::removeUnfinishedWrites()
{
    const std::string suffix = kTemporarySuffix;
    std::string removed;
    size_t count = 0;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_writablePath, error)) {
        const std::string name = entry.path().filename().string();
        // unlink comes last, so it runs only on a name that passed the other tests: "save.dat.tmp"
        // goes, while "UserDefault.kv.123.tmp" and a file called just ".tmp" stay.
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0 ||
            UserDefault::isTemporaryFileName(name) || !entry.is_regular_file(error) ||
            ::unlink(entry.path().c_str()) != 0)
            continue;
        removed += (count++ == 0 ? "" : ", ") + name;
    }
    if (count > 0) {
        forgetAnswers();
        log("FileUtils: removed %zu temporary files of writes that never finished: %s", count, removed.c_str());
    }
    return count;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const
{
    std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        log("FileUtils: file not found: '%s'", filename.c_str());
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("FileUtils: cannot open '%s'", path.c_str());
        return {};
    }
    // An existing file of no bytes also gives an empty vector, but without a log line.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>());
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    std::vector<unsigned char> data = getDataFromFile(filename);
    // Bytes are copied as they are, zero bytes and line ends included.
    return std::string(data.begin(), data.end());
}

} // namespace engine
