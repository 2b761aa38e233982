#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace engine {

struct WallTime {
    int64_t seconds = 0;
    int64_t microseconds = 0;
};

// Wall clock, monotonic clock and time zone. By default they read the system;
// `useSimulatedTime` switches both clocks to simulated time that only the
// director's frames (or `advance`) move, so runs are reproducible.
class Clock {
public:
    static WallTime now();
    static int64_t nowSeconds() { return now().seconds; }
    // Milliseconds from an arbitrary fixed origin; never goes back.
    static int64_t monotonicMillis();

    static void useSimulatedTime(int64_t epochSeconds);
    static void useSystemTime();
    static bool isSimulated();
    // Moves simulated time on; ignored for system time.
    static void advance(double seconds);
    // Sets the simulated wall clock (the monotonic clock is not moved).
    static void setWallSeconds(int64_t epochSeconds);

    // Time zone for local-time conversions, as a TZ value ("UTC", "Asia/Shanghai").
    static void setTimeZone(const std::string& zone);
    static std::tm localTime(std::time_t t);
    static std::time_t makeLocalTime(std::tm value);
    // strptime + mktime in local time; -1 when the text does not match.
    static std::time_t parseLocalTime(const std::string& text, const std::string& format);
};

} // namespace engine
