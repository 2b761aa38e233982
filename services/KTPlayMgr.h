#pragma once

#include <string>
#include <vector>

// The social service. The service itself is not part of this game: every
// call that would reach it does nothing. What it keeps is the list of
// interstitial-notification ids of the online parameter "KT_INTERSTITIAL_LIST"
// and the saved position in it.
class KTPlayMgr {
public:
    static constexpr const char* INTERSTITIAL_LIST_KEY = "KT_INTERSTITIAL_LIST";
    static constexpr const char* INTERSTITIAL_INDEX_KEY = "KEY_KT_INTERSTITIAL_IDX";

    // Made on first use, which reads the list and the saved index.
    static KTPlayMgr* getInstance();
    // Tests: the next getInstance reads them again.
    static void destroyInstance();

    bool isCanUseKT() const { return true; }
    void showInterstitialNotification() {}
    void setNotificationEnabled(bool /*enabled*/) {}
    void showKTPlay() {}
    void reportScore(long long /*score*/, const std::string& /*platformId*/) {}

    const std::vector<std::string>& getInterstitialList() const { return m_interstitialList; }
    // The saved index limited to the list (0 for an empty list).
    int getInterstitialIndex() const { return m_interstitialIndex; }

private:
    KTPlayMgr();
    void loadInterstitialList();

    std::vector<std::string> m_interstitialList;
    int m_interstitialIndex = 0;
};
