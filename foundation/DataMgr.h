#pragma once

#include "foundation/BaseDynamic.h"

#include <string>

// The player's data outside the stages, in the save document "user_data.dt":
// hints, hearts, game starts, the hero's colour skin, collected achievements
// and taken holiday gifts. Every setter rewrites the file; getters answer a
// default for a missing key and add nothing.
//
// Hearts are unlimited for every player, so the count stays at its maximum;
// every skin is owned. Changes of hints and hearts are announced 0.3 s later
// (NOTIFACATION_HINT_CHGED, NOTIFACATION_HEART_CHGED) by an action on the
// scene running at the change: with no scene nothing is announced, and a
// scene replaced within the 0.3 s takes the announcement with it.
class DataMgr : public BaseDynamic {
public:
    static constexpr int MAX_HEART = 5;
    static constexpr int DEFAULT_HINT = 5;
    static constexpr int HEART_RESTORE_SECONDS = 1800;
    static constexpr float CHANGE_NOTICE_DELAY = 0.3f;

    // Made on first use: loads the file, then restores hearts.
    static DataMgr* getInstance();
    // Tests: forgets the document; the next getInstance loads the file again.
    static void reset();

    std::string fileName() const override { return "user_data.dt"; }

    int getHint() const;
    void setHint(int count);
    // A negative count is ignored.
    void addHint(int count);
    // Takes one hint when there is one.
    void useHint();

    int getHeart() const;
    int getMaxHeart() const { return MAX_HEART; }
    bool isFullHeart() const;
    // Adds up to the maximum; saves and announces even when nothing changed.
    void addHeart(int count);
    // A failed stage: only restores, since hearts are unlimited.
    void lostHeart();
    bool isForeverInfiniteHp() const { return true; }
    bool isInfiniteHp() const;
    // On also fills the hearts and keeps the time in the key-value store
    // ("heart_intinite_last_time", not flushed).
    void setInfiniteHp(bool on);
    // Adds one heart per whole restore period passed since "lost_heart_time".
    void restoreHeart();
    double lastHeartLostTime() const;
    // Seconds until the next heart; negative once the period is over.
    double heartRestoredLeftTime() const;
    // Share of the current restore period passed, in percent.
    float heartRestoredPercent() const;

    int getGameTimes() const;
    void gameTimesRaiseOne();

    // Skins 0 to 3 are all owned.
    bool isGetHSLSkin(int skin) const;
    int curHSLSkin() const;
    void setCurHSLSkin(int skin);

    // Records the achievement as collected.
    void getAchievement(const std::string& id);
    bool isGetAchievement(const std::string& id) const;

    // Records a holiday's gift (by its key) as taken.
    void getHolidayGift(const std::string& key);
    bool isGetHolidayGift(const std::string& key) const;

private:
    DataMgr() = default;

    static void announceLater(const char* notification);
};
