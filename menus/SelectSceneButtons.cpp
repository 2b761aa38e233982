// The stage map's six buttons, the dialogs they open and the rate or share
// offer.
#include "menus/SelectScene.h"

#include "app/__Platform.h"
#include "foundation/DataMgr.h"
#include "foundation/SoundMgr.h"
#include "foundation/StageData.h"
#include "foundation/UIHelper.h"
#include "menus/CollectAchievementUI.h"
#include "menus/LoadingUI.h"
#include "menus/ShopUI.h"
#include "menus/SkinBuyUI.h"
#include "services/ContinueUI.h"
#include "services/RateUI.h"
#include "services/ShareUI.h"
#include "stage/StageMgr.h"

#include "LinkSettings.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"

#include <array>

namespace {

// Matched against the node name in onButtonTouch; a new button needs an entry here and a branch
// there.
constexpr std::array<const char*, 6> kButtons = {"BackBT",        "HPBuyBT",    "TipsBuyBT",
                                                 "AchievementBT", "ContinueBT", "SkinBT"};
constexpr int kThirdGame = 3;
// Out of 255, so the map stays faintly visible behind the rate offer.
constexpr uint8_t kOfferBackdropOpacity = 200;

bool isChinese()
{
    return engine::Device::getCurrentLanguage() == engine::LanguageType::CHINESE;
}

} // namespace

// All the buttons share one handler, which tells them apart by node name. A button absent from the
// scene file is logged and the rest still work.
void SelectScene::setOthersBTEvent()
{
    for (const char* name : kButtons) {
        auto* button = dynamic_cast<engine::ui::Button*>(find(name));
        if (button == nullptr) {
            engine::log("stage map: '%s' has no button '%s'", SCENE_FILE, name);
            continue;
        }
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); });
    }
}

void SelectScene::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // The press effect gets each phase of the touch, so it can follow press and release, whereas
    // the action below waits for ENDED. Both need the gate open.
    if (m_touchOn)
        doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED || !m_touchOn)
        return;
    SoundMgr::getInstance()->playEffect("tap_icon.mp3");
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::string name = node != nullptr ? node->getName() : std::string();
    if (name == "BackBT") {
        // Not reopened, since the map is being replaced; a second tap finds the gate closed.
        m_touchOn = false;
        engine::Director::getInstance()->replaceScene(
            LoadingUI::createScene(LoadingUI::TARGET_MAIN_MENU, LoadingUI::NO_STAGE));
    } else if (name == "HPBuyBT") {
        // Hearts never run out, so they are always full: the tip shows.
        if (DataMgr::getInstance()->isFullHeart())
            openHpTip();
    } else if (name == "TipsBuyBT") {
        showShopUI();
    } else if (name == "AchievementBT") {
        showCollectAchievementUI();
    } else if (name == "ContinueBT") {
        doContinue();
    } else if (name == "SkinBT") {
        showSkinBuyUI();
    }
}

// A dialog that could not be created is skipped, and the map carries on without it.
void SelectScene::addDialog(engine::Node* dialog, int zOrder)
{
    if (dialog != nullptr)
        addChild(dialog, zOrder);
}

void SelectScene::showShopUI()
{
    // The gate closes before the dialog is made, so a quick second tap cannot open another one; it
    // opens again after 1.5 s.
    setNodeEnable(m_touchOn, false, true, DIALOG_LOCK_SECONDS);
    addDialog(ShopUI::create(), 0);
}

void SelectScene::showCollectAchievementUI()
{
    setNodeEnable(m_touchOn, false, true, DIALOG_LOCK_SECONDS);
    addDialog(CollectAchievementUI::create(), 0);
}

void SelectScene::showSkinBuyUI()
{
    setNodeEnable(m_touchOn, false, true, DIALOG_LOCK_SECONDS);
    // Placed at the top order, above the shop and the achievements, which use order 0.
    addDialog(SkinBuyUI::create(), UIHelper::TOP_Z_ORDER);
}

// Opens the web page when the third game is offered, and the dialog otherwise. The test is the one
// setContinueSprite uses for the picture, so both should change together.
void SelectScene::doContinue()
{
    setNodeEnable(m_touchOn, false, true, DIALOG_LOCK_SECONDS);
    if (UIHelper::isCanToOtherZarboki(kThirdGame)) {
        // The page depends on the device language: one address for Chinese, the other for the
        // rest.
        __Platform::openUrl(isChinese() ? MAKER_GAMES_PAGE_URL : MAKER_DEVELOPER_PAGE_URL);
        return;
    }
    addDialog(ContinueUI::create(), UIHelper::TOP_Z_ORDER);
}

void SelectScene::setContinueSprite()
{
    auto* sprite = dynamic_cast<engine::Sprite*>(find("ContinueSprite"));
    if (sprite == nullptr) {
        engine::log("stage map: '%s' has no sprite 'ContinueSprite'", SCENE_FILE);
        return;
    }
    // Two yes-or-no choices give four pictures: a Chinese device without the offer shows
    // "cn_upcoming.png", another language with it shows "en_IntoPelu3.png".
    const bool offered = UIHelper::isCanToOtherZarboki(kThirdGame);
    const char* frame = isChinese() ? (offered ? "cn_IntoPelu3.png" : "cn_upcoming.png")
                                    : (offered ? "en_IntoPelu3.png" : "en_upcoming.png");
    sprite->setSpriteFrame(frame);
}

// Makes at most one offer: rating comes first, and sharing is tried only if the rating dialog did
// not show and stage 1 is completed. It runs from init on a plain visit, or from revealDot during
// a reveal.
void SelectScene::addOtherUI()
{
    bool shown = false;
    // The range test must come first: a map entered with stage 0 has no table row to read.
    if (m_lastStageId >= 1 && StageMgr::getInstance()->getCFG(m_lastStageId).NeedRate != 0) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        engine::LayerColor* backdrop =
            engine::LayerColor::create(engine::Color4B(0, 0, 0, kOfferBackdropOpacity), visible.width, visible.height);
        shown = RateUI::show(this, backdrop, UIHelper::TOP_Z_ORDER);
    }
    if (!shown && StageData::getInstance()->isStageCompleted(1))
        ShareUI::show(this, UIHelper::TOP_Z_ORDER);
}
