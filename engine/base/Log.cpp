/*
 * Keeps log lines in one process-wide, mutex-guarded buffer that can be searched and cleared; the
 * printf-style function formats its text and passes it to Log::write.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::string> lines;
    size_t capacity = 200000;
    bool echo = false;
};

LogState& state() {
    // Allocated once and not deleted, so logging still works while other static objects are being
    // destroyed.
    static LogState* s = new LogState();
    return *s;
}
} // namespace

void Log::write(const std::string& line) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Drops the older half at once, 100000 of 200000 lines, so the costly shift from the front is
    // rare.
    if (s.lines.size() >= s.capacity) s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<long>(s.capacity / 2));
    s.lines.push_back(line);
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
}

const std::vector<std::string>& Log::lines() { return state().lines; }

bool Log::contains(const std::string& fragment) { return count(fragment) > 0; }

size_t Log::count(const std::string& fragment) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    size_t n = 0;
    for (const std::string& line : s.lines)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::clear() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lines.clear();
}

void Log::setEcho(bool echo) { state().echo = echo; }

// The minimum of 2 keeps half the capacity at 1 or more, so a full buffer can drop something.
void Log::setCapacity(size_t lines) { state().capacity = lines < 2 ? 2 : lines; }

void log(const char* format, ...) {
    char buffer[16384];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 16383 characters plus the terminator.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    Log::write(buffer);
}

} // namespace engine
