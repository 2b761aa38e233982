/*
 * Checks the static wrappers through which the game calls its Java host, using a registry that
 * stands for the host and records what reaches it. A table pairs each wrapper call with the host
 * call it should cause. One test runs the table against the full host and compares the records;
 * another runs it after the classes are removed and expects no record at all. The remaining tests
 * cover results, mismatched signatures, the double call of the analytics start and the wrappers
 * that do nothing.
 */
#include "app/PackageUtil.h"
#include "app/__Notification.h"
#include "app/__Platform.h"
#include "app/__Share.h"
#include "app/__Umeng.h"
#include "app/__UmengOnlineConfig.h"

#include "tests/services/ServicesTestFixture.h"

#include <functional>

namespace {

using host::Value;

// Class paths in the slash form that JNI uses. They are compared as text with the recorded calls,
// so they have to match the wrappers letter for letter.
const char* const kPackageUtil = "com/framework/common/PackageUtil";
const char* const kCommon = "com/framework/common/Common";
const char* const kShare = "com/framework/common/Share";
const char* const kNotificationUtil = "com/framework/common/NotificationUtil";
const char* const kOnlineConfig = "com/framework/common/UmengOnlineConfig";
const char* const kAnalytics = "com/framework/common/Analytics";
// JNI signature for four strings and no result, shared by both share calls.
const char* const kFourStrings = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// One wrapper call together with the single host call it must produce.
struct BridgeCase {
    // Appears only in the failure trace; it need not equal the host's method name.
    const char* name;
    // Runs the wrapper and drops its result; results have a test of their own.
    std::function<void()> call;
    const char* classPath;
    const char* method;
    // Part of what identifies the method on the host, along with class and name, so it must be
    // exact.
    const char* signature;
    // In the order the host receives them; empty for a method without parameters.
    std::vector<Value> args;
};

// A wrapper that makes one host call belongs in this table, which brings it into both the
// forwarding test and the missing-class test. Some names differ between the sides: shareToWeiXin
// calls shareToWXWithWebpage, and __Umeng::getConfigParam ends in the same getConfigParams as
// __UmengOnlineConfig.
std::vector<BridgeCase> bridgeCases()
{
    const auto s = [](const char* text) { return Value::fromString(text); };
    return {
        {"version", [] { PackageUtil::version(); }, kPackageUtil, "versionName", "()Ljava/lang/String;", {}},
        {"packageName", [] { PackageUtil::packageName(); }, kPackageUtil, "packageName", "()Ljava/lang/String;", {}},
        {"versionCode", [] { PackageUtil::versionCode(); }, kPackageUtil, "versionCode", "()I", {}},
        {"installed", [] { PackageUtil::installed("com.example.first"); }, kPackageUtil, "installed",
         "(Ljava/lang/String;)Z", {s("com.example.first")}},
        {"openUrl", [] { __Platform::openUrl("market://details?id=x"); }, kCommon, "openUrl",
         "(Ljava/lang/String;)V", {s("market://details?id=x")}},
        {"openApp", [] { __Platform::openApp("com.example.first"); }, kCommon, "openApp", "(Ljava/lang/String;)Z",
         {s("com.example.first")}},
        {"wechatImage", [] { __Share::wechatImage("title", "text", "https://x/?id=p", "screenshoot.png"); },
         kShare, "wechatImage", kFourStrings,
         {s("title"), s("text"), s("https://x/?id=p"), s("screenshoot.png")}},
        {"shareToWeiXin", [] { __Share::shareToWeiXin("title", "text", "https://x/?id=p", "screenshoot.png"); },
         kShare, "shareToWXWithWebpage", kFourStrings,
         {s("title"), s("text"), s("https://x/?id=p"), s("screenshoot.png")}},
        {"localNotification", [] { __Notification::localNotification("come back", 259200); }, kNotificationUtil,
         "localNotification", "(Ljava/lang/String;I)V", {s("come back"), Value::fromInt(259200)}},
        {"updateOnlineConfigWithAppkey", [] { __UmengOnlineConfig::updateOnlineConfigWithAppkey("key"); },
         kOnlineConfig, "updateOnlineConfigWithAppkey", "(Ljava/lang/String;)V", {s("key")}},
        {"getConfigParams", [] { __UmengOnlineConfig::getConfigParams("CFG_GOOGLE_PLAY"); }, kOnlineConfig,
         "getConfigParams", "(Ljava/lang/String;)Ljava/lang/String;", {s("CFG_GOOGLE_PLAY")}},
        {"getConfigParam", [] { __Umeng::getConfigParam("UP_OFFICIAL_URL"); }, kOnlineConfig, "getConfigParams",
         "(Ljava/lang/String;)Ljava/lang/String;", {s("UP_OFFICIAL_URL")}},
        {"startLevel", [] { __Umeng::startLevel("7"); }, kAnalytics, "startLevel", "(Ljava/lang/String;)V",
         {s("7")}},
        {"finishLevel", [] { __Umeng::finishLevel("7"); }, kAnalytics, "finishLevel", "(Ljava/lang/String;)V",
         {s("7")}},
        {"failLevel", [] { __Umeng::failLevel("7"); }, kAnalytics, "failLevel", "(Ljava/lang/String;)V", {s("7")}},
    };
}

class HostBridgeTest : public test::ServicesTest {};

} // namespace

TEST_F(HostBridgeTest, EachCallReachesItsHostMethodWithItsArguments)
{
    for (const BridgeCase& c : bridgeCases()) {
        SCOPED_TRACE(c.name);
        // Without this the record would still hold the calls of earlier cases, and the count of
        // one would fail from the second case on.
        registry().clearCalls();
        c.call();
        const auto calls = registry().getCalls();
        // Has to stop the test on a mismatch, since the lines below read the first entry.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].classPath, c.classPath);
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(calls[0].signature, c.signature);
        EXPECT_EQ(calls[0].args, c.args);
    }
}

TEST_F(HostBridgeTest, ResultsComeBackFromTheHost)
{
    hostAnswers().answers.versionName = "2.3.1";
    hostAnswers().answers.packageName = "com.zarbo.escape";
    hostAnswers().answers.versionCode = 23;
    hostAnswers().answers.installedPackages = {"com.example.first"};
    hostAnswers().answers.openAppResult = true;
    // The parameter is JSON text, and both wrappers must hand it over unparsed, quotes included.
    hostAnswers().answers.onlineParams = {{"CFG_GOOGLE_PLAY", "{\"ad_enable\":\"0\"}"}};

    EXPECT_EQ(PackageUtil::version(), "2.3.1");
    EXPECT_EQ(PackageUtil::packageName(), "com.zarbo.escape");
    EXPECT_EQ(PackageUtil::versionCode(), 23);
    EXPECT_TRUE(PackageUtil::installed("com.example.first"));
    EXPECT_FALSE(PackageUtil::installed("com.example.second"));
    EXPECT_TRUE(__Platform::openApp("com.example.first"));
    EXPECT_EQ(__UmengOnlineConfig::getConfigParams("CFG_GOOGLE_PLAY"), "{\"ad_enable\":\"0\"}");
    EXPECT_EQ(__Umeng::getConfigParam("CFG_GOOGLE_PLAY"), "{\"ad_enable\":\"0\"}");
    // A parameter the service does not know is a null string on the host.
    EXPECT_EQ(__UmengOnlineConfig::getConfigParams("UNKNOWN"), "");
}

TEST_F(HostBridgeTest, AHostWithoutTheClassesGivesTheFailureValuesAndIsNotCalled)
{
    // With the class gone a wrapper finds no method, so it has to return its failure value: -1 for
    // a number, false for a yes or no, an empty string for text.
    for (const char* classPath : {kPackageUtil, kCommon, kShare, kNotificationUtil, kOnlineConfig, kAnalytics})
        registry().removeClass(classPath);

    EXPECT_EQ(PackageUtil::versionCode(), -1);
    EXPECT_EQ(PackageUtil::version(), "");
    EXPECT_EQ(PackageUtil::packageName(), "");
    EXPECT_FALSE(PackageUtil::installed("com.example.first"));
    EXPECT_FALSE(__Platform::openApp("com.example.first"));
    EXPECT_EQ(__UmengOnlineConfig::getConfigParams("CFG_GOOGLE_PLAY"), "");
    EXPECT_EQ(__Umeng::getConfigParam("CFG_GOOGLE_PLAY"), "");
    // Runs the wrappers without a result as well; for them, returning normally and leaving no
    // record is the whole check.
    for (const BridgeCase& c : bridgeCases())
        c.call();
    // Not in the table because it makes two host calls, while the table test expects exactly one.
    __Umeng::start("key", "GooglePlay");
    EXPECT_TRUE(registry().getCalls().empty());
}

TEST_F(HostBridgeTest, AMethodWithAnotherSignatureCountsAsMissing)
{
    registry().removeClass(kPackageUtil);
    // The name is right but the result is a string instead of an int. A lookup by name alone would
    // find this method and leave a record; looking up name and signature together gives -1 and no
    // call.
    registry().defineClass(kPackageUtil).addStaticMethod("versionCode", "()Ljava/lang/String;",
                                                       [](const std::vector<Value>&) { return Value::fromString("7"); });
    EXPECT_EQ(PackageUtil::versionCode(), -1);
    EXPECT_TRUE(registry().getCalls().empty());
}

TEST_F(HostBridgeTest, AnalyticsStartAlsoStartsTheOnlineParametersWithTheSameKey)
{
    __Umeng::start("b8e3f6a1c4d7e2b9f5a0c3d6", "GooglePlay");
    const auto calls = registry().getCalls();
    // Two calls in a fixed order: first analytics with key and channel, then the online parameters
    // with the key alone.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].classPath, kAnalytics);
    EXPECT_EQ(calls[0].method, "start");
    EXPECT_EQ(calls[0].args,
              (std::vector<Value>{Value::fromString("b8e3f6a1c4d7e2b9f5a0c3d6"), Value::fromString("GooglePlay")}));
    EXPECT_EQ(calls[1].classPath, kOnlineConfig);
    EXPECT_EQ(calls[1].method, "updateOnlineConfigWithAppkey");
    EXPECT_EQ(calls[1].args, (std::vector<Value>{Value::fromString("b8e3f6a1c4d7e2b9f5a0c3d6")}));
}

TEST_F(HostBridgeTest, TheEmptyBodiedCallsReachNothing)
{
    // These wrappers must stay free of host calls; one added to any of them shows up as a record
    // here.
    __Platform::init();
    __Notification::registerUserNotificationSettings();
    __Umeng::umengEnd();
    __Umeng::applicationDidEnterBackground();
    __Umeng::applicationWillEnterForeground();
    EXPECT_TRUE(registry().getCalls().empty());
}
