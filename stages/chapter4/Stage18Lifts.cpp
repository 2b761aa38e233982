// Stage 18: the lifts of scenes 1 and 4, the doors, and boarding the
// turntable.

#include "stages/chapter4/Stage18.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

namespace {

// The hero stands inside a moving lift.
constexpr int kRidingSpace = 1000;
// He passes through a door.
constexpr int kDoorSpace = 0;
// The hero's touch on the call button or the switch, before the cabin goes.
constexpr float kTouchSeconds = 0.8333333f;
constexpr float kDoorSeconds = 1.0f;
// Boarding from the far platform (space 32) takes the cabin five posts on.
constexpr int kFarPlatform = 32;
// The index is the post minus one: from post 1 the entry is 6, and from post 4 it is 1, because 4
// + 5 = 9 wraps past the eighth cabin.
constexpr int kFarCabin[] = {6, 7, 8, 1, 2, 3, 4, 5};

} // namespace

// Sends the hero off in a lift. Touch input goes off here and this method does not turn it on
// again. He is in the riding space from the start, but stays visible until the touch animation has
// had its time.
void Stage18::doElevatorAction(const std::string& liftTimeline)
{
    SoundMgr::getInstance()->playEffect("button_press.mp3");
    m_isTouchEnable = false;
    setHeroScaleX(1);
    moveHeroToSpace(kRidingSpace);
    heroPlays("ZarboTouch");
    // The timeline name is captured by value because the reference parameter may be gone by the
    // time the delay ends.
    runDelayed(kTouchSeconds, [this, liftTimeline] {
        runTimelineAction(liftTimeline);
        setHeroVisible(false);
    });
}

// Calls an empty cabin, so the hero neither moves nor disappears. The teleporter is shut off while
// the cabin travels, and doEmptyLiftEnd opens it again on arrival.
void Stage18::doLiftButton(const std::string& button, const std::string& teleporter, const std::string& emptyLift)
{
    SoundMgr::getInstance()->playEffect("button_press.mp3");
    heroPlays("ZarboTouch");
    setObj(button, false, true);
    enableTeleporter(teleporter, false);
    runTimelineAction(emptyLift);
}

// Takes the hero through a door in two steps: the opening timeline starts at once, and a second
// later he is put below the door, the closing timeline starts and the action runs. The door is
// held as a plain pointer during that second, so it must stay in the scene. The action must hold a
// callable, since calling an empty std::function throws.
void Stage18::doOperatDoor(const std::string& openTimeline, const std::string& doorNode,
                           const std::string& closeTimeline, const std::function<void()>& action)
{
    moveHeroToSpace(kDoorSpace);
    engine::Node* door = m_model.getCsbNode(doorNode);
    runTimelineAction(openTimeline);
    runDelayed(kDoorSeconds, [this, door, closeTimeline, action] {
        putHeroBelow(door);
        runTimelineAction(closeTimeline);
        action();
    });
}

SceneObj* Stage18::getUseLiftPointObj() const
{
    if (m_curScene == 1 && m_liftInUse == 1)
        return m_model.getSceneObj("UseScene1LLiftPoint");
    if (m_curScene == 1 && m_liftInUse == 2)
        return m_model.getSceneObj("UseScene1RLiftPoint");
    // Everything but scene 1 with lift 1 or 2 in use ends here, including scene 1 when m_liftInUse
    // is 0.
    return m_model.getSceneObj("UseScene4LiftPoint");
}

void Stage18::elevatorEndAction(ElevatorState state, int space, int /*unused*/)
{
    const char* heroNode = nullptr;
    const char* liftSwitch = nullptr;
    const char* railing = nullptr;
    if (m_curScene == 4) {
        m_scene4LiftState = state;
        heroNode = "ZarboInLiftScene4";
        liftSwitch = "LiftSwichIn4";
        railing = "Scene4Railing";
    } else if (m_curScene == 1 && m_liftInUse == 2) {
        m_rightLiftState = state;
        heroNode = "ZarboInLiftScene1Right";
        liftSwitch = "LiftSwichIn1Right";
    } else if (m_curScene == 1 && m_liftInUse == 1) {
        m_leftLiftState = state;
        heroNode = "ZarboInLiftScene1Left";
        liftSwitch = "LiftSwichIn1Left";
    }
    if (m_curScene == 1) {
        railing = "Scene1Railing";
        m_liftInUse = 0;
    }
    // With no lift in use nothing rode: nothing moves, not even the lift
    // point of scene 4.
    if (liftSwitch == nullptr)
        return;
    if (SceneObj* point = getUseLiftPointObj())
        point->obj.Space = space;
    setObjSpace(liftSwitch, space);
    // The railing name cannot be null here: a lift switch is set in scene 4 or scene 1 alone, and
    // both set a railing. That matters because a std::string must not be built from a null
    // pointer.
    showActor(space, zBehind(railing), 1, heroNode);
}

void Stage18::doEmptyLiftEnd(const std::string& liftSwitch, int space, const std::string& lift,
                             const std::string& teleporter)
{
    setObjSpace(liftSwitch, space);
    setObj(lift, true, true);
    enableTeleporter(teleporter, true);
    if (SceneObj* point = getUseLiftPointObj())
        point->obj.Space = space;
}

void Stage18::doUpTransport()
{
    // doAction counts the segments from this zero, and doZarboUpTran lets the hero off when the
    // count reaches its limit.
    m_rideSteps = 0;
    setTranSpaceTouch(false);
    int cabin = m_transportPost;
    if (isHeroInSpace(kFarPlatform) && m_transportPost >= POST_1 && m_transportPost <= POST_8)
        cabin = kFarCabin[m_transportPost - 1];
    engine::Node* turntable = getTransprotNode(m_transportStraight);
    engine::Node* node = turntable != nullptr ? UIHelper::getChild(turntable, format("Transport%d", cabin)) : nullptr;
    engine::Node* panel = node != nullptr ? node->getChildByName("MovePanel") : nullptr;
    // As a child of the panel the hero moves along with the cabin. The empty railing name gives
    // him the default hero z-order instead of a place behind a railing.
    if (panel != nullptr)
        chgZarboParent(panel, "");
}
