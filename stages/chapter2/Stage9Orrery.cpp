// Stage 9: the clock doors, the box, the fire basket and the orrery of
// scene 5 with its row of nine lights.

#include "stages/chapter2/Stage9.h"

#include "stages/chapter2/S92048UI.h"
#include "stages/chapter2/Stage9ClockUI.h"
#include "stages/chapter2/Stage9PlanetUI.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"
#include "stage/DialAngles.h"

#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include <cmath>

namespace {

struct PlanetRow {
    const char* prop;
    // A planet put on this orbit gets state 3, on another free orbit state 2.
    int rightOrbit;
    const char* frame;
};
// In Stage9::Planet order: the order a put tests the selected props in.
constexpr PlanetRow kPlanets[Stage9::PLANET_COUNT] = {
    {"JupiterProp", 5, "stage_02_04_03_planet_04.png"}, {"SaturnProp", 6, "stage_02_04_03_planet_05.png"},
    {"VenusProp", 2, "stage_02_04_03_planet_01.png"},   {"EarthProp", 3, "stage_02_04_03_planet_02.png"},
    {"MarsProp", 4, "stage_02_04_03_planet_03.png"},
};
// The rotation a planet gets when put on free orbit k (index k - 2); it can
// be taken back only within kPickUpTolerance of it.
constexpr float kPickUpAngles[] = {-56, 34, -52, -23, -20};
// These angles are also the lowest ones Stage9PlanetUI allows on orbits 2 to 6, so turning a
// planet down to its end makes it possible to take it back.
constexpr float kPickUpTolerance = 3;
// The rotation at which each planet 1 to 8 is right, within kTargetTolerance.
constexpr float kTargetAngles[Stage9::ORBIT_COUNT] = {16, -15, 68, -21, 4, 5, 17.5f, 11.5f};
// The comparison is strict and planets turn by whole degrees, so for orbit 1 a planet at 16 is
// right while 15 and 17 are not.
constexpr float kTargetTolerance = 1;
// The lights come on one after another this far apart.
constexpr float kLightStepSeconds = 0.2f;
// Marks the light steps still waiting, so that a light going out stops
// them and nothing else of the stage.
constexpr int kLightStepTag = 9001;
constexpr float kMoonWallDelay = 1;
constexpr float kMoonDoorDelay = 1;
constexpr float kSunDoorDelay = 0.8f;
constexpr float kFireBasketDelay = 1;
// The clock dialog goes by this name while it is open.
constexpr const char* kClockName = "pClockeUI";
constexpr const char* kBasketFireFile = "stage_02_04_05_fire.plist";

// One name serves as the node, the scene object and the source recorded for the prop, so all three
// must change together.
std::string planetNodeName(int orbit)
{
    return format("PlanetMoveRound%d", orbit);
}

// Guards the arrays indexed by orbit - FIRST_FREE_ORBIT; orbits 1, 7 and 8 have no entry in them.
bool isFreeOrbit(int orbit)
{
    return orbit >= Stage9::FIRST_FREE_ORBIT && orbit <= Stage9::LAST_FREE_ORBIT;
}

} // namespace

// Compares two directions across the turn from 359 to 0. With rotation -179, angle 179 and
// tolerance 5 the difference is 358, which is above 355 and so matches. A tolerance of 0 matches
// nothing, and neither does a null node.
bool Stage9::isRotateByAngle(engine::Node* node, float angle, int tolerance)
{
    if (node == nullptr)
        return false;
    const int rotation = DialAngles::signedWholeDegrees(node->getRotation());
    const int distance = static_cast<int>(std::fabs(static_cast<float>(rotation) - angle)) % 360;
    return distance < tolerance || distance > 360 - tolerance;
}

bool Stage9::isOrbitTaken(int orbit) const
{
    return isFreeOrbit(orbit) && m_orbitTaken[orbit - FIRST_FREE_ORBIT];
}

// ---- The clock doors.

void Stage9::doOpenClockUI()
{
    // A second dialog must not open over the first, and once both doors are done the clock has no
    // more use.
    if (isDialogOpen(kClockName) || (isStepDone("ADJUST_MOON") && isStepDone("ADJUST_SUN")))
        return;
    openDialog<Stage9ClockUI>(kClockName);
}

// States 1 and 3 lead to the moon door in scene 4, states 2 and 4 to the sun door in scene 2. The
// scene changes first and the door moves after a short wait, so that the player sees it move.
void Stage9::doClockSuccessCallBack()
{
    if (m_clockState == 1 || m_clockState == 3) {
        if (m_curScene != 4) {
            toScene4();
            runDelayed(kMoonDoorDelay, [this] {
                SoundMgr::getInstance()->playEffect("stonemove.mp3");
                runTimelineAction("DoorMoon4");
            });
        }
    } else if (m_clockState == 2 || m_clockState == 4) {
        if (m_curScene != 2) {
            toScene2();
            runDelayed(kSunDoorDelay, [this] {
                SoundMgr::getInstance()->playEffect("stonemove.mp3");
                runTimelineAction("DoorSun2");
            });
        }
    }
    // In these two states the clock organs are switched off as well, in all three scenes.
    if (m_clockState == 3 || m_clockState == 4)
        for (const char* organ : {"Organ2", "Organ3", "Organ4"})
            setObj(organ, false, true);
}

void Stage9::doSunDoorOpenEnd()
{
    for (const char* door : {"DoorSun2", "DoorSun3", "DoorSun4"})
        setObjIntro(door, "");
    // Done at the end of the door's timeline, not when the clock is solved; doOpenClockUI needs
    // this step and ADJUST_MOON before it refuses.
    doneStep("ADJUST_SUN");
}

void Stage9::doMoonDoorOpenEnd()
{
    for (const char* door : {"DoorMoon2", "DoorMoon3", "DoorMoon4"})
        setObjIntro(door, "");
    doneStep("ADJUST_MOON");
}

// ---- The box and the fire basket.

void Stage9::show2048UI()
{
    openDialog<S92048UI>("");
}

void Stage9::doSuccess2048CallBack(bool won)
{
    // COMPLETE_GAME stays undone after a loss, and that is what lets BoxJigsaw open the board
    // again.
    if (!won) {
        // The board can be opened again for a new game.
        say("TID_S_02_04_2048_MSG");
        return;
    }
    doneStep("COMPLETE_GAME");
    setObj("Box", true, true);
    setObj("BoxJigsaw", false, false);
    showNode("BoxUp", false);
    SoundMgr::getInstance()->playEffect("torus_frame_retract_lid_open.mp3");
}

// Runs in two waits of one second: the fire appears after the first, and after the second it is
// removed and MarsBoom starts. The end event of MarsBoom then brings out MarsProp.
void Stage9::doStonePropUse()
{
    SoundMgr::getInstance()->playEffect("ball_fire_works.mp3");
    setObjIntro("FireBasket", "TID_S_02_04_FIRE_INTRO");
    runDelayed(kFireBasketDelay, [this] {
        // Mars comes whether or not the fire could be shown.
        engine::Node* point = m_model.getCsbNode("FilreParticlePoint");
        engine::ParticleSystem* fire = engine::ParticleSystem::create(kBasketFireFile);
        if (point != nullptr && point->getParent() != nullptr && fire != nullptr) {
            m_basketFire = fire;
            // Grouped particles move along with their emitter instead of staying where they were
            // born.
            fire->setPositionType(engine::ParticlePositionType::GROUPED);
            fire->setPosition(point->getPosition());
            point->getParent()->addChild(fire, point->getLocalZOrder());
        }
        runDelayed(kFireBasketDelay, [this] {
            removeParticle(m_basketFire);
            runTimelineAction("MarsBoom");
        });
    });
}

// ---- Arrivals and events.

bool Stage9::orreryArrival(const std::string& id)
{
    if (id == "BoxJigsaw") {
        if (!isStepDone("COMPLETE_GAME"))
            show2048UI();
        return true;
    }
    if (id == "Console") {
        if (!isStepDone("INTALL_BALL"))
            openDialog<Stage9PlanetUI>("");
        return true;
    }
    if (id == "Box") {
        // The box answers the tap before the game is won but gives nothing.
        if (!isStepDone("COMPLETE_GAME"))
            return true;
        doneStep("OPEN_CHEST");
        // Switched off as the props are handed over, so that they are given once.
        setObj("Box", false, true);
        for (const char* prop : {"VenusProp", "EarthProp", "StoneProp"})
            giveProp(prop);
        // The third picture is called MarsStoneProp although the prop given for it is StoneProp.
        for (const char* picture : {"VenusProp", "EarthProp", "MarsStoneProp"})
            showNode(picture, false);
        return true;
    }
    for (int orbit = FIRST_FREE_ORBIT; orbit <= LAST_FREE_ORBIT; ++orbit) {
        if (id != format("CircleRound%d", orbit))
            continue;
        // The orbit is tested first, so a taken one never uses up the selected prop. Without a
        // selected planet the tap is still claimed.
        if (!isOrbitTaken(orbit) && doInstallProp(planetNodeName(orbit), orbit, id)) {
            // Must come before updatePlanetObj, which shows a planet only on an orbit marked as
            // taken.
            m_orbitTaken[orbit - FIRST_FREE_ORBIT] = true;
            updatePlanetObj();
        }
        return true;
    }
    return false;
}

bool Stage9::orreryEvent(const std::string& event)
{
    if (event == "SunDoorOpenEndCallBack2" || event == "SunDoorOpenEndCallBack4") {
        doSunDoorOpenEnd();
    } else if (event == "MoonDoorOpenEndCallBack2" || event == "MoonDoorOpenEndCallBack4") {
        doMoonDoorOpenEnd();
    } else if (event == "MarsBoomEndCallBack") {
        setObj("MarsProp", true, true);
    } else if (event == "LightRun9EndCallBack") {
        // The ninth light closes the puzzle: a second later the wall opens, and its end event
        // brings out MoonIn5Porp.
        runTimelineAction("LightOver");
        showNode("LightOverNode", true);
        runDelayed(kMoonWallDelay, [this] { runTimelineAction("MoonWall"); });
    } else if (event == "MoonWallOpenEndCallBack") {
        setObj("MoonIn5Porp", true, true);
    } else {
        return false;
    }
    return true;
}

// ---- The planets.

void Stage9::planetPickedUp(const std::string& propId)
{
    for (int planet = 0; planet < PLANET_COUNT; ++planet) {
        if (propId != kPlanets[planet].prop)
            continue;
        // State 0 is a planet never picked up, 1 one in hand, 2 one on a wrong orbit and 3 one on
        // its own. A planet with a state has been here before, so it is taken off its orbit and no
        // step is counted twice.
        if (m_planetState[planet] != 0) {
            getInstallProp(static_cast<Planet>(planet));
            return;
        }
        if (planet == MARS) {
            doneStep("THROW_MARS");
        } else if (planet == JUPITER || planet == SATURN) {
            if (++m_twoBallPicks == 2)
                doneStep("PICK_TWO_BALL");
        }
        m_planetState[planet] = 1;
        return;
    }
}

// Puts the first selected planet, in table order, on the orbit and returns false if none is
// selected. EarthProp on orbit 3 gets state 3, on orbit 5 state 2; a wrong orbit is accepted and
// can be undone.
bool Stage9::doInstallProp(const std::string& planetObject, PlanetPropInstallAt orbit, const std::string& circleObject)
{
    int planet = 0;
    while (planet < PLANET_COUNT && !m_model.isPropActive(kPlanets[planet].prop))
        ++planet;
    if (planet == PLANET_COUNT)
        return false;
    const PlanetRow& row = kPlanets[planet];
    m_planetOrbit[planet] = orbit;
    // Reaching the planet on its orbit hands it back.
    m_propMgr.setFrom(row.prop, planetObject);
    m_model.eraseProp(row.prop);
    m_planetState[planet] = orbit == row.rightOrbit ? 3 : 2;
    if (auto* picture = dynamic_cast<engine::Sprite*>(m_model.getCsbNode(planetObject))) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(row.frame))
            picture->setSpriteFrame(frame);
        // The planet starts at its pick-up angle, so it can be taken back at once if it was put on
        // the wrong orbit.
        picture->setRotation(kPickUpAngles[orbit - FIRST_FREE_ORBIT]);
        picture->setVisible(true);
    }
    setObj(circleObject, false, false);
    hideDialogue();
    return true;
}

void Stage9::getInstallProp(Planet planet)
{
    // The state must drop to 1 before setPropNotInstall: that call checks the lights, and with
    // state 3 still set the empty orbit could count as right and stay lit.
    m_planetState[planet] = 1;
    m_propMgr.setFrom(kPlanets[planet].prop, "");
    setPropNotInstall(m_planetOrbit[planet]);
}

void Stage9::setPropNotInstall(int orbit)
{
    if (!isFreeOrbit(orbit))
        return;
    m_orbitTaken[orbit - FIRST_FREE_ORBIT] = false;
    doPlanetLight(orbit);
    showNode(planetNodeName(orbit), false);
    setObj(format("CircleRound%d", orbit), true, true);
}

void Stage9::updatePlanetObj()
{
    for (int orbit = FIRST_FREE_ORBIT; orbit <= LAST_FREE_ORBIT; ++orbit) {
        SceneObj* planet = m_model.getSceneObj(planetNodeName(orbit));
        if (planet == nullptr || planet->obj.node == nullptr)
            continue;
        const float offset = planet->obj.node->getRotation() - kPickUpAngles[orbit - FIRST_FREE_ORBIT];
        // On orbit 3 the pick-up angle is 34, so the planet can be touched at 36 but no longer at
        // 37.
        planet->touchable = std::fabs(offset) < kPickUpTolerance;
        planet->obj.node->setVisible(isOrbitTaken(orbit));
    }
}

bool Stage9::isPlanetAngleRight(int planet) const
{
    if (planet < 1 || planet > ORBIT_COUNT)
        return false;
    // A free orbit needs its own planet as well as the right angle; orbits 1, 7 and 8 are judged
    // by angle alone.
    if (isFreeOrbit(planet)) {
        bool onOwnOrbit = false;
        for (int movable = 0; movable < PLANET_COUNT; ++movable)
            if (kPlanets[movable].rightOrbit == planet && m_planetState[movable] == 3)
                onOwnOrbit = true;
        if (!onOwnOrbit)
            return false;
    }
    const engine::Node* node = m_model.getCsbNode(planetNodeName(planet));
    return node != nullptr && std::fabs(node->getRotation() - kTargetAngles[planet - 1]) < kTargetTolerance;
}

// Looks at angles only. checkPlanetAllRihgt tests first that each movable planet is on its own
// orbit.
bool Stage9::isPlanetAllAngleRight() const
{
    for (int planet = 1; planet <= ORBIT_COUNT; ++planet) {
        const engine::Node* node = m_model.getCsbNode(planetNodeName(planet));
        if (node == nullptr || std::fabs(node->getRotation() - kTargetAngles[planet - 1]) >= kTargetTolerance)
            return false;
    }
    return true;
}

// Lights burn as an unbroken row from 1, and m_litCount tells how far it reaches. A right planet
// extends the row, a wrong one cuts it at its own place.
void Stage9::doPlanetLight(int planet)
{
    if (isPlanetAngleRight(planet)) {
        // This also returns for a planet already lit, so repeated calls while a button is held do
        // not replay its light.
        if (m_litCount + 1 != planet)
            return;
        // A whole row of right planets behind it lights with it; the ninth
        // light follows the eighth planet.
        int extra = 0;
        // Example: with 2 lit, planet 3 becomes right while 4 and 5 are right and 6 is not. Extra
        // is 2, the count becomes 5, and LightRun3, 4 and 5 start at 0, 0.2 and 0.4 seconds. If 4
        // to 8 are all right, extra is 6 and LightRun9 comes last.
        for (int next = planet + 1; next <= ORBIT_COUNT && isPlanetAngleRight(next); ++next)
            extra += next == ORBIT_COUNT ? 2 : 1;
        m_litCount = planet + extra;
        // For planet 8 the loop above adds nothing, so one more step is set here to let LightRun9
        // follow LightRun8.
        const int last = planet == ORBIT_COUNT ? 1 : extra;
        for (int step = 0; step <= last; ++step) {
            const std::string light = format("LightRun%d", planet + step);
            // The name is captured by value, because most steps run after this loop has ended.
            auto lightUp = [this, light] {
                SoundMgr::getInstance()->playEffect("gorg_move.mp3");
                runTimelineAction(light);
            };
            if (step == 0)
                lightUp();
            else
                runDelayed(step * kLightStepSeconds, lightUp, kLightStepTag);
        }
    } else if (m_litCount >= planet) {
        // One call stops one action, hence the loop. A step left waiting would light up behind the
        // gap.
        while (getActionByTag(kLightStepTag) != nullptr)
            stopActionByTag(kLightStepTag);
        runTimelineAction(format("LightStop%d", planet));
        // With 6 lit, planet 3 turning wrong plays LightStop3 and leaves 2. The planets behind it
        // may still be right and light again together with it.
        m_litCount = planet - 1;
    }
}

bool Stage9::checkPlanetAllRihgt()
{
    // Comes before the tests, so that touch on the planets is brought up to date after each turn
    // even when the puzzle is not yet solved.
    updatePlanetObj();
    for (int state : m_planetState)
        if (state != 3)
            return false;
    if (!isPlanetAllAngleRight())
        return false;
    // Once this is done, Console no longer opens the dialog; the true returned below closes the
    // one now open.
    doneStep("INTALL_BALL");
    SoundMgr::getInstance()->playEffect("light_up.mp3");
    setObj("Console", false, true);
    for (int orbit = FIRST_FREE_ORBIT; orbit <= LAST_FREE_ORBIT; ++orbit)
        setObj(format("CircleRound%d", orbit), false, false);
    return true;
}

