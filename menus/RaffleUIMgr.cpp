/*
 * Holds the raffle's prize table and its cool-down. The constructor reads the table once into
 * m_rows, and getRewardObjsObjs deals pointers into that vector, so they stay valid only while the
 * instance lives and m_rows is not changed. The cool-down rests on one stored time:
 * getRaffleReward writes it, secondsSinceLastPrize reads it back, and isCanRaffle and getLeftTime
 * both judge by the result.
 */
#include "menus/RaffleUIMgr.h"

#include "foundation/DataMgr.h"
#include "foundation/TableReader.h"
#include "services/AdsMgr.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

RaffleUIMgr* s_instance = nullptr;

const char* const kTable = "Raffle.csv";
const char* const kInterstitialId = "interstitial";
const char* const kVideoId = "video";

// The skin prizes and the skin number each stands for.
struct SkinPrize {
    const char* id;
    int skin;
};
const SkinPrize kSkinPrizes[] = {{"goldenSkin", 1}, {"violetSkin", 2}, {"blueSkin", 3}};

} // namespace

RaffleUIMgr* RaffleUIMgr::getInstance()
{
    if (s_instance == nullptr)
        s_instance = new RaffleUIMgr();
    return s_instance;
}

// Frees the rows too, so no card or dialog that points at one may still be in use. A later
// getInstance reads the table anew.
void RaffleUIMgr::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

RaffleUIMgr::RaffleUIMgr()
{
    TableReader::readRows(kTable, [this](const Row& row) {
        RaffleObj obj;
        obj.id = row["id"];
        obj.type = row["type"];
        obj.spriteRes = row["spriteRes"] + ".png";
        obj.upText = row["upText"];
        obj.downText = row["downText"];
        obj.getTitle = row["getTitle"];
        obj.getMsg = row["getMsg"];
        m_rows.push_back(obj);
    });
}

bool RaffleUIMgr::isCanShowRaffleUI() const
{
    return AdsMgr::getInstance()->isVideoReady();
}

double RaffleUIMgr::secondsSinceLastPrize() const
{
    const double stored = engine::UserDefault::getInstance()->getDoubleForKey(KEY_LAST_RAFFLE_TIME, 0.0);
    // Negative when the stored time lies ahead of the clock, and NaN when the stored value is NaN.
    const double since = static_cast<double>(engine::Clock::nowSeconds()) - std::trunc(stored);
    if (std::isnan(since))
        engine::log("%s holds no usable time; the raffle counts as never drawn", KEY_LAST_RAFFLE_TIME);
    return since;
}

bool RaffleUIMgr::isCanRaffle() const
{
    const double since = secondsSinceLastPrize();
    // NaN compares false with everything, so it needs its own test for the raffle to count as
    // ready.
    return std::isnan(since) || since > COOL_DOWN_SECONDS;
}

int RaffleUIMgr::getLeftTime() const
{
    const double since = secondsSinceLastPrize();
    // NaN has to leave here, since converting it to int below is undefined.
    if (std::isnan(since) || since > COOL_DOWN_SECONDS)
        return 0;
    // A stored time far ahead of the clock waits as long as an int can count.
    return static_cast<int>(std::min(COOL_DOWN_SECONDS - since, static_cast<double>(std::numeric_limits<int>::max())));
}

void RaffleUIMgr::getRaffleReward(bool /*skin*/)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setDoubleForKey(KEY_LAST_RAFFLE_TIME, static_cast<double>(engine::Clock::nowSeconds()));
    // The cool-down must outlive the process, as the player may quit and
    // come back to draw at once otherwise.
    store->flush();
}

const RaffleObj* RaffleUIMgr::findFirst(const std::string& id) const
{
    for (const RaffleObj& row : m_rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

bool RaffleUIMgr::isDrawable(const RaffleObj& row, const std::vector<const RaffleObj*>& dealt) const
{
    for (const SkinPrize& prize : kSkinPrizes)
        if (row.id == prize.id && DataMgr::getInstance()->isGetHSLSkin(prize.skin))
            return false;
    // Compares addresses, not ids, so two table rows with the same id count as separate cards and
    // can both be dealt.
    return std::find(dealt.begin(), dealt.end(), &row) == dealt.end();
}

std::vector<const RaffleObj*> RaffleUIMgr::getRewardObjsObjs() const
{
    // The ad rows go in before the random draws, which secures their places in the deal.
    std::vector<const RaffleObj*> dealt;
    if (const RaffleObj* interstitial = findFirst(kInterstitialId))
        dealt.push_back(interstitial);
    else
        engine::log("raffle: %s has no row \"%s\"; dealing without the ad card", kTable, kInterstitialId);
    if (AdsMgr::getInstance()->isVideoReady()) {
        if (const RaffleObj* video = findFirst(kVideoId))
            dealt.push_back(video);
        else
            engine::log("raffle: %s has no row \"%s\"; dealing without the video card", kTable, kVideoId);
    }

    // Draws over the whole table and skips what may not be dealt, so every
    // drawable row is equally likely; counting the drawable rows first ends
    // the deal when none is left.
    size_t drawable = 0;
    for (const RaffleObj& row : m_rows)
        if (isDrawable(row, dealt))
            ++drawable;
    // Dealing a row makes just that row undrawable, so the count taken above stays exact. With two
    // drawable rows left after both ad cards the deal ends at four, unless CARD_COUNT is reached
    // first. An empty table leaves the count at 0, so the remainder by m_rows.size() is never
    // taken.
    while (dealt.size() < CARD_COUNT && drawable > 0) {
        const RaffleObj& row = m_rows[engine::Random::arc4random() % m_rows.size()];
        if (!isDrawable(row, dealt))
            continue;
        dealt.push_back(&row);
        --drawable;
    }
    if (dealt.size() < CARD_COUNT)
        engine::log("raffle: %s holds only %zu rows that can be dealt together; dealing %zu cards", kTable,
                    dealt.size(), dealt.size());
    return dealt;
}
