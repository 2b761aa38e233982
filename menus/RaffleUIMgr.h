#pragma once

#include "menus/RaffleObj.h"

#include <string>
#include <vector>

// Keeper of the card raffle: the prizes of "Raffle.csv" (read once, in table
// order), the deal of the cards and the cool-down between two prizes, kept in
// the key-value store under KEY_LAST_RAFFLE_TIME (seconds since the epoch as
// a double; absent reads as 0). A raffle may be drawn when more than
// COOL_DOWN_SECONDS have passed since the last prize was taken; the raffle is
// offered at all only while a rewarded video is ready.
class RaffleUIMgr {
public:
    static constexpr const char* KEY_LAST_RAFFLE_TIME = "KEY_LAST_RAFFLE_TIME";
    static constexpr int COOL_DOWN_SECONDS = 600;
    static constexpr size_t CARD_COUNT = 5;

    // Made on first use, which reads the table from the resource search paths.
    static RaffleUIMgr* getInstance();
    // Tests: the next getInstance reads the table again.
    static void destroyInstance();

    // Whether to show a raffle button: a rewarded video is ready now.
    bool isCanShowRaffleUI() const;
    // More than COOL_DOWN_SECONDS since the last prize (strictly).
    bool isCanRaffle() const;
    // Seconds until the next raffle: 0 once isCanRaffle holds, else
    // stored + 600 - now (above 600 when the clock was set back).
    int getLeftTime() const;
    // A prize is being taken: the cool-down starts now. `skin` tells a skin
    // prize; skins have no cool-down of their own here, since every skin is
    // owned and skin prizes are never dealt.
    void getRaffleReward(bool skin);

    // The deal, at most CARD_COUNT rows, none twice: the first "interstitial"
    // row, the first "video" row when a video is ready, then rows drawn at
    // random, skipping owned skins and rows already dealt. A table without one
    // of the two fixed rows deals without it; one with too few rows left to
    // draw deals what there is (the raffle hides the cards it cannot fill).
    // The rows stay owned by the manager.
    std::vector<const RaffleObj*> getRewardObjsObjs() const;

    const std::vector<RaffleObj>& getRows() const { return m_rows; }

private:
    RaffleUIMgr();

    // now - KEY_LAST_RAFFLE_TIME in whole seconds, in floating point, so a
    // damaged stored time of any size cannot overflow; NaN (logged) when
    // the stored value is not a number.
    double secondsSinceLastPrize() const;
    const RaffleObj* findFirst(const std::string& id) const;
    // Rows that the random draw may still add to `dealt`.
    bool isDrawable(const RaffleObj& row, const std::vector<const RaffleObj*>& dealt) const;

    std::vector<RaffleObj> m_rows;
};
