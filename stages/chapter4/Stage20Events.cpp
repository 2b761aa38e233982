// Stage 20: the frame events of its timelines and hero animations.

#include "stages/chapter4/Stage20.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

namespace {

// Must match the spaces tested when the hook is touched in Stage20Arrivals.cpp.
constexpr int kHookLeftSpace = 11;
constexpr int kHookRightSpace = 12;
constexpr int kFloatSpace = 33;

// Frame events that end a lift ride in the current scene.
const struct {
    const char* event;
    ElevatorState state;
    // The space handed to elevatorEndAction, which also tells the two lifts of scene 3 apart by
    // it.
    int space;
    int scaleX;
} kLiftEnds[] = {
    {"SpaceLift1Down1EndCallBack", ElevatorStop3, 37, 1},
    {"SpaceLift1Up1EndCallBack", ElevatorStop1, 36, 1},
    {"SpaceLift2DownEndCallBack", ElevatorStop3, 35, 1},
    {"Slift3UpEndCallBack", ElevatorStop1, 44, 1},
    {"ZarboAlienLift20_1UpEndCallBack", ElevatorStop1, 27, -1},
    {"ZarboAlienLift20_1DownEndCallBack", ElevatorStop3, 26, -1},
};

} // namespace

// Asks the groups in order and stops at the first that knows the event; names unknown to all of
// them are ignored.
void Stage20::timelineEventCallback(const std::string& event)
{
    if (onFieldEvent(event) || onHookEvent(event) || onLiftEvent(event))
        return;
    onShipEvent(event);
}

bool Stage20::onFieldEvent(const std::string& event)
{
    if (event == "CanFallStartCallBack" || event == "CanFallEndCallBack") {
        // True from the start event to the end event, so the flag marks the stretch of the
        // timeline in which the alien can fall.
        m_alienOverTrap = event == "CanFallStartCallBack";
    } else if (event == "LadderButtonMoveEndCallBack") {
        runTimelineAction("Ladder20_2");
    } else if (event == "AlienAShootStartCallBack") {
        // Both scenes share this event name, so the current scene decides which shooting follows.
        if (m_curScene == 2)
            alienShootInS2();
        else if (m_curScene == 1)
            alienShootInS1();
    } else if (event == "FightCallBack") {
        showFailedUI();
    } else if (event == "Ladder20_2UpEndCallBack") {
        // The ladder and its teleporter become usable only when the raising timeline has ended.
        // LadderButton started the chain through Ladder20_2ButtonMove.
        enableTeleporter("TP10To13", true);
        setObj("Ladder2", true, true);
    } else if (event == "AlienLift20_1UpEndCallBack") {
        checkAlienShootInS2();
    } else if (event == "AlienCheckStartCallBack") {
        // Follows the solved coordinates: the way from 23 to 25 closes, and the lift that
        // coordinateCompleted switched off is available again.
        enableTeleporter("TP23To25", false);
        setObj("AlienLift20_2", true, true);
    } else if (event == "ZarboCrawlTouchEndCallBack") {
        runTimelineAction("Alien2StartWatching");
        runTimelineAction("AlienTVShow");
        SoundMgr::getInstance()->playEffect("bgm_alien_stage.mp3");
        actorRestoreNormalPose();
    } else if (event == "TimeLidFallCallBack") {
        // Shows the hero again, facing left, once the lid has fallen.
        setHeroVisible(true);
        setHeroScaleX(-1);
    } else {
        return false;
    }
    return true;
}

// Runs the hook's swing. A window opens at one side, a hero who arrives at the jump point in time
// is committed, closing the window starts his ride, and the end of the ride shows him in the
// opposite space: boarding in 11 leads to 12 and the reverse.
bool Stage20::onHookEvent(const std::string& event)
{
    if (event == "ZarboCanHoldLeftSCallBack") {
        openHoldWindow(kHookLeftSpace);
    } else if (event == "ZarboCanHoldLeftECallBack") {
        closeHoldWindow("ZarboHangRight");
    } else if (event == "ZarboHangRightEndCallBack") {
        showActor(kHookRightSpace, "ZarboInHangLayer");
    } else if (event == "ZarboCanHoldRightSCallBack") {
        openHoldWindow(kHookRightSpace);
    } else if (event == "ZarboCanHoldRightECallBack") {
        closeHoldWindow("ZarboHangLeft");
    } else if (event == "ZarboHangLeftEndCallBack") {
        showActor(kHookLeftSpace, "ZarboInHangLayer");
    } else if (event == "HookMoveEndCallBack") {
        m_hookMoving = false;
    } else {
        return false;
    }
    return true;
}

// Starts a fresh window, dropping any earlier commitment, and moves the hook object to the side
// where it can now be touched.
void Stage20::openHoldWindow(int space)
{
    m_hookHoldOpen = true;
    m_hookJumpCommitted = false;
    setObj("AlienHook", true, true);
    setObjSpace("AlienHook", space);
}

// Starts the ride if the hero committed while the window was open. In either case the hook is
// reset, so a missed window leaves nothing behind for the next one.
void Stage20::closeHoldWindow(const std::string& ride)
{
    if (m_hookJumpCommitted) {
        setHeroVisible(false);
        // The ride is added beside the hook and one order below it, so the hook is drawn over the
        // hanging hero.
        if (engine::Node* hookNode = m_model.getCsbNode("AlienHookNode"))
            newTimelineNode(hookNode->getParent(), hookNode->getLocalZOrder() - 1, ride);
    }
    m_hookHoldOpen = false;
    m_hookJumpCommitted = false;
    setObj("AlienHook", false, true);
    if (SceneObj* hook = m_model.getSceneObj("AlienHook"))
        hook->touchEnd();
}

// Finishes rides within the current scene through kLiftEnds; the two events below are the halfway
// points of rides between scenes 3 and 4.
bool Stage20::onLiftEvent(const std::string& event)
{
    for (const auto& end : kLiftEnds)
        if (event == end.event) {
            elevatorEndAction(end.state, end.space, end.scaleX);
            return true;
        }
    if (event == "SpaceLift2UpEndCallBack" || event == "Slift3DownEndCallBack") {
        const bool up = event == "SpaceLift2UpEndCallBack";
        // The scene changes first, then the other lift's timeline plays the second half. Going up,
        // Slift3Up ends with Slift3UpEndCallBack, which puts the hero in space 44.
        chgScene(up ? 4 : 3);
        setHeroVisible(false);
        runTimelineAction(up ? "Slift3Up" : "Slift2Down");
        return true;
    }
    return false;
}

bool Stage20::onShipEvent(const std::string& event)
{
    if (event == "TopPointCallBack") {
        engine::Node* railing = m_model.getCsbNode("AlienRailing");
        engine::Node* floating = m_model.getCsbNode("layer_zarbo_float_up");
        // The floating layer and the hero both go one below the railing, so that he passes behind
        // it; without a railing their orders stay as they are.
        if (railing != nullptr) {
            const int z = railing->getLocalZOrder() - 1;
            if (floating != nullptr)
                floating->setLocalZOrder(z);
            setHeroZ(z);
        }
    } else if (event == "ZarboFloatEndCallBack") {
        showActor(kFloatSpace, "ZarboFloat");
        runTimelineAction("AgravityWindowClose");
    } else if (event == "EngineSwitchMoveEndCallBack") {
        // The engine needs the pipe welded and all pipes on. Otherwise it falls silent and the
        // switch is enabled for another pull.
        if (m_stepMgr.isDone("FIX_PIPE") && m_allPipesOn) {
            runTimelineAction("FuelFull");
            runTimelineAction("ShipEngineStart");
            doneStep("PULL_ENGINE_SWITCH");
        } else {
            runTimelineAction("ShipEngineFall");
            setObj("EngineSwitch", true, true);
        }
    } else if (event == "PhotoFallCallBack") {
        // Page 4 gives the sheet of music that the piano needs; pages 1 to 3 give plain paper.
        if (m_printerPage == 4) {
            runTimelineAction("SheetFall");
            doneStep("PRINT_PHOTO");
        } else {
            runTimelineAction("PaperFall");
        }
    } else if (event == "SheetOutEndCallBack") {
        // The printer is finished once the sheet is out, whereas plain paper leaves it usable.
        setObj("Printer", false, true);
        setObj("Sheet", true, true);
    } else if (event == "PaperOutEndCallBack") {
        setObj("PrintedPaper", true, true);
    } else if (event == "WrenchDoorOpenEndCallBack") {
        setObj("Wrench_1", true, true);
    } else if (event == "SpaceshipFlyAwayCallBack") {
        showSuccessedUI();
    } else if (event == "ZarboSitOnWordCallBack") {
        say("TID_S_04_05_ENGINE2_MSG");
    } else if (event == "SitOnChairEndCallBack") {
        chgScene(1);
    } else if (event == "WeildingOkCallBack") {
        delayFadeIn("PipePatch");
    } else if (event == "ZarboWeildingEndCallBack") {
        // The pipe goes off only after the welding animation; FIX_PIPE was already marked when the
        // gun was used.
        setObj("BrokenPipe", false, true);
        actorRestoreNormalPose();
    } else {
        return false;
    }
    return true;
}
