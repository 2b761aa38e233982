/*
 * Tests the hooks that CustomIntervalAction offers to user-defined actions. A small sample action
 * writes one letter per hook into a string owned by the test: s for start, u for update, x for
 * stop. Comparing that string shows the exact order and number of calls, whether the action ends
 * by itself, is stopped early or is repeated.
 */
#include "ActionTestFixture.h"

#include "engine/actions/Actions.h"

#include <string>

using namespace engine;

namespace {

// A user-defined action: nudges its target sideways by a fraction of its
// progress and puts it back when it stops; it logs its hooks.
class Nudge : public CustomIntervalAction {
public:
    static Nudge* create(float duration, std::string* journal) {
        auto* action = new Nudge();
        action->m_journal = journal;
        return autoreleaseIfInitialised(action, action->initWithDuration(duration));
    }
    // Passes on the journal pointer, so copies made by a repeat write to the same string. The home
    // position isn't copied because onStart() sets it anew.
    Nudge* clone() const override { return create(m_duration, m_journal); }

protected:
    void onStart(Node* target) override {
        m_home = target->getPosition();
        *m_journal += 's';
    }
    void onUpdate(Node* target, float progress) override {
        // Computed from the stored home and not from the current position, so updates don't add
        // up.
        target->setPosition(m_home + Vec2(10 * progress, 0));
        *m_journal += 'u';
    }
    void onStop(Node* target) override {
        target->setPosition(m_home);
        *m_journal += 'x';
    }

private:
    // Borrowed from the test, so the string must outlive the action and its clones.
    std::string* m_journal = nullptr;
    Vec2 m_home;
};

class CustomIntervalActionTest : public ActionTest {};

TEST_F(CustomIntervalActionTest, HooksRunWithTheTargetAndStopRestores) {
    std::string journal;
    Node* node = addNode();
    node->setPosition(5, 5);
    node->runAction(Nudge::create(0.05f, &journal));
    ticks(2);
    // Read after two of three frames, since the end of the action puts the node back at 5.
    EXPECT_NEAR(node->getPositionX(), 5 + 10 * (2.0f / 3), 1e-3);
    ticks(1);
    EXPECT_EQ(journal, "suuux");
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
}

TEST_F(CustomIntervalActionTest, StopComesOncePerStartHoweverTheActionEnds) {
    struct Case {
        const char* name;
        std::function<void(Node*)> end;
        const char* journal;
    } cases[] = {
        {"removed with cleanup", [](Node* n) { n->removeFromParentAndCleanup(true); }, "suux"},
        {"stopped by tag", [](Node* n) { n->stopActionByTag(3); }, "suux"},
        {"stopped twice", [](Node* n) { n->stopAllActions(); n->stopAllActions(); }, "suux"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string journal;
        Node* node = addNode();
        node->retain();
        node->runAction(Nudge::create(1, &journal))->setTag(3);
        // The action lasts 60 frames, so two ticks leave it in mid-run. The two ticks after the
        // end would add letters if it were still running.
        ticks(2);
        c.end(node);
        ticks(2);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(node->getPosition(), Vec2::ZERO);
        node->release();
    }
}

TEST_F(CustomIntervalActionTest, EachRoundOfARepeatStartsAndStops) {
    std::string journal;
    Node* node = addNode();
    node->runAction(Sequence::create(Repeat::create(Nudge::create(1.0f / 30, &journal), 2), DelayTime::create(0.1f)));
    ticks(10);
    // The second round starts (at progress 0) in the frame the first ends.
    EXPECT_EQ(journal, "suuxsuuux");
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
}

} // namespace
