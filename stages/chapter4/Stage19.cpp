// Stage 19: set-up, the shot check, the dialog openers and the helpers the
// other files share.

#include "stages/chapter4/Stage19.h"

#include "stages/chapter4/S19FormulaUI.h"
#include "stages/chapter4/S19HammerMechanismUI.h"
#include "stages/chapter4/S19HexagonUI.h"
#include "stages/chapter4/S19PCBUI.h"
#include "stages/chapter4/S19PotionUI.h"
#include "stages/chapter4/S19StarComputerUI.h"
#include "stages/chapter4/S19TelescopeUI.h"
#include "stages/chapter4/S19TransiferOrganUI.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/DialogOpener.h"
#include "stage/SceneObj.h"

#include "engine/nodes/Sprite.h"

#include <cmath>
#include <cstdlib>

namespace {

// The alien sees the hero this close whichever way he faces.
constexpr float kAlienSightDistance = 100;
// The shot check in step runs in these two spaces and nowhere else.
constexpr int kShotSpaces[] = {42, 43};

// What the set-up makes untouchable, and whether it stays on show.
const struct {
    const char* id;
    bool shown;
} kUntouchableAtStart[] = {
    {"HammerCharged", false},      {"CompleteLadders", false},     {"Switch3", true},
    {"Space_24_1", true},          {"IronManSuit", true},          {"IronManSuit1", true},
    {"IronManSuit2", true},        {"Len", true},                  {"LaserBlade", false},
    {"Switch3Installed", false},   {"HoleToScene4", false},        {"UseScene1LiftPoint", false},
    {"UseScene2LiftPoint", false}, {"UseScene4RLiftPoint", false}, {"UseScene4LLiftPoint", false},
    {"UseScene5LiftPoint", false}, {"Space_56", true},             {"Lift1", true},
};

} // namespace

// Sets the state, the lamp and the sound together. Switching off is silent, and a jar without a
// lamp still keeps its state.
void Stage19::PotionNode::setDestOn(bool on)
{
    isDestOn = on;
    if (on)
        SoundMgr::getInstance()->playEffect("light.mp3");
    if (lamp != nullptr)
        lamp->setSpriteFrame(on ? LAMP_ON : LAMP_OFF);
}

Stage19* Stage19::create(const StageCfg& cfg)
{
    return createStage(new Stage19(), cfg);
}

Stage19::~Stage19() = default;

void Stage19::onEnter()
{
    Stage::onEnter();
    setUpScenes();
}

// Puts the stage into its starting state each time onEnter runs. Forgetting the PCB dialog here
// makes showPCBUI open a new one instead of using a pointer from before.
void Stage19::setUpScenes()
{
    m_pcbUI = nullptr;
    for (const auto& entry : kUntouchableAtStart)
        setObj(entry.id, false, entry.shown);
    runTimelineAction("AlienPatrol");
    m_potionMarker = m_model.getCsbNode("Arrow");
    initPotionNode();
    // Lift 2 starts at stop 1, the others at stop 3.
    m_lift1State = ElevatorStop3;
    m_lift2State = ElevatorStop1;
    m_lift5State = ElevatorStop3;
    m_lift4State = ElevatorStop3;
    m_lift6State = ElevatorStop3;
    m_scene4Lift = NO_SCENE4_LIFT;
    m_alienStandSide = ALIEN_NOT_STANDING;
    m_liftLoopSoundId = SoundMgr::INVALID_AUDIO_ID;
}

void Stage19::initPotionNode()
{
    // Holds the addresses of the owning members, so one loop can fill all three. Assigning a new
    // jar frees the one held before.
    std::unique_ptr<PotionNode>* jars[] = {&m_potionNode1, &m_potionNode2, &m_potionNode3};
    for (int k = 1; k <= 3; ++k) {
        auto jar = std::make_unique<PotionNode>();
        jar->pipe = m_model.getCsbNode(format("PipeRed%d", k));
        // The cast gives null when the node is missing or is not a sprite, which is why the lamp
        // is tested before each use.
        jar->lamp = dynamic_cast<engine::Sprite*>(m_model.getCsbNode(format("PotionSwitch%d", k)));
        // Jar 2 alone starts shut and taking the mix.
        const bool second = k == 2;
        jar->isOpen = !second;
        // The pipe picture is shown for a shut jar and hidden for an open one, the reverse of
        // isOpen.
        showNode(jar->pipe, second);
        if (second) {
            jar->setDestOn(true);
        } else {
            jar->isDestOn = false;
            if (jar->lamp != nullptr)
                jar->lamp->setSpriteFrame(PotionNode::LAMP_OFF);
        }
        jar->symbol = 1;
        jar->colour = "G";
        *jars[k - 1] = std::move(jar);
    }
    // A plain pointer into a jar owned by m_potionNode1. It has to be set after the loop, because
    // a repeated set-up destroys the jar it pointed to.
    m_curPotionNode = m_potionNode1.get();
    m_bigJarColour = "G";
}

// Stops watching for good once SHOOT_ALIEN is done. Until then it makes at most one check a frame,
// returning at the first matching space.
void Stage19::step(float /*dt*/)
{
    if (m_actor == nullptr || m_stepMgr.isDone("SHOOT_ALIEN"))
        return;
    for (int space : kShotSpaces)
        if (isHeroInSpace(space)) {
            updateZarboBeShot();
            return;
        }
}

// Decides whether the alien notices the hero and, if so, starts the shooting. He is noticed when
// the alien faces him, or at less than the sight distance from either side.
void Stage19::updateZarboBeShot()
{
    engine::Node* alien = m_model.getCsbNode("AlienPatrol111");
    if (alien == nullptr || m_actor == nullptr || alien->getParent() == nullptr || m_actor->getParent() == nullptr)
        return;
    // Both x positions in the hero's parent, which the alien need not share.
    const float hx = m_actor->getPositionX();
    const float ax = positionIn(alien, m_actor->getParent()).x;
    // The cast drops the fraction, so a scale between -1 and 1 becomes 0 and counts as facing
    // neither way; distance alone then decides.
    int s = static_cast<int>(alien->getScaleX());
    // A positive scale faces left. With the alien at 500 and scale 1, a hero at 300 is seen by
    // facing. One at 550 is behind but seen by distance, and one at 600 is not seen, since a
    // distance of exactly 100 is not close enough. Equal positions count as the hero being on the
    // right.
    const bool facesHero = (hx < ax && s > 0) || (!(hx < ax) && s < 0);
    if (!facesHero && !(std::fabs(hx - ax) < kAlienSightDistance))
        return;
    if (s >= 1) {
        alien->setScaleX(static_cast<float>(-s));
        s = -s;
    }
    cleanAI();
    setHeroScaleX(static_cast<float>(-s));
    m_isTouchEnable = false;
    m_isLock = true;
    actorBinding("ZarboSurprised", true);
    // The patrol is halted before the shooting timeline starts, so it does not carry the alien
    // onward meanwhile.
    if (engine::Node* patrol = m_model.getCsbNode("AlienPatrolNodeInS4"))
        patrol->stopAllActions();
    runTimelineAction("AlienShootStart");
}

// ---- Dialogs.

void Stage19::showHexagonUI()
{
    openDialog<S19HexagonUI>(this, DIALOG_Z_DEFAULT, this);
}

// Unlike the other openers, this one keeps its dialog and uses it again on later calls, so what it
// holds lasts between openings. showAction runs on every call, the first included, unless no
// dialog could be opened.
void Stage19::showPCBUI()
{
    if (m_pcbUI == nullptr)
        m_pcbUI = openDialog<S19PCBUI>(this, DIALOG_Z_DEFAULT, this);
    if (m_pcbUI != nullptr)
        m_pcbUI->showAction();
}

void Stage19::showHammerMechanismUI()
{
    openDialog<S19HammerMechanismUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage19::showPotionUI()
{
    showNode(m_potionMarker, true);
    openDialog<S19PotionUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage19::showTransiferOrganUI()
{
    openDialog<S19TransiferOrganUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage19::showTelescopeUI()
{
    openDialog<S19TelescopeUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage19::showStarComputerUI()
{
    openDialog<S19StarComputerUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage19::showFormulaUI()
{
    openDialog<S19FormulaUI>(this, DIALOG_Z_DEFAULT, this);
}

// ---- Helpers.

void Stage19::revealObj(SceneObj* obj)
{
    if (obj == nullptr)
        return;
    // The object is put on show but cannot be touched; a caller that wants it usable must switch
    // touch on afterwards.
    obj->touchable = false;
    showNode(obj->obj.node, true);
}

// The counterpart of revealObj: the object is hidden as well as made untouchable, but not
// destroyed, so it can be shown again later. A null object is ignored.
void Stage19::retireObj(SceneObj* obj)
{
    if (obj == nullptr)
        return;
    obj->touchable = false;
    showNode(obj->obj.node, false);
}
