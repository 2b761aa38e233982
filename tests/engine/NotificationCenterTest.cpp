/*
 * Drives the notification center through its singleton: tests register lambdas against
 * reference-counted targets, post names, and compare what ran, and in which order, with what was
 * expected. They cover delivery by name, the object passed along, duplicate registrations,
 * removal, changes made while a post is running, and clearing. The center and the director are
 * shared by the whole process, so the fixture resets them around the tests. Targets normally
 * belong to the fixture, which releases them after the center has been emptied.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A Ref that reports its own destruction.
class Watched : public Ref {
public:
    // The flag is borrowed, so it must outlive the object. makeTarget passes none, and such
    // targets die silently.
    explicit Watched(bool* destroyed = nullptr) : m_destroyed(destroyed) {}
    ~Watched() override {
        if (m_destroyed) *m_destroyed = true;
    }

private:
    bool* m_destroyed;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override {
        // The center is emptied before the targets are released, so no entry is left for a target
        // that goes away. The lambdas from observe also capture this fixture and must not outlive
        // it.
        center->reset();
        for (Watched* target : targets) target->release();
        Director::getInstance()->reset();
    }
    Watched* makeTarget() {
        // The reference that comes with new is held by the vector and given back by the release in
        // TearDown.
        targets.push_back(new Watched());
        return targets.back();
    }
    // An observer that appends `tag` to the log.
    void observe(Ref* target, const std::string& name, const std::string& tag) {
        center->addObserver(target, [this, tag](Ref*) { calls.push_back(tag); }, name);
    }

    NotificationCenter* center = NotificationCenter::getInstance();
    std::vector<Watched*> targets;
    std::vector<std::string> calls;
};

TEST_F(NotificationCenterTest, DeliversSynchronouslyInRegistrationOrderToThatNameOnly) {
    Watched* a = makeTarget();
    Watched* b = makeTarget();
    Watched* c = makeTarget();
    // Registered as c, a, b, unlike the order of creation, so an order based on anything but
    // registration shows up in the log.
    observe(c, "go", "c");
    observe(a, "go", "a");
    observe(b, "other", "b");
    observe(b, "go", "b");

    center->postNotification("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "a", "b"}));

    calls.clear();
    center->postNotification("nobody listens");
    center->postNotification("other");
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(NotificationCenterTest, PassesThePostedObjectWhichReceiversTestForItsType) {
    Watched* target = makeTarget();
    std::vector<std::string> seen;
    center->addObserver(
        target,
        [&](Ref* object) {
            // dynamic_cast gives null both for a foreign type and for a null object, so the next
            // branch has to test the pointer itself to tell the two apart.
            if (auto* text = dynamic_cast<StringObject*>(object))
                seen.push_back("string:" + text->getString());
            else if (object)
                seen.push_back("other");
            else
                seen.push_back("none");
        },
        "event");

    Watched other;
    center->postNotification("event", StringObject::create("DoorOpenEnd"));
    center->postNotification("event", &other);
    center->postNotification("event");
    EXPECT_EQ(seen, (std::vector<std::string>{"string:DoorOpenEnd", "other", "none"}));
}

TEST_F(NotificationCenterTest, SecondObserverForSameTargetAndNameIsIgnored) {
    Watched* target = makeTarget();
    observe(target, "go", "first");
    observe(target, "go", "second");
    center->postNotification("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // Target and name together identify an observer, so the second lambda is dropped instead of
    // replacing the first.
    EXPECT_EQ(center->getObserverCount(), 1u);
}

TEST_F(NotificationCenterTest, RemovingOneNameKeepsTheOthersAndRemoveAllCounts) {
    Watched* a = makeTarget();
    Watched* b = makeTarget();
    observe(a, "x", "a.x");
    observe(a, "y", "a.y");
    observe(a, "z", "a.z");
    observe(b, "x", "b.x");

    center->removeObserver(a, "y");
    center->removeObserver(a, "never added");
    EXPECT_FALSE(center->hasObserver(a, "y"));
    EXPECT_TRUE(center->hasObserver(a, "x"));

    // After "y" is gone, a still has "x" and "z", hence 2. Removing a name that was never added
    // must not disturb that count.
    EXPECT_EQ(center->removeAllObservers(a), 2);
    EXPECT_EQ(center->removeAllObservers(a), 0);
    center->postNotification("x");
    center->postNotification("z");
    EXPECT_EQ(calls, (std::vector<std::string>{"b.x"}));

    // A target whose observers were all removed can observe again.
    observe(a, "x", "a.x again");
    center->postNotification("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"b.x", "b.x", "a.x again"}));
}

TEST_F(NotificationCenterTest, ChangesDuringAPostFollowTheirRules) {
    Watched* first = makeTarget();
    Watched* self = makeTarget();
    Watched* removedByFirst = makeTarget();
    Watched* last = makeTarget();
    Watched* late = makeTarget();

    center->addObserver(
        first,
        [&](Ref*) {
            calls.push_back("first");
            // This observer has not had its turn yet, so the running post must skip it, while the
            // one added on the next step has to wait for the following post.
            center->removeObserver(removedByFirst, "go");
            observe(late, "go", "late");
        },
        "go");
    center->addObserver(
        self,
        [&](Ref*) {
            calls.push_back("self");
            center->removeAllObservers(self);
        },
        "go");
    observe(removedByFirst, "go", "removedByFirst");
    observe(last, "go", "last");

    center->postNotification("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "last"}));

    calls.clear();
    // The first observer runs again and repeats its changes: the removal finds nothing, and adding
    // late a second time is ignored as a duplicate, so "late" is logged once.
    center->postNotification("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last", "late"}));
}

TEST_F(NotificationCenterTest, ResetDuringAPostStopsTheRestOfIt) {
    Watched* a = makeTarget();
    Watched* b = makeTarget();
    // The reset comes from inside a's callback, while the post still has b to call; b must not
    // run.
    center->addObserver(a, [&](Ref*) { calls.push_back("a"); center->reset(); }, "go");
    observe(b, "go", "b");
    center->postNotification("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(center->getObserverCount(), 0u);
}

TEST_F(NotificationCenterTest, TargetDroppingItsLastReferenceInItsCallbackLivesUntilTheFrameEnds) {
    bool destroyed = false;
    // Not made by makeTarget, because the callback gives up the owner's reference itself and
    // TearDown would release it a second time.
    auto* dialog = new Watched(&destroyed);
    bool aliveAfterRelease = false;
    center->addObserver(
        dialog,
        [&](Ref*) {
            center->removeAllObservers(dialog);
            dialog->release();  // the dialog's owner lets go of it
            aliveAfterRelease = !destroyed;
        },
        "close");

    center->postNotification("close");
    EXPECT_TRUE(aliveAfterRelease);
    EXPECT_FALSE(destroyed);
    // Draining the pool stands for the end of the frame: the last reference that kept the dialog
    // alive through its own callback goes here.
    AutoreleasePool::current().drain();
    EXPECT_TRUE(destroyed);
}

TEST_F(NotificationCenterTest, DirectorResetDropsObservers) {
    observe(makeTarget(), "go", "a");
    Director::getInstance()->reset();
    center->postNotification("go");
    EXPECT_TRUE(calls.empty());
}

} // namespace
