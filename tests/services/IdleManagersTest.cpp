#include "services/KTPlayMgr.h"
#include "services/LBMgr.h"
#include "services/PromotionFollowUI.h"
#include "services/TavolAdsMgr.h"

#include "engine/nodes/Node.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include "tests/services/ServicesTestFixture.h"

namespace {

class IdleManagersTest : public test::ServicesTest {};

} // namespace

TEST_F(IdleManagersTest, LeaderboardsAreReadInTableOrder)
{
    putTable("leaderboard.csv", "ID,PlatformID,NameTID\r\nstars,101,TID_A\r\ntimes,102,TID_B\r\n", false);
    const auto& boards = LBMgr::getInstance()->getLeaderboards();
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].ID, "stars");
    EXPECT_EQ(boards[0].PlatformID, "101");
    EXPECT_EQ(boards[1].NameTID, "TID_B");
    KTPlayMgr::getInstance(); // reading its online parameter is a host call of its own
    registry().clearCalls();
    LBMgr::getInstance()->reportScore(10, "stars");
    LBMgr::getInstance()->reportScore(10, "unknown");
    EXPECT_TRUE(registry().getCalls().empty());
}

TEST_F(IdleManagersTest, AMissingLeaderboardTableGivesNoBoards)
{
    EXPECT_TRUE(LBMgr::getInstance()->getLeaderboards().empty());
    LBMgr::getInstance()->reportScore(10, "stars");
}

TEST_F(IdleManagersTest, TheShippedLeaderboardTableReads)
{
    useResources(test::gameResourceDir());
    EXPECT_FALSE(LBMgr::getInstance()->getLeaderboards().empty());
    EXPECT_EQ(engine::Log::count("leaderboard.csv"), 0u);
}

TEST_F(IdleManagersTest, TheInterstitialListTakesTheStringsOfAJsonArray)
{
    struct Case {
        const char* value; // null: the host has no value
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {nullptr, {}},
        {"", {}},
        {"not json", {}},
        {R"({"a":"b"})", {}},
        {R"(["first", 2, null, "second"])", {"first", "second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(none)");
        KTPlayMgr::destroyInstance();
        hostAnswers().answers.onlineParams.erase("KT_INTERSTITIAL_LIST");
        if (c.value)
            hostAnswers().answers.onlineParams["KT_INTERSTITIAL_LIST"] = c.value;
        EXPECT_EQ(KTPlayMgr::getInstance()->getInterstitialList(), c.expected);
    }
}

TEST_F(IdleManagersTest, TheSavedInterstitialIndexIsLimitedToTheList)
{
    struct Case {
        int saved;
        const char* list;
        int expected;
    };
    const Case cases[] = {{5, R"(["a","b"])", 1}, {-3, R"(["a","b"])", 0}, {1, R"(["a","b"])", 1}, {4, "", 0}};
    for (const Case& c : cases) {
        KTPlayMgr::destroyInstance();
        engine::UserDefault::getInstance()->setIntegerForKey("KEY_KT_INTERSTITIAL_IDX", c.saved);
        hostAnswers().answers.onlineParams["KT_INTERSTITIAL_LIST"] = c.list;
        EXPECT_EQ(KTPlayMgr::getInstance()->getInterstitialIndex(), c.expected) << c.saved << " " << c.list;
    }
}

TEST_F(IdleManagersTest, TheSocialServiceCallsDoNothing)
{
    KTPlayMgr* social = KTPlayMgr::getInstance();
    registry().clearCalls();
    EXPECT_TRUE(social->isCanUseKT());
    social->setNotificationEnabled(true);
    social->showInterstitialNotification();
    social->showKTPlay();
    social->reportScore(5, "101");
    EXPECT_TRUE(registry().getCalls().empty());
}

TEST_F(IdleManagersTest, ThereIsNeverAPromotedAppButTheAdSwitchIsAskedFirst)
{
    for (const char* remote : {R"({"ad_enable":"1"})", R"({"ad_enable":"0"})"}) {
        SCOPED_TRACE(remote);
        UmengConfigMgr::destroyInstance();
        hostAnswers().answers.onlineParams["CFG_GOOGLE_PLAY"] = "1"; // stale at creation
        UmengConfigMgr::getInstance();
        hostAnswers().answers.onlineParams["CFG_GOOGLE_PLAY"] = remote;
        EXPECT_FALSE(TavolAdsMgr::getInstance()->haveTavolAds());
        EXPECT_FALSE(UmengConfigMgr::getInstance()->getConfig().stale);
    }
    EXPECT_FALSE(TavolAdsMgr::getInstance()->loadNextIconFile());
    EXPECT_FALSE(TavolAdsMgr::getInstance()->loadNextIconFile());
    EXPECT_TRUE(TavolAdsMgr::getInstance()->getCurrentApp().empty);
}

TEST_F(IdleManagersTest, NoScreenGetsAPromotionToShow)
{
    hostAnswers().answers.onlineParams["CFG_GOOGLE_PLAY"] = R"({"ad_enable":"1"})";
    engine::Node* parent = engine::Node::create();
    TavolAdsMgr::getInstance()->showTavolGameList(parent, engine::Vec2(0, 0));
    EXPECT_FALSE(PromotionFollowUI::showUI(parent, 100));
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    TavolAdsMgr* promotion = TavolAdsMgr::getInstance();
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    EXPECT_EQ(promotion->getIconFile(TavolAdsMgr::AppInfo(), false), writable + "_icon.png");
    EXPECT_EQ(promotion->getIconFile(TavolAdsMgr::AppInfo(), true), writable + "_brand.png");
    EXPECT_EQ(promotion->getAdsMsg(TavolAdsMgr::AppInfo()), "");
    engine::Device::setCurrentLanguage(engine::LanguageType::CHINESE);
    EXPECT_EQ(promotion->getAdsMsg(TavolAdsMgr::AppInfo()), "");
}
