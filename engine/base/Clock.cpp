/*
 * Serves wall and monotonic time from the system or from simulated counters, chosen by one flag.
 * useSimulatedTime sets the counters, advance moves both together and setWallSeconds moves the
 * wall clock alone. The time zone functions stand apart: they work on the C library's process-wide
 * zone, whichever clock is in use.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {

namespace {
struct ClockState {
    std::mutex mutex;
    bool simulated = false;
    // Simulated wall time is a whole-second base plus an offset kept apart,
    // so the offset keeps microsecond precision.
    int64_t wallBase = 0;
    double wallOffset = 0;
    double monotonicSeconds = 0;
};

ClockState& state() {
    // Never deleted, so the clock still works in destructors that run at process exit.
    static ClockState* s = new ClockState();
    return *s;
}
} // namespace

WallTime Clock::now() {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    WallTime result;
    if (s.simulated) {
        // The 0.5 rounds to the nearest microsecond. Base 100 and offset 1.25 give 101250000,
        // split into 101 s and 250000 microseconds.
        auto micros = s.wallBase * 1000000 + static_cast<int64_t>(s.wallOffset * 1e6 + 0.5);
        result.seconds = micros / 1000000;
        result.microseconds = micros % 1000000;
        return result;
    }
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(since).count();
    result.seconds = micros / 1000000;
    result.microseconds = micros % 1000000;
    return result;
}

int64_t Clock::monotonicMillis() {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The small margin makes up for summed frame times that land just under a whole millisecond,
    // which the cast would otherwise cut to the one before.
    if (s.simulated) return static_cast<int64_t>(s.monotonicSeconds * 1000.0 + 1e-3);
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

void Clock::useSimulatedTime(int64_t epochSeconds) {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.simulated = true;
    s.wallBase = epochSeconds;
    s.wallOffset = 0;
    s.monotonicSeconds = 1000.0;
}

void Clock::useSystemTime() {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.simulated = false;
}

bool Clock::isSimulated() { return state().simulated; }

void Clock::advance(double seconds) {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Negative steps are dropped, so the monotonic clock cannot be wound back here.
    if (!s.simulated || seconds <= 0) return;
    s.wallOffset += seconds;
    s.monotonicSeconds += seconds;
}

void Clock::setWallSeconds(int64_t epochSeconds) {
    ClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.simulated) return;
    s.wallBase = epochSeconds;
    // The fraction gathered so far goes too, so the clock reads exactly the given second.
    s.wallOffset = 0;
}

void Clock::setTimeZone(const std::string& zone) {
    setenv("TZ", zone.c_str(), 1);
    // Needed because localtime_r may not notice a changed TZ by itself.
    tzset();
}

std::tm Clock::localTime(std::time_t t) {
    std::tm result;
    std::memset(&result, 0, sizeof result);
    localtime_r(&t, &result);
    return result;
}

std::time_t Clock::makeLocalTime(std::tm value) {
    // With -1, mktime works out whether summer time applies on that date; the 0 left by
    // parseLocalTime would claim standard time.
    value.tm_isdst = -1;
    return std::mktime(&value);
}

std::time_t Clock::parseLocalTime(const std::string& text, const std::string& format) {
    std::tm value;
    // strptime sets only the fields in the format, so the rest must start at zero; a format with
    // only a date gives midnight.
    std::memset(&value, 0, sizeof value);
    if (!strptime(text.c_str(), format.c_str(), &value)) return -1;
    return makeLocalTime(value);
}

} // namespace engine
