/*
 * Tests moves between the scene layers of the test stage: changing the scene by number or with a
 * node name, swapping two layers, placing the hero at a node, and pausing a layer with what lies
 * below it. A scene change carries the hero into the new layer's root panel, looks up his start
 * point by the pair of new and last scene, opens an iris on him and starts the scene's music.
 * State goes on from one change to the next, so the order of calls in a test decides what it
 * expects.
 */
#include "tests/stage/TestStageFixture.h"

#include "stage/CircleEffect.h"

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/scenefile/Timeline.h"

#include <algorithm>

namespace {

class StageScenesTest : public test::TestStageTest {
protected:
    // The files the audio engine was asked to play since the last clear.
    static std::vector<std::string> playedFiles()
    {
        // The loop flag is put into the text, so a check for a looped file fails if it was played
        // without looping.
        std::vector<std::string> files;
        for (const engine::AudioEngine::Call& call : engine::AudioEngine::getCalls())
            if (call.operation == engine::AudioEngine::Operation::PLAY)
                files.push_back(call.file + (call.loop ? " (loop)" : ""));
        return files;
    }

    // The newest iris on the stage, or null.
    CircleEffect* newestIris() const
    {
        CircleEffect* found = nullptr;
        for (engine::Node* child : stage()->getChildren())
            if (auto* iris = dynamic_cast<CircleEffect*>(child))
                found = iris;
        return found;
    }

    static engine::Vec2 irisCentre(CircleEffect* iris)
    {
        // Expects the iris to have its clipping node as first child; another type gives (-1, -1),
        // which is no centre expected here.
        auto* clipping = dynamic_cast<engine::ClippingNode*>(iris->getChildren().at(0));
        return clipping ? clipping->getStencil()->getPosition() : engine::Vec2(-1, -1);
    }

    // Only for numbers of existing layers, as the chain checks nothing on its way.
    engine::Node* rootPanelOf(int scene) const { return stage()->getScene(scene)->getCsbRoot()->getChildByName("RootPanel"); }
};

} // namespace

TEST_F(StageScenesTest, EachWayBetweenScenesPlacesTheHeroAtItsStartPoint)
{
    engine::AudioEngine::clearCalls();
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);

    struct Way {
        int scene;             // chgScene(scene); 0 for the entry
        int lastScene;         // what the stage then knows as the last scene
        engine::Vec2 position; // of the start point
        float scaleX;
        int space;
        int lastSpace;
        const char* animation;
        bool playing;          // the climbing pose is shown still
        const char* music;
    };
    // The rows are one walk and can't be reordered: after the entry, each starts where the row
    // before ended, so its lastScene and lastSpace are that row's scene and space. Scene 2 shows
    // that the start point depends on the pair: (150, 150) coming from 1, (1000, 150) coming from
    // 3.
    const Way ways[] = {
        {0, 0, {200, 150}, 1, 1, -1, "TestHeroStand", true, "bgm_scene_1.mp3"},
        {2, 1, {150, 150}, 1, 3, 1, "TestHeroStand", true, "bgm_scene_2.mp3"},
        {1, 2, {1000, 150}, -1, 2, 3, "ZarboClimb", false, "bgm_scene_1.mp3"},
        {2, 1, {150, 150}, 1, 3, 2, "TestHeroStand", true, "bgm_scene_2.mp3"},
        {3, 2, {150, 150}, 1, 4, 3, "TestHeroStand", true, "bgm_scene_3.mp3"},
        {2, 3, {1000, 150}, -1, 3, 4, "TestHeroStand", true, "bgm_scene_2.mp3"},
    };
    for (const Way& way : ways) {
        const int scene = way.scene == 0 ? 1 : way.scene;
        SCOPED_TRACE(testing::Message() << "to scene " << scene << " from " << way.lastScene);
        if (way.scene != 0) {
            engine::AudioEngine::clearCalls();
            entered->chgScene(way.scene);
        }
        const StageProbe probe = entered->probe();
        EXPECT_EQ(probe.curScene, scene);
        EXPECT_EQ(probe.lastScene, way.lastScene);
        EXPECT_EQ(hero()->getParent(), rootPanelOf(scene));
        EXPECT_EQ(probe.heroPosition, way.position);
        EXPECT_FLOAT_EQ(hero()->getScaleX(), way.scaleX);
        EXPECT_EQ(probe.heroSpace, way.space);
        EXPECT_EQ(probe.heroLastSpace, way.lastSpace);
        EXPECT_EQ(probe.heroAnimation, way.animation);
        ASSERT_NE(hero()->getTimeline(), nullptr);
        EXPECT_EQ(hero()->getTimeline()->isPlaying(), way.playing);
        EXPECT_TRUE(hero()->isVisible());
        EXPECT_FALSE(hero()->isPaused());
        // Only the scene on show runs.
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(entered->getScene(n)->isVisible(), n == scene) << n;

        // The iris opens on the hero's middle: his body is 100 x 200 or,
        // on the ladder, 80 x 240.
        CircleEffect* iris = newestIris();
        ASSERT_NE(iris, nullptr);
        // The playing flag doubles as the mark of the ladder pose here. From scene 2 to 1 the iris
        // must open at (1000, 150 + 240 / 2) = (1000, 270); from 1 to 2 at (150, 150 + 200 / 2) =
        // (150, 250).
        const float halfHeight = way.playing ? 100 : 120;
        EXPECT_EQ(irisCentre(iris), way.position + engine::Vec2(0, halfHeight));

        const std::vector<std::string> played = playedFiles();
        EXPECT_NE(std::find(played.begin(), played.end(), "camera_out.mp3"), played.end());
        EXPECT_NE(std::find(played.begin(), played.end(), std::string(way.music) + " (loop)"), played.end());
        // Lets this iris end before the next change opens another.
        director()->runFor(CircleEffect::DURATION);
    }
}

TEST_F(StageScenesTest, ChangingToTheSceneOnShowKeepsTheLastScene)
{
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);
    entered->chgScene(2);
    entered->chgScene(2);
    // The last scene stays 1 although the change started from scene 2. Were it 2, the start point
    // would be sought for (2, 2).
    EXPECT_EQ(entered->probe().lastScene, 1);
    EXPECT_EQ(entered->probe().heroPosition, engine::Vec2(150, 150)); // the start for (2, 1) again
}

TEST_F(StageScenesTest, WithoutAStartPointTheHeroKeepsHisPlaceFacingAndSpaces)
{
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);
    entered->chgScene(2);
    entered->chgScene(1); // at (1000, 150) facing right, space 2
    entered->chgScene(3); // no start point for (3, 1)
    const StageProbe probe = entered->probe();
    EXPECT_EQ(probe.curScene, 3);
    EXPECT_EQ(probe.lastScene, 1);
    // Only the start point is missing, so he still moves to the new panel and keeps his
    // coordinates there.
    EXPECT_EQ(hero()->getParent(), rootPanelOf(3));
    EXPECT_EQ(probe.heroPosition, engine::Vec2(1000, 150));
    EXPECT_FLOAT_EQ(hero()->getScaleX(), -1);
    EXPECT_EQ(probe.heroSpace, 2);
    EXPECT_EQ(probe.heroAnimation, "ZarboClimb");
}

TEST_F(StageScenesTest, AChangeByNodeNamePutsTheHeroOneStepBehindThatNode)
{
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(hero()->getLocalZOrder(), Actor::HERO_Z_ORDER);
    engine::Node* pillar = entered->getModel().getCsbNode("Pillar");
    ASSERT_NE(pillar, nullptr);
    EXPECT_EQ(pillar->getLocalZOrder(), 20); // the root panel's second child

    entered->chgScene(2, "Pillar");
    EXPECT_EQ(entered->probe().curScene, 2);
    // One below the pillar's 20, so he is drawn behind it.
    EXPECT_EQ(hero()->getLocalZOrder(), 19);

    // A name no node bears leaves the z-order as it was.
    entered->chgScene(1, "NoSuchNode");
    EXPECT_EQ(entered->probe().curScene, 1);
    EXPECT_EQ(hero()->getLocalZOrder(), 19);
    EXPECT_TRUE(engine::Log::contains("NoSuchNode"));
}

TEST_F(StageScenesTest, SwappingTwoLayersLeavesTheHeroAndTheSceneNumbersAlone)
{
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);
    // Waits out the iris of the entry; otherwise the check for no iris below would find that one.
    director()->runFor(1.0);
    engine::AudioEngine::clearCalls();
    const engine::Vec2 heroAt = hero()->getPosition();

    entered->chgScene(1, 3);
    EXPECT_FALSE(entered->getScene(1)->isVisible());
    EXPECT_TRUE(entered->getScene(1)->isPaused());
    EXPECT_EQ(entered->getScene(1)->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_TRUE(entered->getScene(3)->isVisible());
    EXPECT_FALSE(entered->getScene(3)->isPaused());
    EXPECT_EQ(entered->getScene(3)->getPosition(), engine::Vec2(0, 0));
    // Only the layers are swapped: the stage still counts scene 1 as current though it is hidden,
    // and the hero stays in it.
    EXPECT_EQ(entered->probe().curScene, 1);
    EXPECT_EQ(entered->probe().lastScene, 0);
    EXPECT_EQ(hero()->getParent(), rootPanelOf(1));
    EXPECT_EQ(hero()->getPosition(), heroAt);
    EXPECT_TRUE(playedFiles().empty());
    EXPECT_EQ(newestIris(), nullptr);

    // A number without a layer leaves that side alone.
    entered->chgScene(3, 7);
    EXPECT_FALSE(entered->getScene(3)->isVisible());
    entered->chgScene(7, 2);
    EXPECT_TRUE(entered->getScene(2)->isVisible());
}

TEST_F(StageScenesTest, PlacingTheHeroAtANodeTakesItsPlaceInTheHerosSpace)
{
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);
    // The arguments are space, z-order, horizontal scale and node name. The short form below takes
    // space and name only, leaving z-order 35 and scale -1 as set here.
    entered->showActor(7, 35, -1, "Lamp");
    StageProbe probe = entered->probe();
    EXPECT_EQ(probe.heroPosition, engine::Vec2(150, 450));
    EXPECT_EQ(probe.heroSpace, 7);
    EXPECT_EQ(probe.heroLastSpace, 1);
    EXPECT_EQ(probe.heroAnimation, "ZarboBreathing"); // the default pose
    EXPECT_EQ(hero()->getLocalZOrder(), 35);
    EXPECT_FLOAT_EQ(hero()->getScaleX(), -1);

    // A node of another scene: its place on the screen, in the hero's
    // parent's space (the parked layer lies 10000 points away).
    entered->showActor(8, "Pillar");
    // The probe is a snapshot, so it is taken anew. 10600 and 10300 are the parking offset of
    // 10000 plus the pillar's own (600, 300).
    probe = entered->probe();
    EXPECT_EQ(probe.heroPosition, engine::Vec2(10600, 10300));
    EXPECT_EQ(probe.heroSpace, 8);
    EXPECT_EQ(hero()->getLocalZOrder(), 35);
    EXPECT_FLOAT_EQ(hero()->getScaleX(), -1);

    // No node of that name: the place stays.
    entered->showActor(9, 1, 1, "NoSuchNode");
    EXPECT_EQ(entered->probe().heroPosition, engine::Vec2(10600, 10300));
    // An unknown name does not undo the whole call: the space is set to 9 while the place is kept.
    EXPECT_EQ(entered->probe().heroSpace, 9);
}

TEST_F(StageScenesTest, PausingANodeReachesEveryDescendant)
{
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);
    engine::Node* panel = rootPanelOf(1);
    entered->pauseScene(1);
    EXPECT_TRUE(panel->isPaused());
    EXPECT_TRUE(panel->getChildByName("Crate")->isPaused());
    // The skeleton lies below the hero, who is himself a child of the panel, so this shows that
    // the pause goes deeper than direct children.
    EXPECT_TRUE(hero()->getSkeleton()->isPaused());
    entered->resumeScene(1);
    EXPECT_FALSE(panel->getChildByName("Crate")->isPaused());
    EXPECT_FALSE(hero()->getSkeleton()->isPaused());
    // Numbers without a layer do nothing.
    entered->pauseScene(0);
    entered->resumeScene(9);
}
