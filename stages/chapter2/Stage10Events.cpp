// Stage 10's props picked up and used, and its frame events: the chains of
// the statue and the mirror, the flower and the bean, the lift, the rope,
// the platform's rides and the final door.

#include "stages/chapter2/Stage10.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/nodes/Sprite.h"

namespace {

constexpr const char* kWaterSound = "water_loop.mp3";
constexpr const char* kMirrorFallSound = "torus_frame_retract_lid_open.mp3";
constexpr const char* kRingSound = "light_beam.mp3";
// The woodpecker wound up by its spring.
constexpr const char* kSprungWoodpecker = "stage_02_05_04_woodpecker_05.png";
constexpr const char* kBubblePoint = "MirroMsgPT";

} // namespace

void Stage10::getPropCallback(Prop* prop)
{
    if (prop->def.ID == "SmallSun") {
        // Picking up the small sun only sets the target; the ride still waits for activePlatform.
        m_platformTarget = 'A';
        runTimelineAction("Rail_A_B_NULL");
        doneStep("PICK_SUN");
    } else if (prop->def.ID == "Stick") {
        doneStep("PICK_STICK");
    } else if (prop->def.ID == "MirrorPiece") {
        doneStep("PICK_MIRROR_PIECE");
    } else if (prop->def.ID == "Ring") {
        doneStep("PICK_RING");
    } else if (prop->def.ID == "Bone") {
        doneStep("PICK_BONE");
    } else if (prop->def.ID == "Spring") {
        doneStep("PICK_SPRING");
    }
}

void Stage10::usePropCallback(Prop* prop)
{
    if (prop->def.ID == "SmallPot") {
        runTimelineAction("SmallPotOn");
    } else if (prop->def.ID == "MiddlePot") {
        runTimelineAction("MiddlePotOn");
    } else if (prop->def.ID == "LargePot") {
        // The chain is full: the stone door is up for good.
        runTimelineAction("PotsOn");
        setObj("Chain", false, true);
        setObj("StoneDoor", false, true);
        hideDialogue();
        // The smaller pots are no longer needed, wherever they are. If the small one is in the
        // inventory and the middle one is not, the first is erased and the second is switched off
        // in the scene.
        for (const char* pot : {"SmallPot", "MiddlePot"}) {
            if (hasProp(pot))
                erasePropWithoutAnyEffect(pot);
            else
                setObj(pot, false, true);
        }
        // Joins spaces 10 and 11, so the hero can walk from the start room into the hall.
        mergeObj(START_ROOM_SPACE, HALL_SPACE);
        doneStep("POT_TO_CHAIN");
    } else if (prop->def.ID == "Stick") {
        runTimelineAction("MobileStickShow");
        doneStep("INSTALL_STICK");
        setObj("Mobile", false, true);
        setObj("PlatformStick", true, true);
    } else if (prop->def.ID == "Brick") {
        showNode("BrickOnLift1", true);
        showNode("BrickOnLift2", true);
        doneStep("BRICK_ON_LIFT");
    } else if (prop->def.ID == "Spring") {
        if (SceneObj* woodpecker = m_model.getSceneObj("Woodpecker"))
            if (auto* picture = dynamic_cast<engine::Sprite*>(woodpecker->obj.node.get()))
                picture->setSpriteFrame(kSprungWoodpecker);
        doneStep("INSTALL_SPRING");
    } else if (prop->def.ID == "SmallSun") {
        // The door stands in the hall, so the view moves there before it opens;
        // DoorIn1To4OpenEndCallBack brings back scene 3.
        showScene(1);
        runTimelineAction("DoorIn1To4Open");
        doneStep("INSTALL_SUN");
        clearIntro("S1ToS4Door");
    } else if (prop->def.ID == "MirrorPiece") {
        runTimelineAction("WholeDoor");
        doneStep("INSTALL_MIRROR");
        // Without the point only the speech bubble is lost; the mirror is already recorded as
        // mended.
        if (engine::Node* point = m_model.getCsbNode(kBubblePoint))
            showDialogue("TID_S_02_05_MIRROR_MSG", point->getPosition(), true, true);
    } else if (prop->def.ID == "Ring") {
        SoundMgr::getInstance()->playEffect(kRingSound);
        runTimelineAction("BigSunShow");
        doneStep("INSTALL_RING");
    } else if (prop->def.ID == "4LWater") {
        runTimelineAction("FlowerGrow");
        // The flower's step is recorded at the pouring, but the bean's only at
        // BeanGrowEndCallBack, together with its teleporter.
        doneStep("WATER_TO_SUN_FLOWER");
    } else if (prop->def.ID == "3LWater") {
        runTimelineAction("Sapling");
        setObj("SmallBean", false, false);
    }
}

// Continues the chains that timelines began. The names must match the events of the timelines
// exactly; an unknown one is ignored.
void Stage10::timelineEventCallback(const std::string& event)
{
    if (event == "FlowerGrowCallBack") {
        // The flower needs both water and sun, in either order. With the marks lit first it turns
        // here after growing; if it was watered first, ShowSunShineCallBack turns it.
        if (isAllMarkActivated())
            runTimelineAction("FlowerRotate");
    } else if (event == "FlowerRotateEndCallBack") {
        enableTeleporter("TP23To24", true);
    } else if (event == "MobileStartCallBack") {
        setPlatformEnabled(stationSpace('F'));
        stopLoop(m_pulleySoundId);
    } else if (event == "MobileEndCallBack") {
        mobileEndCallback();
    } else if (event == "MirrorFallCallBack") {
        // This event is handled twice. The first time it records QUESTION_ERROR and shows the
        // hall, where the statue rises. Statue1UpEndCallBack then returns to the garden and runs
        // StatueHitFloor again, and the next time this event arrives the mirror piece falls.
        if (!m_stepMgr.isDone("QUESTION_ERROR")) {
            doneStep("QUESTION_ERROR");
            showScene(1);
            runTimelineAction("Statue1Up");
            // The water belongs to the garden, so it is silent while the hall is shown and starts
            // again with scene 2.
            stopLoop(m_waterSoundId);
            m_waterSoundId = NO_SOUND;
            SoundMgr::getInstance()->playEffect(kMirrorFallSound);
        } else {
            runTimelineAction("MirrorPiece");
        }
    } else if (event == "LifterDownEndCallBack") {
        showActor(LIFT_SPACE, "ZarbokiOnLift");
        gotoSceneObj("GetDownLiftPT");
    } else if (event == "ClimbJumpEndCallBack") {
        showActor(ROPE_TOP_SPACE, "ZarbokiInLayer");
    } else if (event == "MonkeyRope10EndCallBack") {
        setObj("MonkeyRope", true, true);
        say("TID_S_02_05_MONKEY_MSG");
    } else if (event == "BeanGrowEndCallBack") {
        setObj("BigBean", true, true);
        enableTeleporter("TP21To22", true);
        doneStep("WATER_TO_BEAN");
    } else if (event == "FinalDoorEndCallBack") {
        showSuccessedUI();
    } else if (event == "CodeEndCallBack") {
        // The timeline can play more than once, but the flag lets the line be spoken only the
        // first time; the crow's line below works the same way.
        if (!m_woodpeckerSaid) {
            m_woodpeckerSaid = true;
            say("TID_S_02_05_WOODPECKER_MSG");
        }
    } else if (event == "CrowSingEndCallBack") {
        if (!m_crowSaid) {
            m_crowSaid = true;
            say("TID_S_02_05_CROW_MSG");
        }
    } else if (event == "EngageEndCallBack") {
        activePlatform();
    } else if (event == "ShowSunShineCallBack") {
        showNode("Sunshine", true);
        if (m_stepMgr.isDone("WATER_TO_SUN_FLOWER"))
            runTimelineAction("FlowerRotate");
    } else if (event == "ZarboWord1IN0205EndCallBack") {
        say("TID_S_02_05_END1_MSG");
    } else if (event == "ZarboWord2IN0205EndCallBack") {
        say("TID_S_02_05_END2_MSG");
    } else if (event == "Statue1UpEndCallBack") {
        showScene(2);
        playLoop(m_waterSoundId, kWaterSound);
        runTimelineAction("StatueHitFloor");
        setObj("Statue1", true, true);
    } else if (event == "DoorIn1To4OpenEndCallBack") {
        showScene(3);
        // The target is set along with the Rail_C_F timeline, so the next ride is chosen for
        // station F.
        m_platformTarget = 'F';
        runTimelineAction("Rail_C_F");
        runTimelineAction("WallCode");
        say("TID_S_02_05_DOOROPEN_MSG");
    } else if (event == "LiftUpEndCallback") {
        showScene(4);
        // Completes the descent begun at GetDownLiftPT: the hero leaves the lift's space for the
        // crypt floor.
        moveHeroToSpace(CRYPT_SPACE);
    } else if (event == "ZarboIntoMirrorEndSoundCallBack") {
        // Shared by both mirror passages. From scene 1 it leads to 3, from 3 back to 1.
        chgScene(m_curScene == 1 ? 3 : 1);
    }
}
