// Stage 25: the lifts of scenes 1 and 2. A lift's touched object and its
// standing point keep the space the lift stands at; reaching the standing
// point from one floor rides to the other, and the ride's end event shows
// the hero there.

#include "stages/chapter5/Stage25.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include "engine/scenefile/BoneNode.h"
#include "engine/scenefile/SkeletonNode.h"

namespace {

// The hero's hand on the button before the cabin leaves.
constexpr float kButtonPressSeconds = 0.8333333f;

const struct Lift {
    int scene;
    const char* touched;
    const char* stop;
    // The floor the ride from which goes the other way than from anywhere
    // else, and the two rides.
    int rideFrom;
    const char* fromThere;
    const char* fromElsewhere;
} kLifts[] = {
    {1, "ElevatorIn1", "Scene1LiftZraboNode", 12, "LIftIn1Up", "LIftIn1Down"},
    {2, "ElevatorIn2", "Scene2LiftZraboNode", 21, "LIftIn2Down", "LIftIn2Up"},
};

// Each ride's end and the floor it reaches.
const struct {
    const char* event;
    int space;
} kRideEnds[] = {
    {"LiftIn1UpOverCallBack", 13},
    {"LiftIn1DownOverCallBack", 12},
    {"LiftIn2UpOverCallBack", 21},
    {"LiftIn2DownOverCallBack", 22},
};

} // namespace

bool Stage25::arriveAtLiftStop(const SceneObj& obj)
{
    for (const Lift& lift : kLifts)
        if (obj.obj.ID == lift.stop) {
            const bool fromThere = isHeroInSpace(lift.rideFrom);
            doElevatorAction(fromThere ? lift.fromThere : lift.fromElsewhere, FACE_RIGHT);
            return true;
        }
    return false;
}

void Stage25::doElevatorAction(const std::string& timelineId, float scaleX)
{
    SoundMgr::getInstance()->playEffect("button_press.mp3");
    setHeroScaleX(scaleX);
    m_isTouchEnable = false;
    actorBinding(ANIM_ZARBO_TOUCH, true);
    runDelayed(kButtonPressSeconds, [this, timelineId] {
        // The timeline carries the hero's own figure in the cabin.
        runTimelineAction(timelineId);
        setHeroVisible(false);
    });
}

bool Stage25::endLiftRide(const std::string& event)
{
    for (const auto& end : kRideEnds)
        if (event == end.event) {
            elevatorEndAction(end.space, static_cast<int>(FACE_RIGHT), Actor::HERO_Z_ORDER);
            return true;
        }
    return false;
}

void Stage25::elevatorEndAction(int space, int scaleX, int zOrder)
{
    for (const Lift& lift : kLifts) {
        if (lift.scene != m_curScene)
            continue;
        for (const char* id : {lift.touched, lift.stop})
            setObjSpace(id, space);
        showActor(space, zOrder, static_cast<float>(scaleX), lift.stop);
        m_isTouchEnable = true;
    }
}

void Stage25::chgActionZarboSkin(const std::string& nodeName, const std::string& skinName)
{
    auto* skeleton = dynamic_cast<engine::SkeletonNode*>(m_model.getCsbNode(nodeName));
    if (skeleton == nullptr)
        return;
    for (engine::BoneNode* bone : skeleton->getAllSubBones())
        bone->displaySkin(skinName);
}
