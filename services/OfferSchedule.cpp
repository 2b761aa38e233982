/*
 * Decides when an offer may show from three stored values, read afresh on each call, so objects
 * with the same keys share one state. Arming and the elapsed interval are separate tests, and the
 * caller combines them.
 */
#include "services/OfferSchedule.h"

#include "app/PackageUtil.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

#include <cmath>
#include <utility>

OfferSchedule::OfferSchedule(std::string versionKey, std::string enableKey, std::string timeKey)
    : m_versionKey(std::move(versionKey)), m_enableKey(std::move(enableKey)), m_timeKey(std::move(timeKey))
{
}

void OfferSchedule::armForNewVersion(double clock) const
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string version = PackageUtil::version();
    if (store->getStringForKey(m_versionKey, "") == version)
        return;
    store->setStringForKey(m_versionKey, version);
    store->setBoolForKey(m_enableKey, true);
    // A clock of 0 lets the offer show at once; the current time holds it back for a full
    // interval.
    store->setDoubleForKey(m_timeKey, clock);
    store->flush();
}

bool OfferSchedule::isArmed() const
{
    return engine::UserDefault::getInstance()->getBoolForKey(m_enableKey, false);
}

bool OfferSchedule::isIntervalOver() const
{
    const double last = engine::UserDefault::getInstance()->getDoubleForKey(m_timeKey, 0);
    // Cut to whole seconds in floating point, so a damaged stored time of
    // any size cannot overflow; one that is not a number counts as never.
    const double elapsed = std::trunc(now() - last);
    // Without this branch a NaN would fail the comparison below and keep the offer hidden.
    if (std::isnan(elapsed)) {
        engine::log("%s holds no usable time; the offer counts as never shown", m_timeKey.c_str());
        return true;
    }
    // An elapsed 86400.9 was cut to 86400 and is too short. A stored time in the future gives a
    // negative value, also not over.
    return elapsed >= SHOW_INTERVAL;
}

void OfferSchedule::restartClock() const
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setDoubleForKey(m_timeKey, now());
    store->flush();
}

void OfferSchedule::disarm() const
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(m_enableKey, false);
    store->flush();
}

double OfferSchedule::now()
{
    return static_cast<double>(engine::Clock::nowSeconds());
}
