/*
 * Checks two hosts that answer the library's calls: RecordingHost from answers set by the test,
 * and DesktopHost from a configuration that can be read from a settings file. Most calls go
 * through HostRegistry by class path, method and signature, as the library makes them. A closed
 * video travels the other way, through the native entry nativeVideoClosed, which has to be
 * registered before a report is due. RecordingHost delivers that report at once, DesktopHost on a
 * later frame of the director. Registry, director and log are shared by the process, so the
 * fixture resets them before a test installs its host.
 */
#include "host/DesktopHost.h"
#include "host/HostClassPaths.h"
#include "host/HostMap.h"
#include "host/HostRegistry.h"
#include "host/HostSettings.h"
#include "host/RecordingHost.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

using host::HostRegistry;
using host::Value;
namespace classpaths = host::classpaths;

// Signatures are matched as exact text, so the rows that share a shape share one constant instead
// of repeating it.
const char kString[] = "(Ljava/lang/String;)V";
const char kFourStrings[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// An empty text given here is still a string; a row that expects a missing string has to use
// Value::null() instead.
Value str(const char* text)
{
    return Value::fromString(text);
}

// One host method as the library calls it, and what the host answers.
struct MethodCase {
    const char* classPath;
    const char* method;
    const char* signature;
    std::vector<Value> args;
    // A default Value stands for a void method and Value::null() for a string method with nothing
    // to give; the two must not be swapped.
    Value answer;
};

// Leaves the choice of host to each test, because installing one here would add its classes to
// every test that derives from this fixture.
class HostServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The director is reset too, because DesktopHost sends its video report from a later frame
        // and one test's frames must not carry over into the next.
        engine::Director::getInstance()->reset();
        HostRegistry::getInstance()->reset();
        engine::Log::clear();
    }
    void TearDown() override
    {
        HostRegistry::getInstance()->reset();
        engine::Director::getInstance()->reset();
    }

    static Value callStatic(const MethodCase& c)
    {
        host::HostMethod method = HostRegistry::getInstance()->findStaticMethod(c.classPath, c.method, c.signature);
        // This has to be EXPECT, since ASSERT returns without a value and does not compile in a
        // function that returns one. After a failed lookup the call goes to an empty handle, which
        // is harmless.
        EXPECT_TRUE(method) << c.classPath << "." << c.method << c.signature;
        return method.call(c.args);
    }
};

TEST_F(HostServicesTest, RecordingHostAnswersEveryHostMethodAndRecordsIt)
{
    // The answers are filled in after the install and still take effect, so the host reads them
    // when it is called.
    auto fake = host::RecordingHost::install();
    fake->answers.packageName = "com.example.game";
    fake->answers.versionName = "2.3.1";
    fake->answers.versionCode = 231;
    fake->answers.installedPackages = {"com.example.first"};
    fake->answers.openAppResult = true;
    fake->answers.onlineParams = {{"CFG_GOOGLE_PLAY", "{\"ad_enable\":\"1\"}"}};
    fake->answers.videoReady = {{"Unity", true}};

    // Several methods appear twice, once with a known argument and once with an unknown one. A
    // package that is not listed and a network that is not in the map both answer false, while an
    // unknown online parameter answers null and not an empty string.
    const MethodCase cases[] = {
        {classpaths::PACKAGE_UTIL, "versionName", "()Ljava/lang/String;", {}, str("2.3.1")},
        {classpaths::PACKAGE_UTIL, "packageName", "()Ljava/lang/String;", {}, str("com.example.game")},
        {classpaths::PACKAGE_UTIL, "versionCode", "()I", {}, Value::fromInt(231)},
        {classpaths::PACKAGE_UTIL, "installed", "(Ljava/lang/String;)Z", {str("com.example.first")}, Value::fromBool(true)},
        {classpaths::PACKAGE_UTIL, "installed", "(Ljava/lang/String;)Z", {str("com.other")}, Value::fromBool(false)},
        {classpaths::COMMON, "openUrl", kString, {str("market://details?id=com.example.game")}, Value()},
        {classpaths::COMMON, "openApp", "(Ljava/lang/String;)Z", {str("com.example.first")}, Value::fromBool(true)},
        {classpaths::SHARE, "wechatImage", kFourStrings, {str("t"), str("x"), str("l"), str("screenshoot.png")}, Value()},
        {classpaths::SHARE, "shareToWXWithWebpage", kFourStrings, {str("t"), str("x"), str("l"), str("i")}, Value()},
        {classpaths::NOTIFICATION_UTIL, "localNotification", "(Ljava/lang/String;I)V", {str("come back"), Value::fromInt(3600)}, Value()},
        {classpaths::ONLINE_CONFIG, "updateOnlineConfigWithAppkey", kString, {str("b884aee56d45fd34c971165e")}, Value()},
        {classpaths::ONLINE_CONFIG, "getConfigParams", "(Ljava/lang/String;)Ljava/lang/String;", {str("CFG_GOOGLE_PLAY")}, str("{\"ad_enable\":\"1\"}")},
        {classpaths::ONLINE_CONFIG, "getConfigParams", "(Ljava/lang/String;)Ljava/lang/String;", {str("UNKNOWN")}, Value::null()},
        {classpaths::ADS_MGR, "init", kString, {str("")}, Value()},
        {classpaths::ADS_MGR, "isVideoReady", "(Ljava/lang/String;)Z", {str("Unity")}, Value::fromBool(true)},
        {classpaths::ADS_MGR, "isVideoReady", "(Ljava/lang/String;)Z", {str("Vungle")}, Value::fromBool(false)},
        {classpaths::ADS_MGR, "showVideo", "(Ljava/lang/String;Z)V", {str(""), Value::fromBool(true)}, Value()},
    };
    // The calls have to run in table order, because the record is compared with the table row by
    // row below.
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(std::string(c.classPath) + "." + c.method);
        EXPECT_EQ(callStatic(c), c.answer);
    }

    std::vector<HostRegistry::Call> calls = fake->getCalls();
    // ASSERT, because the loop uses the same index for both lists. Equal sizes also show that the
    // install itself recorded no calls.
    ASSERT_EQ(calls.size(), std::size(cases));
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].classPath, cases[i].classPath);
        EXPECT_EQ(calls[i].method, cases[i].method);
        EXPECT_EQ(calls[i].signature, cases[i].signature);
        EXPECT_EQ(calls[i].args, cases[i].args);
    }
    // Every host has the map class.
    EXPECT_NE(HostRegistry::getInstance()->findClass(host::HostMap::CLASS_PATH), nullptr);
}

TEST_F(HostServicesTest, AHostWithoutAClassFailsItsLookups)
{
    host::RecordingHost::install();
    HostRegistry::getInstance()->removeClass(classpaths::PACKAGE_UTIL);
    // The class pointer is used without a check, which relies on the install having defined every
    // class named here.
    HostRegistry::getInstance()->findClass(classpaths::ADS_MGR)->removeMethod("isVideoReady");

    EXPECT_FALSE(HostRegistry::getInstance()->findStaticMethod(classpaths::PACKAGE_UTIL, "versionCode", "()I"));
    EXPECT_FALSE(HostRegistry::getInstance()->findStaticMethod(classpaths::ADS_MGR, "isVideoReady",
                                                               "(Ljava/lang/String;)Z"));
    // Removing one method leaves the rest of its class in place, so a lookup can fail for a single
    // method as well as for a whole class.
    EXPECT_TRUE(HostRegistry::getInstance()->findStaticMethod(classpaths::ADS_MGR, "showVideo",
                                                              "(Ljava/lang/String;Z)V"));
}

TEST_F(HostServicesTest, RecordingHostReportsAClosedVideoThroughTheNativeEntry)
{
    auto fake = host::RecordingHost::install();
    std::vector<bool> reports;
    HostRegistry::getInstance()->registerNative(classpaths::ADS_MGR, "nativeVideoClosed", "(Z)V",
                                                [&reports](const std::vector<Value>& args) {
                                                    reports.push_back(args[0].asBool());
                                                    return Value();
                                                });
    // No tick is needed here: the reports are already in the list when these calls return, unlike
    // with DesktopHost.
    fake->reportVideoClosed(true);
    fake->reportVideoClosed(false);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

// Collects the video reports that arrive through the native entry, so that a test can check both
// their outcome and the frame they came on.
class DesktopHostTest : public HostServicesTest {
protected:
    void SetUp() override
    {
        // The base resets the registry, so registering the entry before this call would lose it.
        // The tests install their host afterwards and still receive reports, so an install has to
        // leave native entries in place.
        HostServicesTest::SetUp();
        // The lambda captures the fixture, so the entry must not outlive it; the reset in TearDown
        // runs before the fixture is destroyed.
        HostRegistry::getInstance()->registerNative(classpaths::ADS_MGR, "nativeVideoClosed", "(Z)V",
                                                    [this](const std::vector<Value>& args) {
                                                        m_reports.push_back(args[0].asBool());
                                                        return Value();
                                                    });
    }

    // callBoolean also answers false for a missing method, so a false alone does not prove that
    // the host was asked.
    static bool isVideoReady(const char* network)
    {
        return HostRegistry::getInstance()
            ->findStaticMethod(classpaths::ADS_MGR, "isVideoReady", "(Ljava/lang/String;)Z")
            .callBoolean({str(network)});
    }
    static void showVideo(const char* network)
    {
        HostRegistry::getInstance()
            ->findStaticMethod(classpaths::ADS_MGR, "showVideo", "(Ljava/lang/String;Z)V")
            .callVoid({str(network), Value::fromBool(true)});
    }

    // Outcomes in order of arrival, true for a watched video. An empty list means that no report
    // has come yet.
    std::vector<bool> m_reports;
};

TEST_F(DesktopHostTest, DefaultsOfferNoVideoAndKnownPackageAnswers)
{
    host::DesktopHost::install();
    HostRegistry* registry = HostRegistry::getInstance();
    EXPECT_EQ(registry->findStaticMethod(classpaths::PACKAGE_UTIL, "packageName", "()Ljava/lang/String;").callString(),
              "com.zarbo.escape");
    EXPECT_EQ(registry->findStaticMethod(classpaths::PACKAGE_UTIL, "versionName", "()Ljava/lang/String;").callString(),
              "1.0.0");
    EXPECT_EQ(registry->findStaticMethod(classpaths::PACKAGE_UTIL, "versionCode", "()I").callInt(), 1);
    // Uses call() because callString would turn the null into an empty string and hide the
    // difference.
    EXPECT_EQ(registry
                  ->findStaticMethod(classpaths::ONLINE_CONFIG, "getConfigParams",
                                     "(Ljava/lang/String;)Ljava/lang/String;")
                  .call({str("CFG_GOOGLE_PLAY")}),
              Value::null());
    EXPECT_FALSE(isVideoReady(""));
    EXPECT_FALSE(isVideoReady("Unity"));

    showVideo("");
    // Half a second of frames gives a late report time to arrive, so the empty list means that
    // none was sent.
    engine::Director::getInstance()->runFor(0.5);
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(DesktopHostTest, ShownVideoClosesOnTheNextFrameWithTheConfiguredOutcome)
{
    auto desktop = host::DesktopHost::install();
    // The configuration is changed through the installed host, so it must be read at the time of
    // use and not fixed at install.
    desktop->config().videoReady = true;
    showVideo("");
    EXPECT_TRUE(m_reports.empty()); // never inside the call
    engine::Director::getInstance()->tick();
    EXPECT_EQ(m_reports, (std::vector<bool>{true}));

    desktop->config().videoWatched = false;
    showVideo("");
    // Each shown video needs a frame of its own here, because its report is not due until the tick
    // after the call.
    engine::Director::getInstance()->tick();
    EXPECT_EQ(m_reports, (std::vector<bool>{true, false}));
    // Both videos count as shown, including the one that was not watched to the end.
    EXPECT_EQ(desktop->getVideosShown(), 2);
}

TEST_F(DesktopHostTest, SettingsGiveTheAnswers)
{
    host::HostSettings settings;
    // Spaces around the first equals sign are dropped and everything after it belongs to the
    // value. That is why the "=" and "#" inside the address survive, while a line that starts with
    // "#" is a comment. List items are trimmed, and the empty one after the last comma is left
    // out.
    settings.parse("# desktop host\n"
                   "package.name = com.example.zarbo\n"
                   "version.name=3.0\n"
                   "version.code = 30\n"
                   "installed = com.example.first, com.example.second ,\n"
                   "online.CFG_GOOGLE_PLAY = {\"ad_enable\":\"1\", \"up_url\":\"http://x/?a=b#c\"}\n"
                   "online.UP_OFFICIAL_URL =\n"
                   "video.ready = false\n"
                   "video.ready.Vungle = true\n"
                   "video.watched = no\n");
    host::DesktopHostConfig config = host::DesktopHostConfig::fromSettings(settings);
    EXPECT_EQ(config.packageName, "com.example.zarbo");
    EXPECT_EQ(config.versionName, "3.0");
    EXPECT_EQ(config.versionCode, 30);
    EXPECT_EQ(config.installedPackages, (std::set<std::string>{"com.example.first", "com.example.second"}));
    EXPECT_EQ(config.onlineParams.at("CFG_GOOGLE_PLAY"), "{\"ad_enable\":\"1\", \"up_url\":\"http://x/?a=b#c\"}");
    // A key with nothing after the equals sign is present with an empty value, which is not the
    // same as a parameter that was never set.
    EXPECT_EQ(config.onlineParams.at("UP_OFFICIAL_URL"), "");
    EXPECT_FALSE(config.videoWatched);

    auto desktop = host::DesktopHost::install(config);
    // The setting for a named network overrides the general one: Vungle is ready although
    // video.ready is false, while Unity and the empty name fall back to false.
    EXPECT_TRUE(isVideoReady("Vungle"));
    EXPECT_FALSE(isVideoReady("Unity"));
    EXPECT_FALSE(isVideoReady(""));
    // Opening succeeds only for packages named in the installed list.
    EXPECT_TRUE(desktop->openApp("com.example.second"));
    EXPECT_FALSE(desktop->openApp("com.example.third"));
    // Every form used above is accepted without a message, including the trailing comma and the
    // "no" for a boolean.
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST(HostSettings, DamagedLinesAndValuesAreLoggedAndSkipped)
{
    // This test has no fixture, so it clears the shared log itself before counting.
    engine::Log::clear();
    host::HostSettings settings;
    settings.parse("no equals sign\n"
                   " = value without key\n"
                   "version.code = 12x\n"
                   "video.ready = maybe\n"
                   "good = 1\n"
                   "good = 2\n",
                   "test.cfg");
    // Parsing reports only the two lines without a usable key or equals sign. Bad values pass at
    // this stage, because they are stored as text and converted when asked for.
    EXPECT_EQ(engine::Log::count("test.cfg line"), 2u);
    // A repeated key is not an error: the later line wins.
    EXPECT_EQ(settings.getString("good", ""), "2");
    // "12x" is refused as a whole and gives the caller's default of 7, not the leading 12.
    EXPECT_EQ(settings.getInt("version.code", 7), 7);
    EXPECT_TRUE(settings.getBool("video.ready", true));
    // Two damaged lines from parsing plus two values that failed to convert make four.
    EXPECT_EQ(engine::Log::count("host settings:"), 4u);
    EXPECT_EQ(settings.getInt("missing", -1), -1);
    EXPECT_TRUE(settings.getList("missing").empty());
}

TEST_F(DesktopHostTest, MissingSettingsFileGivesDefaults)
{
    auto desktop = host::DesktopHost::installFromFile("/nonexistent/host.cfg");
    EXPECT_EQ(desktop->packageName(), "com.zarbo.escape");
    // A file that cannot be read is reported once by its path, and the host is installed with
    // defaults all the same.
    EXPECT_EQ(engine::Log::count("/nonexistent/host.cfg"), 1u);

    // A writable array and not a pointer to a literal, because mkstemp writes the chosen name over
    // the X characters.
    char path[] = "/tmp/zarbo-host-XXXXXX";
    int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next line reads it.
    std::ofstream(path) << "version.code = 77\n";
    EXPECT_EQ(host::DesktopHost::installFromFile(path)->versionCode(), 77);
    std::remove(path);
}

} // namespace
