// Stage 18: the scene changes, the kitchen and the vents, the delivery's
// end, and the small operations the other parts share.

#include "stages/chapter4/Stage18.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/GameScene.h"
#include "stage/SceneObj.h"

namespace {

// The vent whose suction drops the hero onto the lower floor of scene 1.
constexpr int kDroppingVent = 3;
constexpr float kInhaleSeconds = 0.8f;
constexpr float kDropDelay = 0.5f;
// The start points of scene 1 that the vents choose between are SP_1_2 to SP_1_5.
constexpr int kFirstStartPoint = 2;
constexpr int kLastStartPoint = 5;
constexpr const char* kStartPointType = "StartPoint";

} // namespace

void Stage18::toScene1()
{
    chgScene(1);
    setHeroZ(zBehind("Scene1Railing"));
}

void Stage18::toScene2()
{
    chgScene(2);
    setHeroZ(zBehind("Scene2Railing"));
    // The mouse timeline starts on each entry until m_mouseDead is set.
    if (!m_mouseDead)
        runTimelineAction("MouseCome");
}

void Stage18::toScene3()
{
    chgScene(3);
    setHeroZ(zBehind("Scene3Railing"));
    // The message is spoken on the first visit; marking the step done keeps later visits silent.
    if (!m_stepMgr.isDone("ENTER_BEDROOM")) {
        say("TID_S_04_03_SCENE3_MSG");
        doneStep("ENTER_BEDROOM");
    }
}

void Stage18::toScene4()
{
    chgScene(4);
    setHeroZ(zBehind("Scene4Railing"));
}

// Swaps two loaded scenes without destroying either, so the one left behind keeps its state. It is
// moved far off, paused and hidden, and all three are undone when it is shown again. The two
// numbers must differ: with equal ones the scene would be shown and then parked. A scene that is
// not found is skipped.
void Stage18::S18ChgScene(int from, int to)
{
    if (GameScene* shown = m_model.getScene(to)) {
        shown->setPosition(engine::Vec2::ZERO);
        shown->setVisible(true);
        resumeNode(shown);
    }
    if (GameScene* parked = m_model.getScene(from)) {
        parked->setPosition(engine::Vec2(PARKED, PARKED));
        pauseNode(parked);
        parked->setVisible(false);
    }
}

// Makes one start point the active one. The types of points 2 to 5 are cleared first, so no
// earlier choice remains beside the new one: for n = 3, SP_1_2 to SP_1_5 are emptied and then
// SP_1_3 alone becomes a StartPoint.
void Stage18::setScene1To2Point(int n)
{
    for (int point = kFirstStartPoint; point <= kLastStartPoint; ++point)
        if (SceneObj* start = m_model.getSceneObj(format("SP_1_%d", point)))
            start->obj.Type.clear();
    if (SceneObj* start = m_model.getSceneObj(format("SP_1_%d", n)))
        start->obj.Type = kStartPointType;
}

// Carries out the delivery chosen by scodeInputCompleted. The target is used up afterwards, so one
// code sends the hero once. The end of the stage returns early, without the arrival animation.
// With no target the scene stays, but the animation still plays.
void Stage18::doScene4ToOther()
{
    switch (m_deliveryTarget) {
    case 1:
        toScene1();
        break;
    case 2:
        toScene2();
        break;
    case 3:
        toScene3();
        break;
    case 4:
        toScene4();
        break;
    case DELIVERY_END:
        showSuccessedUI();
        return;
    default:
        break;
    }
    m_deliveryTarget = NO_DELIVERY;
    heroPlays("ZarboDeliveryAppear");
}

void Stage18::chgZarboParent(engine::Node* node, const std::string& railing)
{
    if (node == nullptr || m_actor == nullptr)
        return;
    // The position must be converted while the hero still has his old parent; after the removal
    // there would be nothing to convert from, and he would jump on screen.
    const engine::Vec2 local = positionIn(m_actor, node);
    // The stage's own reference keeps the hero alive between the parents.
    m_actor->removeFromParentAndCleanup(true);
    const int z = railing.empty() ? Actor::HERO_Z_ORDER : zBehind(railing);
    m_actor->setPosition(local);
    node->addChild(m_actor, z);
    // Full scale also undoes a mirrored facing left over from setHeroScaleX(-1).
    m_actor->setScale(1);
    actorRestoreNormalPose();
    m_actor->clearBindingFile();
}

void Stage18::setScene2RoomsVisible(bool shown)
{
    for (const char* room : {"KitchenDoorNode", "CooKNode", "AlienSleepNode", "Room", "Discount", "BellNode"})
        showNode(room, shown);
    setObj("DeskIn2", shown, shown);
    setObj("Space23", true, true);
    // Space23 is switched on before the move in both cases. When the rooms are shown, the hero
    // goes to space 20 and Space23 is made untouchable after he has left for it.
    moveHeroToSpace(shown ? 20 : 23);
    if (shown)
        setObj("Space23", false, true);
    setObj("KitchenDoorZarbo", !shown, !shown);
}

// Runs on a chain of delays. After 0.8 seconds the start point is set from the vent number and
// then the scene changes. For vent 3 a further 0.5 seconds pass, so the fall begins 1.3 seconds
// after the call.
void Stage18::inhalationScene2To1(int vent)
{
    setHeroZ(zBehind("RightConduit"));
    heroPlays("ZarboInhalation");
    runDelayed(kInhaleSeconds, [this, vent] {
        setScene1To2Point(vent);
        toScene1();
        if (vent != kDroppingVent)
            return;
        runDelayed(kDropDelay, [this] {
            if (m_actor == nullptr)
                return;
            // The hero himself is hidden because the fall is played by a separate timeline node.
            m_actor->setVisible(false);
            newTimelineNode(m_actor, "ZarboFailDown");
        });
    });
}

// Gives the z-order one below the named node, so the hero is drawn behind it: a railing at 10 puts
// him at 9. A missing node gives the default hero order.
int Stage18::zBehind(const std::string& nodeName) const
{
    engine::Node* node = m_model.getCsbNode(nodeName);
    return node != nullptr ? node->getLocalZOrder() - 1 : Actor::HERO_Z_ORDER;
}

void Stage18::heroPlays(const std::string& animation)
{
    actorBinding(animation, true);
}

engine::Node* Stage18::childOf(const std::string& parent, const std::string& child) const
{
    engine::Node* root = m_model.getCsbNode(parent);
    return root != nullptr ? UIHelper::getChild(root, child) : nullptr;
}

void Stage18::highlightOff(const std::string& objectId)
{
    if (SceneObj* object = m_model.getSceneObj(objectId))
        object->touchEnd();
}

