// Stage 4: the chest's panel of four buttons and four lights, the code that
// opens the portrait door, and the paper found in the chest.

#include "stages/chapter1/Stage4.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/SceneObj.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Widget.h"

#include <functional>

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

// A view made from a scene file at the visible size, its whole timeline
// played once; its frame events reach the stage as every timeline's do.
engine::Node* createView(const std::string& file, const std::string& name)
{
    engine::Node* view = engine::SceneReader::getInstance()->createNode(file);
    if (view == nullptr)
        return nullptr;
    engine::ui::LayoutPass::applyToVisibleSize(view);
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(file, "", false))
        view->runAction(timeline);
    view->setName(name);
    return view;
}

// Calls `released` when the widget of that name under `root` is released.
void onRelease(engine::Node* root, const std::string& name, std::function<void()> released)
{
    auto* widget = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(root, name));
    if (widget == nullptr) {
        engine::log("Stage4: no button %s", name.c_str());
        return;
    }
    widget->addTouchEventListener(
        [released = std::move(released)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED)
                released();
        });
}

} // namespace

void Stage4::openChestUi()
{
    m_chestState = CHEST_PANEL_OPEN;
    if (engine::Node* panel = createView(kChestUiFile, kChestUiName))
        addChild(panel);
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
}

void Stage4::openPaperUi()
{
    if (m_chestState != CHEST_PAPER_IN)
        return;
    engine::Node* paper = createView(kPaperFile, kPaperName);
    if (paper == nullptr)
        return;
    addChild(paper, kPaperZ);
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    setPaperCloseBTEvent(paper);
}

void Stage4::setChestBTsEvent()
{
    for (int button = 1; button <= CHEST_BUTTONS; ++button)
        onRelease(this, format("ChestButton%d", button), [this, button] { pressChestButton(button); });
}

void Stage4::setCloseBTEvent()
{
    onRelease(this, "ButtonBack", [this] {
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        chestUiExit(false);
    });
}

void Stage4::setPaperCloseBTEvent(engine::Node* paperNode)
{
    onRelease(paperNode, "TipsCloseBT", [this] {
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeChildByName(kPaperName);
    });
}

void Stage4::pressChestButton(int button)
{
    SoundMgr::getInstance()->playEffect("tap_icon.mp3");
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
    for (int light = 1; light <= MAX_LIGHTS; ++light)
        if (engine::Node* node = UIHelper::getChild(this, format("ChestPoint%d", light)))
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
    if (SceneObj* portrait = m_model.getSceneObj("Portrait"))
        portrait->obj.Intro.clear();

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
