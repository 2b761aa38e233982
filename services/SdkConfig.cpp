/*
 * Gathers the build settings and the run-time channel name into a string table, which the native
 * entry turns into a Java map for the host.
 */
#include "services/SdkConfig.h"

#include "services/ChannelMgr.h"
#include "services/JniUtils.h"
#include "services/OrderedDictionary.h"

#include "SdkSettings.h"

#include "engine/base/Log.h"
#include "engine/base/StringObject.h"

#include <utility>

OrderedDictionary* SdkConfig::createTable() {
    // The keys are the host's own, "QIHU_BANNNER_ID" with three N included.
    const std::pair<const char*, const char*> values[] = {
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
    };
    OrderedDictionary* table = OrderedDictionary::create();
    // The list order becomes the table order; a key listed twice would keep its first place and
    // take the later value.
    for (const auto& [key, value] : values) table->setObject(engine::StringObject::create(value), key);

    const std::string channel = ChannelMgr::getInstance()->getChannelName();
    engine::log(" ------------------------channelName:%s", channel.c_str());
    table->setObject(engine::StringObject::create(channel), "CHANNEL_NAME");
    return table;
}

jobject Java_com_framework_common_GlobalDefine_nativeGetConfig(JNIEnv* env, jclass /*clazz*/) {
    // The table is autoreleased, so it is not released here. The map may be null, and the end of
    // loading is logged all the same.
    jobject map = JniUtils::createHashMap(env, SdkConfig::createTable());
    engine::log("config load end!");
    return map;
}
