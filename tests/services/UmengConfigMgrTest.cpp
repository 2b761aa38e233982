/*
 * Checks how the manager turns one online parameter, a JSON text, into a settings record and
 * answers the ad and update questions from it. Creating the singleton already loads the parameter,
 * so the tests set the host's answers before they ask for the instance. While the record is stale
 * it holds defaults and the queries ask the host again; once loaded it stays until an explicit
 * load or a new instance. The remaining tests reach the same answers through the native entry and
 * the host's own classes.
 */
#include "services/UmengConfigMgr.h"

#include "services/RemoteConfigNativeEntry.h"

#include "foundation/Format.h"

#include "SdkSettings.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"

#include "tests/services/ServicesTestFixture.h"

namespace {

const char* const kConfigKey = "CFG_GOOGLE_PLAY";

class UmengConfigMgrTest : public test::ServicesTest {
protected:
    void setRemote(const std::string& value) { hostAnswers().answers.onlineParams[kConfigKey] = value; }
    void setRunningVersion(int code) { hostAnswers().answers.versionCode = code; }
    // Destroys the singleton first, so that getInstance builds a new one that reads the value; a
    // manager that had already loaded would go on answering from its old record. Tests fetch the
    // instance again after this call. The record is returned by value and does not depend on the
    // instance.
    UmengConfigMgr::Config loaded(const std::string& value)
    {
        UmengConfigMgr::destroyInstance();
        setRemote(value);
        return UmengConfigMgr::getInstance()->getConfig();
    }
};

} // namespace

TEST_F(UmengConfigMgrTest, CreationLoadsOnceAndLogsTheKey)
{
    setRemote(R"({"ad_enable":"1"})");
    UmengConfigMgr* config = UmengConfigMgr::getInstance();
    // One question right after creation means that creation itself asked. The same count after the
    // four queries below means none of them asked again.
    EXPECT_EQ(onlineParamQuestions(kConfigKey), 1u);
    EXPECT_TRUE(engine::Log::contains(" ------------------------configKey:CFG_GOOGLE_PLAY "));
    EXPECT_FALSE(config->getConfig().stale);
    // Once loaded, nothing loads again.
    config->isADEnabled();
    config->isCanShowOfficialDown();
    config->isMustUpOfficial();
    config->getUpdes();
    EXPECT_EQ(onlineParamQuestions(kConfigKey), 1u);
}

TEST_F(UmengConfigMgrTest, KeysAreReadAsTheirTablesSay)
{
    UmengConfigMgr::Config c = loaded(R"({
        // comments are allowed
        "ad_enable": "1", "can_update": "0", "version_code": "12abc",
        "video_enable": "", "follow_enable": "0", "show_gift": "",
        "must_up": "1", "up_des_cn": "cn text", "up_des_en": "en text",
        "video_yezi_state": "", "video_midie_state": "7",
        "up_url": "https://example.com/zarbo.apk"
    })");
    EXPECT_FALSE(c.stale);
    EXPECT_EQ(c.ad_enable, 1);
    EXPECT_EQ(c.can_update, 1); // "0" is a non-empty text
    // The leading digits are read and the rest is ignored, so "12abc" gives 12.
    EXPECT_EQ(c.version_code, 12);
    EXPECT_EQ(c.video_enable, 1); // empty counts as "1"
    EXPECT_EQ(c.follow_enable, 0);
    EXPECT_EQ(c.show_gift, 1);
    EXPECT_EQ(c.must_up, 1);
    EXPECT_EQ(c.up_des_cn, "cn text");
    EXPECT_EQ(c.up_des_en, "en text");
    // An empty text and a missing key differ for this setting: empty reads 0, missing reads 1. For
    // video_enable and show_gift both read 1.
    EXPECT_EQ(c.video_yezi_state, 0); // empty reads 0 here
    EXPECT_EQ(c.video_midie_state, 7);
    EXPECT_EQ(c.up_url, "https://example.com/zarbo.apk");
    EXPECT_TRUE(engine::Log::contains(" ------------------- showGift:1"));
}

TEST_F(UmengConfigMgrTest, MissingKeysTakeTheirOwnDefaults)
{
    // An empty object is usable, so the record counts as loaded and its keys take the values for
    // missing ones. These are not the stale defaults: ad_enable is 0 here but 1 when nothing could
    // be loaded.
    UmengConfigMgr::Config c = loaded("{}");
    EXPECT_FALSE(c.stale);
    EXPECT_EQ(c.ad_enable, 0);
    EXPECT_EQ(c.can_update, 0);
    EXPECT_EQ(c.version_code, 0);
    EXPECT_EQ(c.video_enable, 1);
    EXPECT_EQ(c.follow_enable, 1);
    EXPECT_EQ(c.show_gift, 1);
    EXPECT_EQ(c.must_up, 0);
    EXPECT_EQ(c.video_yezi_state, 1);
    EXPECT_EQ(c.video_midie_state, 1);
    EXPECT_EQ(c.up_url, "");
}

TEST_F(UmengConfigMgrTest, ValuesThatAreNotTextAreReadAsTheirTextOrAsMissing)
{
    // Booleans and numbers are turned into text first and then read by the rule of their key. An
    // array, an object or null has no such text and takes the value of a missing key, hence 0 for
    // must_up but 1 for video_yezi_state.
    UmengConfigMgr::Config c = loaded(R"({"ad_enable": true, "can_update": false, "version_code": 9,
                                           "must_up": [1], "video_yezi_state": {"a": 1}, "up_url": null})");
    EXPECT_EQ(c.ad_enable, 0);  // "true" has no leading digits
    EXPECT_EQ(c.can_update, 1); // "false" is a non-empty text
    EXPECT_EQ(c.version_code, 9);
    EXPECT_EQ(c.must_up, 0);
    EXPECT_EQ(c.video_yezi_state, 1);
    EXPECT_EQ(c.up_url, "");
}

TEST_F(UmengConfigMgrTest, UnusableValuesKeepTheDefaultsAndTheNextQueryAsksAgain)
{
    // Several of these are valid JSON, such as 1, the array and the quoted "0". Parsing alone is
    // not enough: the top level has to be an object.
    for (const char* value : {"", "1", "yes", "{\"ad_enable\": \"0\"", "[\"ad_enable\", \"0\"]", "\"0\"", "0"}) {
        SCOPED_TRACE(value);
        UmengConfigMgr::destroyInstance();
        registry().clearCalls();
        setRunningVersion(3);
        setRemote(value);
        UmengConfigMgr* config = UmengConfigMgr::getInstance();
        EXPECT_TRUE(config->getConfig().stale);
        EXPECT_EQ(config->getConfig().ad_enable, 1);
        EXPECT_TRUE(config->isADEnabled());
        EXPECT_FALSE(config->isCanShowOfficialDown());
        // A lower bound: creation asks once, and isADEnabled and isCanShowOfficialDown each ask
        // again because the record is still stale.
        EXPECT_GE(onlineParamQuestions(kConfigKey), 3u);
    }
}

TEST_F(UmengConfigMgrTest, ALaterUsableValueIsLoadedByTheFirstQueryAfterIt)
{
    setRemote("1");
    UmengConfigMgr* config = UmengConfigMgr::getInstance();
    EXPECT_TRUE(config->getConfig().stale);
    setRemote(R"({"ad_enable":"0"})");
    // The query finds the record stale, loads the new text and answers from it, without a new
    // instance.
    EXPECT_FALSE(config->isADEnabled());
    EXPECT_FALSE(config->getConfig().stale);
    // A damaged value later is never read: loaded means loaded.
    setRemote("damaged");
    EXPECT_FALSE(config->isADEnabled());
}

TEST_F(UmengConfigMgrTest, AnExplicitLoadOfADamagedValueKeepsTheLastGoodValues)
{
    setRemote(R"({"ad_enable":"0","version_code":"4"})");
    UmengConfigMgr* config = UmengConfigMgr::getInstance();
    setRemote("{not json");
    // An explicit load asks even when the record is loaded. The failed text must not touch the
    // fields: ad_enable stays 0 instead of going back to the stale default of 1.
    config->load();
    EXPECT_EQ(config->getConfig().ad_enable, 0);
    EXPECT_EQ(config->getConfig().version_code, 4);
    EXPECT_TRUE(engine::Log::contains("keeping the previous values"));
}

TEST_F(UmengConfigMgrTest, AnOlderAppTurnsAdsOnWhateverTheSwitchSays)
{
    struct Case {
        int running;
        const char* remote;
        bool expected;
    };
    // Ads are forced on while the running version is below version_code: 5 < 6 gives true although
    // the switch is 0. At 6 the versions are equal and the switch decides. A switch of 2 counts as
    // on, like 1.
    const Case cases[] = {
        {5, R"({"ad_enable":"0","version_code":"6"})", true},
        {6, R"({"ad_enable":"0","version_code":"6"})", false},
        {7, R"({"ad_enable":"1","version_code":"6"})", true},
        {7, R"({"ad_enable":"2","version_code":"6"})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        setRunningVersion(c.running);
        loaded(c.remote);
        EXPECT_EQ(UmengConfigMgr::getInstance()->isADEnabled(), c.expected);
        // The exported function gets a null environment and class, so it must use neither. The
        // same answer then has to come through the registry under the Java class, name and
        // signature.
        EXPECT_EQ(Java_com_framework_common_Common_isNativeAdEnable(nullptr, nullptr), c.expected);
        EXPECT_EQ(registry().callNative("com/framework/common/Common", "isNativeAdEnable", "()Z").asBool(),
                  c.expected);
    }
}

TEST_F(UmengConfigMgrTest, AHostWithoutPackageInformationCountsAsOlderThanVersion0)
{
    // With the class gone the host gives no version. The text has no version_code, which reads 0,
    // so ads come on against the switch only if the unknown version ranks below 0.
    registry().removeClass("com/framework/common/PackageUtil");
    setRemote(R"({"ad_enable":"0"})");
    EXPECT_TRUE(UmengConfigMgr::getInstance()->isADEnabled());
}

TEST_F(UmengConfigMgrTest, TheNativeSwitchMakesTheManagerOnFirstUse)
{
    setRemote(R"({"ad_enable":"0"})");
    EXPECT_FALSE(registry().callNative("com/framework/common/Common", "isNativeAdEnable", "()Z").asBool());
    EXPECT_EQ(onlineParamQuestions(kConfigKey), 1u);
}

TEST_F(UmengConfigMgrTest, TheUpdatePromptIsDueOnlyForAnOlderAppWithUpdatesAndARealLink)
{
    struct Case {
        int running;
        const char* remote;
        const char* officialUrl; // null: the host has no "UP_OFFICIAL_URL"
        bool expected;
    };
    // The prompt needs three things at once: a version below 6, can_update read as 1 (any
    // non-empty text, even "0") and a link. Where up_url has no usable link, UP_OFFICIAL_URL is
    // tried, and a blank, "0", "1" or a missing parameter does not count as one.
    const Case cases[] = {
        {5, R"({"version_code":"6","can_update":"1","up_url":"http://a/z.apk"})", nullptr, true},
        {6, R"({"version_code":"6","can_update":"1","up_url":"http://a/z.apk"})", nullptr, false},
        {5, R"({"version_code":"6","up_url":"http://a/z.apk"})", nullptr, false},
        {5, R"({"version_code":"6","can_update":"0","up_url":"http://a/z.apk"})", nullptr, true},
        // a link without "http" is dropped for the fallback parameter
        {5, R"({"version_code":"6","can_update":"1","up_url":"ftp://a"})", "https://b/z.apk", true},
        {5, R"({"version_code":"6","can_update":"1"})", " ", false},
        {5, R"({"version_code":"6","can_update":"1"})", "0", false},
        {5, R"({"version_code":"6","can_update":"1"})", "1", false},
        {5, R"({"version_code":"6","can_update":"1"})", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.remote) + " / " + (c.officialUrl ? c.officialUrl : "(none)"));
        // The answers outlive a round; without the erase, the last row would see the "1" of the
        // row before it.
        hostAnswers().answers.onlineParams.erase("UP_OFFICIAL_URL");
        if (c.officialUrl)
            hostAnswers().answers.onlineParams["UP_OFFICIAL_URL"] = c.officialUrl;
        setRunningVersion(c.running);
        loaded(c.remote);
        // Cleared after loading, so the version line checked below belongs to this row's query and
        // not to an earlier one.
        engine::Log::clear();
        EXPECT_EQ(UmengConfigMgr::getInstance()->isCanShowOfficialDown(), c.expected);
        EXPECT_TRUE(engine::Log::contains(
            format("--------------officialVersionCode: 6, curVesionCode: %d", c.running).c_str()));
    }
}

TEST_F(UmengConfigMgrTest, TheUpdateLinkFallsBackToTheOfficialParameterOnlyOnceLoaded)
{
    hostAnswers().answers.onlineParams["UP_OFFICIAL_URL"] = "https://b/z.apk";
    UmengConfigMgr* config = UmengConfigMgr::getInstance();
    // No value is set for the configuration key yet, so the official parameter is not used
    // although the host has it.
    EXPECT_EQ(config->getUpUrl(), ""); // still stale
    setRemote(R"({"up_url":"https://a/z.apk"})");
    EXPECT_EQ(config->getUpUrl(), "https://a/z.apk");
    registry().clearCalls();
    config->downOfficialVersion();
    const auto opened = callsTo("com/framework/common/Common", "openUrl");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.at(0).asString(), "https://a/z.apk");

    loaded(R"({"up_url":"no link"})");
    EXPECT_EQ(UmengConfigMgr::getInstance()->getUpUrl(), "https://b/z.apk");
}

TEST_F(UmengConfigMgrTest, TheUpdateTextFollowsTheDeviceLanguage)
{
    loaded(R"({"up_des_cn":"更新","up_des_en":"Update","must_up":"1"})");
    UmengConfigMgr* config = UmengConfigMgr::getInstance();
    EXPECT_EQ(config->getUpdes(), "Update");
    // The language is looked up on each query: the same manager changes its text without a new
    // instance.
    engine::Device::setCurrentLanguage(engine::LanguageType::CHINESE);
    EXPECT_EQ(config->getUpdes(), "更新");
    EXPECT_TRUE(config->isMustUpOfficial());
}

TEST_F(UmengConfigMgrTest, TheMakersAppIsNeverOfferedButItsInstallIsAsked)
{
    UmengConfigMgr* config = UmengConfigMgr::getInstance();
    EXPECT_FALSE(config->isCanDownTavolApp());
    EXPECT_FALSE(config->isInstllTavolApp());
    // The first answer was false, so the second shows that the host is asked again and the result
    // is not remembered.
    hostAnswers().answers.installedPackages = {MAKER_APP_PACKAGE};
    EXPECT_TRUE(config->isInstllTavolApp());
}
