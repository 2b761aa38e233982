#pragma once

// The game's one entry to the host's ad layer. Only rewarded videos are
// shown; every answer comes from the host at the moment of the call.
class AdsMgr {
public:
    // Made on first use, which initialises the host's ad layer once.
    static AdsMgr* getInstance();
    // Tests: the next getInstance makes a fresh manager.
    static void destroyInstance();

    // A video of "Unity" is ready, or else one of "Vungle".
    bool isVideoReady();
    // Plays a video of the host's choice when it has one ready and returns
    // true; the outcome arrives later as NOTIFICATION_VIDEO_COMPLETED (watched
    // to the end) and NOTIFICATION_VIDEO_CLOSE (always).
    bool showVideo();

    // No interstitials or banners in this game.
    bool isInterstitialReady() const { return false; }
    void showInterstitial() {}
    void showBannner(bool /*top*/) {}
    void hiddenBanner() {}

private:
    AdsMgr();
};
