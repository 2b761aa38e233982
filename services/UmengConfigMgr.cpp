/*
 * Reads one JSON value from the remote parameters into m_config and answers questions about ads
 * and updates from it. The constructor loads at once; a value that is empty, "1" or damaged leaves
 * m_config as it was. Only a configuration made by configFrom() has its stale flag cleared; while
 * the flag is set, the queries call load() again through loadIfStale(). Once it is cleared, they
 * go on using the values they have.
 */
#include "services/UmengConfigMgr.h"

#include "app/PackageUtil.h"
#include "app/__Platform.h"
#include "app/__Umeng.h"

#include "SdkSettings.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"

#include <json/reader.h>
#include <json/value.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {
UmengConfigMgr* s_instance = nullptr;

// The text of `key`, or nothing when the key is missing. The values are
// meant to be strings; a boolean or a number reads as its text, and an
// array, an object or null counts as missing.
std::optional<std::string> textOf(const Json::Value& root, const char* key) {
    const Json::Value& value = root[key];
    if (value.isString() || value.isBool() || value.isNumeric()) return value.asString();
    return std::nullopt;
}

int numberOf(const std::string& text) {
    // Text that does not start with a number gives 0, and what follows a number is ignored: "" and
    // "on" give 0, "12b" gives 12.
    return std::atoi(text.c_str());
}

// A number whose empty text counts as "1"; a missing key gives 1 too.
std::string textOrOne(const Json::Value& root, const char* key) {
    std::string text = textOf(root, key).value_or("");
    return text.empty() ? "1" : text;
}
} // namespace

UmengConfigMgr* UmengConfigMgr::getInstance() {
    if (!s_instance) s_instance = new UmengConfigMgr();
    return s_instance;
}

void UmengConfigMgr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

UmengConfigMgr::UmengConfigMgr() {
    load();
}

void UmengConfigMgr::load() {
    engine::log(" ------------------------configKey:%s ", CONFIG_KEY);
    const std::string value = __Umeng::getConfigParam(CONFIG_KEY);
    if (value.empty() || value == "1") return;

    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(value.data(), value.data() + value.size(), &root, &errors)) {
        // A damaged value must not switch ads and updates off for the rest of
        // the run: keep what we have and ask again on the next query.
        engine::log("remote configuration %s is not valid JSON, keeping the previous values: %s", CONFIG_KEY,
                    errors.c_str());
        return;
    }
    // A bare number or an array can parse as well, but jsoncpp looks up by key only in an object
    // or null.
    if (!root.isObject()) {
        engine::log("remote configuration %s is not a JSON object, keeping the previous values", CONFIG_KEY);
        return;
    }
    m_config = configFrom(root);
}

UmengConfigMgr::Config UmengConfigMgr::configFrom(const Json::Value& root) {
    // Starts from the defaults, so a key that an earlier value had and this one lacks does not
    // carry over.
    Config config;
    config.ad_enable = numberOf(textOf(root, "ad_enable").value_or(""));
    config.can_update = textOf(root, "can_update").value_or("").empty() ? 0 : 1;
    config.version_code = numberOf(textOf(root, "version_code").value_or(""));
    config.video_enable = numberOf(textOrOne(root, "video_enable"));
    config.follow_enable = numberOf(textOrOne(root, "follow_enable"));
    const std::string showGift = textOrOne(root, "show_gift");
    config.show_gift = numberOf(showGift);
    engine::log(" ------------------- showGift:%s", showGift.c_str());
    config.must_up = numberOf(textOf(root, "must_up").value_or(""));
    config.up_des_cn = textOf(root, "up_des_cn").value_or("");
    config.up_des_en = textOf(root, "up_des_en").value_or("");
    // These two keep their defaults when the key is missing, where the numbers above fall back to
    // 0 or 1.
    if (auto yezi = textOf(root, "video_yezi_state")) config.video_yezi_state = numberOf(*yezi);
    if (auto midie = textOf(root, "video_midie_state")) config.video_midie_state = numberOf(*midie);
    const std::string url = textOf(root, "up_url").value_or("");
    if (url.find("http") != std::string::npos) config.up_url = url;
    config.stale = false;
    return config;
}

void UmengConfigMgr::loadIfStale() {
    if (m_config.stale) load();
}

bool UmengConfigMgr::isADEnabled() {
    loadIfStale();
    // A build older than version_code has ads on whatever ad_enable says: with version_code 20,
    // build 19 returns true, while build 20 goes by ad_enable.
    if (PackageUtil::versionCode() < m_config.version_code) return true;
    loadIfStale();
    return m_config.ad_enable != 0;
}

bool UmengConfigMgr::isCanShowOfficialDown() {
    loadIfStale();
    const int running = PackageUtil::versionCode();
    engine::log("--------------officialVersionCode: %d, curVesionCode: %d", m_config.version_code, running);
    // Only an older build is offered the update: with version_code 20, build 19 goes on and build
    // 20 stops here.
    if (running >= m_config.version_code) return false;
    if (m_config.can_update == 0) return false;
    const std::string url = getUpUrl();
    // The fallback parameter in getUpUrl() does not pass the "http" test of configFrom(), so texts
    // that stand for no link are sorted out here.
    return !(url.empty() || url == "0" || url == "1" || url == " ");
}

std::string UmengConfigMgr::getUpUrl() {
    loadIfStale();
    if (m_config.stale) return m_config.up_url;
    if (m_config.up_url.empty()) return __Umeng::getConfigParam(OFFICIAL_URL_KEY);
    return m_config.up_url;
}

void UmengConfigMgr::downOfficialVersion() {
    __Platform::openUrl(getUpUrl());
}

bool UmengConfigMgr::isMustUpOfficial() {
    loadIfStale();
    return m_config.must_up != 0;
}

std::string UmengConfigMgr::getUpdes() {
    loadIfStale();
    return engine::Device::getCurrentLanguage() == engine::LanguageType::CHINESE ? m_config.up_des_cn
                                                                                 : m_config.up_des_en;
}

bool UmengConfigMgr::isInstllTavolApp() const {
    return PackageUtil::installed(MAKER_APP_PACKAGE);
}
