#include "stages/chapter5/Stage22.h"

#include "stages/chapter5/S22ControlUI.h"
#include "stages/chapter5/S22SaveCaptainUI.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "stage/Actor.h"
#include "stage/DialogOpener.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"

namespace {

constexpr const char* kPatrol = "UpstairsPatrolNode";
// The patrol sees what stands nearer than this, whichever way it faces.
constexpr float kPatrolSight = 50;
constexpr float kPatrolRunPace = 0.006f;

// Facing left (1) it sees everything to its left, facing right (-1) to its
// right; behind it only what is near. Any other scale looks nowhere.
bool patrolSees(float scaleX, float patrolX, float heroX)
{
    // With the patrol at x 300 and scale 1, a hero at 200 is seen because he is to the left, and
    // one at 340 because 40 is below 50. At 350 he is not: the distance must be strictly less. The
    // scale is compared exactly, so it has to stay 1 or -1.
    return (scaleX == 1 && heroX < patrolX) || (scaleX == -1 && heroX > patrolX) ||
           std::abs(patrolX - heroX) < kPatrolSight;
}

// What a touch on an object makes the hero walk to instead.
const struct {
    // The ids here are distinct and differ from the two handled by hand in sceneObjTouchBegan, so
    // no entry overrides another choice.
    const char* touched;
    const char* walkTo;
} kWalkInstead[] = {
    {"ElevatorIn1", "Scene1ElevatorNode"},
    {"ElevatorLeft", "Scene2LElevatorNode"},
    {"ElevatorRight", "Scene2RElevatorNode"},
    {"ElevatorIn3", "Scene3LiftZarbo"},
};

} // namespace

Stage22* Stage22::create(const StageCfg& cfg)
{
    return createStage(new Stage22(), cfg);
}

Stage22::~Stage22() = default;

bool Stage22::init(const StageCfg& cfg)
{
    // The base goes first; if it fails, false is passed on and no breathing timeline starts.
    if (!Stage::init(cfg))
        return false;
    runTimelineAction("PipeInCellBreathing");
    runTimelineAction("CyclopiaInCellBreathing");
    runTimelineAction("PrimitiveCellBreathing");
    return true;
}

void Stage22::onEnter()
{
    Stage::onEnter();
    initScene1();
    initScene2();
    initScene3();
    setZarboZorderWithTarget("ZarboCellNode");
    say("TID_S_05_02_START_MSG");
    // Puts both wall levers below siblings of z-order 0 or more; a lever whose node is not found
    // is skipped.
    for (const char* name : {"LeftSwich", "RightSwich"})
        if (engine::Node* lever = m_model.getCsbNode(name))
            lever->setLocalZOrder(-1);
}

void Stage22::initScene1()
{
    setObj("OutHolePost", false, true);
    setObj("InHole", false, true);
    // This node and Scene1ElevatorNode are hidden because they are only places to walk to: a touch
    // on the bed or the lift leads there.
    setObj("MoveBedZarboNode", false, false);
    setObj("Scene1ElevatorNode", false, false);
    setObj("CaptainIn1", false, true);
    setObj("HulkIn1", false, true);
    runTimelineAction("UpstairsPatrol");
}

void Stage22::initScene2()
{
    // These cells must match where the figures stand at the start, since a transfer finds whom to
    // move by these numbers alone.
    m_primitiveCell = 2;
    m_pipeCell = 3;
    m_cyclopiaCell = 5;
    m_peopleRunning = false;
    setObj("Cell5Card", false, true);
    setObj("Scene2LElevatorNode", false, false);
    setObj("Scene2RElevatorNode", false, false);
    setObj("CyclopiaPanelIn2", false, true);
    setObj("PipePanelIn2", false, true);
    setObj("PrimitiveEPanelIn2", false, true);
    setScene2SwitchEnabled(false, false);
}

void Stage22::initScene3()
{
    m_peopleWaitInScene3 = false;
    m_leftSwitchOpen = false;
    m_rightSwitchOpen = false;
    m_boxActionIndex = 0;
    // The box starts down but at the adown position, not at the left, so m_boxDownAtLeft is false
    // to agree with it.
    m_boxHeight = BOX_DOWN;
    m_boxPosition = CRANE_ADOWN;
    m_boxBusy = false;
    m_boxEntryAllowed = false;
    m_boxDownAtLeft = false;
    for (const char* id : {"ZarboInBoxStartNode", "ZarboInBoxEndNode", "PullLeftSwichPrimitiveIn3", "CyclopiaPanelIn3"})
        setObj(id, false, false);
}

void Stage22::setZarboZorderWithTarget(const std::string& nodeName)
{
    putHeroBelow(nodeName);
}

void Stage22::setScene2SwitchEnabled(bool touchable, bool visible)
{
    for (int n = 1; n <= 5; ++n)
        setObj(format("Swich%d", n), touchable, visible);
}

// Gate for the cell 5 card. From the start cells 2, 3 and 5, the switches 1, 1, 2, 1, 1 fulfil it
// if each press is left to finish: the first two take the first prisoner 2 to 1 to 5, the others
// take the second 3 to 2 to 1 to 5.
bool Stage22::isCanPeopAllInCell5() const
{
    return m_primitiveCell == 5 && m_pipeCell == 5 && m_cyclopiaCell == 5;
}

void Stage22::step(float /*dt*/)
{
    if (!isHeroInSpace(SPACE_UPPER_FLOOR) || m_stepMgr.isDone("SAVE_HULK"))
        return;
    engine::Node* patrol = m_model.getCsbNode(kPatrol);
    if (patrol == nullptr || patrol->getParent() == nullptr)
        return;
    // Brings the hero into the coordinates of the patrol's parent; otherwise the two x values
    // could not be compared.
    const engine::Vec2 hero = positionIn(m_actor, patrol->getParent());
    if (patrolSees(patrol->getScaleX(), patrol->getPositionX(), hero.x))
        catchHeroByPatrol(patrol, hero);
}

void Stage22::catchHeroByPatrol(engine::Node* patrol, const engine::Vec2& heroInPatrolSpace)
{
    // The two are turned to face each other: with the hero at 200 and the patrol at 300, he gets
    // FACE_RIGHT and the patrol the negated scale.
    const float towardPatrol = heroInPatrolSpace.x < patrol->getPositionX() ? FACE_RIGHT : FACE_LEFT;
    cleanAI();
    m_actor->setScaleX(towardPatrol);
    patrol->setScaleX(-towardPatrol);
    actorBinding(ANIM_ZARBO_SURPRISED, true);
    m_isTouchEnable = false;
    // Its walk to and fro ends; it runs at the hero instead.
    patrol->getParent()->stopAllActions();
    runTimelineAction("UpstairsPatrolRun");
    auto arrived = engine::CallFunc::create([this, patrol] {
        patrol->removeFromParentAndCleanup(true);
        actorBinding(ANIM_ZARBO_FIGHT, true);
    });
    // Both ends of the run are in the parent's coordinates, and the target is where the hero stood
    // when seen. The fight starts only after the move, once the patrol's node is gone.
    patrol->runAction(engine::Sequence::create(
        createMoveTo(patrol->getPosition(), heroInPatrolSpace, kPatrolRunPace), arrived));
    // Caught once: no more touches or frames of the stage.
    m_isLock = true;
}

// Returns true, with nothing done, when no other target applies, and false once the walk has been
// started here.
bool Stage22::sceneObjTouchBegan(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    const char* walkTo = nullptr;
    if (id == "ZarboBed" && !m_stepMgr.isDone("MOVE_DED"))
        walkTo = "MoveBedZarboNode";
    else if (id == "IronBox" && m_stepMgr.isDone("CLICK_BOX") && !m_stepMgr.isDone("SUCCESS"))
        walkTo = "ZarboInBoxStartNode";
    for (const auto& redirect : kWalkInstead)
        if (id == redirect.touched)
            walkTo = redirect.walkTo;
    if (walkTo == nullptr)
        return true;
    // Has to come after the null check: an IronBox touch before the knock has no other target and
    // must not switch touch off.
    if (id == "IronBox")
        m_isTouchEnable = false;
    searchPath(walkTo);
    object->touchBegan();
    return false;
}

void Stage22::getPropCallback(Prop* prop)
{
    if (prop->def.ID == "CaptainCard")
        doneStep("PICKUP_GUARD_CARD");
    else if (prop->def.ID == "Cell5Card")
        doneStep("GET_OPEN_CELL5_CARD");
}

// Cell5Card has no branch because arriveAtCell5Reader checks and erases it itself.
void Stage22::usePropCallback(Prop* prop)
{
    if (prop->def.ID == "CaptainCard") {
        doneStep("SAVE_HULK");
        setObj("HulkLock", false, true);
        runTimelineAction("HulkCell");
    } else if (prop->def.ID == "SwichCard") {
        runTimelineAction("KeyBoxOpen");
    }
}

void Stage22::doCompleteSaveCaptain()
{
    // Takes the touch away so that the game cannot be opened again after the win.
    setObj("CaptainCellSwich", false, true);
    runTimelineAction("CaptainCell");
}

void Stage22::showSaveCaptainUI()
{
    openDialog<S22SaveCaptainUI>(this, DIALOG_Z_DEFAULT, this);
}

// arriveAtControl comes here only with the controller unlocked and the box idle, and takes the
// touch from Control first; doContorlBoxAction gives it back.
void Stage22::showSene3ControlUI()
{
    openDialog<S22ControlUI>(this, DIALOG_Z_DEFAULT, this);
}
