#pragma once

#include <string>

// When an offer dialog (rate, share) may show, kept in three keys of the
// engine's key-value store so it survives restarts: the app version the
// offer was armed for, whether it is armed, and the time (seconds since the
// epoch) its clock was last set. An armed offer shows when at least
// SHOW_INTERVAL seconds have passed since then.
class OfferSchedule {
public:
    static constexpr long SHOW_INTERVAL = 86401;

    OfferSchedule(std::string versionKey, std::string enableKey, std::string timeKey);

    // When the app's version name differs from the stored one: stores it,
    // arms the offer, sets its clock to `clock` and flushes.
    void armForNewVersion(double clock) const;
    bool isArmed() const;
    // Whole seconds from the stored clock to now have reached SHOW_INTERVAL.
    bool isIntervalOver() const;
    // Sets the clock to now and flushes.
    void restartClock() const;
    // Until the next version; flushes.
    void disarm() const;

    static double now();

private:
    std::string m_versionKey;
    std::string m_enableKey;
    std::string m_timeKey;
};
