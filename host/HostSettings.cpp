/*
 * Reads "key = value" text into one sorted map and converts the stored strings only when a getter
 * asks for them. loadFile reads the whole file and hands it to parse, which adds to what the map
 * already holds, so a later file overrides an earlier one key by key. getInt and getBool return
 * the caller's default silently for a missing key, and with a log line for an unusable value.
 */
#include "host/HostSettings.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace host {

namespace {

std::string trim(const std::string& text)
{
    // '\r' counts as a blank because the file is read in binary mode: lines ending in "\r\n" would
    // otherwise keep the '\r' in their values.
    const char* blanks = " \t\r";
    size_t first = text.find_first_not_of(blanks);
    // Without this check a text of blanks only would reach substr with npos and throw.
    if (first == std::string::npos)
        return "";
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

} // namespace

bool HostSettings::loadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log("host settings: cannot read '%s'; using defaults", path.c_str());
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        engine::log("host settings: cannot read '%s'; using defaults", path.c_str());
        return false;
    }
    parse(text, path);
    return true;
}

void HostSettings::parse(const std::string& text, const std::string& origin)
{
    size_t start = 0;
    int lineNumber = 0;
    // With <= a text ending in '\n' yields one more, empty line, which is skipped. After the last
    // line start becomes size + 1, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        size_t equals = line.find('=');
        std::string key = equals == std::string::npos ? "" : trim(line.substr(0, equals));
        if (key.empty()) {
            engine::log("host settings: %s line %d is not 'key = value'; skipped", origin.c_str(), lineNumber);
            continue;
        }
        // Only the first '=' splits the line: "a = b=c" stores "b=c" under "a", and "a =" stores
        // an empty string.
        m_values[key] = trim(line.substr(equals + 1));
    }
}

std::optional<std::string> HostSettings::get(const std::string& key) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

std::string HostSettings::getString(const std::string& key, const std::string& defaultValue) const
{
    return get(key).value_or(defaultValue);
}

int HostSettings::getInt(const std::string& key, int defaultValue) const
{
    std::optional<std::string> text = get(key);
    if (!text)
        return defaultValue;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text->c_str(), &end, 10);
    // The whole text must be consumed: "12ab" stops at 'a' and fails. Empty text needs its own
    // test, as end then equals both start and finish.
    bool whole = !text->empty() && end == text->c_str() + text->size();
    // Where long is 64 bits, 3000000000 parses without ERANGE and only the INT_MAX comparison
    // stops it.
    if (!whole || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        engine::log("host settings: '%s' is not a whole number: '%s'", key.c_str(), text->c_str());
        return defaultValue;
    }
    return static_cast<int>(value);
}

bool HostSettings::getBool(const std::string& key, bool defaultValue) const
{
    std::optional<std::string> text = get(key);
    if (!text)
        return defaultValue;
    if (*text == "true" || *text == "yes" || *text == "1")
        return true;
    if (*text == "false" || *text == "no" || *text == "0")
        return false;
    engine::log("host settings: '%s' is not true or false: '%s'", key.c_str(), text->c_str());
    return defaultValue;
}

std::vector<std::string> HostSettings::getList(const std::string& key) const
{
    std::vector<std::string> items;
    std::string text = getString(key, "");
    size_t start = 0;
    // "a, ,b" gives "a" and "b"; a missing key reads as empty text and gives an empty list.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        std::string item = trim(text.substr(start, comma - start));
        if (!item.empty())
            items.push_back(item);
        start = comma + 1;
    }
    return items;
}

std::map<std::string, std::string> HostSettings::getWithPrefix(const std::string& prefix) const
{
    std::map<std::string, std::string> found;
    // The map is sorted, so keys sharing a prefix are neighbours starting at lower_bound, and the
    // first mismatch ends the search. With prefix "p.", "p.x" is returned as "x".
    for (auto it = m_values.lower_bound(prefix); it != m_values.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0)
            break;
        found[it->first.substr(prefix.size())] = it->second;
    }
    return found;
}

} // namespace host
