// Stage 5's cave: its darkness, lit only where the hero and the wall
// torches are, the cut to the island where the pirates wake and run, the
// cut back into the cave where they look round, and the cube organ's
// picture.

#include "stages/chapter1/Stage5.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/DialogPage.h"
#include "stage/GameScene.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/ui/Widget.h"

namespace {

// The hero inside the cave's light holder; the torch lights one step below.
constexpr int kHeroInLightZ = 3;
// Subtracted from the mirror's z order: with the mirror at 20 the darkness would sit at 15,
// leaving the mirror in front of it.
constexpr int kClipperBelowMirror = 5;
constexpr float kDarknessWidth = 1136;
constexpr float kDarknessHeight = 640;
// Out of 255, so the black covers at about 59 percent and the cave still shows through.
constexpr uint8_t kDarknessOpacity = 150;
// Where the light holder draws above this alpha, the darkness is cut away.
constexpr float kDarknessThreshold = 0.2f;
constexpr const char* kClipperName = "pClipperNoder";
constexpr const char* kPiratesLook = "pPiratesLook";
constexpr const char* kPuzzleFile = "layer_puzzle.csb";

} // namespace

// The light holder tells a first visit from a later one. While it is null the darkness and torches
// are built; afterwards only the hero is moved back into it and put in space 20. If building
// failed it is still null, and the next entry tries again.
void Stage5::enterCave()
{
    chgScene(2);
    if (m_lightHolder != nullptr) {
        moveHeroIntoLight();
        moveHeroToSpace(20);
    } else {
        toScene2();
        say("TID_S_01_05_CAVE_INTRO");
    }
    actorRestoreNormalPose();
}

void Stage5::toScene2()
{
    doCliper();
    // doCliper leaves the holder null when the stone or the mirror is missing, and the torches
    // have no place without it.
    if (m_lightHolder == nullptr)
        return;
    // The hero has normally just been given z order 3, so the torches get 2.
    const int belowHero = (m_actor != nullptr ? m_actor->getLocalZOrder() : kHeroInLightZ) - 1;
    if (engine::Node* torch = addFileNode(m_lightHolder, "node_torch_1.csb", belowHero))
        torch->setName("WallTorchNode_1");
    if (engine::Node* torch = addFileNode(m_lightHolder, "node_torch_2.csb", belowHero))
        torch->setName("WallTorchNode_2");
    runTimelineAction("WallTorch1Off");
    runTimelineAction("WallTorch2Off");
}

void Stage5::moveHeroIntoLight()
{
    if (m_actor == nullptr || m_lightHolder == nullptr)
        return;
    // Removal drops the old parent's hold on the hero. The extra reference keeps him alive until
    // the new parent has him.
    m_actor->retain();
    m_actor->removeFromParentAndCleanup(true);
    m_lightHolder->addChild(m_actor, kHeroInLightZ);
    m_actor->release();
    // The next binding loads its file afresh in the new parent.
    m_actor->actionName.clear();
    m_actor->clearBindingFile();
}

// Builds the darkness from one node used twice: the light holder is drawn in the scene just below
// the falling stone, and is also the stencil of the clipper. Whatever is put into the holder is
// therefore both seen and cut out of the dark.
void Stage5::doCliper()
{
    engine::Node* stone = m_model.getCsbNode("FallingStoneNode");
    engine::Node* mirror = m_model.getCsbNode("MirrorLiftNode");
    if (stone == nullptr || stone->getParent() == nullptr || mirror == nullptr || mirror->getParent() == nullptr)
        return;
    m_lightHolder = engine::Node::create();
    m_lightHolder->setPosition(engine::Vec2::ZERO);
    stone->getParent()->addChild(m_lightHolder, stone->getLocalZOrder() - 1);

    moveHeroIntoLight();

    engine::ClippingNode* clipper = engine::ClippingNode::create(m_lightHolder);
    clipper->setName(kClipperName);
    // Without inversion the dark layer would show only over the lit places instead of everywhere
    // else.
    clipper->setInverted(true);
    clipper->setAlphaThreshold(kDarknessThreshold);
    engine::LayerColor* darkness =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, kDarknessOpacity), kDarknessWidth, kDarknessHeight);
    clipper->addChild(darkness);
    mirror->getParent()->addChild(clipper, mirror->getLocalZOrder() - kClipperBelowMirror);
}

// Parks and pauses the cave rather than destroying it, so that scene1ToScene2 can resume it as it
// was. Touches stay off during the cut until that method turns them on.
void Stage5::scene2ToScene1()
{
    SoundMgr::getInstance()->playMusic("bgm_night.mp3");
    SoundMgr::getInstance()->playEffect("temple_down.mp3");
    m_isTouchEnable = false;
    if (GameScene* cave = getScene(2)) {
        cave->setPosition(PARKED, PARKED);
        pauseNode(cave);
    }
    if (GameScene* island = getScene(1)) {
        island->setPosition(engine::Vec2::ZERO);
        resumeNode(island);
        island->setVisible(true);
    }
    runTimelineAction("CaptainWakeUp");
    runTimelineAction("TentClothesNode");
    runTimelineAction("StoneDoorRise");
    setObj("StoneDoor", true, true);
}

void Stage5::piratesRunOff()
{
    engine::Node* floor = m_model.getCsbNode("Floor_1");
    if (floor == nullptr)
        return;
    // One step below the floor's z order, the same depth the two other runners get, so the floor
    // covers them.
    if (engine::Node* captain = m_model.getCsbNode("CaptainSleep5Node"))
        captain->setLocalZOrder(floor->getLocalZOrder() - 1);
    runTimelineAction("CaptainRun");
    for (const char* file : {"layer_pipe_run_5.csb", "layer_cyclopia_run_5.csb"})
        runTimelineAction(addFileNode(floor->getParent(), file, floor->getLocalZOrder() - 1), file, false, "", false);
}

void Stage5::scene1ToScene2()
{
    SoundMgr::getInstance()->playMusic("bgm_fear.mp3");
    if (GameScene* island = getScene(1)) {
        island->setPosition(PARKED, PARKED);
        pauseNode(island);
        island->setVisible(false);
    }
    if (GameScene* cave = getScene(2)) {
        cave->setPosition(engine::Vec2::ZERO);
        resumeNode(cave);
    }
    m_isTouchEnable = true;
    // Arms the check in updateScarf that lets the pirates recognise the hero in scene 2.
    m_piratesLooking = true;
    const std::string file = "layer_pirate_look_around.csb";
    // Added to the light holder, so the pirates cut the darkness just as the hero does.
    if (engine::Node* pirates = addFileNode(m_lightHolder, file, kHeroInLightZ)) {
        pirates->setName(kPiratesLook);
        runTimelineAction(pirates, file, false, "", false);
    }
}

void Stage5::openPicturePanel()
{
    engine::Node* panel = DialogPage::load(kPuzzleFile);
    if (panel == nullptr)
        return;
    addChild(panel);
    // This DialogPage is a temporary that ends with the statement, so the handler captures the
    // panel itself and uses only static members of DialogPage.
    DialogPage(panel, kPuzzleFile).onRelease("PuzzleCloseBT", [panel](engine::ui::Widget*) {
        DialogPage::play(DialogPage::CLOSE_SOUND);
        panel->removeFromParentAndCleanup(true);
    });
}
