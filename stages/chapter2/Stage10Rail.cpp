// Stage 10's rail platform: the switches that set where the rails lead,
// the rides between the stations and the hero carried along.

#include "stages/chapter2/Stage10.h"

#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/GameScene.h"
#include "stage/SceneObj.h"

#include "engine/base/Log.h"

namespace {

constexpr const char* kPulleySound = "pulley_loop.mp3";
// The node of the current scene that carries the hero during a ride.
constexpr const char* kCarrier = "MobileNode";
// The scene objects that stand where the platform stands.
constexpr const char* kPlatformObjects[] = {"PlatformStick", "Mobile"};

struct Station {
    char name;
    int space;
};

constexpr Station kStations[] = {{'A', 32}, {'B', 31}, {'C', 33}, {'D', 35},
                                          {'E', 36}, {'F', 30}, {'G', 37}, {'H', 34}};

// From D, E and G the rails lead back to B whatever the switches say.
constexpr char kAnyTarget = '*';

struct RouteRow {
    char at;
    char target;
    Stage10::Route route;
};

constexpr RouteRow kRoutes[] = {
    {'A', 'H', {"AtoH", 'H'}},        {'A', 'F', {"AtoF", 'F'}}, {'A', 'C', {"AtoC", 'C'}},
    {'B', 'C', {"BtoC", 'C'}},        {'B', 'D', {"BtoD", 'D'}}, {'B', 'E', {"BtoE", 'E'}},
    {'B', 'F', {"BtoF", 'F'}},        {'B', 'G', {"BtoG", 'G'}}, {'B', 'H', {"BtoH", 'H'}},
    {'C', 'B', {"CtoB", 'B'}},        {'C', 'A', {"CtoA", 'A'}}, {'D', kAnyTarget, {"DtoB", 'B'}},
    {'E', kAnyTarget, {"EtoB", 'B'}}, {'F', 'B', {"FtoB", 'B'}}, {'F', 'A', {"FtoA", 'A'}},
    {'G', kAnyTarget, {"GtoB", 'B'}}, {'H', 'B', {"HtoB", 'B'}}, {'H', 'A', {"HtoA", 'A'}},
};

// What "BBT_L" sets the target to, press by press.
enum class LeftSwitch { TO_G_OR_H, TO_D_OR_E, TO_C, TO_F };
constexpr int kLeftSwitchPositions = 4;

} // namespace

const Stage10::Route* Stage10::routeFor(char at, char target)
{
    for (const RouteRow& row : kRoutes)
        if (row.at == at && (row.target == target || row.target == kAnyTarget))
            return &row.route;
    return nullptr;
}

int Stage10::stationSpace(char station)
{
    for (const Station& each : kStations)
        if (each.name == station)
            return each.space;
    return 0;
}

void Stage10::touchCBT()
{
    if (m_platformTarget == 'B') {
        m_platformTarget = 'A';
        runTimelineAction("Rail_A_B_NULL");
    } else {
        m_platformTarget = 'B';
        runTimelineAction("Rail_A_B");
    }
}

void Stage10::touchABT()
{
    const bool wasOnE = m_railDE;
    m_railDE = !m_railDE;
    if (wasOnE)
        runTimelineAction("Rail_D_E_NULL");
    else
        runTimelineAction("Rail_D_E");
}

void Stage10::touchBRightBT()
{
    const bool wasOnH = m_railGH;
    m_railGH = !m_railGH;
    if (wasOnH) {
        runTimelineAction("Rail_G_H_NULL");
        if (m_platformTarget == 'H')
            m_platformTarget = 'G';
    } else {
        runTimelineAction("Rail_G_H");
        if (m_platformTarget == 'G')
            m_platformTarget = 'H';
    }
    runTimelineAction("StatueArm");
}

void Stage10::touchBLeftBT()
{
    switch (static_cast<LeftSwitch>(m_leftSwitchPresses % kLeftSwitchPositions)) {
    case LeftSwitch::TO_G_OR_H:
        runTimelineAction("Rail_C_G");
        m_platformTarget = m_railGH ? 'H' : 'G';
        break;
    case LeftSwitch::TO_D_OR_E:
        m_platformTarget = m_railDE ? 'E' : 'D';
        runTimelineAction("Rail_C_D");
        break;
    case LeftSwitch::TO_C:
        m_platformTarget = 'C';
        runTimelineAction("Rail_C_D_NULL");
        break;
    case LeftSwitch::TO_F:
        m_platformTarget = 'F';
        runTimelineAction("Rail_C_F");
        break;
    }
    m_leftSwitchPresses += 1;
}

void Stage10::activePlatform()
{
    const Route* route = routeFor(m_platformAt, m_platformTarget);
    engine::Node* carrier = UIHelper::getChild(getCurScene(), kCarrier);
    // Without a route (or a platform) nothing moves: the hero stays where
    // he stands, as no end of a ride would ever set him down again.
    if (route == nullptr || carrier == nullptr || m_actor == nullptr) {
        if (carrier == nullptr)
            engine::log("Stage10: scene %d has no %s to ride on", m_curScene, kCarrier);
        actorRestoreNormalPose();
        return;
    }
    playLoop(m_pulleySoundId, kPulleySound);
    const engine::Vec2 onPlatform = positionIn(m_actor, carrier);
    m_actor->removeFromParentAndCleanup(true);
    // The ride ends where its rails lead: from D, E and G that is B.
    m_platformTarget = route->arrival;
    runTimelineAction(route->timeline);
    if (engine::Node* platform = UIHelper::getChild(getCurScene(), kCarrier))
        carrier = platform;
    carrier->addChild(m_actor);
    m_actor->setPosition(onPlatform);
    actorRestoreNormalPose();
}

void Stage10::mobileEndCallback()
{
    stopLoop(m_pulleySoundId);
    std::swap(m_platformAt, m_platformTarget);
    GameScene* scene = getCurScene();
    if (m_actor != nullptr && scene != nullptr) {
        const engine::Vec2 world = positionIn(m_actor, nullptr);
        m_actor->removeFromParentAndCleanup(true);
        scene->addChildToCsb(m_actor);
        engine::Node* parent = m_actor->getParent();
        m_actor->setPosition(parent != nullptr ? parent->convertToNodeSpace(world) : world);
    }
    actorRestoreNormalPose();
    if (const int space = stationSpace(m_platformAt))
        setPlatformEnabled(space);
}

void Stage10::setPlatformEnabled(int space)
{
    moveHeroToSpace(space);
    for (const char* id : kPlatformObjects)
        setObjSpace(id, space);
    const bool stickFitted = m_stepMgr.isDone("INSTALL_STICK");
    setObj("PlatformStick", stickFitted, stickFitted);
}
