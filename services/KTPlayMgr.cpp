/*
 * Reads the interstitial ids from an online parameter and the saved index from the key-value store
 * when the manager is made. The list must be loaded first, because the index is limited to its
 * size.
 */
#include "services/KTPlayMgr.h"

#include "app/__Umeng.h"

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <memory>

namespace {
KTPlayMgr* s_instance = nullptr;
}

KTPlayMgr* KTPlayMgr::getInstance() {
    if (!s_instance) s_instance = new KTPlayMgr();
    return s_instance;
}

void KTPlayMgr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

KTPlayMgr::KTPlayMgr() {
    loadInterstitialList();
    const int saved = engine::UserDefault::getInstance()->getIntegerForKey(INTERSTITIAL_INDEX_KEY, 0);
    // With three ids last is 2, so a saved 7 becomes 2. The max keeps last at 0 for an empty list,
    // as std::clamp needs an upper bound not below the lower.
    const int last = std::max(0, static_cast<int>(m_interstitialList.size()) - 1);
    m_interstitialIndex = std::clamp(saved, 0, last);
}

void KTPlayMgr::loadInterstitialList() {
    const std::string value = __Umeng::getConfigParam(INTERSTITIAL_LIST_KEY);
    if (value.empty()) return;

    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(value.data(), value.data() + value.size(), &root, &errors) || !root.isArray()) {
        engine::log("online parameter %s is not a JSON array, no interstitial ids", INTERSTITIAL_LIST_KEY);
        return;
    }
    for (const Json::Value& element : root) {
        // Other elements are skipped and take up no index.
        if (element.isString()) m_interstitialList.push_back(element.asString());
    }
}
