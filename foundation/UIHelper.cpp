/*
 * Gathers stateless helpers for searching and ordering node trees, for playing scene-file
 * animations, for a date window and for the links to the series' other games. addTipsUI() joins
 * the first two: it builds a node from a file, fills and sizes it through getChild(), then runs a
 * timeline of the same file whose end event removes the node. isCanToOtherZarboki() decides
 * whether a game may be offered, taking the third game's link from the JSON that Zarboki3DownUrl()
 * reads. gotoZarboki1() makes its own check for the installed game.
 */
#include "foundation/UIHelper.h"

#include "app/PackageUtil.h"
#include "app/__Platform.h"
#include "app/__UmengOnlineConfig.h"
#include "services/UmengConfigMgr.h"

#include "LinkSettings.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/platform/Device.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <memory>

namespace {

const char* const kHolidayStart = "2016-12-01 00:00:00";
const char* const kHolidayEnd = "2017-02-28 00:00:00";
const char* const kHolidayPattern = "%Y-%m-%d %H:%M:%S";

const char* const kTipsText = "NoWeixinText";
const char* const kTipsPanel = "BgPanel";
// Added to the text's size as a whole, not per side: the 30 is shared by left and right, the 20
// below by top and bottom.
constexpr float kTipsPaddingWidth = 30;
constexpr float kTipsPaddingHeight = 20;

// A child's name is tested before its subtree, and its subtree before the next sibling: with
// children A (holding an X) and X, the X inside A is returned. `node` itself is not tested and
// must not be null.
engine::Node* findDepthFirst(engine::Node* node, const std::string& name)
{
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name)
            return child;
        if (engine::Node* found = findDepthFirst(child, name))
            return found;
    }
    return nullptr;
}

// Sizes the tip's panel around its text and centres both.
void fitTipsPanel(engine::Node* tip)
{
    engine::Node* panel = UIHelper::getChild(tip, kTipsPanel);
    engine::Node* text = UIHelper::getChild(tip, kTipsText);
    if (panel == nullptr || text == nullptr || panel->getParent() == nullptr || text->getParent() == nullptr) {
        engine::log("%s: no '%s' or '%s'; the tip keeps its layout", UIHelper::TIPS_FILE, kTipsPanel, kTipsText);
        return;
    }
    const engine::Size panelSize = panel->getContentSize();
    const engine::Size textSize = text->getContentSize();
    // Grows the panel but never shrinks it: a 200 x 50 panel around a 250 x 20 text becomes 280 x
    // 50, since 250 + 30 exceeds 200 while 20 + 20 stays under 50.
    const engine::Size size(std::max(panelSize.width, textSize.width + kTipsPaddingWidth),
                            std::max(panelSize.height, textSize.height + kTipsPaddingHeight));
    panel->getParent()->setContentSize(size);
    panel->setContentSize(size);
    const engine::Size around = panel->getParent()->getContentSize();
    panel->setPosition(around.width / 2, around.height / 2);
    // Read after the resize, since the text may sit in the panel itself and must then be centred
    // in the new size.
    const engine::Size textParent = text->getParent()->getContentSize();
    text->setPosition(textParent.width / 2, textParent.height / 2);
}

bool isUsableLink(const std::string& link)
{
    return !link.empty() && link != "0" && link != "1" && link != " ";
}

} // namespace

void UIHelper::getChildren(engine::Node* node, std::vector<engine::Node*>& out)
{
    if (node == nullptr)
        return;
    for (engine::Node* child : node->getChildren()) {
        out.push_back(child);
        getChildren(child, out);
    }
}

engine::Node* UIHelper::getChild(engine::Node* root, const std::string& name)
{
    // The same order as getChildren, stopping at the first match.
    return root == nullptr ? nullptr : findDepthFirst(root, name);
}

void UIHelper::reorder(engine::Node* node)
{
    if (node == nullptr)
        return;
    // A copy: each reorder sorts the children again.
    const std::vector<engine::Node*> children(node->getChildren().begin(), node->getChildren().end());
    // Steps of ten leave room to slot a node between two siblings, say at 15, without renumbering
    // the rest.
    int zOrder = 10;
    for (engine::Node* child : children) {
        node->reorderChild(child, zOrder);
        zOrder += 10;
    }
}

engine::Timeline* UIHelper::createActionTimeline(const std::string& file, const std::string& animation, bool loop)
{
    engine::Timeline* timeline = engine::SceneReader::getInstance()->createTimeline(file);
    if (timeline == nullptr)
        return nullptr;
    // An unknown animation name is only logged and the caller still gets the timeline, so null
    // means just that the file gave none.
    if (animation.empty())
        timeline->gotoFrameAndPlay(timeline->getStartFrame(), loop);
    else if (!timeline->play(animation, loop))
        engine::log("%s: no animation '%s'", file.c_str(), animation.c_str());
    return timeline;
}

void UIHelper::addTipsUI(engine::Node* parent, const std::string& text)
{
    if (parent == nullptr)
        return;
    engine::Node* tip = engine::SceneReader::getInstance()->createNode(TIPS_FILE);
    if (tip == nullptr)
        return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::ui::LayoutPass::applyWithSize(tip, visible);
    parent->addChild(tip, TOP_Z_ORDER);
    engine::ui::LayoutPass::applyWithSize(tip, visible);

    // The text goes in before fitTipsPanel() measures it; the other way round the panel would be
    // sized for the text that came with the file.
    if (auto* label = dynamic_cast<engine::ui::Text*>(getChild(tip, kTipsText)))
        label->setString(text);
    fitTipsPanel(tip);

    engine::Timeline* timeline = createActionTimeline(TIPS_FILE, "", false);
    if (timeline == nullptr)
        return;
    timeline->setFrameEventCallback([tip](const std::string& event) {
        if (event == TIPS_END_EVENT)
            tip->removeFromParent();
    });
    tip->runAction(timeline);
}

bool UIHelper::isChristmasPanelTime()
{
    const std::time_t start = engine::Clock::parseLocalTime(kHolidayStart, kHolidayPattern);
    const std::time_t end = engine::Clock::parseLocalTime(kHolidayEnd, kHolidayPattern);
    const std::time_t now = static_cast<std::time_t>(engine::Clock::nowSeconds());
    // Both ends are excluded: the first second that counts is 2016-12-01 00:00:01, the last
    // 2017-02-27 23:59:59.
    return now > start && now < end;
}

bool UIHelper::isCanToOtherZarboki(int game)
{
    if (!UmengConfigMgr::getInstance()->isADEnabled())
        return false;
    // An installed game 1 needs no link. Game 3 is judged by its link alone, and any other number
    // leaves the link empty and so gives false.
    if (game == 1 && PackageUtil::installed(SERIES_GAME1_PACKAGE))
        return true;
    std::string link;
    if (game == 1)
        link = SERIES_GAME1_STORE_URL;
    else if (game == 3)
        link = Zarboki3DownUrl();
    return isUsableLink(link);
}

std::string UIHelper::Zarboki3DownUrl()
{
    const std::string value = __UmengOnlineConfig::getConfigParams(GAME3_CONFIG_KEY);
    if (value.empty() || value == "1")
        return std::string();
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    // A syntax error keeps what was read before it.
    reader->parse(value.data(), value.data() + value.size(), &root, &errors);
    // find() accepts only an object or null, so an array or a number has to stop here.
    // {"gp_url":"x"} gives "x", while ["x"] and {"gp_url":5} both give "".
    if (!root.isObject())
        return std::string();
    const std::string key = "gp_url";
    const Json::Value* link = root.find(key.data(), key.data() + key.size());
    return link != nullptr && link->isString() ? link->asString() : std::string();
}

void UIHelper::gotoZarboki1()
{
    if (PackageUtil::installed(SERIES_GAME1_PACKAGE)) {
        __Platform::openApp(SERIES_GAME1_PACKAGE);
        return;
    }
    if (engine::Device::getCurrentLanguage() == engine::LanguageType::CHINESE)
        __Platform::openUrl(MAKER_GAMES_PAGE_URL);
    else
        __Platform::openUrl(MAKER_DEVELOPER_PAGE_URL);
}

std::string UIHelper::storePageLink()
{
    return std::string(STORE_WEB_PAGE_URL) + "?id=" + PackageUtil::packageName();
}
