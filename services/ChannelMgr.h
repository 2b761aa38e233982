#pragma once

#include <string>
#include <vector>

// The distribution channels of the enciphered table "channel.csv". The
// current channel is the row whose ID is 2.
class ChannelMgr {
public:
    struct Channel {
        int ID = 0;
        std::string Name;
        std::string AdParameter;
        std::string UmengConfigKey;
    };

    // Made on first use, which reads the table.
    static ChannelMgr* getInstance();
    // Tests: the next getInstance reads the table again.
    static void destroyInstance();

    // The Name of the first row whose ID is `id`, else "". Logs the name of
    // every row it passes, the match included.
    std::string getName(int id) const;
    std::string getCurChannelName() const { return getName(2); }
    // The channel name handed to the host's SDKs: always "GP".
    std::string getChannelName() const { return "GP"; }
    // Whether the social features are on: the remote ad switch.
    bool isKTEnabled() const;

    const std::vector<Channel>& getChannels() const { return m_channels; }

private:
    ChannelMgr();

    std::vector<Channel> m_channels;
};
