/*
 * Drives the three scenes of the castle stage in a cycle of arrival, animation and event.
 * checkSceneObj picks the reaction to a reached object by its ID, and the timelines it starts
 * report back by name to timelineEventCallback, which puts the hero in his new space. The bending
 * branch and the portrait's eyes depend on where the hero stands, so step polls them instead.
 * Touch is off while an animation or a timed move has hold of the hero, and the path that switched
 * it off relies on an end event or a delayed call to switch it on again; only the final walk over
 * the drawbridge leaves it off.
 */
#include "stages/chapter1/Stage4.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/DialAngles.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/MoveActions.h"
#include "engine/base/Log.h"
#include "engine/scenefile/SceneReader.h"

#include <cstdlib>

namespace {

// In front of every scene piece, as the hero starts.
constexpr int kTopZ = 2147482647;
constexpr float kPushSeconds = 1.5f;
// Counted from the moment the hero enters a hole; he comes out after it whether or not his walk in
// the panel has ended.
constexpr float kHoleSeconds = 1.0f;
// Hole walks: the hero's pace, slowed a little inside the hole.
constexpr float kWalkPace = 0.006f;
// Multiplies the duration of the walk, so a larger value makes him slower.
constexpr float kHoleWalkFactor = 1.2f;
// For the same direction to the hero the two eyes end up 90 degrees apart, so each needs its own
// offset.
constexpr float kLeftEyeOffset = 45.0f;
constexpr float kRightEyeOffset = 135.0f;

constexpr const char* kBranchDownFile = "layer_zarbo_branch_down.csb";
constexpr const char* kBranchDownName = "pZarboDown";
constexpr const char* kClimbFile = "layer_zarbo_climbstone.csb";
constexpr const char* kClimbName = "pClimbBranch";

// Spaces of the scene-object table the stage moves the hero into.
constexpr int kSpaceStoneDown = 10;
constexpr int kSpaceGround = 20;
constexpr int kSpaceTree = 21;
constexpr int kSpaceBranch = 22;

// What reaching a hole does, by the hole and the progress so far.
struct HoleRoute {
    // The odd values 1 to 9 stand only while the hero is inside a hole; routeFor accepts none of
    // them as a turn in the sequence.
    int setNow;  // the progress set at once, -1 to keep it
    int space;   // where the hero comes out
    int out;     // the hole he comes out of
    int next;    // the progress once he is out
};

// The way through is hole 3, 4, 1, 2; a hole out of turn, or any other
// hole, lets the hero out at hole 5 and starts the sequence again.
HoleRoute routeFor(int hole, int holeStep)
{
    constexpr HoleRoute kRestart{-1, 30, 5, 0};
    switch (hole) {
    case 3:
        return {1, 37, 7, 2};
    case 4:
        return holeStep == 2 ? HoleRoute{3, 30, 9, 4} : kRestart;
    case 1:
        return holeStep == 4 ? HoleRoute{5, 32, 2, 6} : kRestart;
    case 2:
        return holeStep == 6 ? HoleRoute{7, 31, 10, 8} : kRestart;
    case 10:
        return {9, 30, 5, 10};
    default:
        return kRestart;
    }
}

// The number of a hole object "Hole<n>" (1 to 10), 0 for any other id.
int holeNumber(const std::string& id)
{
    static const std::string kPrefix = "Hole";
    if (id.size() <= kPrefix.size() || id.compare(0, kPrefix.size(), kPrefix) != 0)
        return 0;
    // "Hole10" leaves "10" and gives 10, while "HolePanel3" leaves "Panel3" and gives 0, so other
    // ids sharing the prefix are not taken for holes.
    const std::string digits = id.substr(kPrefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int number = std::atoi(digits.c_str());
    return number >= 1 && number <= 10 ? number : 0;
}

// The node marking where the stone stands at a post.
const char* postNodeName(Stage4::PostType post)
{
    switch (post) {
    case Stage4::POST_CENTRE:
        return "StoneCenterPoint";
    case Stage4::POST_RIGHT:
        return "StoneRightPoint";
    default:
        return "StoneLeftPoint";
    }
}

} // namespace

Stage4* Stage4::create(const StageCfg& cfg)
{
    // The constructor is protected, so the object has to be made here and handed to createStage.
    return createStage(new Stage4(), cfg);
}

bool Stage4::init(const StageCfg& cfg)
{
    // When the base fails, the fields stay as they are and the hedgehog's timeline is not started.
    if (!Stage::init(cfg))
        return false;
    resetFields();
    return true;
}

void Stage4::resetFields()
{
    m_isTurntableSet = false;
    runTimelineAction("HedgehogWalk");
    m_holeStep = 0;
    // Must agree with where the scene file puts the stone, since doPushStone goes by this field
    // and not by the stone's position.
    m_stonePost = POST_RIGHT;
    m_chestCounts.fill(0);
    m_chestState = CHEST_CLOSED;
    m_chestButton = 1;
}

void Stage4::resetSceneCallback()
{
    m_isLock = false;
    resetFields();
}

void Stage4::step(float /*dt*/)
{
    updateActor();
    if (m_curScene == 2) {
        updatePassword();
        updateStoneEyes();
    }
}

bool Stage4::sceneObjTouchBegan(SceneObj* obj)
{
    // Applies only while the hero stands on the bent branch and the touched object lies on the
    // ground. m_isOnBranch stays set until the jump's end event clears it.
    if (m_isOnBranch && obj->obj.Space == kSpaceGround && isHeroInSpace(kSpaceBranch)) {
        // Down from the bent branch: the jump plays in the hero's place.
        m_isTouchEnable = false;
        m_actor->setVisible(false);
        moveHeroToSpace(kSpaceGround);
        newTimelineNode(m_actor->getParent(), m_actor->getLocalZOrder(), "ZarboJumpDown");
        runTimelineAction("BranchUp");
        return false;
    }
    if (m_chestState == CHEST_PAPER_BIG) {
        // The enlarged paper goes back into the chest instead of a walk.
        m_chestState = CHEST_PAPER_IN;
        runTimelineAction("SlipOfPaper");
        return false;
    }
    return true;
}

void Stage4::checkSceneObj(SceneObj* obj)
{
    const std::string& id = obj->obj.ID;
    if (id == "TP10To11") {
        if (!obj->obj.isTPEnable)
            say("TID_S_01_04_BRIDGE_MSG");
    } else if (id == "ToSecond" || id == "ThreeToSecond") {
        toScene2();
    } else if (id == "ToFirst") {
        chgScene(1);
        setHeroZ(kTopZ);
    } else if (id == "StoneMove") {
        doPushStone();
    } else if (id == "TP20To21") {
        // The tree can be climbed only when the stone is at the left post; at the other two the
        // hero just comments on the branch.
        if (m_stonePost == POST_LEFT && obj->obj.node != nullptr)
            playInHeroPlace(obj->obj.node->getParent(), kTopZ, kClimbFile, kClimbName);
        else
            say("TID_S_01_04_BRANCH_INTRO");
    } else if (id == "Chest") {
        if (!m_stepMgr.isDone("ENTER_PASSWORD"))
            openChestUi();
        else
            openPaperUi();
    } else if (id == "Portrait") {
        if (!m_stepMgr.isDone("ENTER_PASSWORD"))
            return;
        chgScene(3);
        // holeNumber gives 0 for an id that is no hole, which lets the chain go on to the branches
        // below.
        setHeroZ(kTopZ);
    } else if (const int hole = holeNumber(id)) {
        const HoleRoute route = routeFor(hole, m_holeStep);
        if (route.setNow >= 0)
            m_holeStep = route.setNow;
        // The progress set just above holds during the trip; route.next replaces it when the hero
        // comes out.
        doInAndOutHole(route.space, hole, route.out, route.next);
    } else if (id == "StoneDown") {
        setObj("StoneDown", false, true);
        m_isTouchEnable = false;
        // The stone is dropped in two steps: the hero first walks to this point, and his arrival
        // there comes back to checkSceneObj as "StoneDownPoint", which plays the animation.
        gotoSceneObj("StoneDownPoint");
    } else if (id == "StoneDownPoint") {
        m_isTouchEnable = false;
        setHeroVisible(false);
        runTimelineAction("StoneDown");
        doneStep("REMOVE_STONE");
    } else if (id == "Turntable") {
        // Once the drawbridge is down the turntable has done its work.
        if (!m_isTurntableSet || m_stepMgr.isDone("PUTDOWN_DRAWBRIDGE"))
            return;
        SoundMgr::getInstance()->playEffect("turn_sonar.mp3");
        m_isTouchEnable = false;
        setObj("Turntable", false, true);
        runTimelineAction("Turntable");
        runTimelineAction("BridgeDown");
        actorBinding(ANIM_ZARBO_ROTATION, true);
    } else if (id == "PathForTP10To11_5") {
        showSuccessedUI();
    }
}

void Stage4::getPropCallback(Prop* prop)
{
    if (prop->def.ID != "TurntableProp")
        return;
    doneStep("GET_ROTARYTABLE");
    if (SceneObj* lying = m_model.getSceneObj("TurntableProp"))
        if (lying->obj.node != nullptr)
            lying->obj.node->setVisible(false);
}

void Stage4::usePropCallback(Prop* prop)
{
    if (prop->def.ID != "TurntableProp")
        return;
    setObj("GearLittle", false, true);
    showNode("TurntableNode", true);
    // Until this is set, reaching "Turntable" does nothing.
    m_isTurntableSet = true;
}

void Stage4::timelineEventCallback(const std::string& event)
{
    if (event == "ClimbStoneEndCallBack") {
        doZarboActionEnd("zarboClimbNode", kSpaceTree, zOrderOf("Tree2", kTopZ), true);
        m_isTouchEnable = true;
    } else if (event == "ZarboBranchDownEndCallBack") {
        // The z-order is read before the call, while the animation node still exists;
        // doZarboActionEnd then removes that node and the hero takes over its depth.
        doZarboActionEnd("BranchDownZarbo", kSpaceBranch, zOrderOf(kBranchDownName, kTopZ), true);
        m_isTouchEnable = true;
    } else if (event == "ZarboBranchJumpEndCallBack") {
        doZarboActionEnd("ZarboBranchJumpNode", kSpaceGround, kTopZ, true);
        // Cleared only now, so that updateActor can bend the branch again on the next climb.
        m_isOnBranch = false;
        m_isTouchEnable = true;
    } else if (event == "StoneDownEndCallBack") {
        // This animation runs as a timeline of the scene and not in a node added for it, so the
        // marker's parent must stay.
        doZarboActionEnd("ZarboStoneDown", kSpaceStoneDown, kTopZ, false);
        m_isTouchEnable = true;
    } else if (event == "BridgeDownCallBack") {
        SoundMgr::getInstance()->playEffect("drop_ground.mp3");
        if (engine::Node* turntable = m_model.getCsbNode("TurntableNode"))
            turntable->stopAllActions();
        actorRestoreNormalPose();
    } else if (event == "BridgeDownEndCallBack") {
        // Marked here so that the hint chain goes on past the drawbridge.
        doneStep("PUTDOWN_DRAWBRIDGE");
        // Has to come before the walk: checkSceneObj answers an arrival at a disabled "TP10To11"
        // with the bridge message.
        enableTeleporter("TP10To11", true);
        m_isTouchEnable = false;
        gotoSceneObj("TP10To11");
        m_isLock = true;
    } else if (event == "ChestUiComingEndCallBack") {
        // The buttons are wired up only once the panel has finished coming in.
        setChestBTsEvent();
        setCloseBTEvent();
        doLightState(m_chestCounts[0]);
    } else if (event == "ChestOpenEndCallBack") {
        runTimelineAction("SlipOfPaper");
        m_chestState = CHEST_PAPER_IN;
    } else if (event == "PortraitDoorEndCallBack") {
        m_isTouchEnable = true;
        doneStep("MOVE_STONE");
        doneStep("CLIMBUP_TREE");
        doneStep("ENTER_PASSWORD");
    } else if (event == "PaperToBigEndCallBack") {
        m_isTouchEnable = true;
        m_chestState = CHEST_PAPER_BIG;
    }
}

void Stage4::updateActor()
{
    if (!isHeroInSpace(kSpaceTree) || m_isOnBranch)
        return;
    engine::Node* point = m_model.getCsbNode("PT_2_3");
    if (point == nullptr)
        return;
    const engine::Vec2 p = positionIn(point, m_actor->getParent());
    // Fires once the hero's x is greater than the point's x minus 1: with the point at 500, 499 is
    // still too early and 499.5 bends the branch. The point is first converted to the coordinates
    // of the hero's parent.
    if (p.x - m_actor->getPositionX() >= 1)
        return;

    // Set before the animation starts, because the hero's space stays kSpaceTree until the end
    // event and the next frame would otherwise start the bend again.
    m_isOnBranch = true;
    doneStep("CLIMBUP_TREE");
    m_actor->stopAllActions();
    playInHeroPlace(m_actor->getParent(), m_actor->getLocalZOrder(), kBranchDownFile, kBranchDownName);
    runTimelineAction("BranchDown");
}

void Stage4::updateStoneEyes()
{
    engine::Node* left = m_model.getCsbNode("PortraitEyeLeft");
    engine::Node* right = m_model.getCsbNode("PortraitEyeRight");
    if (left == nullptr || right == nullptr || m_actor == nullptr)
        return;
    const engine::Vec2 hero = m_actor->getPosition();
    const engine::Vec2 l = left->getPosition();
    const engine::Vec2 r = right->getPosition();
    left->setRotation(DialAngles::clockwiseDegrees(l.y - hero.y, l.x - hero.x) + kLeftEyeOffset);
    right->setRotation(DialAngles::clockwiseDegrees(r.y - hero.y, r.x - hero.x) + kRightEyeOffset);
}

void Stage4::toScene2()
{
    chgScene(2);
    setHeroZ(zOrderOf("Scene2Floor", kTopZ + 1) - 1);
}

void Stage4::doPushStone()
{
    engine::Node* stone = m_model.getCsbNode("StoneMove");
    if (stone == nullptr || m_actor == nullptr)
        return;
    // The hero pushes away from himself: from the left the stone goes right, otherwise left. An
    // equal x counts as standing on the right.
    const bool heroLeftOfStone = stone->getPositionX() - m_actor->getPositionX() > 0;
    switch (m_stonePost) {
    case POST_LEFT:
        if (heroLeftOfStone)
            ActorAndStoneDoMove(POST_CENTRE);
        else
            actorBinding(ANIM_ZARBO_PUSH, true);
        break;
    case POST_CENTRE:
        if (heroLeftOfStone) {
            ActorAndStoneDoMove(POST_RIGHT);
        } else {
            ActorAndStoneDoMove(POST_LEFT);
            if (!m_stepMgr.isDone("MOVE_STONE"))
                doneStep("MOVE_STONE");
        }
        break;
    case POST_RIGHT:
        if (heroLeftOfStone)
            actorBinding(ANIM_ZARBO_PUSH, true);
        else
            ActorAndStoneDoMove(POST_CENTRE);
        break;
    }
}

void Stage4::ActorAndStoneDoMove(PostType post)
{
    engine::Node* stone = m_model.getCsbNode("StoneMove");
    engine::Node* point = m_model.getCsbNode(postNodeName(post));
    if (stone == nullptr || point == nullptr || m_actor == nullptr)
        return;
    const float targetX = point->getPositionX();
    SoundMgr::getInstance()->playEffect("stone_move.mp3");
    stone->runAction(engine::MoveTo::create(kPushSeconds, engine::Vec2(targetX, stone->getPositionY())));
    m_isTouchEnable = false;
    actorBinding(ANIM_ZARBO_PUSH, true);
    // The hero moves by the stone's distance, not to its target, so the gap between them is kept.
    // With the stone at 600 and the post at 400, both travel -200 in the same time.
    m_actor->runAction(engine::MoveBy::create(kPushSeconds, engine::Vec2(targetX - stone->getPositionX(), 0)));
    runDelayed(kPushSeconds, [this, post] {
        m_isTouchEnable = true;
        // The post changes only when the stone has arrived; touch is off until then, so no second
        // push can start from the old post.
        m_stonePost = post;
        actorRestoreNormalPose();
    });
}

void Stage4::doInAndOutHole(int space, int in, int out, HoleStep next)
{
    engine::Node* exit = m_model.getCsbNode(format("PT_3_%d", out));
    // The exit is checked first, so a missing one leaves the hero where he is instead of inside a
    // panel.
    if (exit == nullptr || !doActorInHole(in))
        return;
    const engine::Vec2 exitPoint = exit->getPosition();
    runDelayed(kHoleSeconds, [this, space, next, exitPoint] {
        // Out of the panel into the scene container, where the next scene
        // change takes him from.
        m_actor->removeFromParentAndCleanup(true);
        m_sceneNode->addChild(m_actor, kTopZ);
        m_actor->clearBindingFile();
        actorRestoreNormalPose();
        moveHeroToSpace(space);
        m_actor->setPosition(exitPoint);
        m_actor->setVisible(true);
        m_isTouchEnable = true;
        m_holeStep = next;
    });
}

bool Stage4::doActorInHole(int in)
{
    engine::Node* panel = UIHelper::getChild(this, format("HolePanel%d", in));
    if (panel == nullptr || m_actor == nullptr) {
        engine::log("Stage4: no panel for hole %d", in);
        return false;
    }
    m_isTouchEnable = false;
    const int facing = static_cast<int>(m_actor->getScaleX());
    const float width = panel->getContentSize().width;
    m_actor->removeFromParentAndCleanup(true);
    panel->addChild(m_actor, kTopZ);
    // He starts at the middle of the panel's bottom edge, in the panel's own coordinates.
    m_actor->setPosition(engine::Vec2(width / 2, 0));
    m_actor->setScaleX(static_cast<float>(facing));
    actorBinding(ANIM_ZARBO_WALK, true);
    // Two panel widths toward the side he faces take him out of sight.
    const engine::Vec2 walk(facing >= 1 ? -2 * width : 2 * width, 0);
    const engine::Vec2 from = m_actor->getPosition();
    const float seconds = getDuration(from, from + walk, kWalkPace) * kHoleWalkFactor;
    m_actor->runAction(engine::MoveBy::create(seconds, walk));
    return true;
}

void Stage4::doZarboActionEnd(const std::string& nodeName, int space, int z, bool removeParent)
{
    if (m_actor == nullptr)
        return;
    moveHeroToSpace(space);
    m_actor->clearBindingFile();
    actorRestoreNormalPose();
    engine::Node* marker = m_model.getCsbNode(nodeName);
    // The marker's position is read before its parent is removed below, since the marker goes with
    // it. Without a marker the hero reappears where he was hidden.
    if (marker != nullptr)
        m_actor->setPosition(marker->getPosition());
    m_actor->setScaleX(1);
    m_actor->setVisible(true);
    m_actor->setLocalZOrder(z);
    if (removeParent && marker != nullptr && marker->getParent() != nullptr)
        marker->getParent()->removeFromParentAndCleanup(true);
}

void Stage4::playInHeroPlace(engine::Node* parent, int z, const std::string& file, const std::string& name)
{
    m_isTouchEnable = false;
    setHeroVisible(false);
    engine::Node* node = parent != nullptr ? engine::SceneReader::getInstance()->createNode(file) : nullptr;
    if (node == nullptr) {
        engine::log("Stage4: cannot play %s in the hero's place", file.c_str());
        return;
    }
    // The end events look nodes up by name, for example kBranchDownName for its z-order.
    node->setName(name);
    parent->addChild(node, z);
    runTimelineAction(node, file, false, "", false);
}

int Stage4::zOrderOf(const std::string& nodeName, int fallback) const
{
    const engine::Node* node = m_model.getCsbNode(nodeName);
    return node != nullptr ? node->getLocalZOrder() : fallback;
}
