#pragma once

#include <string>
#include <vector>

namespace engine {

// The engine's log. Every line is kept in memory (tests read them back) and,
// when echo is on, written to standard error.
class Log {
public:
    static void write(const std::string& line);
    static const std::vector<std::string>& lines();
    static bool contains(const std::string& fragment);
    static size_t count(const std::string& fragment);
    static void clear();
    static void setEcho(bool echo);
    // Keeps at most this many lines; the oldest go first.
    static void setCapacity(size_t lines);
};

// printf-style log line.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
