#include "services/JniUtils.h"
#include "services/OrderedDictionary.h"
#include "services/SdkConfig.h"

#include "SdkSettings.h"

#include "engine/base/Log.h"
#include "engine/base/StringObject.h"

#include "host/HostMap.h"

#include "tests/services/ServicesTestFixture.h"

namespace {

using host::Value;

class SdkConfigTest : public test::ServicesTest {
protected:
    Value askForConfig()
    {
        return registry().callNative("com/framework/common/GlobalDefine", "nativeGetConfig", "()Ljava/util/HashMap;");
    }

    static std::vector<std::pair<std::string, std::string>> entriesOf(const Value& map)
    {
        std::vector<std::pair<std::string, std::string>> entries;
        auto* hostMap = dynamic_cast<host::HostMap*>(map.asObject().get());
        if (!hostMap)
            return entries;
        for (const auto& [key, value] : hostMap->getEntries()) {
            EXPECT_EQ(value.getType(), Value::Type::STRING) << key.asString();
            entries.emplace_back(key.asString(), value.asString());
        }
        return entries;
    }
};

} // namespace

TEST_F(SdkConfigTest, TheHostGetsTheFifteenPairsInOrder)
{
    putTable("channel.csv", "ID,Name,AdParameter,UmengConfigKey\r\n2,Amazon,a,K\r\n", true);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ADGDT_APP_ID", SDK_GDT_APP_ID},
        {"ADGDT_BANNER_ID", SDK_GDT_BANNER_ID},
        {"ADGDT_INTERSTITIAL_ID", SDK_GDT_INTERSTITIAL_ID},
        {"ADMOB_BANNER_ID", SDK_ADMOB_BANNER_ID},
        {"ADMOB_INTERSTITIAL_ID", SDK_ADMOB_INTERSTITIAL_ID},
        {"CHARTBOOST_ID", SDK_CHARTBOOST_ID},
        {"CHARTBOOST_SIGNATURE", SDK_CHARTBOOST_SIGNATURE},
        {"BAIDU_APP_ID", SDK_BAIDU_APP_ID},
        {"QIHU_BANNNER_ID", SDK_QIHU_BANNER_ID},
        {"QIHU_INTERSTITIAL_ID", SDK_QIHU_INTERSTITIAL_ID},
        {"KTPLAY_KEY", SDK_KTPLAY_KEY},
        {"KTPLAY_SECRET", SDK_KTPLAY_SECRET},
        {"WECHAT_APP_ID", SDK_WECHAT_APP_ID},
        {"UMENG_APP_KEY", ANALYTICS_APP_KEY},
        {"CHANNEL_NAME", "GP"},
    };
    const Value map = askForConfig();
    ASSERT_EQ(map.getType(), Value::Type::OBJECT);
    EXPECT_EQ(map.asObject()->getClassPath(), "java/util/HashMap");
    EXPECT_EQ(entriesOf(map), expected);
}

TEST_F(SdkConfigTest, TheDefaultSettingsHaveTheirForms)
{
    EXPECT_STREQ(ANALYTICS_APP_KEY, "b8e3f6a1c4d7e2b9f5a0c3d6");
    const std::pair<const char*, size_t> lengths[] = {
        {SDK_GDT_APP_ID, 10},      {SDK_GDT_BANNER_ID, 19},       {SDK_GDT_INTERSTITIAL_ID, 19},
        {SDK_CHARTBOOST_ID, 24},   {SDK_CHARTBOOST_SIGNATURE, 40}, {SDK_BAIDU_APP_ID, 8},
        {SDK_QIHU_BANNER_ID, 10},  {SDK_QIHU_INTERSTITIAL_ID, 10}, {SDK_KTPLAY_KEY, 9},
        {SDK_KTPLAY_SECRET, 40},   {SDK_WECHAT_APP_ID, 18},
    };
    for (const auto& [value, length] : lengths)
        EXPECT_EQ(std::string(value).size(), length) << value;
}

TEST_F(SdkConfigTest, EachCallMakesANewMapAndLogsAroundTheConversion)
{
    const Value first = askForConfig();
    const Value second = askForConfig();
    EXPECT_NE(first.asObject(), second.asObject());
    EXPECT_EQ(entriesOf(first), entriesOf(second));

    std::vector<std::string> lines;
    for (const std::string& line : engine::Log::lines())
        if (line.find("channelName:GP") != std::string::npos || line == "config load end!")
            lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{" ------------------------channelName:GP", "config load end!",
                                               " ------------------------channelName:GP", "config load end!"}));
}

TEST_F(SdkConfigTest, NoSecretOrIdReachesTheLog)
{
    askForConfig();
    for (const char* secret : {SDK_CHARTBOOST_SIGNATURE, SDK_KTPLAY_KEY, SDK_KTPLAY_SECRET, ANALYTICS_APP_KEY,
                               SDK_GDT_APP_ID, SDK_WECHAT_APP_ID})
        EXPECT_FALSE(engine::Log::contains(secret)) << secret;
}

TEST_F(SdkConfigTest, AHostWithoutTheMapClassGetsNull)
{
    registry().removeClass("java/util/HashMap");
    EXPECT_EQ(askForConfig().getType(), Value::Type::NULL_REFERENCE);
    EXPECT_TRUE(engine::Log::contains("config load end!"));
}

TEST_F(SdkConfigTest, TheConversionNamesWhatIsNotAString)
{
    OrderedDictionary* dictionary = OrderedDictionary::create();
    dictionary->setObject(engine::StringObject::create("first"), "text");
    dictionary->setObject(OrderedDictionary::create(), "nested");
    dictionary->setObject(nullptr, "none");
    dictionary->setObject(engine::StringObject::create("again"), "text"); // keeps its place
    const Value map = JniUtils::createHashMap(&registry(), dictionary);
    EXPECT_EQ(entriesOf(map), (std::vector<std::pair<std::string, std::string>>{
                                  {"text", "again"}, {"nested", "Dictionary"}, {"none", "Unknown Object"}}));
    // Made through the map class's "(I)V" constructor and filled with "put".
    const auto puts = registry().getCallsTo("java/util/HashMap", "put");
    EXPECT_EQ(puts.size(), 3u);
}
