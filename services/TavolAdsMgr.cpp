#include "services/TavolAdsMgr.h"

#include "services/UmengConfigMgr.h"

#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"

namespace {
TavolAdsMgr* s_instance = nullptr;
}

TavolAdsMgr* TavolAdsMgr::getInstance() {
    if (!s_instance) s_instance = new TavolAdsMgr();
    return s_instance;
}

void TavolAdsMgr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

bool TavolAdsMgr::haveTavolAds() {
    if (!UmengConfigMgr::getInstance()->isADEnabled()) return false;
    return loadNextIconFile();
}

bool TavolAdsMgr::loadNextIconFile() {
    // With no promoted apps the next app to show is the empty record.
    m_currentApp = AppInfo();
    return !m_currentApp.empty;
}

void TavolAdsMgr::showTavolGameList(engine::Node* /*parent*/, const engine::Vec2& /*position*/) {
    // The switch is still asked, so a stale remote configuration reloads as
    // on every other ad query; with no apps listed there is no entrance.
    UmengConfigMgr::getInstance()->isADEnabled();
}

std::string TavolAdsMgr::getIconFile(const AppInfo& app, bool brand) const {
    return engine::FileUtils::getInstance()->getWritablePath() + resolve(app).packageName +
           (brand ? "_brand" : "_icon") + ".png";
}

std::string TavolAdsMgr::getAdsMsg(const AppInfo& app) const {
    const AppInfo& shown = resolve(app);
    const bool chinese = engine::Device::getCurrentLanguage() == engine::LanguageType::CHINESE;
    const std::vector<std::string>& messages = chinese ? shown.messagesCn : shown.messagesEn;
    return messages.empty() ? "" : messages.front();
}
