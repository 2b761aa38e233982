// Stage 25: the cut crystals set into the laser platform of scene 2. Each
// crystal tints its slot's laser; the fourth decides the door to scene 3
// (violet, red, blue, green in slot order opens it) and the light's colour,
// which chooses the coloured door of scene 3 that lets the hero in.

#include "stages/chapter5/Stage25.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/TintTo.h"

#include <algorithm>

namespace {

constexpr int kSlots = 4;
constexpr float kTintSeconds = 1;

// The colours by their number: the cut crystal, the light of four of them,
// and the tint of its laser.
const struct {
    const char* cutCrystal;
    int lightType;
    engine::Color3B tint;
} kCrystalColours[] = {
    {"BlueCrystalCutOver", 1, engine::Color3B(42, 117, 255)},
    {"VioletCrystalCutOver", 4, engine::Color3B(226, 27, 172)},
    {"RedCrystalCutOver", 3, engine::Color3B(255, 42, 58)},
    {"GreenCrystalCutOver", 2, engine::Color3B(0, 255, 6)},
};
constexpr int kColourCount = static_cast<int>(sizeof kCrystalColours / sizeof kCrystalColours[0]);

// The slots' colours that open the door to scene 3: violet, red, blue, green.
const std::vector<int> kDoorOrder = {1, 2, 0, 3};

// A changed light closes the colour room left open this much later.
constexpr float kCutAwayDelay = 1;

} // namespace

bool Stage25::useCutCrystal(const Prop& prop)
{
    for (int colour = 0; colour < kColourCount; ++colour) {
        const char* id = kCrystalColours[colour].cutCrystal;
        if (prop.def.ID != id)
            continue;
        // The crystal stays in the bag and may be set again.
        if (Prop* item = m_model.getProp(id))
            item->setSelected(false);
        useScene2Crystal(colour);
        return true;
    }
    return false;
}

void Stage25::useScene2Crystal(int colour)
{
    if (colour < 0 || colour >= kColourCount)
        return;
    SoundMgr::getInstance()->playEffect("light_change.mp3");
    const engine::Color3B& tint = kCrystalColours[colour].tint;
    const int slot = m_crystalSlot;
    if (engine::Node* laser = m_model.getCsbNode(format("Laser%d", slot + 1)))
        laser->runAction(engine::TintTo::create(kTintSeconds, tint));
    if (engine::Node* crystal = m_model.getCsbNode(format("LaserCrystal%d", slot + 1)))
        crystal->setColor(tint);
    m_crystalSlot = (slot + 1) % kSlots;
    if (m_crystalTypes.size() < static_cast<size_t>(kSlots)) {
        m_crystalTypes.push_back(colour);
        if (m_crystalTypes.size() < static_cast<size_t>(kSlots))
            return;
    }
    m_crystalTypes[static_cast<size_t>(slot)] = colour;
    if (!m_stepMgr.isDone("OPEN_SCENE3_DOOR"))
        openScene3Door();
    refreshLightType();
}

void Stage25::openScene3Door()
{
    if (m_crystalTypes != kDoorOrder)
        return;
    doneStep("OPEN_SCENE3_DOOR");
    runTimelineAction("DoorIn2To3Open");
}

void Stage25::refreshLightType()
{
    int light = 0;
    for (int colour = 0; colour < kColourCount; ++colour)
        if (std::count(m_crystalTypes.begin(), m_crystalTypes.end(), colour) == kSlots)
            light = kCrystalColours[colour].lightType;
    const int old = m_lightType;
    m_lightType = light;
    if (m_scene3SpaceType == SPACE_MAIN_ROOM || light == old)
        return;
    m_isTouchEnable = false;
    runDelayed(kCutAwayDelay, [this, old] { otherBackChgDoorScene(old); });
}

bool Stage25::arriveInCrystalHall(const SceneObj& obj)
{
    if (obj.obj.ID == "LaserPlatform") {
        say(m_crystalTypes.empty() ? "TID_S_05_05_LIGHTLOCK_MSG" : "TID_S_05_05_LIGHTCLOUR_MSG");
    } else if (obj.obj.ID == "DoorIn2To3") {
        if (!m_door2To3Open)
            say("TID_S_05_05_AIRDOOR_MSG2");
        else if (!m_stepMgr.isDone("WEAR_SPACESUIT"))
            say("TID_S_05_05_AIRDOOR_MSG1");
        else
            toScene3();
    } else {
        return false;
    }
    return true;
}
