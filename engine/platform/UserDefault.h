#pragma once

#include <map>
#include <string>

namespace engine {

// The key-value store for settings. Values live in memory and reach the file
// "UserDefault.kv" in the writable path on `flush`. The file is read on first
// use; a damaged or unreadable file logs one line and gives defaults for what
// could not be read (the damaged file is kept beside it as
// "UserDefault.kv.damaged"). A flush writes a temporary file
// ("UserDefault.kv.<pid>.tmp"), syncs it and renames it over the old one, so
// a crash mid-write leaves the last flushed file whole; the first read
// removes such files whose process is gone.
//
// Values are kept as text; a getter whose stored text does not read as its
// type returns the default.
class UserDefault {
public:
    static UserDefault* getInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes every value to the file; false (and a log line) when the file
    // could not be replaced, in which case the previous file is untouched.
    bool flush();

    // The store's file under the current writable path.
    static std::string getFilePath();
    // Whether a file of the writable folder is one of the store's temporary
    // files ("UserDefault.kv.<pid>.tmp"), which the store clears itself.
    static bool isTemporaryFileName(const std::string& fileName);

    // Tests: forgets the values in memory; the next use reads the file of the
    // writable path in force then.
    void reset();

private:
    UserDefault() = default;
    void ensureLoaded();
    void load();
    const std::string* find(const std::string& key);

    std::map<std::string, std::string> m_values;
    std::string m_filePath;
    bool m_loaded = false;
};

} // namespace engine
