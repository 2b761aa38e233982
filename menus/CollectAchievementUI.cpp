/*
 * Fills a page view with one picture and text plate per achievement, dims those the player hasn't
 * earned, and keeps a row of page dots in step with it. init() loads the layout, then
 * initCollect() adds items, dots and a repeating refresh, in that order, since the number of dots
 * comes from the pages that the items created. If the page view is missing the grid stays empty
 * but the layer still opens. The close button and the back key both end in close(), guarded by
 * m_buttonsEnabled.
 */
#include "menus/CollectAchievementUI.h"

#include "menus/AchievementMgr.h"

#include "foundation/DataMgr.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/PageView.h"

namespace {

const char* const kPageView = "CollectPageView";
const char* const kPlateFrame = "button_bottom.png";
const char* const kPlateBackFrame = "physical_02.png";
const char* const kPointFrame = "achievement_point_.png";
const char* const kRefreshKey = "refreshPagePoint";
constexpr float kRefreshSeconds = 0.1f;
constexpr float kScrollThreshold = 0.3f;
constexpr float kPointSpacing = 0.07f;   // of the parent's width
constexpr float kPointHeight = 0.04f;    // of the parent's width as well
constexpr uint8_t kPointOtherOpacity = 120;

// A sprite of the frame; null (logged) when no loaded atlas holds it.
engine::Sprite* spriteOfFrame(const std::string& frame)
{
    // Looked up first so that a missing frame is reported under this layer's file name and the
    // caller can go on without the sprite.
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame) == nullptr) {
        engine::log("%s: no frame '%s'", CollectAchievementUI::SCENE_FILE, frame.c_str());
        return nullptr;
    }
    return engine::Sprite::createWithSpriteFrameName(frame);
}

} // namespace

CollectAchievementUI* CollectAchievementUI::create()
{
    auto* layer = new CollectAchievementUI();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CollectAchievementUI::init()
{
    if (!BaseLayer::init())
        return false;
    SoundMgr::getInstance()->playEffect("ui_open.mp3", false);
    engine::Node* root = engine::SceneReader::getInstance()->createNode(SCENE_FILE);
    if (root == nullptr) {
        engine::log("%s: the achievement grid cannot open", SCENE_FILE);
        return false;
    }
    engine::ui::LayoutPass::applyToVisibleSize(root);
    addChild(root);

    if (auto* close = dynamic_cast<engine::ui::Button*>(UIHelper::getChild(root, "CloseBT")))
        close->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onClose(sender, type); });
    else
        engine::log("%s: no button 'CloseBT'", SCENE_FILE);
    initCollect();

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

engine::ui::PageView* CollectAchievementUI::pageView()
{
    // Searched by name on each call and null when absent or of another class. createCollects() and
    // createPoints() use the result unchecked, so they may run only after the test in
    // initCollect().
    return dynamic_cast<engine::ui::PageView*>(UIHelper::getChild(this, kPageView));
}

void CollectAchievementUI::initCollect()
{
    if (pageView() == nullptr) {
        engine::log("%s: no page view '%s'; the grid stays empty", SCENE_FILE, kPageView);
        return;
    }
    // Numbers start at 1, and the page and column arithmetic below depends on that.
    int index = 1;
    for (const AchievementDef& def : AchievementMgr::getInstance()->getAchievementDefs())
        createCollects(def, index++);
    // Needs the final page count, so it follows the loop.
    createPoints();
    schedule([this](float dt) { refreshPagePoint(dt); }, kRefreshSeconds, kRefreshKey);
}

void CollectAchievementUI::createCollects(const AchievementDef& def, int index)
{
    engine::ui::PageView* view = pageView();
    // Six items a page: numbers 1 to 6 give page 0 and number 7 gives (7 - 1) / 6 = 1.
    const size_t page = static_cast<size_t>((index - 1) / PER_PAGE);
    // Adds pages until the wanted one exists, so numbers may arrive with gaps and getPage() still
    // finds its page.
    while (view->getPageCount() <= page) {
        engine::ui::Layout* layout = engine::ui::Layout::create();
        layout->setContentSize(view->getContentSize());
        view->addPage(layout);
    }
    createAchievementNode(view->getPage(page), def, index);
}

void CollectAchievementUI::createAchievementNode(engine::ui::Layout* page, const AchievementDef& def, int index)
{
    const engine::Size size = page->getContentSize();
    // The remainder is 1, 2, 0 from left to right, so 0 means the right column. Number 6 has
    // remainder 0 (x 0.8) and (6 - 1) / 3 = 1, the lower row (y 0.35); number 7 has remainder 1
    // and 6 / 3 = 2, which is even, so it starts the upper row of the next page.
    const int column = index % 3;
    const float fx = column == 1 ? 0.2f : (column == 2 ? 0.5f : 0.8f);
    const float fy = ((index - 1) / 3) % 2 == 0 ? 0.76f : 0.35f;
    engine::Node* item = engine::Node::create();
    item->setPosition(fx * size.width, fy * size.height);
    page->addChild(item);

    // Without its picture the item still gets its plate and text.
    if (engine::Sprite* picture = spriteOfFrame(def.resource)) {
        picture->setScale(0.7f);
        item->addChild(picture);
    }

    engine::ui::Button* plate = engine::ui::Button::create(kPlateFrame, kPlateFrame, kPlateFrame,
                                                           engine::ui::Widget::TextureResType::PLIST);
    plate->setPosition(0, -113);
    plate->setScale(0.71f);
    plate->setTitleFontSize(24);
    // The plate is only a label, so it must not react to touches; the same frame is given for all
    // three states and its look stays the same.
    plate->setEnabled(false);
    plate->setTitleText(localString(def.msg));
    // So that dimming the item reaches the plate's back picture too.
    plate->setCascadeOpacityEnabled(true);
    if (engine::Sprite* back = spriteOfFrame(kPlateBackFrame)) {
        const engine::Size plateSize = plate->getContentSize();
        back->setPosition(plateSize.width / 2, plateSize.height / 2);
        // The negative z-order puts the picture behind the plate's own drawing.
        plate->addChild(back, -1);
    }
    item->addChild(plate);

    if (!DataMgr::getInstance()->isGetAchievement(def.id)) {
        // Opacity reaches the picture and the plate only with cascading on, so the item needs it
        // as well as the plate. Earned items keep full opacity.
        item->setCascadeOpacityEnabled(true);
        item->setOpacity(DIMMED_OPACITY);
    }
}

void CollectAchievementUI::createPoints()
{
    engine::ui::PageView* view = pageView();
    view->setCustomScrollThreshold(kScrollThreshold);
    // The dots go on the view's parent, not in the view, so they stay put while the pages scroll.
    engine::Node* parent = view->getParent();
    const float width = parent->getContentSize().width;
    const int pages = static_cast<int>(view->getPageCount());
    for (int i = 0; i < pages; ++i) {
        engine::Sprite* point = spriteOfFrame(kPointFrame);
        if (point == nullptr)
            return;
        // refreshPagePoint() finds the dots by this name, so both formats must stay alike.
        point->setName(format("Point%d", i));
        // Centres the row: with 3 pages the first dot is at 0.5 - 2 * 0.5 * 0.07 = 0.43 of the
        // width, the next at 0.50 and 0.57. A single page gives 0.5.
        point->setPosition((0.5f - (pages - 1) * 0.5f * kPointSpacing + i * kPointSpacing) * width,
                           kPointHeight * width);
        parent->addChild(point);
    }
}

void CollectAchievementUI::refreshPagePoint(float /*dt*/)
{
    engine::ui::PageView* view = pageView();
    if (view == nullptr)
        return;
    // The page is polled on a timer, so a dot can lag behind a page change by about
    // kRefreshSeconds.
    const long current = view->getCurrentPageIndex();
    for (long i = 0; i < static_cast<long>(view->getPageCount()); ++i)
        if (engine::Node* point = UIHelper::getChild(this, format("Point%ld", i)))
            point->setOpacity(i == current ? 255 : kPointOtherOpacity);
}

void CollectAchievementUI::onClose(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Also skips the press effect once the layer is closing.
    if (!m_buttonsEnabled)
        return;
    doBTSpecialEffects(sender, type);
    if (type == engine::ui::Widget::TouchEventType::ENDED)
        close();
}

void CollectAchievementUI::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    // Called for any key, before the test, so nothing behind the layer sees a key release while it
    // is open.
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK && m_buttonsEnabled)
        close();
}

void CollectAchievementUI::close()
{
    m_buttonsEnabled = false;
    SoundMgr::getInstance()->playEffect("ui_close.mp3", false);
    // Kept last, since removal may destroy the layer.
    removeFromParentAndCleanup(true);
}
