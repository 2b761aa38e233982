/*
 * Runs the main menu, whose music and visible figures follow the player's progress. init() loads
 * the layout first, since the set-up steps after it search m_root, then starts the music and hooks
 * up touches and the back key. One flag, m_buttonsEnabled, is tested by every input handler, so
 * clearing it closes them all together. Input leads to the settings dialog, the exit dialog or,
 * through the loading scene, the stage map.
 */
#include "menus/ManinMenu.h"

#include "foundation/SoundMgr.h"
#include "foundation/StageData.h"
#include "foundation/UIHelper.h"
#include "foundation/DialogFile.h"
#include "menus/EndUI.h"
#include "menus/HolidayGiftUI.h"
#include "menus/LoadingUI.h"
#include "menus/SetUI.h"
#include "services/ChannelMgr.h"
#include "services/DownOfficialVersionUI.h"
#include "services/KTPlayMgr.h"
#include "stage/StageMgr.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Device.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using TouchEventType = engine::ui::Widget::TouchEventType;

// Both tables below are indexed by progressBand(), whose upper clamp comes from this same count.
constexpr int kBandCount = 5;
// By band: chapter 1 to 4, then chapter 5 and the finished game.
constexpr std::array<const char*, kBandCount> kMusicFiles = {
    "bgm_level_03.mp3", "bgm_level_02.mp3", "bgm_orrery.mp3", "bgm_concertina.mp3", "bgm_mysterious.mp3",
};
// How many of the Run nodes setAction() leaves visible; the last two bands both show ten.
constexpr std::array<int, kBandCount> kRunFigures = {4, 6, 8, 10, 10};

constexpr float kDesignWidth = 1136;
constexpr float kDesignHeight = 640;
// Goes to setNodeEnable() with m_buttonsEnabled when the settings or the exit dialog opens.
constexpr float kLockSeconds = 1.5f;
// Out of 255; the settings button returns to it on release or cancel and is fully opaque while
// pressed.
constexpr uint8_t kReleasedOpacity = 165;

} // namespace

engine::Scene* ManinMenu::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (ManinMenu* menu = ManinMenu::create())
        scene->addChild(menu);
    return scene;
}

ManinMenu* ManinMenu::create()
{
    auto* menu = new ManinMenu();
    if (menu->init()) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool ManinMenu::init()
{
    if (!BaseLayer::init())
        return false;
    m_buttonsEnabled = true;
    m_root = DialogFile::loadSized(SCENE_FILE);
    // create() then deletes the menu, and createScene() returns an empty scene.
    if (m_root == nullptr)
        return false;
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(SCENE_FILE, "", true))
        m_root->runAction(timeline);
    addChild(m_root);
    fitPanelToWideScreen();

    if (auto* setButton = DialogFile::find<engine::ui::Widget>(m_root, "SetBT", SCENE_FILE))
        setButton->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onButtonTouched(sender, type); });
    setUpStartText();
    setUpTitle();
    if (engine::Node* holiday = DialogFile::find<engine::Node>(m_root, "ChristmasPanel", SCENE_FILE))
        holiday->setVisible(UIHelper::isChristmasPanelTime());

    SoundMgr* sound = SoundMgr::getInstance();
    sound->setVolume(sound->playMusic(getBgMusicFile(), true), 1.0f);
    setAction();
    addOtherUI();

    if (auto* touchLayout = DialogFile::find<engine::ui::Widget>(m_root, "TouchLayout", SCENE_FILE))
        touchLayout->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onStartTouched(sender, type); });

    auto* keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);

    // The social service shows nothing in this game; the remote switch is
    // still asked first.
    KTPlayMgr* social = KTPlayMgr::getInstance();
    if (ChannelMgr::getInstance()->isKTEnabled() && social->isCanUseKT())
        social->showInterstitialNotification();
    return true;
}

void ManinMenu::fitPanelToWideScreen()
{
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (visible.width <= kDesignWidth)
        return;
    engine::Node* panel = m_root->getChildByName("Panel_1");
    if (panel == nullptr) {
        engine::log("%s: no node 'Panel_1'", SCENE_FILE);
        return;
    }
    // Anchored at the bottom centre, the panel grows upwards and to both sides. At 1420 x 640 the
    // scale is max(1.25, 1) = 1.25.
    panel->setAnchorPoint(engine::Vec2(0.5f, 0));
    panel->setPosition(visible.width / 2, 0);
    panel->setScale(std::max(visible.width / kDesignWidth, visible.height / kDesignHeight));
}

void ManinMenu::setUpStartText()
{
    auto* startText = DialogFile::find<engine::ui::Text>(m_root, "StartText", SCENE_FILE);
    if (startText == nullptr)
        return;
    startText->setString(localString("TID_UI_START"));
    // One round lasts 4.3 s: 1 s out, 0.3 s hidden, 3 s back in, where the 1.5 ease makes the
    // return start slowly.
    startText->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(1.0f), engine::DelayTime::create(0.3f),
        engine::EaseIn::create(engine::FadeIn::create(3.0f), 1.5f))));
}

void ManinMenu::setUpTitle()
{
    auto* title = DialogFile::find<engine::Sprite>(m_root, "StartTitle", SCENE_FILE);
    if (title == nullptr)
        return;
    // The title as loaded is scaled to 79.5 percent of the visible width: on 1136 that is about
    // 903, so a title 602 wide gets about 1.5. A zero width cannot be divided by and is only
    // logged.
    const double width = title->getContentSize().width;
    if (width > 0)
        title->setScale(static_cast<float>(engine::Director::getInstance()->getVisibleSize().width * 0.795 / width));
    else
        engine::log("%s: 'StartTitle' has no width to scale", SCENE_FILE);
    const bool chinese = engine::Device::getCurrentLanguage() == engine::LanguageType::CHINESE;
    title->setSpriteFrame(chinese ? "title.png" : "screen_title.png");
}

// Groups stages by five, rounding up, into bands from 0: stage 5 gives (5 + 4) / 5 - 1 = 0, stage
// 6 gives 1 and stage 21 gives 4. When the unlocked stage equals the row count, one is taken off
// first, so with 26 rows stage 26 counts as 25 and stays in band 4.
int ManinMenu::progressBand(int unlocked, int stageRows)
{
    // Worked out in 64 bits: a stored stage of any int size cannot overflow.
    const int64_t band = (int64_t{unlocked} - (unlocked == stageRows ? 1 : 0) + 4) / 5 - 1;
    // Stage 0 gives -1 and stage 26 of a longer table gives 5; both are pulled into the range of
    // the tables.
    return static_cast<int>(std::clamp<int64_t>(band, 0, kBandCount - 1));
}

int ManinMenu::currentBand() const
{
    return progressBand(StageData::getInstance()->getUnlockedStage(), StageMgr::getInstance()->getRowCount());
}

std::string ManinMenu::getBgMusicFile() const
{
    return kMusicFiles[currentBand()];
}

void ManinMenu::setAction()
{
    // Band 1 gives 6: Run1 to Run6 are shown and the rest hidden, whatever the scene file had set.
    const int shown = kRunFigures[currentBand()];
    for (int i = 1; i <= RUN_FIGURE_COUNT; ++i) {
        const std::string name = "Run" + std::to_string(i);
        if (engine::Node* figure = DialogFile::find<engine::Node>(m_root, name, SCENE_FILE))
            figure->setVisible(i <= shown);
    }
}

void ManinMenu::addOtherUI()
{
    // Both would go to the same top layer, so the gift is offered only when show() returns false.
    if (!DownOfficialVersionUI::show(this, UIHelper::TOP_Z_ORDER))
        HolidayGiftUI::showHolidayGiftUI(this, UIHelper::TOP_Z_ORDER);
}

void ManinMenu::gotoSelectScene()
{
    // Cleared first, so a second tap during the change finds the menu locked.
    m_buttonsEnabled = false;
    SoundMgr::getInstance()->playEffect("click.mp3");
    engine::Director* director = engine::Director::getInstance();
    director->getEventDispatcher()->removeEventListenersForTarget(this, false);
    director->replaceScene(LoadingUI::createScene(LoadingUI::TARGET_STAGE_MAP, LoadingUI::NO_STAGE));
}

void ManinMenu::doBack()
{
    setNodeEnable(m_buttonsEnabled, false, true, kLockSeconds);
    if (EndUI* exitDialog = EndUI::create())
        addChild(exitDialog);
}

void ManinMenu::doBTSpecialEffects(engine::Ref* sender, TouchEventType type)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr)
        return;
    switch (type) {
    case TouchEventType::BEGAN:
        node->setOpacity(255);
        break;
    case TouchEventType::ENDED:
        SoundMgr::getInstance()->playEffect("click.mp3");
        node->setOpacity(kReleasedOpacity);
        break;
    case TouchEventType::CANCELED:
        node->setOpacity(kReleasedOpacity);
        break;
    case TouchEventType::MOVED:
        break;
    }
}

void ManinMenu::onButtonTouched(engine::Ref* sender, TouchEventType type)
{
    // While input is locked the button shows no effect and plays no click either.
    if (m_buttonsEnabled)
        doBTSpecialEffects(sender, type);
    if (type != TouchEventType::ENDED || !m_buttonsEnabled)
        return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node != nullptr && node->getName() == "SetBT") {
        setNodeEnable(m_buttonsEnabled, false, true, kLockSeconds);
        if (SetUI* settings = SetUI::create(this))
            addChild(settings);
    }
}

void ManinMenu::onStartTouched(engine::Ref* /*sender*/, TouchEventType type)
{
    // The start area gets no opacity effect; the click comes from gotoSelectScene().
    if (type == TouchEventType::ENDED && m_buttonsEnabled)
        gotoSelectScene();
}

void ManinMenu::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    // A locked menu lets the key pass by unhandled instead of stopping it.
    if (key != engine::KeyCode::KEY_BACK || !m_buttonsEnabled)
        return;
    event->stopPropagation();
    SoundMgr::getInstance()->playEffect("click.mp3");
    doBack();
}
