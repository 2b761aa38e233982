#pragma once

#include <string>

namespace Json {
class Value;
}

// The remote configuration: the online parameter "CFG_GOOGLE_PLAY", a JSON
// object of text values (switches, the newest official version code, the
// update prompt's texts and link). Until a usable value has been read the
// record is stale and every query asks the host again.
class UmengConfigMgr {
public:
    struct Config {
        int ad_enable = 1;
        int can_update = 1;
        int video_enable = 1;
        int show_gift = 1;
        int version_code = 0;
        int follow_enable = 1;
        int must_up = 0;
        std::string up_url;
        std::string up_des_cn;
        std::string up_des_en;
        int video_yezi_state = 1;
        int video_midie_state = 1;
        bool stale = true;
    };

    static constexpr const char* CONFIG_KEY = "CFG_GOOGLE_PLAY";
    static constexpr const char* OFFICIAL_URL_KEY = "UP_OFFICIAL_URL";

    // Made on first use, which loads once.
    static UmengConfigMgr* getInstance();
    // Tests: the next getInstance makes and loads a fresh one.
    static void destroyInstance();

    // Reads the online parameter; a usable value replaces the whole record.
    // An empty value, "1", text that is not JSON and JSON that is not an
    // object are not usable: the record stays as it was.
    void load();

    // True while the running app is older than the remote version_code,
    // otherwise the remote ad switch.
    bool isADEnabled();
    // The update prompt is due: an older app, updates allowed and a real link.
    bool isCanShowOfficialDown();
    // The remote link, or the online parameter "UP_OFFICIAL_URL" when the
    // loaded record has none.
    std::string getUpUrl();
    void downOfficialVersion();
    bool isMustUpOfficial();
    // The update text in the device language.
    std::string getUpdes();
    // This game never offers the maker's app for download.
    bool isCanDownTavolApp() const { return false; }
    bool isInstllTavolApp() const;

    const Config& getConfig() const { return m_config; }

private:
    UmengConfigMgr();
    void loadIfStale();
    static Config configFrom(const Json::Value& root);

    Config m_config;
};
