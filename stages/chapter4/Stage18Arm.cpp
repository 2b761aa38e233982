// Stage 18: the numerical-control suction arm of the driving room, running
// its program one action at a time.

#include "stages/chapter4/Stage18.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"

namespace {

// Seconds between accepting a program and starting its first step.
constexpr float kStartDelay = 1.0f;
// The node a pause plays in the hero's parent, named after its file.
constexpr const char* kBlankTimeNode = "anim_04_03_blank_time";

} // namespace

// A false start only makes the control usable again. A true one rebuilds the step list from
// m_program and rewinds the index; after the first delayed call, the end events in
// drivingRoomEvent start the later steps.
void Stage18::doStartNumericalAction(bool start)
{
    if (!start) {
        setObj("NumericalControl", true, true);
        return;
    }
    m_actionStepIndex = 0;
    m_actionSteps.clear();
    setActionStepsVects();
    runDelayed(kStartDelay, [this] { doNumericalAction(); });
}

// Turns the entered program into arm steps. Entry 0 only seeds the comparison and yields no step.
// With the arm at LEFT, the program LEFT, RIGHT, SUCK, CENTRE becomes CENTRE, RIGHT, SUCK, CENTRE.
void Stage18::setActionStepsVects()
{
    if (m_programLength < 2)
        return;
    int prev = m_program[0];
    // A simulated position, because m_armPost itself changes only while the steps run.
    int pos = m_armPost;
    for (int i = 1; i < m_programLength; ++i) {
        const int e = m_program[static_cast<size_t>(i)];
        // Neighbouring repeats collapse, but LEFT, SUCK, LEFT keeps its second LEFT, which later
        // plays as a pause.
        if (e == prev)
            continue;
        if (e == SUCK || e == BLOW) {
            m_actionSteps.push_back(e);
        } else if (e == CENTRE) {
            m_actionSteps.push_back(CENTRE);
            pos = CENTRE;
        } else if (e == LEFT || e == RIGHT) {
            // Between the two ends the arm passes the centre.
            if (pos == (e == LEFT ? RIGHT : LEFT))
                m_actionSteps.push_back(CENTRE);
            m_actionSteps.push_back(e);
            pos = e;
        }
        prev = e;
    }
}

// The result depends on m_armPost at the moment of the call, so a step is turned into an action
// only when its turn comes.
engine::CallFunc* Stage18::getNumericalAction(int type)
{
    if (type == BLOW)
        return engine::CallFunc::create([this] { blow(); });
    if (type == SUCK)
        return engine::CallFunc::create([this] { suck(); });
    if (type == m_armPost)
        return engine::CallFunc::create([this] { pause(); });
    if (type == LEFT || type == CENTRE || type == RIGHT) {
        const int from = m_armPost;
        return engine::CallFunc::create([this, from, type] { doNumericalMove(from, type); });
    }
    return nullptr;
}

// Starts one step per call. When the steps run out with the suction on, blow() plays a drop or a
// pause, and its end event calls here again; m_inhaling is false by then, so the control is
// enabled.
void Stage18::doNumericalAction()
{
    if (m_actionStepIndex < static_cast<int>(m_actionSteps.size())) {
        if (engine::CallFunc* action = getNumericalAction(m_actionSteps[static_cast<size_t>(m_actionStepIndex)])) {
            runAction(action);
            ++m_actionStepIndex;
        }
    } else if (m_inhaling) {
        // The arm never keeps its suction once the program is over.
        blow();
    } else {
        setObj("NumericalControl", true, true);
    }
}

void Stage18::doNumericalMove(int from, int to)
{
    runTimelineAction(format("Inhale%dTo%d", from, to));
    if (m_heroOnArm)
        runTimelineAction(format("ZarboInLayer4Float%dTo%d", from, to));
    else if (m_alienOnArm)
        runTimelineAction(format("AlienInLayer4Float%dTo%d", from, to));
    // The post changes as the move starts, not when its timeline ends.
    m_armPost = to;
}

void Stage18::pause()
{
    // Every pause moves the program on when its own time is up.
    m_resumeAfterBlank = true;
    newTimelineNode(m_actor, "BlankTime");
}

// The hero under the arm is tried before the alien. The alien goes up only at the centre, with
// nobody on the arm and THROW_ALIEN still open.
void Stage18::suck()
{
    m_inhaling = true;
    showNode("InhaleParticle", true);
    // Without an actor, -1 matches none of the spaces tested below.
    const int space = m_actor != nullptr ? m_actor->curSpace : -1;
    if (m_armPost == LEFT && space == 46 && !m_alienOnArm) {
        doZarboStartUp("NumericalLPoint");
    } else if (m_armPost == CENTRE && space == 45 && !m_isLock && !m_alienOnArm) {
        doZarboStartUp("NumericalCPoint");
    } else if (m_armPost == CENTRE && !m_alienOnArm && !m_heroOnArm && !m_stepMgr.isDone("THROW_ALIEN")) {
        SoundMgr::getInstance()->playEffect("giord_absorb.mp3");
        runTimelineAction("AlienInLayer4Up");
        m_alienOnArm = true;
    } else if (m_armPost == RIGHT && space == 49 && !m_alienOnArm) {
        doZarboStartUp("NumericalRPoint");
    } else {
        // The suction waits for the hero to step under the arm.
        pause();
        m_inhaleWaiting = true;
    }
}

// Drops whoever hangs on the arm. The alien let go at the centre leaves THROW_ALIEN open, so
// suck() can lift it again; at either end the step is done.
void Stage18::blow()
{
    showNode("InhaleParticle", false);
    m_inhaling = false;
    const struct {
        const char* hero;
        const char* alien;
        bool completes;
    } drops[] = {
        {"ZarboInLayer4DownLeft", "AlienInLayer4DownLeft", true},
        {"ZarboInLayer4DwonMiddle", "AlienInLayer4DownMiddle", false},
        {"ZarboInLayer4DownRight", "AlienInLayer4DownRight", true},
    };
    // Also keeps the index into drops within its three entries.
    if (m_armPost < LEFT || m_armPost > RIGHT || (!m_heroOnArm && !m_alienOnArm)) {
        pause();
        return;
    }
    const auto& drop = drops[m_armPost - LEFT];
    if (m_heroOnArm)
        doZarboStartDown(drop.hero);
    else
        doAlineStartDown(drop.alien, drop.completes);
}

// Lifts a hero who steps under an end of the arm during the waiting pause. The centre has no case
// here.
void Stage18::updatGetZarboUp()
{
    const int space = m_actor != nullptr ? m_actor->curSpace : -1;
    const char* point = nullptr;
    if (m_armPost == RIGHT && space == 49 && !m_alienOnArm)
        point = "NumericalRPoint";
    else if (m_armPost == LEFT && space == 46 && !m_alienOnArm)
        point = "NumericalLPoint";
    if (point == nullptr)
        return;
    doZarboStartUp(point);
    m_inhaleWaiting = false;
    m_resumeAfterBlank = false;
    // The lift's end moves the program on; the pause's end must not as well.
    removeCsbNode(kBlankTimeNode);
}

// Touches stay off from here until doZarboEndDown. Arriving at the point plays the lift timeline
// in arriveInDrivingRoom.
void Stage18::doZarboStartUp(const std::string& point)
{
    SoundMgr::getInstance()->playEffect("giord_absorb.mp3");
    m_isTouchEnable = false;
    gotoSceneObj(point);
    moveHeroToSpace(0);
    m_heroOnArm = true;
}

void Stage18::doZarboStartDown(const std::string& timeline)
{
    runTimelineAction(timeline);
    m_heroOnArm = false;
}

void Stage18::doAlineStartDown(const std::string& timeline, bool completes)
{
    runTimelineAction(timeline);
    m_alienOnArm = false;
    if (completes)
        doneStep("THROW_ALIEN");
}

// Continues the program, then shows the hero in the space he landed in. Only the centre, space 45,
// completes THROW_ZARBO.
void Stage18::doZarboEndDown(int space)
{
    doNumericalAction();
    showActor(space, zBehind("Scene4Railing"), 1, "Scene4FlyZarbo");
    m_isTouchEnable = true;
    if (space == 45)
        doneStep("THROW_ZARBO");
}
