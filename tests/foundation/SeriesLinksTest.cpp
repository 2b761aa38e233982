/*
 * Checks when UIHelper offers the other games of the series and what opens when the player goes to
 * one. A test writes the answers of the host into hostAnswers(), calls UIHelper, then reads the
 * recorded platform calls back through callsTo. Online parameters reach UIHelper by way of
 * UmengConfigMgr, so a test that changes one midway destroys that singleton first.
 */
#include "foundation/UIHelper.h"

#include "LinkSettings.h"

#include "tests/services/ServicesTestFixture.h"

#include <string>

namespace {

class SeriesLinksTest : public test::ServicesTest {
protected:
    void setOnline(const std::string& name, const std::string& value) { hostAnswers().answers.onlineParams[name] = value; }
    void adsOff() { setOnline(UmengConfigMgr::CONFIG_KEY, R"({"ad_enable": "0"})"); }

    // Gathers the first argument of each recorded openUrl call, in call order. The record is not
    // cleared between steps, so a test that opens two pages and then does something else still
    // sees both.
    std::vector<std::string> urlsOpened() const
    {
        std::vector<std::string> urls;
        for (const auto& call : callsTo("com/framework/common/Common", "openUrl"))
            urls.push_back(call.args.at(0).asString());
        return urls;
    }
};

} // namespace

TEST_F(SeriesLinksTest, TheThirdGamesLinkComesFromItsOnlineParameter)
{
    struct Case {
        const char* value;  // null: the host has none
        const char* link;
        bool offered;
    };
    // Link and offer are judged apart. A gp_url of "0", "1" or a blank comes back as it stands but
    // is not offered, while the number 3, an array or broken text gives an empty link. A comment
    // inside the JSON does no harm.
    const Case cases[] = {
        {nullptr, "", false},
        {"", "", false},
        {"1", "", false},
        {R"({"gp_url": "https://store.example/game3"})", "https://store.example/game3", true},
        {R"({"gp_url": "https://store.example/game3" /* note */, "x": 1})", "https://store.example/game3", true},
        {R"({"other": "https://store.example/game3"})", "", false},
        {R"({"gp_url": "0"})", "0", false},
        {R"({"gp_url": "1"})", "1", false},
        {R"({"gp_url": " "})", " ", false},
        {R"({"gp_url": 3})", "", false},
        {R"(["https://store.example/game3"])", "", false},
        {"not json", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(none)");
        hostAnswers().answers.onlineParams.clear();
        // Each turn starts with a new config manager, so nothing held from the case before can
        // answer for this one.
        UmengConfigMgr::destroyInstance();
        if (c.value)
            setOnline(UIHelper::GAME3_CONFIG_KEY, c.value);
        EXPECT_EQ(UIHelper::Zarboki3DownUrl(), c.link);
        EXPECT_EQ(UIHelper::isCanToOtherZarboki(3), c.offered);
    }
}

TEST_F(SeriesLinksTest, GamesAreOfferedOnlyWithAdsOnAndALinkOrTheAppInstalled)
{
    setOnline(UIHelper::GAME3_CONFIG_KEY, R"({"gp_url": "https://store.example/game3"})");
    // The first game's store link is a build setting of the right form.
    EXPECT_TRUE(UIHelper::isCanToOtherZarboki(1));
    EXPECT_TRUE(UIHelper::isCanToOtherZarboki(3));
    EXPECT_FALSE(UIHelper::isCanToOtherZarboki(2));
    EXPECT_FALSE(UIHelper::isCanToOtherZarboki(0));

    // Being installed is asked of the host by package name; the last recorded question must carry
    // the first game's.
    hostAnswers().answers.installedPackages.insert(SERIES_GAME1_PACKAGE);
    EXPECT_TRUE(UIHelper::isCanToOtherZarboki(1));
    const auto installedQuestions = callsTo("com/framework/common/PackageUtil", "installed");
    ASSERT_FALSE(installedQuestions.empty());
    EXPECT_EQ(installedQuestions.back().args.at(0).asString(), SERIES_GAME1_PACKAGE);

    // The package is still installed and the third game's link still set, so the ad switch alone
    // must withdraw both offers.
    UmengConfigMgr::destroyInstance();
    adsOff();
    EXPECT_FALSE(UIHelper::isCanToOtherZarboki(1));
    EXPECT_FALSE(UIHelper::isCanToOtherZarboki(3));
}

TEST_F(SeriesLinksTest, TheFirstGameOpensInstalledOrItsMakersPageByLanguage)
{
    // The first call runs in the fixture's language and the second in Chinese, which gives the two
    // different pages in that order.
    UIHelper::gotoZarboki1();
    engine::Device::setCurrentLanguage(engine::LanguageType::CHINESE);
    UIHelper::gotoZarboki1();
    EXPECT_EQ(urlsOpened(), (std::vector<std::string>{MAKER_DEVELOPER_PAGE_URL, MAKER_GAMES_PAGE_URL}));
    EXPECT_TRUE(callsTo("com/framework/common/Common", "openApp").empty());

    hostAnswers().answers.installedPackages.insert(SERIES_GAME1_PACKAGE);
    UIHelper::gotoZarboki1();
    const auto opened = callsTo("com/framework/common/Common", "openApp");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.at(0).asString(), SERIES_GAME1_PACKAGE);
    // Still the two pages from before: with the app installed, no page is opened beside it.
    EXPECT_EQ(urlsOpened().size(), 2u);
}

TEST_F(SeriesLinksTest, TheStorePageLinkCarriesThePackageName)
{
    hostAnswers().answers.packageName = "com.zarbo.escape";
    EXPECT_EQ(UIHelper::storePageLink(), std::string(STORE_WEB_PAGE_URL) + "?id=com.zarbo.escape");
}
