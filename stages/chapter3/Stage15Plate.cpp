// Stage 15: the iron-plate room (scene 6): the plate the gas lifts between
// the floor and the upper ledge, the crank that opens the roof, the folding
// ladders, the telescope behind its door, and the switch of the fourth lock.

#include "stages/chapter3/Stage15.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/nodes/ParticleSystem.h"

namespace {

// The space of a hero the plate carries: no walk starts from it.
constexpr int kRideSpace = 1000;
// Seconds the touch stays locked after the stuck ladder's message has come up.
constexpr float kFakeButtonPause = 1.5f;

} // namespace

// Reacts to the hero reaching an object of the plate or the crank, and returns false for other
// objects. Boarding takes two arrivals: TP60To61 moves him into the carrier and sends him to
// PathForTP60To61_1, and the arrival there checks whether the plate has left meanwhile. The ledge
// works the same way with TP62To65.
bool Stage15::plateArrival(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "PressureSwitch") {
        // Armed by plateEvent when the plate reaches the top, so the valve can be turned once for
        // each rise.
        if (isPressureSwitchArmed) {
            // Cleared before the turn begins, so a second arrival while the handle is turning does
            // nothing.
            isPressureSwitchArmed = false;
            doneStep("CLOSE_VALVE");
            // Passed as the follow-up, so GasFull starts after the two seconds of turning and not
            // along with them.
            doActorRotatAction(object, engine::CallFunc::create([this] { runTimelineAction("GasFull"); }));
        }
    } else if (obj.ID == "TP60To61" || obj.ID == "TP62To65") {
        // Onto the plate, at the floor or at the ledge.
        if (obj.isTPEnable) {
            const bool atFloor = obj.ID == "TP60To61";
            actorUpIronPlate(atFloor ? 61 : 65);
            gotoSceneObj(atFloor ? "PathForTP60To61_1" : "PathForTP62To65_1");
        }
    } else if (obj.ID == "PathForTP60To61_1" || obj.ID == "PathForTP62To65_1") {
        // Boarded as it left: the hero rides along.
        if (!isTeleportOn(obj.ID == "PathForTP60To61_1" ? "TP61To60" : "TP65To62"))
            parkHeroOnPlate();
    } else if (obj.ID == "TP61To60" || obj.ID == "TP65To62") {
        // Off the plate, unless it is on its way.
        const bool atFloor = obj.ID == "TP61To60";
        // setPlateAt and setPlateLeaving switch this teleporter, so it is on while the plate
        // stands at this end.
        if (obj.isTPEnable) {
            actorDownIronPlate(atFloor ? 60 : 62);
            gotoSceneObj(atFloor ? "PathForTP61To60_1" : "PathForTP65To62_1");
        } else {
            parkHeroOnPlate();
        }
    } else if (obj.ID == "RoundStock") {
        // Using the crank takes it out of the props and puts CrankInstalled in the place of
        // RoundStock.
        if (m_model.isPropActive("Crank")) {
            hideDialogue();
            setObj(obj.ID, false, true);
            m_model.eraseProp("Crank");
            setObj("CrankInstalled", true, true);
        }
    } else if (obj.ID == "CrankInstalled") {
        // Locked for the whole walk to UseCrankPoint, so that no other touch can send the hero
        // elsewhere before the crank is turned.
        m_isTouchEnable = false;
        setObj(obj.ID, false, true);
        gotoSceneObj("UseCrankPoint");
    } else if (obj.ID == "UseCrankPoint") {
        doneStep("USE_CRANK");
        m_isTouchEnable = false;
        if (m_actor != nullptr) {
            m_actor->setScaleX(1);
            runTimelineAction("UseCrank");
            // He stays hidden until UseCrankEndCallBack shows him again and unlocks the touch.
            m_actor->setVisible(false);
        }
    } else {
        return false;
    }
    return true;
}

// Handles arrivals at the rest of the room: ladders, telescope, note, code panel, switch and the
// way out. It returns false for an object it does not know.
bool Stage15::plateRoomArrival(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "FoldingLadders1") {
        actorBinding("ZarboTouch", true);
        setObj(obj.ID, false, true);
        doneStep("DOWN_LADDERS");
        runTimelineAction("FoldingLaddersDown");
    } else if (obj.ID == "FoldingLaddersButton") {
        // Before the ladders are down the button plays the stuck timeline. The touch locked here
        // comes back through FoldingLadderStuckEndCallBack, after its message and pause.
        if (!isStepDone("DOWN_LADDERS")) {
            m_isTouchEnable = false;
            actorBinding("ZarboTouch", true);
            runTimelineAction("FoldingLaddersStuck");
        }
    } else if (obj.ID == "FoldingLadders") {
        // A walk that began at the top, in space 62, goes on down the ladder; from another space
        // the hero just stops here.
        if (touchStartSpace == 62)
            gotoSceneObj("TP62To60");
    } else if (obj.ID == "TelescopeLadder") {
        // Same rule for the other ladder: a walk from space 63 continues to 64.
        if (touchStartSpace == 63)
            gotoSceneObj("TP63To64");
    } else if (obj.ID == "PathForTP60To63_1") {
        // The door shuts behind the hero until the sky has been seen.
        if (!isStepDone("CLICK_TELESCOPE")) {
            runTimelineAction("TelescopeDoorDown");
            enableTeleporter("TP63To60", false);
        }
    } else if (obj.ID == "Note") {
        doneStep("CHECK_TIPS");
        showStarLocationUI();
    } else if (obj.ID == "FireExtinguisher") {
        setObj(obj.ID, false, true);
        doneStep("CLICK_FIRE_EXTINGUISHER");
        actorBinding("ZarboTouch", true);
        runTimelineAction("FireExtinguisherDown");
    } else if (obj.ID == "Telescope") {
        showTelescopeUI();
    } else if (obj.ID == "Scene6CodePanel") {
        if (!isStepDone("ENTER_CODE"))
            showCalculatorUI();
    } else if (obj.ID == "Doo7Lock4Switch") {
        // The touch locked in this branch stays locked through the whole chain in plateEvent: the
        // switch turns, the view goes to scene 2 for the lock, and Door7OpenEndCallBack returns to
        // scene 6 and unlocks it.
        if (!isStepDone("OPERATE_LAST_SWITCH")) {
            actorBinding("ZarboTouch", true);
            runTimelineAction("Doo7Lock4SwitchTurn");
            setObj(obj.ID, false, true);
            doneStep("OPERATE_LAST_SWITCH");
            m_isTouchEnable = false;
        }
    } else if (obj.ID == "Door6_Back_To_2") {
        chgToScene2();
        // Leaving earlier also changes the scene, but the step counts once the last switch has
        // been operated.
        if (isStepDone("OPERATE_LAST_SWITCH"))
            doneStep("6BACK_TO_SCENCE2");
    } else if (obj.ID == "TP60To63") {
        if (!obj.isTPEnable)
            say("TID_S_03_05_DOOR_MSG");
    } else {
        return false;
    }
    return true;
}

// Marks the hero as riding. setPlateAt looks for this mark when the plate stops and gives him the
// space of that end.
void Stage15::parkHeroOnPlate()
{
    if (m_actor != nullptr)
        m_actor->curSpace = kRideSpace;
}

// Places a particle effect at pointNode, one z step behind zNode. The z value is a local one, so
// the two nodes need the same parent for it to have that effect. If a node or the effect itself
// cannot be had, nothing is added.
void Stage15::addParticle(const std::string& pointNode, const std::string& zNode)
{
    engine::Node* point = m_model.getCsbNode(pointNode);
    engine::Node* zReference = m_model.getCsbNode(zNode);
    if (point == nullptr || zReference == nullptr || point->getParent() == nullptr)
        return;
    engine::ParticleSystem* particles = engine::ParticleSystem::create("crane.plist");
    if (particles == nullptr)
        return;
    // Living particles move along with the emitter instead of staying where they were emitted.
    particles->setPositionType(engine::ParticlePositionType::GROUPED);
    particles->setName("scene6Particel");
    particles->setPosition(point->getPosition());
    // The emitter takes itself out of the scene when it has finished, so no pointer to it is kept.
    particles->setAutoRemoveOnFinish(true);
    point->getParent()->addChild(particles, zReference->getLocalZOrder() - 1);
}

// Opens the plate for one end, 61 for the floor or 65 for the ledge. For 61 that is TP60To61 and
// TP61To60, for 65 TP65To62 and TP62To65. The other end is not touched here: setPlateLeaving must
// have closed it when the plate left.
void Stage15::setPlateAt(int space)
{
    const bool atFloor = space == 61;
    enableTeleporter(atFloor ? "TP60To61" : "TP65To62", true);
    enableTeleporter(atFloor ? "TP61To60" : "TP62To65", true);
    if (SceneObj* plate = m_model.getSceneObj("IronPlate"))
        plate->obj.Space = space;
    setObj("IronPlate", true, true);
    // A hero who rode along gets a real space again, from which he can walk.
    if (isHeroInSpace(kRideSpace))
        moveHeroToSpace(space);
}

// The counterpart of setPlateAt: closes both teleporters of the end the plate is leaving, so
// nobody steps on or off in mid-air.
void Stage15::setPlateLeaving(int space)
{
    const bool atFloor = space == 61;
    setObj("IronPlate", false, true);
    enableTeleporter(atFloor ? "TP60To61" : "TP65To62", false);
    enableTeleporter(atFloor ? "TP61To60" : "TP62To65", false);
    // Catches a hero already counted in that space. One whose arrival comes later is parked by
    // plateArrival, which finds the teleporter off.
    if (isHeroInSpace(space))
        moveHeroToSpace(kRideSpace);
}

// Drives the room from its timeline events and returns false for others. The plate's cycle is:
// leave 61, fly, stop at 65 with the valve armed, then, once the gas is turned, leave 65 and land
// at 61 again.
bool Stage15::plateEvent(const std::string& event)
{
    if (event == "IronPlateUpCallBack") {
        setPlateLeaving(61);
        addParticle("particlePoint", "floor1");
        runTimelineAction("IronPlateFly");
    } else if (event == "IronPlateTopCallBack") {
        isPressureSwitchArmed = true;
        setPlateAt(65);
    } else if (event == "IronPlateFallStartCallBack") {
        setPlateLeaving(65);
    } else if (event == "IronPlateFallEndCallBack") {
        setPlateAt(61);
    } else if (event == "RoofMoveStartCallBack") {
        runTimelineAction("RoofMove");
    } else if (event == "UseCrankEndCallBack") {
        m_isTouchEnable = true;
        setHeroVisible(true);
    } else if (event == "RoofMoveEndCallBack") {
        // The field keeps the id: ids are never reused.
        SoundMgr::getInstance()->stopEffect(static_cast<unsigned>(loopSoundId), "");
        setObj("Scene6CodePanel", true, true);
        runTimelineAction("TelescopeDoorUp");
    } else if (event == "TelescopeDoorUpEndCallBack") {
        // Both directions open here; plateRoomArrival shuts the way back when the hero goes in
        // before using the telescope.
        enableTeleporter("TP60To63", true);
        enableTeleporter("TP63To60", true);
    } else if (event == "FoldingLaddersDownEndCallBack") {
        // The folded ladder is swapped for FoldingLadders, the object that can be climbed, and
        // both of its directions open with it.
        setObjVisible("FoldingLadders1", false);
        setObj("FoldingLadders", true, true);
        enableTeleporter("TP60To62", true);
        enableTeleporter("TP62To60", true);
    } else if (event == "FoldingLadderStuckEndCallBack") {
        if (!isStepDone("DOWN_LADDERS")) {
            say("TID_S_03_05_FAKEBUTTON_MSG");
            runDelayed(kFakeButtonPause, [this] { m_isTouchEnable = true; });
        }
    } else if (event == "FireExtinguisherDownEndCallBack") {
        // The extinguisher's fall sets off the telescope's, and the telescope becomes usable when
        // that second timeline has ended.
        runTimelineAction("TelescopeDown");
    } else if (event == "TelescopeDownEndCallBack") {
        setObj("Telescope", true, true);
    } else if (event == "Lock4PictureMoveEndCallBack") {
        setObj("Doo7Lock4Switch", true, true);
    } else if (event == "Lock4SwitchTurnEndCallBack") {
        // The lock is on the door in scene 2, so the view goes there before the lock's timeline
        // starts. Door7OpenEndCallBack makes the opposite change.
        S15ChgScene(6, 2);
        runTimelineAction("Door7Lock4Open");
        clearIntro("Door_To_Scence7");
    } else if (event == "Door7OpenEndCallBack") {
        S15ChgScene(2, 6);
        m_isTouchEnable = true;
    } else {
        return false;
    }
    return true;
}
