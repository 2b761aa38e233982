#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {

// A small settings file of "key = value" lines. Blank lines and lines whose
// first non-blank character is '#' are skipped; key and value are trimmed,
// and the value runs to the end of the line, so it may hold '=' or '#'
// (online parameters are JSON texts). A line without '=' or with an empty
// key is logged and skipped; the last line of a key wins.
class HostSettings {
public:
    // False (with a log line) when the file cannot be read; the settings
    // then stay as they were.
    bool loadFile(const std::string& path);
    // `origin` names the text in log lines.
    void parse(const std::string& text, const std::string& origin = "settings");

    void set(const std::string& key, const std::string& value) { m_values[key] = value; }
    std::optional<std::string> get(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& defaultValue) const;
    // A value that is not a whole decimal int logs and gives the default.
    int getInt(const std::string& key, int defaultValue) const;
    // "true"/"false", "yes"/"no", "1"/"0"; anything else logs and gives the default.
    bool getBool(const std::string& key, bool defaultValue) const;
    // Comma-separated, each item trimmed, empty items dropped.
    std::vector<std::string> getList(const std::string& key) const;
    // Every key that starts with `prefix`, with the prefix cut off.
    std::map<std::string, std::string> getWithPrefix(const std::string& prefix) const;

private:
    std::map<std::string, std::string> m_values;
};

} // namespace host
