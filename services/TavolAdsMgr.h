#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

// Promotion of the maker's other apps. Nothing in this game loads promoted
// apps, so there is never an app to show: the screens that ask get the empty
// record, no poster and no games-panel entrance.
class TavolAdsMgr {
public:
    // One promoted app, a plain value. A default record stands for no app.
    struct AppInfo {
        std::string packageName;
        std::vector<std::string> messagesEn;
        std::vector<std::string> messagesCn;
        bool empty = true;
    };

    static TavolAdsMgr* getInstance();
    // Tests: the next getInstance makes a fresh one.
    static void destroyInstance();

    // Asks the remote ad switch first (which reloads a stale remote
    // configuration), then whether there is an app to show: never.
    bool haveTavolAds();
    // Moves to the next app to show; false, as there is none.
    bool loadNextIconFile();
    // Would add the games-panel entrance while ads are on and apps are
    // listed; adds nothing, as none are.
    void showTavolGameList(engine::Node* parent, const engine::Vec2& position);
    // Writable path + package name + "_brand" or "_icon" + ".png"; the empty
    // record stands for the current app.
    std::string getIconFile(const AppInfo& app, bool brand) const;
    // A promotion line in the device language; "" when the app has none.
    std::string getAdsMsg(const AppInfo& app) const;

    const AppInfo& getCurrentApp() const { return m_currentApp; }

private:
    TavolAdsMgr() = default;
    const AppInfo& resolve(const AppInfo& app) const { return app.empty ? m_currentApp : app; }

    AppInfo m_currentApp;
};
