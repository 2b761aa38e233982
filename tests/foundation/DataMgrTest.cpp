/*
 * Checks the saved game state behind DataMgr: hints, hearts and their timed return, settings,
 * achievements and skins. A test puts a document in place or starts without one, lets getInstance
 * load it, and then looks at the getters, the JSON on disk and the notifications. DataMgr::reset
 * drops the loaded instance, so a document has to be in place before the next getInstance to have
 * an effect. Announcements arrive only after frames are ticked on a running scene, and heart
 * recovery follows engine::Clock, which the tests move by hand.
 */
#include "foundation/GameNames.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"

#include "tests/foundation/SaveDocumentTestFixture.h"

#include <functional>
#include <map>

namespace {

// Counts the two change notifications.
class DataMgrTest : public test::SaveDocumentTest {
protected:
    // The fixture takes its own reference on the observer because TearDown needs the pointer
    // again. The callbacks capture name as a pointer, but m_posts is keyed by its text, so posts()
    // matches by content.
    void SetUp() override
    {
        SaveDocumentTest::SetUp();
        m_observer = engine::Scene::create();
        m_observer->retain();
        for (const char* name : {NOTIFACATION_HINT_CHGED, NOTIFACATION_HEART_CHGED})
            engine::NotificationCenter::getInstance()->addObserver(
                m_observer, [this, name](engine::Ref*) { ++m_posts[name]; }, name);
    }

    void TearDown() override
    {
        // Unregister before releasing: the pointer identifies the observer, and its callbacks
        // write into this fixture's m_posts.
        engine::NotificationCenter::getInstance()->removeAllObservers(m_observer);
        m_observer->release();
        SaveDocumentTest::TearDown();
    }

    void runScene() { engine::Director::getInstance()->runWithScene(engine::Scene::create()); }
    static void tick(int frames)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::getInstance()->tick();
    }
    // A name that was not posted yet is inserted by operator[] with 0, which is why this can't be
    // const.
    int posts(const char* name) { return m_posts[name]; }

    // 0.3 s at 60 frames a second.
    static constexpr int kNoticeFrames = 18;

private:
    engine::Scene* m_observer = nullptr;
    std::map<std::string, int> m_posts;
};

} // namespace

TEST_F(DataMgrTest, FreshInstallAnswersDefaultsAndWritesNothing)
{
    DataMgr* data = DataMgr::getInstance();
    EXPECT_EQ(data->getHint(), 5);
    EXPECT_EQ(data->getHeart(), 5);
    EXPECT_EQ(data->getMaxHeart(), 5);
    EXPECT_TRUE(data->isFullHeart());
    EXPECT_TRUE(data->isForeverInfiniteHp());
    EXPECT_FALSE(data->isInfiniteHp());
    EXPECT_EQ(data->lastHeartLostTime(), 0.0);
    EXPECT_EQ(data->getGameTimes(), 0);
    EXPECT_EQ(data->curHSLSkin(), 0);
    EXPECT_FALSE(data->isGetAchievement("cj_01"));
    EXPECT_FALSE(data->isGetHolidayGift("KEY_CHRISTMAS_GIFT"));
    for (int skin : {0, 1, 2, 3})
        EXPECT_TRUE(data->isGetHSLSkin(skin)) << skin;
    for (int skin : {-1, 4})
        EXPECT_FALSE(data->isGetHSLSkin(skin)) << skin;

    // Neither loading nor the getters create the file, nor add keys.
    EXPECT_FALSE(EncryptUtil::isFileExistWritablePath("user_data.dt"));
    // Defaults come from the getters and are not stored, so the document stays an empty object.
    EXPECT_EQ(data->getDocument(), Json::Value(Json::objectValue));
}

TEST_F(DataMgrTest, EverySetterRewritesTheFileWhichReadsBackAfterARestart)
{
    // One setter, the raw member it must leave in the file, and a getter check to run after
    // reloading.
    struct Case {
        const char* name;
        std::function<void(DataMgr*)> set;
        const char* key;
        Json::Value stored;
        std::function<bool(DataMgr*)> readsBack;
    };
    // The cases start from the defaults, 5 hints and 5 hearts: addHint(2) stores 7, useHint stores
    // 4, and addHeart(1) stays at the maximum of 5.
    const Case cases[] = {
        {"setHint", [](DataMgr* d) { d->setHint(12); }, "hint", 12, [](DataMgr* d) { return d->getHint() == 12; }},
        {"addHint", [](DataMgr* d) { d->addHint(2); }, "hint", 7, [](DataMgr* d) { return d->getHint() == 7; }},
        {"useHint", [](DataMgr* d) { d->useHint(); }, "hint", 4, [](DataMgr* d) { return d->getHint() == 4; }},
        {"addHeart", [](DataMgr* d) { d->addHeart(1); }, "heart", 5, [](DataMgr* d) { return d->getHeart() == 5; }},
        {"setInfiniteHp", [](DataMgr* d) { d->setInfiniteHp(true); }, "infinitehp", true,
         [](DataMgr* d) { return d->isInfiniteHp(); }},
        {"gameTimesRaiseOne", [](DataMgr* d) { d->gameTimesRaiseOne(); }, "game_times", 1,
         [](DataMgr* d) { return d->getGameTimes() == 1; }},
        {"setCurHSLSkin", [](DataMgr* d) { d->setCurHSLSkin(2); }, "cur_hsl_skin_key", 2,
         [](DataMgr* d) { return d->curHSLSkin() == 2; }},
        {"getAchievement", [](DataMgr* d) { d->getAchievement("cj_07"); }, "GetAchievement_cj_07", true,
         [](DataMgr* d) { return d->isGetAchievement("cj_07") && !d->isGetAchievement("cj_08"); }},
        {"getHolidayGift", [](DataMgr* d) { d->getHolidayGift("KEY_CHRISTMAS_GIFT"); }, "KEY_CHRISTMAS_GIFT", true,
         [](DataMgr* d) { return d->isGetHolidayGift("KEY_CHRISTMAS_GIFT"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the file and the instance have to go before getInstance runs; otherwise the case
        // would build on what the previous one saved.
        std::filesystem::remove(documentPath("user_data.dt"));
        DataMgr::reset();
        c.set(DataMgr::getInstance());

        const Json::Value onDisk = documentOnDisk("user_data.dt");
        ASSERT_TRUE(onDisk.isObject());
        EXPECT_EQ(onDisk[c.key], c.stored);
        EXPECT_EQ(onDisk, DataMgr::getInstance()->getDocument());

        // Without this second reset the getter would answer from memory and prove nothing about
        // the file.
        DataMgr::reset();
        EXPECT_TRUE(c.readsBack(DataMgr::getInstance()));
    }
}

TEST_F(DataMgrTest, HintAndHeartChangesAreAnnouncedOnTheRunningSceneAfterAThirdOfASecond)
{
    runScene();
    DataMgr* data = DataMgr::getInstance();
    data->setHint(3);
    data->addHeart(2);  // already full: stays 5, still saved and announced
    EXPECT_EQ(data->getHeart(), 5);
    EXPECT_EQ(documentOnDisk("user_data.dt")["heart"], 5);

    tick(kNoticeFrames - 1);
    EXPECT_EQ(posts(NOTIFACATION_HINT_CHGED), 0);
    EXPECT_EQ(posts(NOTIFACATION_HEART_CHGED), 0);
    tick(1);
    EXPECT_EQ(posts(NOTIFACATION_HINT_CHGED), 1);
    EXPECT_EQ(posts(NOTIFACATION_HEART_CHGED), 1);

    // addHint of 0 saves and announces; a negative count and useHint with no
    // hint left change nothing, write nothing and announce nothing.
    data->addHint(0);
    tick(kNoticeFrames);
    EXPECT_EQ(posts(NOTIFACATION_HINT_CHGED), 2);

    data->setHint(0);
    tick(kNoticeFrames);
    EXPECT_EQ(posts(NOTIFACATION_HINT_CHGED), 3);
    // With the file gone, its absence at the end proves that neither call saved. The hint count
    // itself is held in memory and does not need the file.
    std::filesystem::remove(documentPath("user_data.dt"));
    data->addHint(-3);
    data->useHint();
    tick(kNoticeFrames);
    EXPECT_EQ(data->getHint(), 0);
    EXPECT_EQ(posts(NOTIFACATION_HINT_CHGED), 3);
    EXPECT_FALSE(EncryptUtil::isFileExistWritablePath("user_data.dt"));
}

TEST_F(DataMgrTest, AChangeWithNoSceneOrJustBeforeAReplacementIsSavedButNotAnnounced)
{
    DataMgr* data = DataMgr::getInstance();
    data->setHint(8);  // no scene runs yet
    EXPECT_EQ(documentOnDisk("user_data.dt")["hint"], 8);

    runScene();
    tick(1);
    // Both notices wait 18 frames, and the scene is replaced before they fire. Ticking 36 frames
    // afterwards gives a notice that survived ample time to show up.
    data->setHint(9);
    data->addHeart(1);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    tick(kNoticeFrames * 2);

    EXPECT_EQ(documentOnDisk("user_data.dt")["hint"], 9);
    EXPECT_EQ(posts(NOTIFACATION_HINT_CHGED), 0);
    EXPECT_EQ(posts(NOTIFACATION_HEART_CHGED), 0);

    // The new scene announces the next change.
    data->setHint(10);
    tick(kNoticeFrames);
    EXPECT_EQ(posts(NOTIFACATION_HINT_CHGED), 1);
}

TEST_F(DataMgrTest, RestoringHeartsMovesTheRestorePeriodOnPerHeart)
{
    // With a period of 1800 s, 4000 s hold two whole periods: hearts go from 2 to 4 and the loss
    // time moves on by 3600 s to now - 400. That leaves 1800 - 400 = 1400 s until the next heart,
    // about 22.2 percent of the period done. The exact comparisons need the clock to stand still
    // between this line and the checks.
    const int64_t now = engine::Clock::nowSeconds();
    putDocument("user_data.dt", "{\"heart\": 2, \"lost_heart_time\": " + std::to_string(now - 4000) + "}");

    DataMgr* data = DataMgr::getInstance();  // loading restores
    EXPECT_EQ(data->getHeart(), 4);
    EXPECT_DOUBLE_EQ(data->lastHeartLostTime(), static_cast<double>(now - 400));
    EXPECT_DOUBLE_EQ(data->heartRestoredLeftTime(), 1400.0);
    EXPECT_NEAR(data->heartRestoredPercent(), 100.0f - 1400.0f / 18.0f, 1e-3);
    EXPECT_EQ(documentOnDisk("user_data.dt")["lost_heart_time"].asDouble(), static_cast<double>(now - 400));

    // A failed stage only restores: after the period ends one more heart.
    engine::Clock::advance(1401);
    // 400 + 1401 = 1801 s have now passed since the moved loss time, just over one period.
    data->lostHeart();
    EXPECT_EQ(data->getHeart(), 5);
    // At the maximum nothing more comes back however long it has been.
    engine::Clock::advance(100000);
    data->restoreHeart();
    EXPECT_EQ(data->getHeart(), 5);
}

TEST_F(DataMgrTest, AStoredLossTimeOutOfRangeIsHeldBetweenTheEpochAndNow)
{
    // A future time is pulled back to now, so no period has passed and the 2 hearts stay. A time
    // before the epoch becomes 0, and the long span since then refills all 5.
    const struct {
        const char* what;
        double stored;
        int heartsAtOnce;
    } cases[] = {
        {"in the year 2286", 1e10, 2},
        {"in milliseconds", 1.8e12, 2},
        {"far in the future", 1e300, 2},
        {"far before the epoch", -1e300, 5},
    };
    for (const auto& c : cases) {
        DataMgr::reset();
        // Read again on each pass, since earlier passes advance the clock.
        const double now = static_cast<double>(engine::Clock::nowSeconds());
        // The text needs at most 57 characters: 32 before the number, 24 for %.17g and the closing
        // brace. Seventeen digits also carry a double through text unchanged.
        char document[96];
        std::snprintf(document, sizeof document, R"({"heart": 2, "lost_heart_time": %.17g})", c.stored);
        putDocument("user_data.dt", document);
        DataMgr* data = DataMgr::getInstance();
        EXPECT_EQ(data->getHeart(), c.heartsAtOnce) << c.what;
        EXPECT_LE(data->lastHeartLostTime(), now) << c.what;
        EXPECT_GE(data->lastHeartLostTime(), 0) << c.what;
        EXPECT_LE(std::fabs(data->heartRestoredLeftTime()), now + 1800) << c.what;
        if (c.heartsAtOnce < 5) {
            EXPECT_EQ(data->lastHeartLostTime(), now) << c.what;
            // A time to come no longer stops the hearts: one is back a period later.
            engine::Clock::advance(1801);
            data->restoreHeart();
            EXPECT_EQ(data->getHeart(), 3) << c.what;
        }
    }
}

TEST_F(DataMgrTest, InfiniteHeartsFillTheCountAndKeepTheTimeInTheKeyValueStore)
{
    // The loss time is now, so loading restores nothing and the rise from 1 to 5 comes from
    // setInfiniteHp.
    putDocument("user_data.dt", "{\"heart\": 1, \"lost_heart_time\": " +
                                    std::to_string(engine::Clock::nowSeconds()) + "}");
    DataMgr* data = DataMgr::getInstance();
    data->setInfiniteHp(true);
    EXPECT_TRUE(data->isInfiniteHp());
    EXPECT_EQ(data->getHeart(), 5);
    EXPECT_NEAR(engine::UserDefault::getInstance()->getDoubleForKey("heart_intinite_last_time"),
                static_cast<double>(engine::Clock::nowSeconds()), 1.0);

    data->setInfiniteHp(false);
    EXPECT_FALSE(data->isInfiniteHp());
    EXPECT_EQ(data->getHeart(), 5);
}

TEST_F(DataMgrTest, CountersAtTheEndsOfTheIntRangeStayThere)
{
    putDocument("user_data.dt", R"({"hint": 2147483647, "game_times": 2147483647, "heart": 2147483647})");
    DataMgr* data = DataMgr::getInstance();
    EXPECT_EQ(data->getHeart(), 5);
    data->gameTimesRaiseOne();
    EXPECT_EQ(data->getGameTimes(), 2147483647);
    // The hint count is already at the int maximum, so a plain int addition would overflow even
    // for 1; the sum has to stop at the upper end.
    for (int more : {1, 2147483647}) {
        data->addHint(more);
        EXPECT_EQ(data->getHint(), 2147483647) << more;
    }
    data->addHeart(2147483647);
    EXPECT_EQ(data->getHeart(), 5);

    // A count far below zero comes back to full within five periods.
    DataMgr::reset();
    // The gap to a full count, 5 + 2147483648, does not fit in an int, so the restore can't
    // compute it in that type.
    putDocument("user_data.dt", R"({"heart": -2147483648, "lost_heart_time": 0})");
    EXPECT_EQ(DataMgr::getInstance()->getHeart(), 5);
    EXPECT_EQ(documentOnDisk("user_data.dt")["heart"].asInt(), 5);
}

TEST_F(DataMgrTest, MembersOfTheWrongTypeReadAsDefaults)
{
    // Text, an array and an object give the default, but 2.0 is a whole number and reads as 2.
    putDocument("user_data.dt",
                R"({"hint": "many", "heart": [3], "game_times": 2.0, "infinitehp": "yes", "GetAchievement_a": {}})");
    DataMgr* data = DataMgr::getInstance();
    EXPECT_EQ(data->getHint(), 5);
    EXPECT_EQ(data->getHeart(), 5);
    EXPECT_EQ(data->getGameTimes(), 2);
    EXPECT_FALSE(data->isInfiniteHp());
    EXPECT_FALSE(data->isGetAchievement("a"));
    data->addHint(1);
    EXPECT_EQ(data->getHint(), 6);
}
