// Stage 22: the three lifts. A lift stands at the space kept in its two
// objects (the one touched and the stop the hero walks to); reaching the
// stop from the lower space rides up, from the upper one down, and the
// ride's end event shows the hero at the other stop.

#include "stages/chapter5/Stage22.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

namespace {

// The hero's hand on the button before the cabin of scene 1 leaves.
constexpr float kButtonPressSeconds = 0.8333f;

const struct Lift {
    int scene;
    const char* touched;
    const char* stop;
    int lower;
    int upper;
    const char* up;
    const char* down;
    // Only the lift of scene 1 has a button the hero presses.
    bool pressButton;
} kLifts[] = {
    {1, "ElevatorIn1", "Scene1ElevatorNode", 11, 12, "LeftLiftIn1Up", "LeftLiftIn1Down", true},
    {2, "ElevatorLeft", "Scene2LElevatorNode", 21, 22, "LeftLiftIn2Up", "LeftLiftIn2Down", false},
    {2, "ElevatorRight", "Scene2RElevatorNode", 24, 25, "RightLIftIn2Up", "RightLIftIn2Down", false},
};

// Each ride's end: the stop reached and the way the hero faces there.
const struct {
    const char* event;
    int space;
    int scaleX;
} kRideEnds[] = {
    {"LeftLiftIn1UpOverCallBack", 12, -1}, {"LeftLiftIn1DownOverCallBack", 11, -1},
    {"LeftLiftUpOverCallBack", 22, 1},     {"LeftLiftDwonOverCallBack", 21, 1},
    {"RightLiftUpOverCallBack", 25, 1},    {"RightLiftDwonOverCallBack", 24, 1},
};

} // namespace

bool Stage22::arriveAtLiftStop(const SceneObj& obj)
{
    for (const Lift& lift : kLifts) {
        if (obj.obj.ID != lift.stop)
            continue;
        const int space = m_actor != nullptr ? m_actor->curSpace : 0;
        if (space == lift.lower)
            doElevatorAction(lift.up, 0, lift.pressButton);
        else if (space == lift.upper)
            doElevatorAction(lift.down, 0, lift.pressButton);
        return true;
    }
    return false;
}

void Stage22::doElevatorAction(const std::string& timelineId, float /*unused*/, bool pressButton)
{
    if (pressButton)
        actorBinding(ANIM_ZARBO_TOUCH, true);
    SoundMgr::getInstance()->playEffect("button_press.mp3");
    m_isTouchEnable = false;
    runDelayed(pressButton ? kButtonPressSeconds : 0, [this, timelineId] {
        // The timeline carries the hero's figure in the cabin.
        runTimelineAction(timelineId);
        setHeroVisible(false);
    });
}

bool Stage22::endLiftRide(const std::string& event)
{
    for (const auto& end : kRideEnds)
        if (event == end.event) {
            elevatorEndAction(end.space, end.scaleX, Actor::HERO_Z_ORDER);
            return true;
        }
    return false;
}

void Stage22::elevatorEndAction(int space, int scaleX, int zOrder)
{
    const Lift* chosen = nullptr;
    for (const Lift& lift : kLifts)
        if (lift.scene == m_curScene && (m_curScene == 1 || space == lift.lower || space == lift.upper))
            chosen = &lift;
    if (chosen == nullptr)
        return;
    for (const char* id : {chosen->touched, chosen->stop})
        setObjSpace(id, space);
    showActor(space, zOrder, static_cast<float>(scaleX), chosen->stop);
    m_isTouchEnable = true;
}
