// Stage 16: set-up, touches and arrivals.

#include "stages/chapter4/Stage16.h"

#include "stages/chapter4/S16ControlUI.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/DialogOpener.h"
#include "stage/SceneObj.h"

#include "engine/actions/FadeActions.h"

namespace {

constexpr float kWallFadeSeconds = 0.5f;

// Spaces a touch on the stairs comes from when it means "go up".
bool isBelowStairs1(int space)
{
    // Space 12, the walkway above, is left out: a touch made up there must not send the hero up
    // again.
    return space == 10 || space == 11 || space == 13;
}

bool isBelowStairs2(int space)
{
    return space == 20 || space == 21;
}

} // namespace

Stage16* Stage16::create(const StageCfg& cfg)
{
    return createStage(new Stage16(), cfg);
}

bool Stage16::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    // This value is in neither stairs group, so both stairs refuse to send the hero up until a
    // touch has recorded a space.
    m_touchSpace = NO_TOUCH_YET;
    m_isHookMoving = false;
    m_isHookToLeft = false;
    m_isControlEnabled = true;
    // The stairs of scene 1 wait for the chair; the ladder of scene 2
    // hangs in sight, out of reach, until the switch lowers it.
    setObj("StairsIn1", false, false);
    setObj("StairsIn2", false, true);
    return true;
}

void Stage16::showControlUI()
{
    openDialog<S16ControlUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage16::step(float /*dt*/)
{
    updateControl();
}

bool Stage16::sceneObjTouchBegan(SceneObj* obj)
{
    // Kept from the moment of the touch, because the hero may have changed space by the time
    // checkSceneObj handles his arrival.
    if (m_actor != nullptr)
        m_touchSpace = m_actor->curSpace;
    if (obj->obj.ID == "SubmarineScan") {
        // The hero scans from the point in front of the scanner; the
        // scanner only lights up meanwhile.
        searchPath("ScanPT");
        // The scanner's touch is begun by hand here and ended in startScan, once the hero stands
        // at "ScanPT".
        obj->touchBegan();
        return false;
    }
    return true;
}

void Stage16::checkSceneObj(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "DoorIn1To2") {
        chgScene(2);
    } else if (obj.ID == "S2ToS1Door") {
        chgScene(1);
    } else if (obj.ID == "TP11To12") {
        // Going up takes two arrivals: here the hero drops behind the wall, and at "TP11To12PT"
        // the wall fades out. "TP12To11" undoes both at once.
        putHeroBelow("Wall");
    } else if (obj.ID == "TP11To12PT") {
        fadeWall(false);
    } else if (obj.ID == "TP12To11") {
        setHeroZ(Actor::HERO_Z_ORDER);
        fadeWall(true);
    } else if (obj.ID == "S2DoorToUpstairs") {
        showActor(23, "PT_2_3");
    } else if (obj.ID == "S2DoorToDownStairs") {
        showActor(20, "PT_2_2");
    } else if (obj.ID == "ToolBox") {
        // Switched off as it opens, so the crank is given once.
        setObj(obj.ID, false, true);
        runTimelineAction("ToolBox");
        giveProp("Crank");
    } else if (obj.ID == "SwichIn2Round") {
        // Without the crank the switch does nothing. With it the switch turns once, but the ladder
        // can be climbed only after the event "LadderUpOverCallBack" enables its stairs and
        // teleporter.
        if (!m_stepMgr.isDone("INSTALL_CRANK"))
            return;
        SoundMgr::getInstance()->playEffect("gear_move.mp3");
        runTimelineAction("Ladder");
        runTimelineAction("SwichIn2");
        setObj(obj.ID, false, true);
        actorBinding(ANIM_ZARBO_ROLL_SWICH, true);
        doneStep("SHAKE_CRANK");
    } else if (obj.ID == "StairsIn2") {
        // A touch from 20 or 21 sends the hero up; one from 22, the landing, ends here.
        if (!isBelowStairs2(m_touchSpace))
            return;
        m_isTouchEnable = false;
        gotoSceneObj("TP21To22PT");
    } else if (obj.ID == "StairsIn1") {
        if (!isBelowStairs1(m_touchSpace))
            return;
        m_isTouchEnable = false;
        gotoSceneObj("TP11To12PT");
    } else if (obj.ID == "HookButton") {
        showControlUI();
    } else if (obj.ID == "SubmarineDoor") {
        // There are three outcomes: with the photo, battery and fuel all done the hero boards;
        // with the photo but not both others he goes in and comes back out; without the photo
        // nothing happens.
        const bool scanned = m_stepMgr.isDone("SCAN_KING_PHOTO");
        if (scanned && m_stepMgr.isDone("INSTALL_BATTERY") && m_stepMgr.isDone("GAS_UP")) {
            m_isLock = true;
            setHeroVisible(false);
            runTimelineAction("GameOver");
            doneStep("ENTER_SUBMARINE");
            SoundMgr::getInstance()->playEffect("airship_engine_run.mp3");
        } else if (scanned) {
            // He stays hidden until "ZarboGoBackOverCallback" shows him again and he says why he
            // cannot leave.
            setHeroVisible(false);
            runTimelineAction("GoBack");
        }
    } else if (obj.ID == "ScanPT") {
        startScan();
    }
}

// Serves both a plain arrival at "ScanPT" and the use of the photo. The result is not chosen here
// but at "SubmarineScanOverCallBack", by whether SCAN_KING_PHOTO is done.
void Stage16::startScan()
{
    runTimelineAction("Scan");
    setHeroScaleX(FACE_RIGHT);
    if (SceneObj* scanner = m_model.getSceneObj("SubmarineScan"))
        scanner->touchEnd();
}

void Stage16::fadeWall(bool in)
{
    engine::Node* wall = m_model.getCsbNode("Wall");
    if (wall == nullptr)
        return;
    // A fade still running the other way would fight the new one over the wall's opacity.
    wall->stopAllActions();
    if (in)
        wall->runAction(engine::FadeIn::create(kWallFadeSeconds));
    else
        wall->runAction(engine::FadeOut::create(kWallFadeSeconds));
}
