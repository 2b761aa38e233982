// Stage 5's dangers, tested every frame: the scarf pirate's patrol, the
// hive's bees, and the pirates who recognise the hero in the cave and in
// their camp. Every catch is the same: the pirate runs at the hero, the
// fight animation plays and its "FightCallBack" opens the failure layer 1 s
// later (once, however many pirates arrive).

#include "stages/chapter1/Stage5.h"

#include "foundation/GameNames.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/GameScene.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/scenefile/SceneReader.h"

#include <cmath>

namespace {

constexpr int kTopZ = 2147482647;
// The bees reach what passes closer than this share of the hive's width.
constexpr float kBeeReach = 0.1f;
constexpr float kChasePace = 0.006f;
constexpr float kFightToFailure = 1.0f;
constexpr const char* kBeeFly = "pBeeFlyNode";
constexpr const char* kBeeFlyFile = "layer_bee_fly.csb";
constexpr const char* kScarfPatrol = "scene1ScarfPatrol";

} // namespace

// True when the hive has dropped, the bees have chased nobody yet and the node is close enough.
// Only the horizontal distance counts: with a hive 300 wide the reach is 30, so 29 is caught and
// 30 is not.
bool Stage5::isBeeCanRunPeople(engine::Node* node) const
{
    if (!m_stepMgr.isDone("DROP_HIVE") || m_beeState != 0 || node == nullptr)
        return false;
    engine::Node* hive = UIHelper::getChild(getScene(1), "HiveSprite");
    if (hive == nullptr)
        return false;
    // Converted to the space of the node's parent, since the two x values can't be compared
    // otherwise.
    const float hiveX = positionIn(hive, node->getParent()).x;
    return std::fabs(node->getPositionX() - hiveX) < kBeeReach * hive->getContentSize().width;
}

// Keeps the hero's parent and drawing depth right on the island and, in space 14 alone, tests him
// against the bees.
void Stage5::updateActor()
{
    if (m_curScene != 1 || m_actor == nullptr)
        return;
    // A hero coming from the cave still hangs in its light holder. He is moved to the island's
    // root panel, held by retain while he has no parent.
    if (m_lightHolder != nullptr && m_actor->getParent() == m_lightHolder) {
        engine::Node* root = UIHelper::getChild(getScene(1), GameScene::ROOT_PANEL);
        if (root != nullptr) {
            m_actor->retain();
            m_actor->removeFromParentAndCleanup(true);
            root->addChild(m_actor, kTopZ);
            m_actor->release();
        }
    }
    const int space = m_actor->curSpace;
    if (space == 10 || space == 11) {
        m_actor->setLocalZOrder(kTopZ);
    } else if (space == 14) {
        putHeroBelow(UIHelper::getChild(getScene(1), "Floor_4"));
        if (isBeeCanRunPeople(m_actor)) {
            m_isTouchEnable = false;
            // State 1 marks the hero as the bees' victim, and 2 the scarf pirate. Any state but 0
            // makes isBeeCanRunPeople false, so the bees take one victim and the reaction starts
            // once.
            m_beeState = 1;
            m_isLock = true;
            m_actor->stopAllActions();
            actorBinding("ZarboSurprised", true);
        }
    }
}

void Stage5::updateScarf()
{
    engine::Node* heroParent = m_actor != nullptr ? m_actor->getParent() : nullptr;
    // Searched under the hero's own parent, so it is null while the hero hangs somewhere the
    // patrol doesn't.
    engine::Node* scarf = heroParent != nullptr ? UIHelper::getChild(heroParent, kScarfPatrol) : nullptr;
    if (isBeeCanRunPeople(scarf)) {
        m_beeState = 2;
        if (engine::Node* patrol = UIHelper::getChild(getScene(1), "PatrolNode"))
            patrol->stopAllActions();
        runTimelineAction("ScarfSurprised");
        return;
    }
    if (m_actor == nullptr)
        return;
    // The patrol catches the hero only while the bees have chased no one. Once either has been
    // stung into flight, the path no longer leads to a fight.
    if (m_beeState == 0 && m_onPatrolPath) {
        m_actor->stopAllActions();
        actorBinding("ZarboSurprised", true);
        pirateDoFight(kScarfPatrol, "scarf_runaway.csb", true);
        return;
    }

    // The pirates see the hero once he is left of the mark.
    auto heroLeftOf = [this, heroParent](int scene, const char* mark) {
        engine::Node* node = UIHelper::getChild(getScene(scene), mark);
        return node != nullptr && m_actor->getPositionX() < positionIn(node, heroParent).x;
    };
    // Having changed clothes turns the camp check off altogether.
    if (m_curScene == 3 && !m_stepMgr.isDone("CHANGE_CLOTHES")) {
        if (!heroLeftOf(3, "PT_3_2"))
            return;
        m_actor->stopAllActions();
        actorBinding("ZarboSurprised", true);
        pirateDoFight("CaptainQuarrelNode", "captain_run_away.csb", true);
        pirateDoFight("CyclopiaQuarrelNode", "cyclopia_run_5.csb", true);
        pirateDoFight("PipeQuarrelNode", "pipe_run_5.csb", false);
        pirateDoFight("ScarfQuarrelNode", "scarf_runaway.csb", true);
    } else if (m_curScene == 2 && m_piratesLooking) {
        if (!heroLeftOf(2, "Road_20_14"))
            return;
        m_actor->stopAllActions();
        actorBinding("ZarboSurprised", true);
        pirateDoFight("CyclopiaLookAroundNode", "cyclopia_run_5.csb", true);
        pirateDoFight("PipeLookAroundNode", "pipe_run_5.csb", false);
        pirateDoFight("CaptainLookAround", "captain_run_away.csb", false);
    }
}

// Sends one pirate running at the hero, with the fight on arrival. Touches go off even if the
// pirate isn't found, but m_isLock is set only when both he and the hero exist. Called once per
// pirate, so several may run together.
void Stage5::pirateDoFight(const std::string& nodeName, const std::string& file, bool stopParent)
{
    m_isTouchEnable = false;
    engine::Node* pirate = UIHelper::getChild(this, nodeName);
    if (pirate == nullptr || m_actor == nullptr)
        return;
    if (stopParent && pirate->getParent() != nullptr)
        pirate->getParent()->stopAllActions();
    runTimelineAction(pirate, file, true, "", true);

    // Looked up again by name instead of reusing `pirate`, so that if starting the timeline swaps
    // the node, the new one runs.
    engine::Node* runner = UIHelper::getChild(this, nodeName);
    if (runner != nullptr && runner->getParent() != nullptr) {
        const engine::Vec2 target = positionIn(m_actor, runner->getParent());
        // The two are turned in opposite directions. With the hero at x 500 and the runner at 300,
        // the difference is 200, so the hero gets scale 1 and the runner -1. An equal x counts as
        // not right.
        const bool heroRight = target.x - runner->getPositionX() > 0;
        m_actor->setScaleX(heroRight ? 1.0f : -1.0f);
        runner->setScaleX(heroRight ? -1.0f : 1.0f);
        auto arrived = engine::CallFunc::create([this, runner] {
            runner->removeFromParentAndCleanup(true);
            actorBinding("ZarboFight", true);
        });
        engine::MoveTo* run = createMoveTo(runner->getPosition(), target, kChasePace);
        // When there is no move to make, the arrival runs by itself, so the fight still follows.
        if (run != nullptr)
            runner->runAction(engine::Sequence::create(run, arrived));
        else
            runner->runAction(arrived);
    }
    m_isLock = true;
}

// Marks the step that arms the bees, then exchanges the resting bees for the flying swarm. The
// step comes first, so the danger exists even if the swarm can't be put in place.
void Stage5::dropHive()
{
    setObj("Hive", false, true);
    doneStep("DROP_HIVE");
    actorBinding("ZarboTouchDown", true);
    runTimelineAction("HiveDown");

    engine::Node* bees = m_model.getCsbNode("BeeNode");
    if (bees == nullptr || bees->getParent() == nullptr)
        return;
    engine::Node* swarm = engine::SceneReader::getInstance()->createNode(kBeeFlyFile);
    if (swarm == nullptr)
        return;
    swarm->setName(kBeeFly);
    // The swarm takes its parent and z order from the old node, so that node may be removed only
    // afterwards. If the swarm fails to load, the old bees stay.
    bees->getParent()->addChild(swarm, bees->getLocalZOrder());
    bees->removeFromParentAndCleanup(true);
    runTimelineAction(swarm, kBeeFlyFile, false, "move", false);
}

// Carries the bee chase through to its end: "ScarfScarfEndCallBack" clears the way past the scarf
// pirate, "Action_1EndCallBack" lets the hero flee. Returns false only for events it doesn't know.
bool Stage5::beeTimelineEvent(const std::string& event)
{
    if (event == "beeMoveEndCallBack") {
        runTimelineAction("BeeStay");
    } else if (event == "ScarfScarfEndCallBack") {
        if (m_curScene != 1)
            return true;
        for (const char* name : {kBeeFly, "BeeSoundNode"})
            if (engine::Node* node = UIHelper::getChild(getScene(1), name))
                node->removeFromParentAndCleanup(true);
        runTimelineAction("ScarfRunAway");
        say("TID_S_01_05_BEE_INTRO");
    } else if (event == "Action_1EndCallBack") {
        // Acts only when the hero is the one being chased; otherwise the event is taken and
        // ignored.
        if (m_beeState != 1 || m_actor == nullptr)
            return true;
        if (engine::Node* swarm = UIHelper::getChild(getScene(1), kBeeFly))
            swarm->removeFromParentAndCleanup(true);
        const std::string file = "layer_zarbo_run_away.csb";
        engine::Node* flight = engine::SceneReader::getInstance()->createNode(file);
        if (flight != nullptr && m_actor->getParent() != nullptr) {
            // The fleeing figure takes over the hero's place and depth before the hero himself is
            // hidden.
            flight->setPosition(m_actor->getPosition());
            m_actor->getParent()->addChild(flight, m_actor->getLocalZOrder());
            runTimelineAction(flight, file, false, "", false);
        }
        m_actor->setVisible(false);
    } else if (event == "FightCallBack") {
        runDelayed(kFightToFailure, [this] { showFailedUI(); });
    } else {
        return false;
    }
    return true;
}
