#pragma once

#include "app/JniTypes.h"

class OrderedDictionary;

// The ids and keys that the host's ad, social and analytics SDKs need, as
// fifteen key-value pairs in a fixed order. The values are build settings
// (SdkSettings.h); some are secrets, so none is ever logged.
class SdkConfig {
public:
    SdkConfig() = delete;

    // A new dictionary of string objects: the fourteen build values, then
    // "CHANNEL_NAME" from ChannelMgr::getChannelName.
    static OrderedDictionary* createTable();
};

// Native entry of the host class com.framework.common.GlobalDefine: a new
// host map of the table on every call, or null when the host has no map
// class.
jobject Java_com_framework_common_GlobalDefine_nativeGetConfig(JNIEnv* env, jclass clazz);
