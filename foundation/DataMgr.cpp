/*
 * Keeps the player's hints, hearts, skin and collected items as members of one saved document, on
 * top of the read and write helpers of BaseDynamic. Getters read the document anew and setters
 * write it back, so no second copy of a value can go stale. Hint and heart changes also pass
 * through announceLater. Heart restoring rests on the stored time of the last loss, which
 * restoreHeart moves forward one period for each heart it gives.
 */
#include "foundation/DataMgr.h"

#include "foundation/GameNames.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <cmath>

namespace {

DataMgr* s_instance = nullptr;

const char* const kHint = "hint";
const char* const kHeart = "heart";
const char* const kLostHeartTime = "lost_heart_time";
const char* const kInfiniteHp = "infinitehp";
const char* const kGameTimes = "game_times";
const char* const kCurrentSkin = "cur_hsl_skin_key";
const char* const kAchievementPrefix = "GetAchievement_";
// Key-value store: when the unlimited hearts were last granted.
const char* const kInfiniteHpTime = "heart_intinite_last_time";

constexpr int kSkinCount = 4;

// Seconds with the microseconds as fraction: 12 s and 500000 µs give 12.5.
double nowWithFraction()
{
    const engine::WallTime now = engine::Clock::now();
    return static_cast<double>(now.seconds) + static_cast<double>(now.microseconds) / 1e6;
}

} // namespace

DataMgr* DataMgr::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new DataMgr();
        // Loading comes first, since restoreHeart reads and may rewrite the loaded document.
        s_instance->init();
        s_instance->restoreHeart();
    }
    return s_instance;
}

void DataMgr::reset()
{
    delete s_instance;
    s_instance = nullptr;
}

void DataMgr::announceLater(const char* notification)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr)
        return;
    // The action runs after this call has returned, so the lambda holds its own copy of the name.
    const std::string name = notification;
    scene->runAction(engine::Sequence::create(
        engine::DelayTime::create(CHANGE_NOTICE_DELAY),
        engine::CallFunc::create([name] { engine::NotificationCenter::getInstance()->postNotification(name); })));
}

int DataMgr::getHint() const
{
    return readInt(kHint, DEFAULT_HINT);
}

void DataMgr::setHint(int count)
{
    writeMember(kHint, count);
    announceLater(NOTIFACATION_HINT_CHGED);
}

void DataMgr::addHint(int count)
{
    if (count < 0)
        return;
    // Held at the int limit, so a large gift cannot wrap the count to a negative one.
    setHint(saturatedSum(getHint(), count));
}

void DataMgr::useHint()
{
    if (getHint() >= 1)
        setHint(getHint() - 1);
}

int DataMgr::getHeart() const
{
    // A count outside 0 to 5 is damage; held in range, restoring hearts
    // takes at most five periods however far off it was.
    return std::clamp(readInt(kHeart, MAX_HEART), 0, MAX_HEART);
}

bool DataMgr::isFullHeart() const
{
    return getHeart() == MAX_HEART;
}

void DataMgr::addHeart(int count)
{
    // With 4 hearts, adding 3 gives min(7, 5) = 5.
    writeMember(kHeart, std::min(saturatedSum(getHeart(), count), MAX_HEART));
    announceLater(NOTIFACATION_HEART_CHGED);
}

void DataMgr::lostHeart()
{
    restoreHeart();
}

bool DataMgr::isInfiniteHp() const
{
    return readBool(kInfiniteHp, false);
}

void DataMgr::setInfiniteHp(bool on)
{
    // Turning it off ends here: the hearts and the stored grant time stay as they are.
    writeMember(kInfiniteHp, on);
    if (!on)
        return;
    addHeart(MAX_HEART);
    engine::UserDefault::getInstance()->setDoubleForKey(kInfiniteHpTime, nowWithFraction());
}

// For example, with 2 hearts and a loss 4000 s ago, two periods of 1800 s are paid out: 4 hearts,
// and the loss time moves 3600 s ahead. The remaining 400 s count towards the next heart.
void DataMgr::restoreHeart()
{
    double lost = lastHeartLostTime();
    // A damaged time, held in range, is kept so the period runs from there.
    const double stored = readDouble(kLostHeartTime, 0.0);
    if (lost != stored)
        writeMember(kLostHeartTime, lost);
    double elapsed = static_cast<double>(engine::Clock::nowSeconds()) - lost;
    int hearts = getHeart();
    // The comparison is strict, so a heart comes only after more than 1800 s. At full hearts the
    // loss time is not moved.
    while (elapsed > HEART_RESTORE_SECONDS && hearts != MAX_HEART) {
        lost += HEART_RESTORE_SECONDS;
        // Set in the document directly, because addHeart writes the file right after: one write
        // then saves both the time and the heart.
        m_document[kLostHeartTime] = lost;
        addHeart(1);
        elapsed -= HEART_RESTORE_SECONDS;
        hearts = getHeart();
    }
}

double DataMgr::lastHeartLostTime() const
{
    // A damaged time (not a number, in milliseconds, far ahead of the clock
    // or before the epoch) is held between the epoch and now: a time to come
    // would stop the restore until then, and one of any size would overflow
    // the countdown.
    const double stored = readDouble(kLostHeartTime, 0.0);
    // Must come before the clamp: comparisons with NaN are false, so std::clamp would hand it back
    // unchanged.
    if (std::isnan(stored))
        return 0.0;
    return std::clamp(stored, 0.0, static_cast<double>(engine::Clock::nowSeconds()));
}

// A loss at 1000 s seen at 1600 s leaves 1000 + (1800 - 1600) = 1200 s.
double DataMgr::heartRestoredLeftTime() const
{
    return lastHeartLostTime() + (HEART_RESTORE_SECONDS - static_cast<double>(engine::Clock::nowSeconds()));
}

// With 1200 s left this is 100 - 1200 / 1800 * 100, about 33.3. It passes 100 once the period is
// over.
float DataMgr::heartRestoredPercent() const
{
    return static_cast<float>(100.0 - heartRestoredLeftTime() / HEART_RESTORE_SECONDS * 100.0);
}

int DataMgr::getGameTimes() const
{
    return readInt(kGameTimes, 0);
}

void DataMgr::gameTimesRaiseOne()
{
    writeMember(kGameTimes, saturatedSum(getGameTimes(), 1));
}

bool DataMgr::isGetHSLSkin(int skin) const
{
    return skin >= 0 && skin < kSkinCount;
}

int DataMgr::curHSLSkin() const
{
    return readInt(kCurrentSkin, 0);
}

void DataMgr::setCurHSLSkin(int skin)
{
    writeMember(kCurrentSkin, skin);
}

// The prefix keeps achievement ids apart from the other members of the document.
void DataMgr::getAchievement(const std::string& id)
{
    writeMember(kAchievementPrefix + id, true);
}

bool DataMgr::isGetAchievement(const std::string& id) const
{
    return readBool(kAchievementPrefix + id, false);
}

// The key is used as it is, without a prefix, so it must differ from the other member names, such
// as "hint" or "heart".
void DataMgr::getHolidayGift(const std::string& key)
{
    writeMember(key, true);
}

bool DataMgr::isGetHolidayGift(const std::string& key) const
{
    return readBool(key, false);
}
