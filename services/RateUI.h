#pragma once

#include "foundation/BaseLayer.h"

#include <functional>
#include <string>

namespace engine {
class Label;
class Node;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

// The offer to rate the game, at most once every 86401 s: asks whether the
// player likes the game, then leads to the store page (rate page) or to a
// feedback page. Its three pages are built in code, one handler per button.
// It takes every touch that its buttons do not and handles no key.
class RateUI : public BaseLayer {
public:
    static constexpr const char* KEY_VERSION = "KEY_RATE_VERSION";
    static constexpr const char* KEY_ENABLE = "KEY_RATE_ENABLE";
    static constexpr const char* KEY_LAST_TIME = "KEY_RATE_LAST_RATE_TIME";

    // When the social features and the remote ad switch are on and the
    // offer's schedule allows, adds the dialog with the backdrop (may be
    // null) to `parent` at `zOrder`, restarts the schedule's clock and
    // returns true.
    static bool show(engine::Node* parent, engine::Node* backdrop, int zOrder);
    static RateUI* create(engine::Node* backdrop);
    // The layer's own init stays reachable beside this one.
    using engine::Layer::init;
    virtual bool init(engine::Node* backdrop);

    // Opens this app's page in the store and disarms the offer.
    static void rateGame();
    // Opens the maker's developer page and disarms the offer.
    static void moreGame();

    // Node names: the pages, and the close button; a page button is named
    // after the text id of its title.
    static constexpr const char* ASK_PAGE = "RateAskPage";
    static constexpr const char* RATE_PAGE = "RateRatePage";
    static constexpr const char* FEEDBACK_PAGE = "RateFeedbackPage";
    static constexpr const char* CLOSE_BUTTON = "RateCloseBT";

protected:
    RateUI() = default;

private:
    using Action = std::function<void()>;

    void initAskNode();
    void initRateNode();
    void initFeedbackNode();
    engine::Node* createPage(const char* name, bool visible);
    engine::Label* createLabel(engine::Node* page, const std::string& text);
    // Button `index` of a page, 0 the lowest; `action` runs on release.
    engine::ui::Button* createButton(engine::Node* page, Action action, const std::string& titleId, int index);
    // A page's label text: the text of `tid` with the app's name put in.
    std::string withAppName(const std::string& tid) const;
    void switchPage(engine::Node* from, engine::Node* to);
    void close();

    engine::Node* m_content = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Node* m_askPage = nullptr;
    engine::Node* m_ratePage = nullptr;
    engine::Node* m_feedbackPage = nullptr;
};
