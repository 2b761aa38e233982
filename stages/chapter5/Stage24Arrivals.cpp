// Stage 24: the arrivals at the doors, the people and machines of the
// trades, the wardrobe, the boxes, the shooting stand and the gate.

#include "stages/chapter5/Stage24.h"

#include "stages/chapter5/S24InputPasswordUI.h"
#include "stages/chapter5/S24Scene3To4GameUI.h"
#include "stages/chapter5/S24Scene4GameUI.h"
#include "stages/chapter5/S24Scene4PasswordUI.h"
#include "stages/chapter5/S24TipsUI.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/DialogOpener.h"
#include "stage/SceneObj.h"

#include "engine/actions/FadeActions.h"

namespace {

// The robot's hat is on his head again this long after the trade.
constexpr float kHatBreathingDelay = 0.5f;
// The gate: the hero's last line, then his fade.
constexpr float kGateFadeDelay = 1.0f;
constexpr float kHeroFadeSeconds = 0.5f;

} // namespace

// The lift and robot ids are tried first, then the rows here, and what is left goes to
// arriveInScene3Or4(), where an unknown id is passed over.
void Stage24::checkSceneObj(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (arriveAtLiftOrRobot(id))
        return;
    if (id == "DoorIn1To2") {
        chgScene(2);
    } else if (id == "DoorIn2To1") {
        chgScene(1);
    } else if (id == "GiveBreadPost") {
        arriveAtGiveBreadPost();
    } else if (id == "GiveTicketPost") {
        arriveAtGiveTicketPost();
    } else if (id == "WashCarGiveZarboPost") {
        arriveAtWashCarGiveZarboPost();
    } else if (id == "Fire") {
        // The two steps limit this to one baked bread: the arrival counts after the bread was put
        // in and before the baked one was taken.
        if (isDone("USE_BREAD_PROP") && !isDone("GET_BAKED_BREAD")) {
            SoundMgr::getInstance()->playEffect("game_table_machine_timeup.mp3", false);
            doneStep("GET_BAKED_BREAD");
            giveProp("BakedBread");
            showNode("BakedBread", false);
        }
    } else if (id == "Cabinet") {
        arriveAtCabinet();
    } else if (id == "Platform") {
        // LaughPointCallBack compares the hero's current action with this very name, so the two
        // must change together.
        actorBinding("ZarboPoss", true);
        say(isDone("USE_COMBINED_CLOTHES") ? "TID_S_05_04_ZARBOPOSS_MSG" : "TID_S_05_04_ZARBOPOSSSTART_MSG");
    } else if (id == "GiveHatCardPost") {
        arriveAtGiveHatCardPost();
    } else if (id == "DoorIn1To3") {
        doneStep("BACK_SCENE1_TO_SCENE3");
        chgScene(3);
        putHeroBelow("LiftIn3Node");
    } else {
        arriveInScene3Or4(id);
    }
}

void Stage24::arriveInScene3Or4(const std::string& id)
{
    if (id == "Test") {
        doOpenScene4DoorGameUI();
    } else if (id == "DoorIn3To4") {
        if (isDone("OPEN_TO_SCENE4_DOOR")) {
            chgScene(4);
            say("TID_S_05_04_STROY_MSG");
        } else {
            say("TID_S_05_01_WALK_MSG");
        }
    } else if (id == "PaperIn4") {
        doneStep("SHOW_PAPER_UI");
        showTipsUI();
    } else if (id == "Floor1LeftBox") {
        // One box with two uses: the falling-symbol game until it is won, the password picture
        // afterwards.
        if (m_floor1LeftGameDone)
            showScene4PasswordUI();
        else
            doScene4Floor1LeftGame();
    } else if (id == "Floor2LeftBox") {
        // Until Floor2LeftBoxOpenOverCallBack sets the flag, the arrival does nothing.
        if (m_floor2LeftBoxOpen)
            doInputPasswordUI();
    } else if (id == "Floor1RightBox") {
        // The step is marked when the box has finished opening, not when the key is used, so the
        // table cannot rise before that.
        if (isDone("USE_KEY_PROP"))
            raiseMiddleTable();
    } else if (id == "MiddleTable") {
        arriveAtMiddleTable();
    } else if (id == "ShootTableZarbo") {
        shootMiddleTable();
    } else if (id == "GateGameOver") {
        leaveThroughTheGate();
    } else if (id == "Door4To3") {
        chgScene(3);
    }
}

void Stage24::refuse(const std::string& textId)
{
    setHeroScaleX(FACE_RIGHT);
    say(textId);
}

// Without the baked bread the hero is refused before anything changes. With it, touch goes off for
// the scene and for the child, the bread is taken and the child's timeline starts; the step
// follows at ChildHappyOverCallBack.
void Stage24::arriveAtGiveBreadPost()
{
    if (!m_model.isPropActive("BakedBread")) {
        refuse("TID_S_05_04_HELPCHILD_MSG");
        return;
    }
    SoundMgr::getInstance()->playEffect("brain_robot.mp3", false);
    m_isTouchEnable = false;
    setHeroScaleX(FACE_RIGHT);
    actorBinding("ZarboTouch", true);
    setObj("Child", false, true);
    m_model.eraseProp("BakedBread");
    runTimelineAction("ChildHappy");
}

void Stage24::arriveAtGiveTicketPost()
{
    if (!m_model.isPropActive("Ticket")) {
        // The line depends on whether the ticket was already handed over or never found.
        refuse(isDone("USE_TICKET_PROP") ? "TID_S_05_04_ROBOTIN2FLOOR1_MSG" : "TID_S_05_04_ROBOT2_MSG");
        return;
    }
    setHeroScaleX(FACE_RIGHT);
    SoundMgr::getInstance()->playEffect("robot_say.mp3", false);
    // Marked at the handover, so a later visit without a ticket gets the line for a finished
    // trade.
    doneStep("USE_TICKET_PROP");
    m_isTouchEnable = false;
    actorBinding("ZarboTouch", true);
    m_model.eraseProp("Ticket");
    runTimelineAction("ClothManGive");
}

void Stage24::arriveAtWashCarGiveZarboPost()
{
    if (!m_model.isPropActive("Water")) {
        refuse("TID_S_05_04_CARMAN_MSG");
        return;
    }
    setHeroScaleX(FACE_RIGHT);
    // The post stays visible but takes no further touch, so the water is traded once.
    setObj("WashCarGiveZarboPost", false, true);
    m_isTouchEnable = false;
    m_model.eraseProp("Water");
    runTimelineAction("WashCarGive");
}

void Stage24::arriveAtCabinet()
{
    // Points at the flag of the costume to put on. The cloth is asked for first, so with both
    // props at hand it goes on now and the hat on a later visit; with neither, the wardrobe stays
    // as it is.
    bool* pending = m_model.isPropActive("SekletonCloth") ? &m_skeletonClothPending
                    : m_model.isPropActive("Hat")         ? &m_hatPending
                                                          : nullptr;
    if (pending == nullptr)
        return;
    m_isTouchEnable = false;
    *pending = true;
    // The step is marked now, but the prop is kept until dressInTheWardrobe() erases it. The flag
    // has to be set before ClothesClose starts, because the end of that timeline reads it.
    doneStep(pending == &m_skeletonClothPending ? "USE_COMBINED_CLOTHES" : "USE_HAT_PROP");
    putHeroBelow("ClothesNode");
    runTimelineAction("ClothesClose");
}

// Unlike the other trades this one is settled at once: the hat is given here rather than by a
// frame event, and touch is not switched off.
void Stage24::arriveAtGiveHatCardPost()
{
    if (!m_model.isPropActive("HatCard")) {
        refuse(isDone("GET_HAT_PROP") ? "TID_S_05_04_ROBOTIN2FLOOR2_MSG2" : "TID_S_05_04_ROBOTIN2FLOOR2_MSG1");
        return;
    }
    setHeroScaleX(FACE_RIGHT);
    SoundMgr::getInstance()->playEffect("robot_say.mp3", false);
    say("TID_S_05_04_GETHATTIME_MSG");
    doneStep("GET_HAT_PROP");
    actorBinding("ZarboTouch", true);
    m_model.eraseProp("HatCard");
    giveProp("Hat");
    runTimelineAction("UpRobotHatCard");
    runDelayed(kHatBreathingDelay, [this] { runTimelineAction("UpRobotHatBreathing"); });
}

void Stage24::raiseMiddleTable()
{
    SoundMgr::getInstance()->playEffect("button_press.mp3", false);
    // The id is kept so that shootMiddleTable() can stop this sound.
    m_electricitySoundId = SoundMgr::getInstance()->playEffect("electricity.mp3", false);
    // Takes the touch from the box, so that the table is raised once. The table itself can be
    // touched from ScaleUpOverCallBack on.
    setObj("Floor1RightBox", false, true);
    doneStep("MIDDLE_TABLE_RISES");
    runTimelineAction("GrailBoxUp");
    runTimelineAction("LeftLightningAction");
    runTimelineAction("RightLightningAction");
}

void Stage24::shootMiddleTable()
{
    m_isTouchEnable = false;
    doneStep("SHOOT_MIDDLE_TABLE");
    m_model.eraseProp("Gun");
    runTimelineAction("GrailBoxDown");
    // The hero stays hidden, with touch off, while the table comes down; ScaleBeDownOverCallBack
    // shows him at the stand and switches touch on again.
    setHeroVisible(false);
    removeCsbNode("LeftLightning");
    removeCsbNode("RightLightning");
    // The field is signed so that it can hold -1 for no sound, while the sound manager is handed
    // an unsigned id.
    SoundMgr::getInstance()->stopEffect(static_cast<unsigned int>(m_electricitySoundId), "");
}

void Stage24::leaveThroughTheGate()
{
    m_isTouchEnable = false;
    doneStep("SUCCESS");
    say("TID_S_05_04_END_MSG");
    // The line shows at once, the fade starts 1 second later and lasts 0.5 seconds. The success
    // layer waits for ZarboFadeOverCallBack. The hero is checked inside the callback because it
    // runs later.
    runDelayed(kGateFadeDelay, [this] {
        actorBinding("ZarboFadeOut", true);
        if (m_actor != nullptr)
            m_actor->runAction(engine::FadeOut::create(kHeroFadeSeconds));
    });
}

void Stage24::doOpenScene4DoorGameUI()
{
    openDialog<S24Scene3To4GameUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage24::doScene4Floor1LeftGame()
{
    openDialog<S24Scene4GameUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage24::showTipsUI()
{
    openDialog<S24TipsUI>(this, DIALOG_Z_DEFAULT);
}

void Stage24::showScene4PasswordUI()
{
    doneStep("SHOW_PASSWORD_UI");
    openDialog<S24Scene4PasswordUI>(this, DIALOG_Z_DEFAULT);
}

void Stage24::doInputPasswordUI()
{
    openDialog<S24InputPasswordUI>(this, DIALOG_Z_DEFAULT, this);
}
