/*
 * Sets up the stage's three scenes, watches the hero's place each frame and screens touches on
 * scene objects before the usual handling. A screened touch either passes on or is answered here,
 * often by a walk to a different object whose arrival checkSceneObj then handles. Flags and
 * finished steps carry the story between touches, arrivals and scenes; the pending flags are
 * cleared as they are read, so each works once.
 */
#include "stages/chapter5/Stage21.h"

#include "stages/chapter5/S21PasswordUI.h"
#include "stages/chapter5/S21TabletUI.h"

#include "stage/Actor.h"
#include "stage/DialogOpener.h"
#include "stage/SceneObj.h"

#include "engine/actions/FadeActions.h"

#include <utility>

namespace {

constexpr float kGrailFadeSeconds = 0.5f;
constexpr float kGrailPauseSeconds = 0.5f;
constexpr const char* kSpeak = "ZarboSpeak";

} // namespace

Stage21* Stage21::create(const StageCfg& cfg)
{
    return createStage(new Stage21(), cfg);
}

bool Stage21::init(const StageCfg& cfg)
{
    // The scenes are set up when the stage enters.
    return Stage::init(cfg);
}

void Stage21::onEnter()
{
    Stage::onEnter();
    initScene1();
    initScene2();
    initScene3();
    putHeroBelow("LadderOpen");
}

void Stage21::initScene1()
{
    m_touchStartSpace = SPACE_START;
    m_speakTarget = NOBODY;
    m_door1To2Blocked = false;
    setObj("Ladder2", false, true);
    setObj("Scene1HulkinZarboNode", false, false);
    setObj("PrimitiveSpeakPost", false, false);
    setObj("UseStairPost", false, true);
    setObj("ElevatorIn1", false, true);
    setObj("EndGail", false, false);
}

void Stage21::initScene2()
{
    m_liftReturnPending = false;
    m_primitiveDownPending = false;
    m_upToCarPending = false;
    m_door2To3Blocked = false;
    setObj("PrimitiveEIn2", false, false);
    setObj("CaptainIn2", false, false);
    setObj("Scene2SpeakCaptainPost", false, false);
}

void Stage21::initScene3()
{
    m_primitiveJumpPending = false;
    m_hulkJumpPending = false;
    m_hulkThrowArmed = false;
}

void Stage21::resetSceneCallback()
{
    m_isLock = false;
    initScene1();
    initScene2();
    initScene3();
}

void Stage21::step(float /*dt*/)
{
    if (m_actor == nullptr)
        return;
    const int space = m_actor->curSpace;
    // Runs every frame, so touches switched on while the hero is still on a ladder go off again at
    // the next step. Leaving the ladder does not switch them on here.
    if (space == SPACE_LEFT_LADDER || space == SPACE_RIGHT_LADDER)
        m_isTouchEnable = false;
    else if (space == SPACE_GRAIL_LEDGE)
        seeGrailFromLedge();
}

void Stage21::seeGrailFromLedge()
{
    const engine::Node* post = m_model.getCsbNode("ZarboGetPostNode");
    // This is called every frame on the ledge; the finished step is what limits the scene to one
    // showing.
    if (post == nullptr || m_stepMgr.isDone("SCENE3_FOUND_GRAIL"))
        return;
    // Both positions are in the coordinates of the hero's parent, and he must be strictly left of
    // the post: with the post at x = 300, 300 still waits and 299 triggers.
    if (!(m_actor->getPositionX() < positionIn(post, m_actor->getParent()).x))
        return;
    cleanAI();
    actorRestoreNormalPose();
    say("TID_S_05_01_SEEGAIL_MSG");
    m_actor->setScaleX(FACE_LEFT);
    m_isTouchEnable = false;
    doneStep("SCENE3_FOUND_GRAIL");
    if (engine::Node* ground = m_model.getCsbNode("ZarboGround"))
        ground->runAction(engine::FadeOut::create(kGrailFadeSeconds));
    runDelayed(kGrailPauseSeconds, [this] { m_isTouchEnable = true; });
}

bool Stage21::sceneObjTouchBegan(SceneObj* object)
{
    if (m_actor == nullptr)
        return true;
    const SceneObj::Obj& obj = object->obj;
    const int heroSpace = m_actor->curSpace;
    // Tested before any object id, so whichever object is touched, the pending ride down comes
    // first.
    if (std::exchange(m_liftReturnPending, false)) {
        // Up there alone the hero can only ride down again.
        setObj("LiftSwich", false, true);
        runTimelineAction("ZarboDown");
        // The arrival there brings a line asking for help as long as PRIMLTIVE_PROMISE_HELP is not
        // done.
        searchPath("TP25To21PT");
        m_isTouchEnable = true;
        return false;
    }
    if (obj.ID == "Ladder2" || obj.ID == "StairsIn3") {
        // Kept from the moment of the touch because the walk can change the hero's space;
        // checkSceneObj reads it on arrival to tell from which end he came.
        m_touchStartSpace = heroSpace;
        return true;
    }
    if (obj.ID == "PrimitiveEIn2" && (heroSpace == SPACE_LIFT_ABOVE || heroSpace == SPACE_TOP_FLOOR)) {
        // Called down to from above, without a walk.
        m_actor->setScaleX(FACE_RIGHT);
        m_speakTarget = PRIMITIVE_SCENE2;
        actorBinding(kSpeak, true);
        return false;
    }
    if (obj.ID == "PrimitiveEIn1") {
        // The hero walks to the speaking post, not to the touched object; it is the post's id that
        // starts the talk on arrival.
        searchPath("PrimitiveSpeakPost");
        object->touchBegan();
        return false;
    }
    // Without the stairs in use this touch passes on as an ordinary one.
    if (obj.ID == "LadderOpen" && m_model.isPropActive("stairs")) {
        searchPath("UseStairPost");
        object->touchBegan();
        return false;
    }
    if (obj.ID == "CaptainIn2" && m_stepMgr.isDone("SCENE1_CAPTAIN_HELP")) {
        searchPath("Scene2SpeakCaptainPost");
        object->touchBegan();
        return false;
    }
    // The space is compared first, so a touch elsewhere never reaches the exchange and leaves the
    // throw armed.
    if (obj.Space == SPACE_GRAIL_PERCH && std::exchange(m_hulkThrowArmed, false)) {
        cleanAI();
        actorRestoreNormalPose();
        m_actor->setScaleX(FACE_LEFT);
        runTimelineAction("HulkThrow");
        return false;
    }
    return true;
}

void Stage21::showTabletUI()
{
    openDialog<S21TabletUI>(this, DIALOG_Z_DEFAULT);
}

void Stage21::showPasswordUI()
{
    openDialog<S21PasswordUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage21::completeScene2Password()
{
    doneStep("INPUT_PASSWORD");
    // Marked here as well as at the notepad, so a player who enters the number without reading the
    // tablet still has this step done.
    doneStep("GET_PASSWORD");
    setObj("PasswordBox", false, true);
    setObjIntro("Battery", "TID_S_05_01_CELL1_MSG");
    // Scene 1 on show while the hero stays in scene 2.
    chgScene(2, 1);
    runTimelineAction("LeftUpIn1");
}

void Stage21::talkTo(Speaker speaker, const std::string& nodeName)
{
    setSpeakDirection(nodeName);
    // Stored before the speech starts, because the answer at its end goes by this value.
    m_speakTarget = speaker;
    actorBinding(kSpeak, true);
}

void Stage21::setLiftStop(int space)
{
    setObjSpace("LiftIn2", space);
}
