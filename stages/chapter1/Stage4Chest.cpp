// Stage 4: the chest's panel of four buttons and four lights, the code that
// opens the portrait door, and the paper found in the chest.

#include "stages/chapter1/Stage4.h"

#include "foundation/Format.h"
#include "stage/DialogPage.h"
#include "stage/SceneObj.h"

#include "engine/nodes/ParticleSystem.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kChestUiFile = "layer_chest_ui.csb";
constexpr const char* kChestUiName = "chestUiNode";
constexpr const char* kPaperFile = "layer_chest_open_ui.csb";
constexpr const char* kPaperName = "pPaperToBigNode";
// One below the top, where the hero starts.
constexpr int kPaperZ = 2147482646;
constexpr const char* kOpenedChestStem = "stage_01_04_02_chest_04";
constexpr const char* kDoorParticles = "stage_01_04_door2.plist";
// The counts of buttons 1 to 4 that open the chest.
constexpr int kCode[Stage4::CHEST_BUTTONS] = {4, 1, 3, 2};

// A view made from a scene file, named; its frame events reach the stage
// as every timeline's do.
engine::Node* createView(const std::string& file, const std::string& name)
{
    engine::Node* view = DialogPage::load(file);
    if (view != nullptr)
        view->setName(name);
    return view;
}

// The panel's buttons and lights are looked up anywhere under the stage.
DialogPage chestPanel(Stage4* stage)
{
    return DialogPage(stage, kChestUiFile);
}

} // namespace

void Stage4::openChestUi()
{
    m_chestState = CHEST_PANEL_OPEN;
    if (engine::Node* panel = createView(kChestUiFile, kChestUiName))
        addChild(panel);
    DialogPage::play(DialogPage::OPEN_SOUND);
}

void Stage4::openPaperUi()
{
    if (m_chestState != CHEST_PAPER_IN)
        return;
    engine::Node* paper = createView(kPaperFile, kPaperName);
    if (paper == nullptr)
        return;
    addChild(paper, kPaperZ);
    DialogPage::play(DialogPage::OPEN_SOUND);
    setPaperCloseBTEvent(paper);
}

void Stage4::setChestBTsEvent()
{
    chestPanel(this).onNumberedRelease("ChestButton%d", 1, CHEST_BUTTONS,
                                       [this](engine::ui::Widget* button) { pressChestButton(button->getTag()); });
}

void Stage4::setCloseBTEvent()
{
    chestPanel(this).onRelease("ButtonBack", [this](engine::ui::Widget*) {
        DialogPage::play(DialogPage::CLOSE_SOUND);
        chestUiExit(false);
    });
}

void Stage4::setPaperCloseBTEvent(engine::Node* paperNode)
{
    DialogPage(paperNode, kPaperFile).onRelease("TipsCloseBT", [this](engine::ui::Widget*) {
        DialogPage::play(DialogPage::CLOSE_SOUND);
        removeChildByName(kPaperName);
    });
}

void Stage4::pressChestButton(int button)
{
    DialogPage::play(DialogPage::TAP_SOUND);
    int count = m_chestCounts[button - 1];
    // The selected button steps its count; another one is only selected.
    if (m_chestButton == button)
        count = count == MAX_LIGHTS ? 0 : count + 1;
    m_chestButton = button;
    doLightState(count);
    m_chestCounts[button - 1] = count;
}

void Stage4::doLightState(int n)
{
    const DialogPage panel = chestPanel(this);
    for (int light = 1; light <= MAX_LIGHTS; ++light)
        if (engine::Node* node = panel.findNode(format("ChestPoint%d", light)))
            node->setVisible(n >= light);
}

void Stage4::chestUiExit(bool opened)
{
    removeChildByName(kChestUiName);
    m_isTouchEnable = true;
    if (!opened) {
        m_chestState = CHEST_CLOSED;
        return;
    }
    m_chestState = CHEST_OPENED;
    if (SceneObj* chest = m_model.getSceneObj("Chest"))
        chest->setResource(kOpenedChestStem);
    runTimelineAction("ChestOpen");
}

void Stage4::updatePassword()
{
    if (m_chestState != CHEST_PANEL_OPEN)
        return;
    for (int button = 0; button < CHEST_BUTTONS; ++button)
        if (m_chestCounts[button] != kCode[button])
            return;

    chestUiExit(true);
    runTimelineAction("PortraitDoorOpen");
    m_isTouchEnable = false;
    clearIntro("Portrait");

    engine::Node* point = m_model.getCsbNode("ParticleDoorPoint");
    if (point == nullptr || point->getParent() == nullptr)
        return;
    engine::ParticleSystem* particles = engine::ParticleSystem::create(kDoorParticles);
    if (particles == nullptr)
        return;
    particles->setPositionType(engine::ParticlePositionType::GROUPED);
    particles->setPosition(point->getPosition());
    point->getParent()->addChild(particles, point->getLocalZOrder());
}
