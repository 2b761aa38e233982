// Stage 19: props picked up and used.

#include "stages/chapter4/Stage19.h"

#include "foundation/SoundMgr.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/nodes/Sprite.h"

namespace {

// Props whose arrival only marks their step.
const struct {
    // Compared with the prop's def.ID, so it must match that spelling exactly.
    const char* prop;
    const char* step;
} kPickSteps[] = {
    {"Shield", "PICK_SHIELD"},
    {"Graphite", "PICK_GRAPHITE"},
    {"Identification", "PICK_DOOR_CARD"},
    {"Switch3", "PICK_SWITCH"},
    {"GreenGun", "PICK_GREEN_GUN"},
    {"GravitationGun", "PICK_GRAVITATION_GUN"},
    {"CrowBow", "PICK_CROSSBOW"},
    {"Hypnotic", "PICK_HYPNOTIC"},
    {"HypnoticCrowBow", "PACKAGE_CROSSBOW_HYPNOTIC"},
    {"LaserBlade", "PICK_LASER_BLADE"},
    {"Setaria", "PICK_SETARIA"},
    {"Tape", "PICK_TAPE"},
    {"Len", "GET_LEN"},
    {"Fruit", "PICK_FRUIT"},
    {"Chalice", "PICK_GRAIL"},
};

} // namespace

// The table is searched first and a hit ends the call, so a prop listed there never reaches the
// hammer branches. A prop found in neither place changes nothing.
void Stage19::getPropCallback(Prop* prop)
{
    const PropDef& def = prop->def;
    for (const auto& pick : kPickSteps)
        if (def.ID == pick.prop) {
            // Marked without asking whether the step is already done, unlike the hammers below,
            // which can arrive more than once.
            doneStep(pick.step);
            return;
        }
    if (def.ID == "ThorHammer") {
        // It comes back after every flight; only the first counts.
        if (!m_stepMgr.isDone("PICK_HAMMER_FROM_WINDOW"))
            doneStep("PICK_HAMMER_FROM_WINDOW");
    } else if (def.ID == "HammerCharged") {
        // Undoes what usePropCallback set up when the hammer went into the charger: the charging
        // node is hidden and "Charger" takes touches again.
        showNode("HammerChargeNode", false);
        setObj("Charger", true, true);
        // The hammer is charged twice in the stage. The first pick-up marks the FIRST step, the
        // second marks AGAIN, and a further one marks nothing.
        if (!m_stepMgr.isDone("PICK_POWER_HAMMER_FIRST"))
            doneStep("PICK_POWER_HAMMER_FIRST");
        else if (!m_stepMgr.isDone("PICK_POWER_HAMMER_AGAIN"))
            doneStep("PICK_POWER_HAMMER_AGAIN");
    }
}

// Reacts by prop ID; an ID without a branch does nothing here. Several branches only mark a step,
// while others also switch scene objects and start timelines.
void Stage19::usePropCallback(Prop* prop)
{
    const PropDef& def = prop->def;
    if (def.ID == "Graphite") {
        doneStep("USE_GRAPHITE");
    } else if (def.ID == "Identification") {
        doneStep("USE_DOOR_CARD");
        runTimelineAction("AlienDoor2Open");
        mergeObj(14, 13);
        SoundMgr::getInstance()->playEffect("light.mp3");
    } else if (def.ID == "ThorHammer") {
        showNode("HammerChargeNode", true);
        runTimelineAction("HammerCharge");
        showNode("ThorHammerCharging", true);
        // The charger stays on show but refuses touches until "HammerCharged" is picked up and
        // getPropCallback turns it on again.
        setObj("Charger", false, true);
        // Counts the charges through the steps themselves, in the same way as the pick-ups: first
        // use FIRST, second use AGAIN, later uses neither.
        if (!m_stepMgr.isDone("POWER_HAMMER_FIRST"))
            doneStep("POWER_HAMMER_FIRST");
        else if (!m_stepMgr.isDone("POWER_HAMMER_AGAIN"))
            doneStep("POWER_HAMMER_AGAIN");
    } else if (def.ID == "Switch3") {
        doneStep("INSTALL_SWITCH");
        // Touch passes from the empty dock to the installed switch, and both remain visible.
        setObj("Switch3Installed", true, true);
        setObj("SwitchDock", false, true);
    } else if (def.ID == "Chips") {
        clearIntro("Button");
        doneStep("INSERT_CHIP");
        delayFadeIn("AccessCardInDock");
        SoundMgr::getInstance()->playEffect("light.mp3");
    } else if (def.ID == "HypnoticCrowBow") {
        doneStep("SHOOT_CHOMPER");
    } else if (def.ID == "Fruit") {
        runTimelineAction("RightFlowerOpen");
        doneStep("FRUIT_TO_CHOMPER");
    } else if (def.ID == "Setaria") {
        // Closed to touch but kept visible, since the "BeanShoot" timeline starts next.
        setObj("BeanFlower", false, true);
        runTimelineAction("BeanShoot");
        doneStep("USE_SETARIA");
    } else if (def.ID == "Tape") {
        // The cast gives null both for a missing node and for one that isn't a sprite. In either
        // case only the picture change is skipped; the lift timeline and the step still follow.
        if (auto* light = dynamic_cast<engine::Sprite*>(m_model.getCsbNode("LightInS5")))
            light->setSpriteFrame("s_04_04_05_wire_03.png");
        if (auto* wire = dynamic_cast<engine::Sprite*>(m_model.getCsbNode("Lift6SwitchWire")))
            wire->setSpriteFrame("s_04_04_05_wire_05.png");
        runTimelineAction("AlienLift6FirstDown");
        setObj("Lift6SwitchWire", false, true);
        doneStep("USE_TAPE");
        SoundMgr::getInstance()->playEffect("electricity_tap.mp3");
    } else if (def.ID == "LaserBlade") {
        doneStep("KILL_CHOMPER");
    } else if (def.ID == "Len") {
        // The step is marked before the intro of "AlienTelescope" is cleared.
        doneStep("USE_LEN");
        clearIntro("AlienTelescope");
    }
}
