/*
 * Loads the channel table once, in the constructor, into a vector and answers name lookups by
 * scanning it from the front. The social switch does not come from the table: it is asked of
 * UmengConfigMgr on each call.
 */
#include "services/ChannelMgr.h"

#include "foundation/TableReader.h"
#include "services/UmengConfigMgr.h"

#include "engine/base/Log.h"

#include <cstdlib>

namespace {
ChannelMgr* s_instance = nullptr;
}

ChannelMgr* ChannelMgr::getInstance() {
    if (!s_instance) s_instance = new ChannelMgr();
    return s_instance;
}

void ChannelMgr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

ChannelMgr::ChannelMgr() {
    TableReader::readRows("channel.csv", [this](const Row& row) {
        Channel channel;
        // atoi turns an empty or non-numeric ID into 0, so such a row is kept under ID 0.
        channel.ID = std::atoi(row["ID"].c_str());
        channel.Name = row["Name"];
        channel.AdParameter = row["AdParameter"];
        channel.UmengConfigKey = row["UmengConfigKey"];
        m_channels.push_back(channel);
    });
}

std::string ChannelMgr::getName(int id) const {
    for (const Channel& channel : m_channels) {
        engine::log(" ------------------------channelName:%s", channel.Name.c_str());
        if (channel.ID == id) return channel.Name;
    }
    return "";
}

bool ChannelMgr::isKTEnabled() const {
    return UmengConfigMgr::getInstance()->isADEnabled();
}
