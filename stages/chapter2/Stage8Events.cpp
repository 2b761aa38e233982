// Stage 8's props and frame events: the pig's and the hero's falls and
// throws, the stone of scene 3, the spring jump for the wing, and the plane
// packed, taped and flown off.

#include "stages/chapter2/Stage8.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"

namespace {

// The stone answers a knock this much later.
constexpr float kStoneAnswerDelay = 0.6f;
// The plane sets off this long after it has risen.
constexpr float kPlaneFlyDelay = 0.6f;
constexpr const char* kStoneBreakSound = "stone_break.mp3";

// The plane's parts: the item, the node that shows it on the plane and the
// step of packing it.
struct PlanePart {
    const char* prop;
    const char* node;
    const char* step;
};

// Both the packing in usePropCallback and the completeness test in isTapeEnable walk this table,
// so a part added here is at once packable and required before the tape. Its step name must be the
// one that doneStep records.
const PlanePart kPlaneParts[] = {
    {"WheelOnFloor", "BackWheels", "PACKAGE_BEHIND_WHEEL"},
    {"WheelOnTree", "FrontWheels", "PACKAGE_FRON_WHEEL"},
    {"Wing", "PlaneWing", "PACKAGE_WING"},
    {"Tail", "PlaneTail", "PACKAGE_TAIL"},
};

} // namespace

void Stage8::getPropCallback(Prop* prop)
{
    if (prop->def.ID == "PigWash") {
        doneStep("PICK_FODDER");
    } else if (prop->def.ID == "WheelOnTree") {
        doneStep("PICK_WHEEL_ON_TREE");
    } else if (prop->def.ID == "WheelOnFloor") {
        doneStep("PICK_WHEEL_ON_FLOOR");
    } else if (prop->def.ID == "Tail") {
        doneStep("PICK_TAIL");
    } else if (prop->def.ID == "Wing") {
        // This step later decides whether the spring is used up or just deselected at the end of
        // the jump.
        doneStep("PICK_WING");
        setObj("Wing1", false, false);
    }
}

void Stage8::usePropCallback(Prop* prop)
{
    for (const PlanePart& part : kPlaneParts) {
        if (prop->def.ID != part.prop)
            continue;
        showNode(part.node, true);
        // Recorded before setPlaneDialogue, which reads the steps: after the fourth part the intro
        // must already ask for what comes next, and in the other order it would still speak of
        // missing parts.
        doneStep(part.step);
        setPlaneDialogue();
        return;
    }
    // Reached when the item is no plane part. The vine opens the way between the valley floor and
    // the ledge in both directions: a teleporter up and "CanVineDown" for the descent.
    if (prop->def.ID == "Vine") {
        delayFadeIn("CanVineDown");
        enableTeleporter("TP30To31", true);
        actorBinding(ANIM_ZARBO_TOUCH_DOWN, true);
        doneStep("USE_VINE");
    } else if (prop->def.ID == "Rope") {
        runTimelineAction("MonkeyRope");
        setObj("MonkeyBody", false, true);
        doneStep("USE_ROPE");
    } else if (prop->def.ID == "Tape") {
        showNode("TailTape", true);
        showNode("WineTape", true);
        setObjIntro("PlaneBody", "TID_S_02_03_BROKENPLANEEND_INTRO");
        doneStep("USE_TAPE");
    } else if (prop->def.ID == "Balloon") {
        // The hero is hidden before the plane's timeline starts; "PlaneUpOverCallBack" later moves
        // him to the seat.
        setHeroVisible(false);
        runTimelineAction("PlaneUp");
        doneStep("USE_BALLON");
    }
}

void Stage8::timelineEventCallback(const std::string& event)
{
    if (event == "PlatformDownOverCallBack") {
        // The pig may have been waiting for the platform: pen and basin can both be ready while it
        // is still up, so its arrival below tests again.
        checkPigGotoPlatform();
        actorRestoreNormalPose();
    } else if (event == "PlatformUpOverCallBack") {
        checkPigGotoWood();
        actorRestoreNormalPose();
    } else if (event == "PigToWoodOverCallBack") {
        // Still at the wood's basin: the pig pushes the hero off.
        if (isReachedObj("BasinOnWood")) {
            newActorTimelineNode("ZarboFallDownFromWood");
            // The lock also makes the "PigDownOverCallBack" branch return early, so a hero who is
            // falling to his loss neither alerts the sentry nor gets thrown into the tree.
            m_isLock = true;
        }
    } else if (event == "PigDownOverCallBack") {
        if (m_isLock)
            return;
        // The pig's landing turns the sentry round to the whole ground.
        m_sentryAlerted = true;
        if (engine::Node* sentry = m_model.getCsbNode("SentryE"))
            sentry->setScaleX(FACE_LEFT);
        // The throw depends on where the hero stands at the moment the pig lands. If he is
        // elsewhere, the sentry is alerted all the same and the step stays undone.
        if (isHeroInSpace(TRAMPOLINE_SPACE)) {
            runTimelineAction("Trampoline");
            newActorTimelineNode("ZarboRollToTree");
            doneStep("GO_TO_TRAMPOLINE");
        }
    } else if (event == "ZarboRollToTreeCallBack") {
        showActor(TREE_SPACE, "ZarbokiInLayer");
    } else if (event == "ZarboFallDownFromTreeOverCallBack") {
        // The actor is needed here for its own z-order, which is passed back so that his depth
        // stays the same. The vine and the line below are given with or without him.
        if (m_actor != nullptr)
            showActor(GROUND_SPACE, m_actor->getLocalZOrder(), FACE_LEFT, "ZarbokiInLayer");
        giveProp("Vine");
        say("TID_S_02_03_SMASH_MSG");
    } else if (event == "ZarboRollDownOverCallBack") {
        // The scene changes first, because the fall that follows belongs to scene 3; its own end
        // event then puts the hero on the valley floor.
        chgScene(3);
        newActorTimelineNode("ZarboFallDownOnTree");
    } else if (event == "BackDownTo3OverCallBack") {
        showActor(VALLEY_SPACE, "ZarbokiInLayer");
    } else if (event == "MokeyRopeOverCallBack") {
        enableTeleporter("TP31To32", true);
    } else if (event == "ZarboSpringJumpCatchCallBack") {
        // The catch is judged at this one moment of the jump, so a jump from the wrong spot runs
        // to its end without a wing.
        if (isPickWingEnable())
            giveProp("Wing");
    } else if (event == "ZarboSpringJumpOverCallBack") {
        actorRestoreNormalPose();
        // Once the wing is caught the spring has done its work.
        if (Prop* spring = m_model.getProp("Spring")) {
            // A missed jump leaves the spring in the inventory and deselects it, so that the
            // player can select it again and retry.
            if (m_stepMgr.isDone("PICK_WING"))
                useProp(spring, false);
            else
                spring->setSelected(false);
        }
    } else if (event == "PlaneUpOverCallBack") {
        // The seat's position is converted into the hero's parent's space. If either node is
        // missing, the move is skipped and the ending still goes on.
        if (engine::Node* seat = m_model.getCsbNode("ZarboPlaneUp"); seat != nullptr && m_actor != nullptr)
            m_actor->setPosition(positionIn(seat, m_actor->getParent()));
        showCompletedDialogue();
        runDelayed(kPlaneFlyDelay, [this] { planeFlies(); });
    } else if (event == "PlaneFlyOverCallBack") {
        showSuccessedUI();
    } else if (event == "FightCallBack" || event == "ZarboFallDeadOverCallBack") {
        showFailedUI();
    }
}

void Stage8::propStateChgedCallback(engine::Ref* object)
{
    // The notification carries a plain Ref, so anything that isn't a Prop comes out null.
    // Deselecting also lands here, for instance after a missed jump, and must not start another
    // one.
    auto* prop = dynamic_cast<Prop*>(object);
    if (prop == nullptr || prop->def.ID != "Spring" || !prop->selected)
        return;
    // Whatever the hero was doing is cleared before the jump is bound, so that an earlier walk
    // doesn't carry on under it.
    cleanAI();
    actorBinding(ANIM_ZARBO_SPRING_JUMP, true);
}

void Stage8::knockStone(SceneObj* stone)
{
    actorBinding(ANIM_ZARBO_KNOCK, true);
    // Touches stay off until stoneAnswers runs, so one knock is answered before the next can be
    // counted.
    m_isTouchEnable = false;
    ++m_stoneKnocks;
    // The lambda holds its own reference, which keeps the stone object alive through the delay.
    RetainedPtr<SceneObj> knocked(stone);
    runDelayed(kStoneAnswerDelay, [this, knocked] { stoneAnswers(knocked); });
}

void Stage8::stoneAnswers(SceneObj* stone)
{
    // Touches come back first, whatever the count, so a knock after the third does nothing more
    // than end the wait.
    m_isTouchEnable = true;
    engine::Node* node = stone->obj.node;
    auto* picture = dynamic_cast<engine::Sprite*>(node);
    // Knock 1 shows the first cracked picture, knock 2 the second, and knock 3 breaks the stone. A
    // node that isn't a Sprite keeps its look but still makes the sound.
    if (m_stoneKnocks == 1 || m_stoneKnocks == 2) {
        // It cracks, then cracks further.
        SoundMgr::getInstance()->playEffect(kStoneBreakSound);
        if (picture != nullptr)
            picture->setSpriteFrame(m_stoneKnocks == 1 ? "stage_02_03_02_stone_01.png"
                                                       : "stage_02_03_02_stone_02.png");
    } else if (m_stoneKnocks == 3) {
        runTimelineAction("StoneBoom");
        runTimelineAction("MonkeyBoom");
        // The stone's own node is hidden as the two breaking timelines start, or the whole stone
        // would stay on view behind them.
        if (node != nullptr)
            node->setVisible(false);
        doneStep("CLICK_STONE");
    }
}

bool Stage8::isTapeEnable() const
{
    // One undone step is enough to answer false, so the order in which the parts were packed
    // doesn't matter.
    for (const PlanePart& part : kPlaneParts)
        if (!m_stepMgr.isDone(part.step))
            return false;
    return true;
}

void Stage8::setPlaneDialogue()
{
    setObjIntro("PlaneBody",
                isTapeEnable() ? "TID_S_02_03_BALLOONNOTREADY_INTRO" : "TID_S_02_03_TAPENOTREADY_INTRO");
}

bool Stage8::isPickWingEnable() const
{
    if (!isHeroInSpace(LEDGE_SPACE))
        return false;
    engine::Node* from = m_model.getCsbNode("PT_3_7");
    engine::Node* to = m_model.getCsbNode("PT_3_8");
    if (from == nullptr || to == nullptr)
        return false;
    const float width = m_actor->getContentSize().width;
    // One hero width is added in the direction he faces: at x 200 with a width of 50, the point is
    // 250 facing right and 150 facing left.
    const float ahead = m_actor->getPositionX() + (m_actor->isFaceLeft() ? -width : width);
    // Both markers are converted into the hero's parent's space, so that the three x values
    // compare. With markers at 240 and 300, the 250 above passes and the 150 fails; a point
    // exactly on a marker fails too.
    return ahead > positionIn(from, m_actor->getParent()).x && ahead < positionIn(to, m_actor->getParent()).x;
}

void Stage8::planeFlies()
{
    runTimelineAction("PlaneFly");
    // The parts and both tapes are shown again once the flight timeline has been started, so the
    // plane leaves complete.
    for (const char* name : {"BackWheels", "FrontWheels", "PlaneWing", "PlaneTail", "TailTape", "WineTape"})
        showNode(name, true);
}
