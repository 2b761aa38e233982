// The worked examples of docs/scene-files.md, read from the asset sources.
#include "EngineTestFixture.h"

#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"

#include <cstdlib>

using namespace engine;

namespace {

class SceneFileExamplesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* source = std::getenv("ZARBO_SOURCE_DIR");
        // A failed ASSERT leaves SetUp here, before a std::string is built from a null pointer.
        ASSERT_TRUE(source) << "run through ctest, or set ZARBO_SOURCE_DIR to the repository";
        FileUtils::getInstance()->setSearchPaths({std::string(source) + "/assets/scenes/ui"});
        // Purged here and again in TearDown, because the reader is a singleton: a description
        // parsed under another search path would otherwise be served to the next test.
        SceneReader::getInstance()->purgeCache();
    }
    void TearDown() override {
        SceneReader::getInstance()->purgeCache();
        FileUtils::getInstance()->reset();
        EngineTest::TearDown();
    }

    // Depth first, each child before its own subtree, so the first match in that order wins. The
    // root itself is not compared, and null means no descendant has the name.
    static Node* find(Node* root, const std::string& name) {
        for (Node* child : root->getChildren()) {
            if (child->getName() == name) return child;
            if (Node* below = find(child, name)) return below;
        }
        return nullptr;
    }
};

TEST_F(SceneFileExamplesTest, ExitDialogHasTheWidgetsItsCodeNames) {
    auto description = SceneReader::getInstance()->getDescription("layer_exit.csb");
    ASSERT_TRUE(description);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(description->warnings.empty()) << description->warnings.front();
    Node* root = SceneReader::getInstance()->createNode("layer_exit.csb");
    ASSERT_TRUE(root);
    for (const char* name : {"ContinueBT", "ExitBT", "ExitText"}) EXPECT_TRUE(find(root, name)) << name;
    EXPECT_TRUE(description->timeline.events.empty());
}

TEST_F(SceneFileExamplesTest, MapFigureFiresEachAnimationsEventOnItsLastFrame) {
    auto description = SceneReader::getInstance()->getDescription("node_chapter_zarbo_animation.csb");
    ASSERT_TRUE(description);
    EXPECT_TRUE(description->warnings.empty()) << description->warnings.front();
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    Node* figure = SceneReader::getInstance()->createNode("node_chapter_zarbo_animation.csb");
    scene->addChild(figure);
    Timeline* timeline = SceneReader::getInstance()->createTimeline("node_chapter_zarbo_animation.csb");
    std::vector<std::string> events;
    timeline->setFrameEventCallback([&events](const std::string& name) { events.push_back(name); });
    figure->runAction(timeline);

    struct Case {
        const char* animation;
        const char* event;
    } cases[] = {{"In", "InOverCallback"},
                 {"Out", "OutOverCallback"},
                 {"Breathing", "BreathingOverCallback"},
                 {"Laugh", "LaughOverCallback"},
                 {"Sleep", "SleepOverCallback"}};
    for (const Case& c : cases) {
        // Played without looping, which is why the timeline has to have stopped by the end of the
        // round.
        ASSERT_TRUE(timeline->play(c.animation, false)) << c.animation;
        // Both ends count: frames 0 to 10 make a length of 11. The first tick after play shows the
        // start frame, so ten ticks reach frame 9 and the eleventh reaches frame 10, where the
        // event is due.
        const int length = timeline->getEndFrame() - timeline->getStartFrame() + 1;
        // Drops the event of the previous animation, since the callback appends to the same list
        // throughout.
        events.clear();
        ticks(length - 1);
        EXPECT_TRUE(events.empty()) << c.animation;
        ticks(1);
        EXPECT_EQ(events, std::vector<std::string>{c.event}) << c.animation;
        EXPECT_FALSE(timeline->isPlaying());
    }
}

} // namespace
