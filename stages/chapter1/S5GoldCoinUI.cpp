#include "stages/chapter1/S5GoldCoinUI.h"

#include "stages/chapter1/Stage5.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <functional>

namespace {

constexpr const char* kCoinFile = "layer_coin.csb";
constexpr const char* kExplainName = "pExplainUI";
constexpr const char* kMoveSound = "item_coin.mp3";
constexpr const char* kRefuseSound = "voice_no.mp3";
constexpr int kButtons = 10;

// A scene file built to the visible size with its whole timeline playing once.
engine::Node* buildPage(const std::string& file)
{
    engine::Node* page = engine::SceneReader::getInstance()->createNode(file);
    if (page == nullptr)
        return nullptr;
    engine::ui::LayoutPass::applyToVisibleSize(page);
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(file, "", false))
        page->runAction(timeline);
    return page;
}

engine::ui::Widget* widgetIn(engine::Node* root, const std::string& name)
{
    auto* widget = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(root, name));
    if (widget == nullptr)
        engine::log("%s: no widget '%s'", kCoinFile, name.c_str());
    return widget;
}

// Calls `then` when the widget is released.
void onRelease(engine::ui::Widget* widget, std::function<void()> then)
{
    if (widget == nullptr)
        return;
    widget->addTouchEventListener([then](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED)
            then();
    });
}

} // namespace

S5GoldCoinUI* S5GoldCoinUI::create(Stage5* stage, bool explain)
{
    auto* dialog = new S5GoldCoinUI();
    if (dialog->init(stage, explain)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

S5GoldCoinUI::~S5GoldCoinUI() = default;

bool S5GoldCoinUI::init(Stage5* stage, bool explain)
{
    if (!BaseLayer::init() || stage == nullptr || stage->getCoins() == nullptr)
        return false;
    m_stage = stage;
    m_coins = stage->getCoins();
    // Opened again after a confirm, the coins already given stay given.
    m_pile = COINS - (m_coins->hero + m_coins->captain + m_coins->cyclopia + m_coins->pipe + m_coins->scarf);
    engine::Node* root = buildPage(kCoinFile);
    if (root == nullptr)
        return false;
    addChild(root);
    if (explain)
        showExplain();
    wireButtons(root);
    scheduleUpdate();
    return true;
}

void S5GoldCoinUI::wireButtons(engine::Node* root)
{
    onRelease(widgetIn(root, "ExplainBT"), [this] { showExplain(); });
    onRelease(widgetIn(root, "GlodCloseBT"), [this] {
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        m_stage->reSetCoins();
        removeFromParentAndCleanup(true);
    });
    onRelease(widgetIn(root, "GlodSureBT"), [this] {
        m_stage->doGoldComplete();
        removeFromParentAndCleanup(true);
    });
    for (int index = 0; index < kButtons; ++index)
        onRelease(widgetIn(root, format("Button_%d", index)), [this, index] { doCoinsChg(index); });
}

void S5GoldCoinUI::update(float /*dt*/)
{
    updateCoinsUI();
}

int* S5GoldCoinUI::shareOf(int person) const
{
    switch (person) {
    case 0: return &m_coins->hero;
    case 1: return &m_coins->captain;
    case 2: return &m_coins->cyclopia;
    case 3: return &m_coins->pipe;
    case 4: return &m_coins->scarf;
    default: return nullptr;
    }
}

void S5GoldCoinUI::doCoinsChg(int index)
{
    int* share = index >= 0 ? shareOf(index / 2) : nullptr;
    if (share == nullptr)
        return;
    const bool give = index % 2 == 0;
    const bool possible = give ? m_pile >= 1 : *share >= 1;
    if (!possible) {
        SoundMgr::getInstance()->playEffect(kRefuseSound);
        return;
    }
    *share += give ? 1 : -1;
    m_pile += give ? -1 : 1;
    SoundMgr::getInstance()->playEffect(kMoveSound);
}

void S5GoldCoinUI::updateCoinsUI()
{
    const std::pair<const char*, int> texts[] = {
        {"SurplusText", m_pile},           {"ZarboCoinsText", m_coins->hero}, {"CaptainCoinsText", m_coins->captain},
        {"CyclopiaCoinsText", m_coins->cyclopia}, {"PipeCoinsText", m_coins->pipe}, {"ScarfCoinsText", m_coins->scarf}};
    for (const auto& [name, count] : texts)
        if (auto* text = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(this, name)))
            text->setString(format("%d", count));
    if (auto* sure = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(this, "GlodSureBT")))
        sure->setEnabled(m_pile == 0);
}

void S5GoldCoinUI::showExplain()
{
    const bool chinese = engine::Device::getCurrentLanguage() == engine::LanguageType::CHINESE;
    engine::Node* page = buildPage(chinese ? "layer_describition_ch.csb" : "layer_describition_en.csb");
    if (page == nullptr)
        return;
    page->setName(kExplainName);
    addChild(page, 1);
    doExplainUILayout();
}

void S5GoldCoinUI::doExplainUILayout()
{
    auto* panel = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(this, "ExplainPanel"));
    if (panel == nullptr)
        return;
    panel->setTouchEnabled(true);
    onRelease(panel, [this] {
        if (engine::Node* page = UIHelper::getChild(this, kExplainName))
            page->removeFromParentAndCleanup(true);
    });
}
