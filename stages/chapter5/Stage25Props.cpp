// Stage 25: the props of the puzzle chain, taken and used, and the frame
// events of the timelines the chain's objects run, among them the two
// deaths that open the failure layer.

#include "stages/chapter5/Stage25.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"

namespace {

// The step each of these props marks when the hero takes it.
const struct {
    const char* prop;
    const char* step;
} kTakenSteps[] = {
    {"Drill", "GET_DRILL_PROP"},
    {"Wrench", "GET_WRENCH"},
    {"Hammer", "GET_HAMMER_PROP"},
    {"GravityControl", "GET_GRAVITYCONTROL_PROP"},
    {"Controller", "GET_CONTROLLER_PROP"},
    {"Prop2", "GET_PROP2"},
    {"Prop3", "GET_PROP3"},
    {"NoEnergyBar", "GET_NOENERGYBAR_PROP"},
    {"WrenchInBlue", "GET_BLUE_WRENCH_PROP"},
    {"Fire", "GET_FIRE_PROP"},
    {"Prop1", "GET_PROP1"},
};

// The four props the synthesizing platform makes the end prop of.
const char* const kSynthesisProps[] = {"Prop1", "Prop2", "Prop3", "Prop4"};
// Also the count arriveAtChainObject waits for, as its own literal 4, before the platform runs
// Synthesis; the two must agree.
constexpr int kSynthesisPropTotal = 4;

// Appended to an uncut crystal's id, this must give an id listed in kCrystalColours, such as
// BlueCrystalCutOver, or useCutCrystal will not recognise the cut crystal.
constexpr const char* kCutSuffix = "CutOver";
constexpr int kCrystalTotal = 4;

} // namespace

// Redirects a prop whether or not the hero has it yet: one already in the model has its own
// definition changed, any other is changed through the prop manager.
void Stage25::setPropTarget(const std::string& propId, const std::string& target)
{
    if (Prop* carried = m_model.getProp(propId))
        carried->def.Target = target;
    else
        m_propMgr.setTarget(propId, target);
}

void Stage25::takeChainProp(const Prop& prop)
{
    const std::string& id = prop.def.ID;
    for (const auto& taken : kTakenSteps)
        if (id == taken.prop)
            doneStep(taken.step);
    if (id == "Fire") {
        // The fire leaves the red room with its crackle.
        if (engine::Node* sound = m_model.getCsbNode("FireSoundNode"))
            sound->stopAllActions();
        showNode("SceneRedFire", false);
    } else if (id == "EnergyBar" && m_stepMgr.isDone("GET_FIRE_PROP")) {
        // The fire lies behind the down switch, which needs a powered counter, so a bar taken
        // after the fire is not the first one. If the left cabinet is opened first,
        // openGlassCabinet marks this step itself.
        doneStep("GET_ENERGYBAR_PROP_AGAIN");
    }
}

// Runs only for props that useCutCrystal has turned down; an id matched by no branch here changes
// nothing.
void Stage25::useChainProp(const Prop& prop)
{
    const std::string& id = prop.def.ID;
    if (id == "Drill") {
        doneStep("USE_DRILL");
        showNode("DrillIn2", true);
    } else if (id == "Wrench") {
        doneStep("USE_WRENCH");
        setObj("lidIn1", false, false);
        setObj("Circuit", true, true);
    } else if (id == "Hammer") {
        SoundMgr::getInstance()->playEffect("glass_break.mp3");
        doneStep("USE_HAMMER_PROP");
        showNode("CounterLeftGlass", false);
        clearIntro("CounterRight");
        setObj("CounterRight", false, true);
    } else if (id == "WrenchInBlue") {
        doneStep("USE_BLUE_WRENCH_PROP");
        setObjIntro("Valve", "TID_S_05_05_VAVELEND_MSG");
        runTimelineAction("ValveRun");
    } else {
        // The position in kSynthesisProps picks the node: Prop3 is at index 2, so n is 3 and
        // SynthesizingProp3 appears. Reordering the array would show the wrong prop on the
        // platform.
        for (int n = 1; n <= kSynthesisPropTotal; ++n)
            if (id == kSynthesisProps[n - 1]) {
                ++m_synthesisPropCount;
                showNode(format("SynthesizingProp%d", n), true);
                if (m_synthesisPropCount == kSynthesisPropTotal)
                    doneStep("USE_FOUR_PROPS");
            }
    }
}

// Tried last, after the boss, room, platform and lift handlers. The names must match exactly, odd
// capitals such as OVerCallBack included.
bool Stage25::endChainTimeline(const std::string& event)
{
    if (event == "DrillMoveOverCallBack") {
        setObj("DrillInScene", true, true);
    } else if (event == "ClothDoorOpenOVerCallBack") {
        // The door's opening ends in two situations. With the suit step done, the hero was put
        // below the door by arriveAtChainObject and now gets his normal depth back.
        if (m_stepMgr.isDone("WEAR_SPACESUIT")) {
            setHeroZ(Actor::HERO_Z_ORDER);
        } else {
            // Opened from the snake game: shown from scene 1, and back.
            setObj("SpaceCloth", true, true);
            chgScene(2, 1);
        }
        m_isTouchEnable = true;
    } else if (event == "ClothDoorCloseOVerCallBack") {
        // Touch, turned off on arrival at the suit, stays off through this delay and the
        // reopening; the ClothDoorOpen end event turns it on again. The skin changes before the
        // door starts to open.
        runDelayed(0.6f, [this] {
            say("TID_S_05_05_SPACESKIN_INTRO");
            if (m_actor != nullptr)
                m_actor->chgSkin("Space");
            runTimelineAction("ClothDoorOpen");
            setObj("SpaceCloth", false, false);
        });
    } else if (event == "CutOverCallBack") {
        // One run of the desk cuts one crystal: the first active one in the order of
        // UNCUT_CRYSTALS, even if several are active.
        for (const char* crystal : UNCUT_CRYSTALS)
            if (m_model.isPropActive(crystal)) {
                ++m_cutCrystalCount;
                m_model.eraseProp(crystal);
                giveProp(std::string(crystal) + kCutSuffix);
                break;
            }
        m_isTouchEnable = true;
        if (m_cutCrystalCount == kCrystalTotal)
            doneStep("GET_ALL_CUT_CRYSTAL");
    } else if (event == "PuzPlatformDownOverCallBack") {
        setObj("Hammer", true, true);
    } else if (event == "GravityChangeOverCallBack") {
        for (const char* id : {"Controller", "Prop2", "Prop3", "NoEnergyBar", "WrenchInBlue"})
            setObj(id, true, true);
    } else if (event == "ElectricUpOverCallBack") {
        // arriveAtRoomDoor marks this step only on an entry made after the empty bar was taken and
        // the blue wrench used; marking it here covers a hero who entered earlier.
        doneStep("COMEIN_VIOLET_SCENE_2");
        doneStep("GET_ENERGYBAR_PROP");
        actorBinding(ANIM_SPACE_TOUCH, true);
        giveProp("EnergyBar");
    } else if (event == "FireUpOverCallBack") {
        doneStep("USE_FIRE_PROP");
        setObjIntro("SynthesizingPlatform", "TID_S_05_05_DESK_MSG2");
        // From here on the four props are aimed at the platform. Some may be in the bag and others
        // not yet taken, which is why setPropTarget handles both.
        for (const char* id : kSynthesisProps)
            setPropTarget(id, "SynthesizingPlatform");
    } else if (event == "RobotGiveOverCallBack") {
        // This step decides what the fire does in useFireAtPlatform: with it done FireUp runs,
        // without it the robot kills the hero. It also switches the robot's line to its second
        // message.
        doneStep("GET_PROP4");
        giveProp("Prop4");
    } else if (event == "SynthesisOverCallBack") {
        actorBinding(ANIM_SPACE_TOUCH, true);
        giveProp("EndProp");
    } else if (event == "ZarboBeKillOverCallBack" || event == "ZarboElectricDeadOverCallBack") {
        showFailedUI();
    } else {
        return false;
    }
    return true;
}
