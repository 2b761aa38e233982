/*
 * Lets the player move coins one at a time between a pile and five shares. The shares are edited
 * in place in the stage's record while the pile is counted here; doCoinsChg changes both by one in
 * opposite directions, which keeps their sum. Taps change only the numbers, and update copies them
 * to the texts and the confirm button each frame.
 */
#include "stages/chapter1/S5GoldCoinUI.h"

#include "stages/chapter1/Stage5.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"
#include "stage/DialogOpener.h"

#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kCoinFile = "layer_coin.csb";
constexpr const char* kExplainName = "pExplainUI";
constexpr const char* kMoveSound = "item_coin.mp3";
constexpr const char* kRefuseSound = "voice_no.mp3";
constexpr int kButtons = 10;

} // namespace

S5GoldCoinUI* S5GoldCoinUI::create(Stage5* stage, bool explain)
{
    return createDialog<S5GoldCoinUI>(stage, explain);
}

S5GoldCoinUI::~S5GoldCoinUI() = default;

bool S5GoldCoinUI::init(Stage5* stage, bool explain)
{
    if (stage == nullptr || stage->getCoins() == nullptr || !initDialog(kCoinFile))
        return false;
    m_stage = stage;
    // A borrowed pointer, so an edit is in the stage's record at once. Shares of 5, 5, 4, 4 and 2
    // make 20 and leave a pile of 10.
    m_coins = stage->getCoins();
    // Opened again after a confirm, the coins already given stay given.
    m_pile = COINS - (m_coins->hero + m_coins->captain + m_coins->cyclopia + m_coins->pipe + m_coins->scarf);
    if (explain)
        showExplain();
    wireButtons();
    scheduleUpdate();
    return true;
}

void S5GoldCoinUI::wireButtons()
{
    onRelease("ExplainBT", [this](engine::ui::Widget*) { showExplain(); });
    onRelease("GlodCloseBT", [this](engine::ui::Widget*) {
        play(TAP_SOUND);
        // The edits already stand in the stage's record, so dropping them has to happen there.
        m_stage->reSetCoins();
        close();
    });
    onRelease("GlodSureBT", [this](engine::ui::Widget*) {
        m_stage->doGoldComplete();
        close();
    });
    // One handler serves all ten buttons, so each button's tag has to be its index.
    onNumberedRelease("Button_%d", 0, kButtons - 1,
                      [this](engine::ui::Widget* button) { doCoinsChg(button->getTag()); });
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
    // The sign test is needed because division rounds toward zero: -1 / 2 is 0 and would pick the
    // hero. Index 7 is person 3 (Pipe), odd, so a coin comes back; from 10 up shareOf gives null.
    int* share = index >= 0 ? shareOf(index / 2) : nullptr;
    if (share == nullptr)
        return;
    const bool give = index % 2 == 0;
    const bool possible = give ? m_pile >= 1 : *share >= 1;
    if (!possible) {
        play(kRefuseSound);
        return;
    }
    *share += give ? 1 : -1;
    m_pile += give ? -1 : 1;
    play(kMoveSound);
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
    engine::Node* page = DialogPage::load(chinese ? "layer_describition_ch.csb" : "layer_describition_en.csb");
    if (page == nullptr)
        return;
    // The panel's release handler finds the page by this name to remove it.
    page->setName(kExplainName);
    addChild(page, 1);
    doExplainUILayout();
}

void S5GoldCoinUI::doExplainUILayout()
{
    engine::ui::Widget* panel = findWidget("ExplainPanel");
    if (panel == nullptr)
        return;
    panel->setTouchEnabled(true);
    onRelease(panel, [this](engine::ui::Widget*) {
        if (engine::Node* page = UIHelper::getChild(this, kExplainName))
            page->removeFromParentAndCleanup(true);
    });
}
