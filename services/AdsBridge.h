#pragma once

#include <string>

// Static calls into the host's ads manager ("com/tavol/ads/AdsMgr"). The
// empty network name lets the host choose; "Unity" and "Vungle" name one
// network each. A host without the method answers false and does nothing.
class AdsBridge {
public:
    AdsBridge() = delete;

    static void init(const std::string& network);
    static bool isVideoReady(const std::string& network);
    // The host plays a rewarded video and reports its end through
    // Java_com_tavol_ads_AdsMgr_nativeVideoClosed.
    static void playVideo(const std::string& network);
};
