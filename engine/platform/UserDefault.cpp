/*
 * Keeps settings as strings in memory and stores them in one file in the writable folder. The
 * first get, set or flush loads that file through ensureLoaded; setters change only the map, and
 * flush writes the whole map to a temporary file and renames it over the stored one. Typed getters
 * parse the text on each call and return the caller's default when it does not fit. Temporary
 * names carry the process id, which keeps processes sharing the folder apart and lets load
 * recognise what ended ones left.
 */
#include "engine/platform/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <signal.h>
#include <unistd.h>

namespace engine {

namespace {

const char kFileName[] = "UserDefault.kv";

// Missing is the normal first run and stays silent; Failed is logged. Both leave the caller with
// no stored entries.
enum class ReadStatus { Missing, Failed, Read };

ReadStatus readWholeFile(const std::string& path, std::string& out)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    char buffer[8192];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        out.append(buffer, got);
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and
    // has to be asked before the file is closed.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? ReadStatus::Failed : ReadStatus::Read;
}

const char kTemporarySuffix[] = ".tmp";

// The <pid> of "UserDefault.kv.<pid>.tmp"; false for any other name.
bool temporaryFileProcess(const std::string& fileName, pid_t& pid)
{
    const std::string prefix = std::string(kFileName) + ".";
    const std::string suffix = kTemporarySuffix;
    // The length test demands at least one character between prefix and suffix, so
    // "UserDefault.kv..tmp" is refused and std::stol never gets an empty string.
    if (fileName.size() <= prefix.size() + suffix.size() || fileName.compare(0, prefix.size(), prefix) != 0 ||
        fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string digits = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    // Nine digits reach at most 999999999, which fits a 32-bit pid_t and keeps std::stol from
    // throwing.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
        return false;
    pid = static_cast<pid_t>(std::stol(digits));
    return true;
}

// "UserDefault.kv.<pid>.tmp" that the process <pid> no longer finishes: it
// was cut off mid-flush. A live process's own file (another process sharing
// the folder) is left to it.
bool isStaleTemporaryFile(const std::string& fileName)
{
    pid_t pid = 0;
    if (!temporaryFileProcess(fileName, pid))
        return false;
    // Signal 0 sends nothing and only tests whether the process exists. Another error, such as
    // EPERM for another user's process, means it is alive, so its file stays. A file with this
    // process's own id is a leftover from an earlier process with the same id, since flush loads
    // before it writes.
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

// Removes the temporary files that flushes cut off by a crash left behind.
void removeStaleTemporaryFiles(const std::string& folder)
{
    std::error_code error;
    size_t removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && isStaleTemporaryFile(entry.path().filename().string()) &&
            ::unlink(entry.path().c_str()) == 0)
            ++removed;
    }
    if (removed > 0)
        log("UserDefault: removed %zu temporary files of flushes that never finished", removed);
}

} // namespace

UserDefault* UserDefault::getInstance()
{
    static UserDefault instance;
    return &instance;
}

std::string UserDefault::getFilePath()
{
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

// Judges the name alone, not whether the process still lives. FileUtils::removeUnfinishedWrites
// uses it to leave these files to load.
bool UserDefault::isTemporaryFileName(const std::string& fileName)
{
    pid_t pid = 0;
    return temporaryFileProcess(fileName, pid);
}

// Drops values that were not flushed. The next access loads again and asks for the path anew, so a
// changed writable path takes effect then.
void UserDefault::reset()
{
    m_values.clear();
    m_filePath.clear();
    m_loaded = false;
}

void UserDefault::ensureLoaded()
{
    if (!m_loaded)
        load();
}

void UserDefault::load()
{
    // Set before reading, so a file that is missing or unreadable is not tried again on every
    // access.
    m_loaded = true;
    // Remembered for flush, which keeps writing to the file that was loaded even if the writable
    // path changes later.
    m_filePath = getFilePath();
    m_values.clear();
    removeStaleTemporaryFiles(FileUtils::getInstance()->getWritablePath());

    std::string text;
    ReadStatus status = readWholeFile(m_filePath, text);
    if (status == ReadStatus::Missing)
        return; // first run: nothing stored yet
    if (status == ReadStatus::Failed) {
        log("UserDefault: cannot read '%s' (%s); using defaults", m_filePath.c_str(), std::strerror(errno));
        return;
    }
    KeyValueFile::ReadResult result = KeyValueFile::read(text, m_values);
    if (!result.damaged)
        return;
    // Keep the damaged file for inspection; the next flush replaces the
    // original with what could be read.
    std::string keptCopy = m_filePath + ".damaged";
    // A failed copy does not stop the load; it only changes the log line. A later damaged load
    // overwrites the earlier copy.
    bool kept = writeFileDurably(keptCopy, text);
    log("UserDefault: '%s' is damaged at line %d (%s); kept %zu entries, defaults for the rest%s",
        m_filePath.c_str(), result.firstBadLine, result.problem.c_str(), m_values.size(),
        kept ? "; copy saved as .damaged" : "");
}

// The pointer leads into m_values: reset ends its life and a new value for the key changes the
// text behind it. The getters finish with it before they return.
const std::string* UserDefault::find(const std::string& key)
{
    ensureLoaded();
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue)
{
    const std::string* text = find(key);
    if (text == nullptr)
        return defaultValue;
    // Only the exact words that setBoolForKey stores count; "1" or "True" gives the default.
    if (*text == "true")
        return true;
    if (*text == "false")
        return false;
    return defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue)
{
    const std::string* text = find(key);
    if (text == nullptr || text->empty())
        return defaultValue;
    // strtol reports overflow through errno but does not clear it on success, so an old ERANGE
    // would spoil a good value.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text->c_str(), &end, 10);
    // The whole text must be a number: "12abc" stops after two characters and gives the default.
    // The int bounds matter where long is wider: 3000000000 fits a 64-bit long but not an int.
    if (end != text->c_str() + text->size() || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return defaultValue;
    return static_cast<int>(value);
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue)
{
    const std::string* text = find(key);
    if (text == nullptr || text->empty())
        return defaultValue;
    char* end = nullptr;
    double value = std::strtod(text->c_str(), &end);
    // Text left over after the number, as in "1.5x", gives the default.
    return end == text->c_str() + text->size() ? value : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    const std::string* text = find(key);
    // A stored empty string is returned as it is, unlike in the number getters, where it means the
    // default.
    return text == nullptr ? defaultValue : *text;
}

void UserDefault::setBoolForKey(const std::string& key, bool value)
{
    setStringForKey(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value)
{
    setStringForKey(key, std::to_string(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value)
{
    // 17 significant digits read back as the same double.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    setStringForKey(key, text);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    // Must come before the write: a load afterwards would clear the map and lose the new value.
    ensureLoaded();
    m_values[key] = value;
}

bool UserDefault::flush()
{
    // Sets m_filePath and brings in the stored entries, which the full rewrite below would
    // otherwise drop.
    ensureLoaded();
    // One temporary name per process: processes sharing a writable folder
    // never write into each other's half-finished file.
    std::string tempPath = m_filePath + "." + std::to_string(::getpid()) + kTemporarySuffix;
    if (!writeFileDurably(tempPath, KeyValueFile::write(m_values))) {
        log("UserDefault: cannot write '%s' (%s); the stored file is unchanged", tempPath.c_str(),
            std::strerror(errno));
        ::unlink(tempPath.c_str());
        return false;
    }
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces the old file in a single step.
    if (std::rename(tempPath.c_str(), m_filePath.c_str()) != 0) {
        log("UserDefault: cannot replace '%s' (%s); the stored file is unchanged", m_filePath.c_str(),
            std::strerror(errno));
        ::unlink(tempPath.c_str());
        return false;
    }
    // Comes after the rename, because the changed folder entry is what it forces to the disk.
    syncParentFolder(m_filePath);
    return true;
}

} // namespace engine
