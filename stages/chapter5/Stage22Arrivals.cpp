// Stage 22: what the hero's arrival at an object does, by the object's id in
// the order the ids are compared; the first equal id decides.

#include "stages/chapter5/Stage22.h"

#include "foundation/GameNames.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

namespace {

// The hero comes out of the hole this long after crawling in.
constexpr float kThroughTheHoleSeconds = 0.6f;

} // namespace

void Stage22::checkSceneObj(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (arriveAtLiftStop(*object))
        return;
    if (obj.ID == "MoveBedZarboNode") {
        arriveAtBedPost();
    } else if (obj.ID == "InHole") {
        arriveAtHole();
    } else if (obj.ID == "CaptainCellSwich") {
        actorBinding(ANIM_ZARBO_TOUCH, true);
        showSaveCaptainUI();
    } else if (obj.ID == "CaptainIn1") {
        arriveAtCaptain();
    } else if (obj.ID == "HulkIn1") {
        showDialogWithPeople(false);
    } else if (obj.ID == "HulkLock") {
        // With the card selected the base has used it here instead.
        if (!m_model.isPropActive("CaptainCard"))
            say("TID_S_05_02_HULKCELL_MSG");
    }
}

void Stage22::arriveAtBedPost()
{
    setObj("ZarboBed", false, true);
    doneStep("MOVE_DED");
    // The timeline shows the hero pulling; its end shows him again.
    runTimelineAction("ZarboPull");
    hideHero();
}

void Stage22::arriveAtHole()
{
    setObj("InHole", false, true);
    setObj("Space_14", false, false);
    doneStep("DRILLING_HOLE");
    m_isTouchEnable = false;
    hideHero();
    runDelayed(kThroughTheHoleSeconds, [this] {
        showActor(SPACE_UPPER_FLOOR, Actor::HERO_Z_ORDER, FACE_LEFT, "OutHolePost");
        m_isTouchEnable = true;
    });
}

void Stage22::arriveAtCaptain()
{
    if (m_stepMgr.isDone("GET_CHAPTAIN_KEY")) {
        showDialogWithPeople(false);
        return;
    }
    // His answer comes at the end of the hero's speech.
    doneStep("GET_CHAPTAIN_KEY");
    setSpeakDirection("CaptainIn1Node");
    actorBinding(ANIM_ZARBO_SPEAK, true);
}
