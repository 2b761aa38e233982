/*
 * Checks the two decisions behind the raffle: when the next draw is allowed and which cards a deal
 * holds. The first compares one stored time with the wall clock; the second depends on the table,
 * on whether a video is ready and on the random generator. The manager is a singleton, so a test
 * with a table of its own destroys it first and lets the next call to raffle() create one that
 * reads the new table.
 */
#include "menus/RaffleUIMgr.h"

#include "tests/menus/RaffleTestFixture.h"

#include <set>

namespace {

class RaffleUIMgrTest : public test::RaffleTest {
protected:
    static RaffleUIMgr* raffle() { return RaffleUIMgr::getInstance(); }

    // Keeps the order of the deal, since the first two places are checked by position.
    static std::vector<std::string> idsOf(const std::vector<const RaffleObj*>& deal)
    {
        std::vector<std::string> ids;
        for (const RaffleObj* row : deal)
            ids.push_back(row->id);
        return ids;
    }
};

} // namespace

TEST_F(RaffleUIMgrTest, TheCoolDownAllowsARaffleOnlyMoreThan600sAfterTheLastPrize)
{
    struct Case {
        const char* what;
        bool stored;
        double secondsAgo;
        bool canRaffle;
        int leftTime;
    };
    // The time left is 600 minus the seconds passed, without its fraction and held between 0 and
    // the largest int: 599 s ago leaves 1, half a second ago 599, and a prize 100 s ahead of the
    // clock 700. At exactly 600 s nothing is left, yet a draw is still refused, because the limit
    // must be exceeded.
    const Case cases[] = {
        {"no prize ever taken", false, 0, true, 0},
        {"just taken", true, 0, false, 600},
        {"599 s ago", true, 599, false, 1},
        {"exactly 600 s ago", true, 600, false, 0},
        {"601 s ago", true, 601, true, 0},
        {"a day ago", true, 86400, true, 0},
        {"half a second ago: the fraction is dropped", true, 0.5, false, 599},
        {"the clock set back 100 s before the prize", true, -100, false, 700},
        {"a damaged time far in the future", true, -1e300, false, 2147483647},
        {"a damaged time far in the past", true, 1e300, true, 0},
    };
    for (const Case& c : cases) {
        // Removes the stored time as well, so the first case runs with no key at all.
        engine::UserDefault::getInstance()->reset();
        if (c.stored)
            setLastPrize(c.secondsAgo);
        EXPECT_EQ(raffle()->isCanRaffle(), c.canRaffle) << c.what;
        EXPECT_EQ(raffle()->getLeftTime(), c.leftTime) << c.what;
    }
}

TEST_F(RaffleUIMgrTest, AStoredTimeThatIsNotANumberCountsAsNeverDrawn)
{
    // NaN compares false with every number, so a bare test for more than 600 s would refuse the
    // draw for good. The value has to be recognised and treated like a missing one.
    engine::UserDefault::getInstance()->setStringForKey(RaffleUIMgr::KEY_LAST_RAFFLE_TIME, "nan");
    EXPECT_TRUE(raffle()->isCanRaffle());
    EXPECT_EQ(raffle()->getLeftTime(), 0);
    EXPECT_TRUE(engine::Log::contains("KEY_LAST_RAFFLE_TIME holds no usable time"));
}

TEST_F(RaffleUIMgrTest, TakingAPrizeStoresNowAndKeepsItAcrossARestart)
{
    // 5000 s is well past the cool-down, so the refusal below can only come from the time stored
    // by getRaffleReward().
    setLastPrize(5000);
    raffle()->getRaffleReward(false);
    engine::UserDefault::getInstance()->reset(); // what a restart keeps is the flushed file
    EXPECT_EQ(engine::UserDefault::getInstance()->getDoubleForKey(RaffleUIMgr::KEY_LAST_RAFFLE_TIME),
              static_cast<double>(engine::Clock::nowSeconds()));
    // No frame has run since the prize was taken, so the full 600 s are left; the 100 s that
    // follow bring it to 500.
    EXPECT_FALSE(raffle()->isCanRaffle());
    EXPECT_EQ(raffle()->getLeftTime(), 600);
    director()->runFor(100);
    EXPECT_EQ(raffle()->getLeftTime(), 500);
}

TEST_F(RaffleUIMgrTest, TheGameTableOffersTheFixedCardsAndEnoughPrizesForAFullDeal)
{
    const std::vector<RaffleObj>& rows = raffle()->getRows();
    // The next lines read rows 0 and 1, so a shorter table must end the test here.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "interstitial");
    EXPECT_EQ(rows[1].id, "video");
    size_t dealable = 0;
    for (const RaffleObj& row : rows) {
        EXPECT_EQ(row.spriteRes.substr(row.spriteRes.size() - 4), ".png") << row.id;
        EXPECT_FALSE(TextMgr::VALUE(row.upText).empty()) << row.id;
        EXPECT_FALSE(TextMgr::VALUE(row.downText).empty()) << row.id;
        EXPECT_FALSE(TextMgr::VALUE(row.getTitle).empty()) << row.id;
        EXPECT_FALSE(TextMgr::VALUE(row.getMsg).empty()) << row.id;
        if (row.type != "skin")
            ++dealable;
    }
    // Skins are left out of the count because owned ones are not dealt; the rest, the two fixed
    // cards included, must fill a deal by themselves.
    EXPECT_GE(dealable, RaffleUIMgr::CARD_COUNT);
}

TEST_F(RaffleUIMgrTest, ADealLeadsWithTheAdCardThenTheVideoCardAndDrawsDistinctPrizes)
{
    for (const bool videoReady : {true, false}) {
        setVideoReady(videoReady);
        EXPECT_EQ(raffle()->isCanShowRaffleUI(), videoReady);
        std::set<std::string> drawnIds;
        // Fixed seeds make every run deal the same cards, and 200 deals give each prize room to
        // turn up at least once.
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            engine::Random::seed(seed);
            const std::vector<std::string> ids = idsOf(raffle()->getRewardObjsObjs());
            ASSERT_EQ(ids.size(), RaffleUIMgr::CARD_COUNT);
            EXPECT_EQ(ids[0], "interstitial");
            if (videoReady) {
                EXPECT_EQ(ids[1], "video");
            }
            // A set drops repeats, so equal sizes mean that no row was dealt twice.
            EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "a row dealt twice";
            // Only drawn cards are collected: from the third place on when the video card is
            // fixed, from the second when only the ad card is.
            drawnIds.insert(ids.begin() + (videoReady ? 2 : 1), ids.end());
        }
        // Owned skins are never dealt; every other prize comes up, and the
        // video card can be drawn when no video was ready.
        std::set<std::string> expected = {"oneHp", "twoHp", "infiniteHp", "oneHint"};
        if (!videoReady)
            expected.insert("video");
        EXPECT_EQ(drawnIds, expected) << "video ready: " << videoReady;
    }
}

TEST_F(RaffleUIMgrTest, ATableTooSmallForFiveCardsDealsWhatThereIs)
{
    struct Case {
        const char* what;
        std::vector<std::string> table;
        bool videoReady;
        std::set<std::string> dealt;
        size_t expectedCount;
    };
    // In the first case two of the five rows are owned skins, which leaves 3 cards. A missing
    // fixed row is simply passed over: without the ad row the other five still make a full deal.
    const Case cases[] = {
        {"two prizes besides owned skins", {"interstitial", "video", "goldenSkin", "oneHint", "blueSkin"}, true,
         {"interstitial", "video", "oneHint"}, 3},
        {"no ad row", {"video", "oneHp", "twoHp", "oneHint", "infiniteHp"}, true,
         {"video", "oneHp", "twoHp", "oneHint", "infiniteHp"}, 5},
        {"no video row", {"interstitial", "oneHp", "twoHp"}, true, {"interstitial", "oneHp", "twoHp"}, 3},
        {"only skins", {"goldenSkin", "violetSkin", "blueSkin"}, false, {}, 0},
        {"no rows", {}, true, {}, 0},
    };
    for (const Case& c : cases) {
        // The old instance has to go before raffle() is called again, or the rows already loaded
        // would be dealt instead of the new table.
        RaffleUIMgr::destroyInstance();
        putRaffleTable(c.table);
        setVideoReady(c.videoReady);
        engine::Log::clear();
        const std::vector<std::string> ids = idsOf(raffle()->getRewardObjsObjs());
        EXPECT_EQ(ids.size(), c.expectedCount) << c.what;
        // Together with the count above this also rules out repeats, as a set alone would hide
        // them.
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), c.dealt) << c.what;
        // The message is expected in every case, even for the full deal of five without an ad row.
        // The log was cleared in this round, so an earlier case cannot supply it.
        EXPECT_TRUE(engine::Log::contains("raffle: Raffle.csv")) << c.what;
    }
}
