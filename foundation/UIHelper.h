#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class Timeline;
} // namespace engine

// Static helpers for scene-file trees and for the links to the series'
// other games. The links come from the build's link settings
// (cmake/ZarboLinkSettings.cmake) and the host's online parameters.
class UIHelper {
public:
    UIHelper() = delete;

    static constexpr int TOP_Z_ORDER = 2147482647;
    // The tip layer's file and the frame event that ends it.
    static constexpr const char* TIPS_FILE = "layer_weixintips.csb";
    static constexpr const char* TIPS_END_EVENT = "NoWeixinEndCallBack";
    // The online parameter that carries the third game's link.
    static constexpr const char* GAME3_CONFIG_KEY = "UMENG_CFG_ZARBOKI3";

    // Appends every descendant of `node`, depth first: each child in child
    // order, followed at once by all of its own descendants. The node itself
    // is not added.
    static void getChildren(engine::Node* node, std::vector<engine::Node*>& out);
    // The first node, in the order of getChildren, named exactly `name`;
    // null when none is (the root itself never counts).
    static engine::Node* getChild(engine::Node* root, const std::string& name);
    // Gives the children the local z-orders 10, 20, 30 ... in child order.
    static void reorder(engine::Node* node);

    // The timeline of a scene file, set to play the named animation, or the
    // whole timeline from its start frame when the name is empty; the caller
    // runs it on the node made from the same file. Null (logged) when the
    // file cannot be read.
    static engine::Timeline* createActionTimeline(const std::string& file, const std::string& animation, bool loop);

    // Shows the tip layer with `text` over `parent`, sized around the text;
    // it removes itself at the end of its animation.
    static void addTipsUI(engine::Node* parent, const std::string& text);

    // The holiday date window: strictly after 2016-12-01 00:00:00 and before
    // 2017-02-28 00:00:00, local time.
    static bool isChristmasPanelTime();

    // Whether the series' game of that number (1 or 3) may be offered: ads
    // switched on remotely, and the game installed (game 1) or a usable link.
    static bool isCanToOtherZarboki(int game);
    // The third game's link from the online parameter; "" when it has none.
    static std::string Zarboki3DownUrl();
    // Opens the first game when installed, else the maker's games page
    // (Chinese) or its developer page in the app store (other languages).
    static void gotoZarboki1();

    // This app's page on the store's web site, for share texts:
    // the store page setting + "?id=" + the package name.
    static std::string storePageLink();
};
