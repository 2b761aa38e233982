// Stage 14: set-up, the scarf's disguise, the keyboard lock's result, the
// hero's ways through the scanning door and between the yard and the tower,
// the swing onto the alien, the king's talk and the carrier's catch.

#include "stages/chapter3/Stage14.h"

#include "stages/chapter3/S14KeyboardUI.h"

#include "foundation/GameNames.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/DialogOpener.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/events/NotificationCenter.h"

namespace {

// One beat of the scanning door: going out takes one, going in takes two.
constexpr float kDoorStepSeconds = 1.0f;
// The carrier runs at the hero's walking pace.
constexpr float kCarrierPace = 0.006f;
// Space numbers as the stage's header gives them; showActor and isHeroInSpace take them, so they
// must match the stage's data.
constexpr int kSpaceStreet = 10;
constexpr int kSpaceUpstairs = 11;
constexpr int kSpaceHall = 30;
constexpr int kSpaceYardUpper = 42;

// The king's talk: the king's lines at his bubble's place, the hero's in
// his own bubble; the last step ends it.
const char* const kFinalLines[] = {
    "TID_S_03_04_ENDING1_MSG", "TID_S_03_04_ENDING2_MSG", "TID_S_03_04_ENDING3_MSG", "TID_S_03_04_ENDING4_MSG",
    "TID_S_03_04_ENDING5_MSG", "TID_S_03_04_ENDING6_MSG", "TID_S_03_04_ENDING7_MSG",
};
// Counted from the array, so a line added there moves the ending by itself. With seven lines the
// eighth call ends the talk.
constexpr int kFinalLineCount = sizeof(kFinalLines) / sizeof(kFinalLines[0]);

} // namespace

Stage14* Stage14::create(const StageCfg& cfg)
{
    return createStage(new Stage14(), cfg);
}

bool Stage14::init(const StageCfg& cfg)
{
    // Nothing below may run on a stage whose base failed to set up, so the observer is not
    // registered in that case either.
    if (!Stage::init(cfg))
        return false;
    initScrollBox();
    if (m_actor != nullptr)
        m_actor->chgSkin(SKIN_GREEK);
    // These are neither seen nor touchable until play brings them in. An id the model lacks gives
    // null, which setObj skips.
    for (SceneObj* object : {m_model.getSceneObj("SoapAfterKick"), m_model.getSceneObj("CardToRoom1"),
                             m_model.getSceneObj("Scarf"), m_model.getSceneObj("BeltProp"),
                             m_model.getSceneObj("ChargerProp"), m_model.getSceneObj("GlassesProp"),
                             m_model.getSceneObj("Vehicle"), m_model.getSceneObj("DialogueSpace")})
        setObj(object, false, false);
    // In view from the start but out of reach until the king's talk is over.
    setObj("Gemstone", false, true);
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { propStateChgedCallback(object); }, NOTIFACATION_PROP_STATE_CHG);
    return true;
}

void Stage14::onEnter()
{
    // The base's entry comes first, so the hero's depth set afterwards is the one that holds.
    Stage::onEnter();
    setActorZ();
}

void Stage14::step(float /*dt*/)
{
    updateCarryNode();
}

void Stage14::propStateChgedCallback(engine::Ref* object)
{
    // Null and objects that are not props both give null from the cast and are ignored, as is any
    // prop but the scarf.
    auto* prop = dynamic_cast<Prop*>(object);
    if (prop == nullptr || prop->def.ID != "Scarf" || m_actor == nullptr)
        return;
    if (prop->selected) {
        m_actor->chgSkin(SKIN_SCARF);
        return;
    }
    // Two changes in this order, so the hero ends up in the skin that init gave him.
    m_actor->chgSkin(SKIN_ZARBO);
    m_actor->chgSkin(SKIN_GREEK);
}

void Stage14::showKeyboardUI()
{
    // The pause is undone in one of two places: below if no dialog opens, or in
    // passwordInputResult once the dialog reports.
    pauseCurScene();
    // Without its dialog the paused scene would never go on.
    if (openDialog<S14KeyboardUI>(this, DIALOG_Z_DEFAULT, this, m_stepMgr.isDone("USE_FLUORESCER")) == nullptr)
        resumeCurScene();
}

void Stage14::passwordInputResult(bool right)
{
    // Resumed before the result is looked at, because a wrong code must also let the scene go on.
    resumeCurScene();
    if (!right)
        return;
    runTimelineAction("DoorDown2Open");
    // The lock's parts stay visible but can no longer be touched, so the dialog is not opened
    // again from them.
    for (SceneObj* object :
         {m_model.getSceneObj("DoorDown1"), m_model.getSceneObj("ButtonRight"), m_model.getSceneObj("Keyboard")})
        setObj(object, false, true);
    clearIntro("DoorDown2");
    // The code stands for the way to it, taken or not.
    for (const char* step : {"PICK_SOAP", "USE_SOAP", "PICK_ROOM_CARD", "USE_ROOM_CARD", "PICK_FLUORESCER",
                             "USE_FLUORESCER", "CRACK_PW_LOCK"})
        doneStep(step);
}

void Stage14::setActorZ()
{
    putHeroBelow("ScanNode");
}

void Stage14::setActorOnTop()
{
    setHeroZ(UIHelper::TOP_Z_ORDER);
}

void Stage14::actorOutDoorInS1()
{
    // Touch is off for the whole second the door takes, so no walk can start while the hero is
    // still drawn behind the door.
    m_isTouchEnable = false;
    putHeroBelow("DoorOpenNodeIn1");
    showActor(kSpaceStreet, "PT_1_4");
    runTimelineAction("DoorOpenIn1");
    runDelayed(kDoorStepSeconds, [this] {
        // Passing the door moved him below its node; this puts him back behind the beam, his usual
        // depth in the street.
        setActorZ();
        m_isTouchEnable = true;
    });
}

void Stage14::actorEnterDoorInS1()
{
    runTimelineAction("DoorOpenIn1");
    // Both delays count from the same moment. The door opens at 0 seconds, the hero slips behind
    // it at 1, and at 2 he appears on the upper floor and walks on to UpstairPT_2.
    runDelayed(kDoorStepSeconds, [this] { putHeroBelow("DoorOpenNodeIn1"); });
    runDelayed(2 * kDoorStepSeconds, [this] {
        putHeroBelow("StairsDownIn1");
        showActor(kSpaceUpstairs, "UpstairPT_1");
        gotoSceneObj("UpstairPT_2");
    });
}

void Stage14::chgSceneTo4From5Upstairs()
{
    // The start point is moved before the scene changes, so it already lies at PT_4_5 when
    // chgScene runs.
    moveStartPoint(m_model.getSceneObj("SP4F5"), m_model.getCsbNode("PT_4_5"));
    chgScene(4);
    showActor(kSpaceYardUpper, "PT_4_5");
}

void Stage14::checkActorJumpDown()
{
    // Rope and alien may be dealt with in either order. A call made when just one is done returns
    // without effect, so this can be called after each.
    if (!m_stepMgr.isDone("GRAB_ROPE") || !m_isAlienKilled)
        return;
    // The hero and the king's node give way to a single node that plays the swing with its own
    // figures, so neither is seen twice.
    setHeroVisible(false);
    removeCsbNode("KingAction2Node");
    showNode("ZarboKillAlienActionNode", true);
    runTimelineAction("ZarboKillAction");
}

void Stage14::showFinalDialogue()
{
    // Counted from 1, so the first call shows kFinalLines[0]. Step 2 shows the second line in the
    // hero's bubble, and step 7, being odd, is the king's again.
    ++m_finalDialogueStep;
    const engine::Node* anchorNode = m_model.getCsbNode("DialoguePT");
    engine::Vec2 anchor;
    // The bubble's place is wanted in world coordinates. A marker without a parent gives its own
    // position, and with no marker the anchor keeps its default value.
    if (anchorNode != nullptr)
        anchor = anchorNode->getParent() != nullptr
                     ? anchorNode->getParent()->convertToWorldSpace(anchorNode->getPosition())
                     : anchorNode->getPosition();
    if (m_finalDialogueStep <= kFinalLineCount) {
        const char* line = kFinalLines[m_finalDialogueStep - 1];
        // Odd steps are the king's, even ones the hero's; none fades.
        if (m_finalDialogueStep % 2 == 1)
            showDialogue(line, anchor, false, false);
        else
            showDialogueWithTID(line, false);
        return;
    }
    // Calls after the eighth do nothing, so the ending below runs once.
    if (m_finalDialogueStep != kFinalLineCount + 1)
        return;
    hideDialogue();
    // The talk's touch area goes, and in its place the gemstone becomes touchable.
    setObj("DialogueSpace", false, false);
    runTimelineAction("KingUp");
    setObj("Gemstone", true, true);
}

void Stage14::updateCarryNode()
{
    // The carrier counts as away when the stage starts, so there is no catch until that flag is
    // cleared.
    if (!isHeroInSpace(kSpaceHall) || m_isCarrierRemoved || m_isCarrierAway)
        return;
    engine::Node* carryNode = m_model.getCsbNode("ECarryNode");
    // A missing node at any link leaves fightPoint null, and one check then covers the whole
    // chain.
    engine::Node* carry = carryNode != nullptr ? carryNode->getChildByName("ECarry") : nullptr;
    const engine::Node* fightPoint = carry != nullptr ? m_model.getCsbNode("CarryFightPT") : nullptr;
    if (fightPoint == nullptr)
        return;
    // He must be to the right of the hero and lower than the marker. With the hero at x 300 and
    // the marker at y 200, a carrier at (500, 180) catches him; one at (250, 180) or (500, 220)
    // does not.
    if (!(carry->getPositionX() > m_actor->getPositionX() && carry->getPositionY() < fightPoint->getPositionY()))
        return;

    // His walk must stop before the run starts, or both would move him at once.
    carryNode->stopAllActions();
    cleanAI();
    m_isLock = true;
    actorBinding("ZarboSurprised", true);
    // The hero's art faces left at scale 1, so -1 turns him right, towards the carrier.
    m_actor->setScaleX(-1);
    runTimelineAction("ECarryRun");
    // He runs at the hero, and the fight's own frame event ends the stage.
    engine::Node* hero = m_actor;
    carry->runAction(engine::Sequence::create(
        createMoveTo(carry->getPosition(), hero->getPosition(), kCarrierPace), engine::CallFunc::create([this, carry] {
            // The carrier's node goes before the fight pose is bound, so he is not left standing
            // beside it.
            carry->removeFromParentAndCleanup(true);
            actorBinding("ZarboFight", true);
        })));
}

void Stage14::setObj(SceneObj* object, bool touchable, bool shown)
{
    if (object == nullptr)
        return;
    // Touch and visibility are set apart: false with true leaves an object in view as mere
    // scenery.
    object->touchable = touchable;
    showNode(object->obj.node, shown);
}
