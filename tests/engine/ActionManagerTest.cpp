#include "ActionTestFixture.h"

#include "engine/actions/Actions.h"

#include <vector>

using namespace engine;

namespace {

class ActionManagerTest : public ActionTest {};

// Sends its node on a move when it is stopped.
class MoveOnStop : public CustomIntervalAction {
public:
    static MoveOnStop* create() {
        auto* action = new MoveOnStop();
        return autoreleaseIfInitialised(action, action->initWithDuration(10));
    }
    MoveOnStop* clone() const override { return create(); }

protected:
    void onUpdate(Node*, float) override {}
    void onStop(Node* target) override { target->runAction(MoveBy::create(0.5f, Vec2(30, 0))); }
};

TEST_F(ActionManagerTest, ActionsAddedDuringAFrameStartOnTheNext) {
    Node* node = addNode();
    Node* other = addNode();
    other->runAction(MoveBy::create(10, Vec2(1, 0)));  // an entry that runs after `node`
    node->runAction(CallFunc::create([node, other] {
        node->runAction(MoveBy::create(1, Vec2(60, 0)));
        other->runAction(MoveBy::create(1, Vec2(0, 60)));
    }));
    ticks(1);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(other->getPositionY(), 0);
    ticks(60);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(other->getPositionY(), 60, 1e-3);
}

TEST_F(ActionManagerTest, ActionStoppedByAnEarlierOneInTheSameFrameDoesNotStep) {
    Node* node = addNode();
    Node* victim = addNode();
    Action* move = nullptr;
    node->runAction(CallFunc::create([&move, victim] { victim->stopAction(move); }));
    move = victim->runAction(MoveBy::create(1, Vec2(60, 0)));
    ticks(2);
    EXPECT_EQ(victim->getPositionX(), 0);
    EXPECT_EQ(victim->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, CallbackMayStopEverythingAndStartAgain) {
    // A call that stops its own sequence and runs a new one: the rest of the
    // old sequence never runs, the new one starts on the next frame.
    Node* node = addNode();
    bool rest = false;
    node->runAction(Sequence::create(CallFuncN::create([](Node* n) {
                                         n->stopAllActions();
                                         n->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
                                     }),
                                     CallFunc::create([&rest] { rest = true; })));
    ticks(1);
    EXPECT_FALSE(rest);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    ticks(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

TEST_F(ActionManagerTest, StopAllKeepsWhatAStopStarts) {
    // Enough actions that the one started from the stop moves the list.
    Node* node = addNode();
    node->runAction(MoveOnStop::create());
    for (int i = 0; i < 7; ++i) node->runAction(DelayTime::create(1));
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    ticks(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

TEST_F(ActionManagerTest, TargetIsHeldWhileItHasActions) {
    Node* node = Node::create();
    m_scene->addChild(node);
    node->runAction(DelayTime::create(0.5f));
    node->removeFromParentAndCleanup(false);  // the actions stay, paused
    ticks(1);
    EXPECT_EQ(node->getReferenceCount(), 1u);  // the manager's reference
    node->stopAllActions();
    ticks(1);
    // Freed with the frame: nothing is left in the manager.
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, NodeOutsideARunningSceneWaitsUntilItEnters) {
    Node* node = Node::create();
    node->retain();
    node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    ticks(10);
    EXPECT_EQ(node->getPositionX(), 0);
    m_scene->addChild(node);
    node->release();
    ticks(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

} // namespace
