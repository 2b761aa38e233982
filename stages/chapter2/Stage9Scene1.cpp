// Stage 9: scene 1 (the wake-up game, the glass, the tree and the holes),
// the moves between scenes and the end.

#include "stages/chapter2/Stage9.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"
#include "stage/DialAngles.h"

#include "engine/actions/RotateActions.h"
#include "engine/nodes/ParticleSystem.h"

#include <cmath>

namespace {

// The glass lets the beam through at this angle (degrees).
constexpr int kGlassLitAngle = 10;
// Between these the glass faces away from the sun and shows no beam.
constexpr int kGlassAwayFrom = 67;
// Both bounds are exclusive: 68 to 299 count as facing away, 67 and 300 do not.
constexpr int kGlassAwayTo = 300;
// Short enough to look instant, yet still an action: the node keeps its old angle until the action
// has run.
constexpr float kGlassTurnSeconds = 0.0001f;
// The beam burns the cobweb this long after it lit.
constexpr float kFireDelay = 3.0f;
constexpr const char* kFireParticleFile = "blackfire_1.plist";
constexpr float kFireParticleScale = 0.6f;

} // namespace

// A tap raises the level by one, but only the tap at level 0 starts an animation. At levels 1 and
// 2 the animation on show plays on, and its end event in wakeUpEvent reads the new level to choose
// what follows. Touch goes off at once, so one animation takes one tap; a later begin event turns
// it on again.
void Stage9::doReverseZarbo()
{
    m_isTouchEnable = false;
    if (m_wakeLevel == 2) {
        m_wakeLevel = 3;
    } else if (m_wakeLevel == 1) {
        m_wakeLevel = 2;
    } else if (m_wakeLevel == 0) {
        m_wakeLevel = 1;
        runTimelineAction("ZarboCondoleLittle");
    } else {
        // At any other level the tap changes nothing, so the touch just switched off is given
        // back.
        m_isTouchEnable = true;
    }
}

// Steps the wake-up game on from animation events: a begin event opens the time for a tap, an end
// event judges whether one came. Without a second tap, m_wakeMisses goes 0, 1, 2 over two replays
// of "ZarboCondoleLittle", and the third end event drops back to level 0. False means the event is
// not one of this game's.
bool Stage9::wakeUpEvent(const std::string& event)
{
    if (event == "ZarboCondoleLittleTouchBeginCallBack" || event == "ZarboCondoleMiddleTouchBeginCallBack") {
        m_isTouchEnable = true;
    } else if (event == "ZarboCondoleLittleTouchEndCallBack") {
        if (m_wakeLevel == 1 && m_wakeMisses == 2) {
            // He gives up struggling; the next tap starts him again.
            m_isTouchEnable = true;
            m_wakeLevel = 0;
            m_wakeMisses = 0;
            runTimelineAction("ZarboStruggle");
        } else if (m_wakeLevel == 2) {
            // The tap came in time. m_wakeMisses is not cleared here, so misses made at level 1
            // still count at level 2: with two carried over, "ZarboCondoleMiddle" gets no replay.
            runTimelineAction("ZarboCondoleMiddle");
            m_isTouchEnable = false;
        } else {
            if (m_wakeMisses <= 1) {
                ++m_wakeMisses;
                runTimelineAction("ZarboCondoleLittle");
            }
            m_isTouchEnable = false;
        }
    } else if (event == "ZarboCondoleMiddleTouchEndCallBack") {
        m_isTouchEnable = false;
        // Out of misses, the game falls back one level and not to the start. A tap during the last
        // replay has already made the level 3, so this test fails and the next branch goes on.
        if (m_wakeLevel == 2 && m_wakeMisses == 2) {
            m_wakeLevel = 1;
            m_wakeMisses = 0;
            runTimelineAction("ZarboCondoleLittle");
        } else if (m_wakeLevel == 3) {
            runTimelineAction("ZarboCondoleBig");
        } else if (m_wakeMisses <= 1) {
            ++m_wakeMisses;
            runTimelineAction("ZarboCondoleMiddle");
        }
    } else if (event == "ZarboCondoleBigTouchEndCallBack") {
        runTimelineAction("ZarboCondoleDown");
    } else if (event == "ZarboCondoleEndCallBack") {
        doneStep("CLICK_ZARBOKI");
        setObj("ReversZarboBody", false, true);
        // Input has been off since the tap that reached level 3; it comes back only now, when the
        // whole animation chain is over.
        m_isTouchEnable = true;
        showActor(SPACE_CLEARING, HERO_FRONT_Z, 1.0f, "ReversZarbo");
        setObj("glass", true, true);
    } else {
        return false;
    }
    return true;
}

void Stage9::doStoneGlassRotate(float degrees)
{
    actorBinding("ZarboTouch", true);
    SoundMgr::getInstance()->playEffect("rubix_galss.mp3");
    engine::Node* glass = m_model.getCsbNode("GlassInStone");
    if (glass == nullptr)
        return;
    glass->runAction(engine::RotateBy::create(kGlassTurnSeconds, degrees));
    // The turn lands on the next frame; the angle it leads to is tested now.
    lightWhenGlassRight(glass->getRotation() + degrees);
}

// Tested after every turn and again when the tree is down, since either may come last. Only the
// exact whole degree lights the beam; other angles outside the away range leave the light as it
// stands.
void Stage9::lightWhenGlassRight(float rotation)
{
    const int turned = DialAngles::signedWholeDegrees(rotation);
    // A negative angle is moved up by a full turn before the range test: -20 becomes 340 and is
    // not away, -100 becomes 260 and hides the beam.
    const int onDial = turned < 0 ? turned + 360 : turned;
    if (onDial > kGlassAwayFrom && onDial < kGlassAwayTo) {
        showNode("GlassLight_1", false);
        return;
    }
    // A full turn makes no difference: 10 gives 0, and -350 gives 360, which the remainder brings
    // to 0 as well. 11 gives 1 and is refused.
    const int offset = static_cast<int>(std::fabs(static_cast<float>(turned - kGlassLitAngle))) % 360;
    if (offset != 0 || !isStepDone("PUSH_DOWN_TREE"))
        return;
    doLightIn();
    setObj("ToRight", false, true);
    setObj("ToLeft", false, true);
    doneStep("ADJUST_GLASS");
}

void Stage9::doLightIn()
{
    SoundMgr::getInstance()->playEffect("light_up.mp3");
    showNode("GlassLight_1", true);
    // Only the fire waits. The caller records "ADJUST_GLASS" straight away, so that step is done
    // before the cobweb burns.
    runDelayed(kFireDelay, [this] {
        runTimelineAction("Fire");
        addFireParticle();
    });
}

void Stage9::addFireParticle()
{
    engine::Node* cobweb = m_model.getCsbNode("Cobweb");
    engine::Node* floor = m_model.getCsbNode("floor_1");
    if (cobweb == nullptr || floor == nullptr || floor->getParent() == nullptr)
        return;
    engine::ParticleSystem* fire = engine::ParticleSystem::create(kFireParticleFile);
    if (fire == nullptr)
        return;
    m_cobwebFire = fire;
    // Its particles move with the emitter.
    fire->setPositionType(engine::ParticlePositionType::GROUPED);
    const engine::Size size = floor->getContentSize();
    // The x comes from the cobweb and the y from the floor, each shifted by a share of the floor's
    // size: a floor 1000 wide and 200 high gives 150 to the right and 180 up.
    fire->setPosition(engine::Vec2(cobweb->getPositionX() + 0.15f * size.width,
                                   floor->getPositionY() + 0.9f * size.height));
    fire->setScale(kFireParticleScale);
    // The fire shares the floor's parent, so the floor's y holds for it, and one step lower in z
    // order draws it behind the floor.
    floor->getParent()->addChild(fire, floor->getLocalZOrder() - 1);
}

void Stage9::doLeafDownEnd()
{
    m_isTouchEnable = true;
    // This must come before the glass is tested below: lightWhenGlassRight refuses to light while
    // the step is missing.
    doneStep("PUSH_DOWN_TREE");
    showActor(SPACE_CLEARING, HERO_FRONT_Z, 1.0f, "LeafDownZarbo");
    showNode("GlassLight_2", true);
    showNode("Stone00", false);
    setObjSpace("Branch", SPACE_CLEARING);
    setObjIntro("Branch", "TID_S_02_04_BRANCH_MSG");
    // The glass may stand right already: the beam passes now.
    if (engine::Node* glass = m_model.getCsbNode("GlassInStone"))
        lightWhenGlassRight(glass->getRotation());
}

// Takes the hero through to the other side: from the ledge to the clearing or back. In any other
// space he is put back where he was, and a missing actor counts as space 0.
void Stage9::doActorOutDoor()
{
    m_isTouchEnable = true;
    actorRestoreNormalPose();
    const int space = m_actor != nullptr ? m_actor->curSpace : 0;
    if (space == SPACE_LEDGE)
        showActor(SPACE_CLEARING, "Road_10_9");
    else if (space == SPACE_CLEARING)
        showActor(SPACE_LEDGE, "Road_12_5");
    else
        moveHeroToSpace(space);
}

void Stage9::toScene1(int from)
{
    // Stored before the change of scene, so whatever chgScene sets off already finds the new
    // value.
    m_returnScene = from;
    chgScene(1);
    putHeroBelow("LeafDownNode");
}

void Stage9::toScene2()
{
    enterRoom(2, {{"PUSH_BUTTON_3", "DoorMiddle22"}, {"ADJUST_MOON", "DoorMoon22"}});
}

void Stage9::toScene3()
{
    enterRoom(3, {{"PUSH_BUTTON_3", "DoorMiddle33"}, {"ADJUST_MOON", "DoorMoon33"}, {"ADJUST_SUN", "DoorSun33"}});
}

void Stage9::toScene4()
{
    enterRoom(4, {{"ADJUST_SUN", "DoorSun44"}, {"PUSH_BUTTON_3", "DoorMiddle44"}});
}

// Each pair is a step and the door node it opens. One step can open doors in several rooms:
// "PUSH_BUTTON_3" has one in scenes 2, 3 and 4, so a new door needs its pair in each room that
// shows it.
void Stage9::enterRoom(int scene, std::initializer_list<std::pair<const char*, const char*>> openDoors)
{
    chgScene(scene);
    // A door whose step is done shows open: its slab is gone.
    for (const auto& door : openDoors)
        if (isStepDone(door.first))
            showNode(door.second, false);
}

void Stage9::doSuccess()
{
    m_isTouchEnable = false;
    actorBinding("ZarboWalkSide", true);
    say("TID_S_02_04_ENDING_MSG");
}
