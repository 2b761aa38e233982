// Stage 17: set-up, the per-frame hook, the end and the dialog openers.

#include "stages/chapter4/Stage17.h"

#include "stages/chapter4/S17InputPasswordUI.h"
#include "stages/chapter4/S17OpenDoorUI.h"
#include "stages/chapter4/S17PaperUI.h"
#include "stages/chapter4/S17Scene2LiftUI.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/DialAngles.h"
#include "stage/DialogOpener.h"

namespace {

constexpr float kHalfTurn = 180;

} // namespace

Stage17* Stage17::create(const StageCfg& cfg)
{
    return createStage(new Stage17(), cfg);
}

bool Stage17::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    initScene1();
    initScene2();
    initScene3();
    return true;
}

void Stage17::initScene1()
{
    // The octopus shows in its jar; it can be taken once the jar opens.
    setObj("OctopusSprite", false, true);
}

void Stage17::initScene2()
{
    m_touchSpace = 0;
    m_wallDark = false;
    m_heroHidden = false;
    m_liftInUse = 0;
    m_leftLiftState = ElevatorStop3;
    m_rightLiftState = ElevatorStop1;
    m_pipeEscaped = false;
    m_scarfEscaped = false;
}

void Stage17::initScene3()
{
    m_scene3LiftState = ElevatorStop3;
    m_robotOn = true;
    m_escapedCount = 0;
}

void Stage17::step(float /*dt*/)
{
    // The dangers are judged afresh each frame from the current state, so the frame time is not
    // needed.
    upDateActor();
}

void Stage17::completedDialogueCallback()
{
    showSuccessedUI();
}

// Releases the lock and sets the fields of the three scenes again through the same methods as
// init, without repeating Stage::init.
void Stage17::resetSceneCallback()
{
    m_isLock = false;
    initScene1();
    initScene2();
    initScene3();
}

float Stage17::getPointRotation(const engine::Vec2& from, const engine::Vec2& to)
{
    const engine::Vec2 along = to - from;
    // A target straight toward negative x lies at 180 degrees, so the result is 180 - 180 = 0 and
    // the node stays as drawn. One straight up lies at 90 and gives 90.
    return kHalfTurn - DialAngles::degrees(along.y, along.x);
}

void Stage17::showOpenDoorUI()
{
    // This opener plays its own sound; the other three leave that out.
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    openDialog<S17OpenDoorUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage17::showScene2LiftUI()
{
    openDialog<S17Scene2LiftUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage17::showInputPasswordUI()
{
    openDialog<S17InputPasswordUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage17::showPaperUI()
{
    // The paper gets no stage to report to, unlike the three puzzles.
    openDialog<S17PaperUI>(this, DIALOG_Z_DEFAULT);
}

int Stage17::zBelow(const std::string& nodeName) const
{
    // Read from the node at each call, so a changed order is followed: a node at 5 gives 4.
    // Without the node the hero keeps his own order, and without a hero the result is TOP_Z.
    if (engine::Node* node = m_model.getCsbNode(nodeName))
        return node->getLocalZOrder() - 1;
    return m_actor != nullptr ? m_actor->getLocalZOrder() : TOP_Z;
}
