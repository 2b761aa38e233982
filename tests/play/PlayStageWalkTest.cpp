// Walks and props on the test stage through real touches: the route over
// teleporters in a row, on a ring and up to a shut hatch, the object in the
// hero's own space, the pace of a walk, a hand-over, an item used on its
// target and two items combined.

#include "PlayStageFixture.h"

#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/GameScene.h"

#include "foundation/DataMgr.h"

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Label.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

using test::PlayStageTest;
using Ids = std::vector<std::string>;

class PlayStageWalkTest : public PlayStageTest {
protected:
    Actor* hero() const { return stage->getActor(); }
    SceneObj* object(const std::string& id) const { return stage->getModel().getSceneObj(id); }

    bool isWalking() const
    {
        const auto& objects = stage->getModel().getSceneObjs();
        return std::any_of(objects.begin(), objects.end(), [](SceneObj* o) { return o->selected; });
    }

    // Frames until no object is walked to any more.
    void walkToTheEnd()
    {
        for (int frame = 0; frame < 60 * 30 && isWalking(); ++frame)
            harness().advanceFrame();
        EXPECT_FALSE(isWalking()) << "the walk did not end\n" << harness().describeState();
    }

    // The hero in scene 3, standing at `node` in `space`, once the iris
    // has gone.
    void standInSceneThree(int space, const std::string& node)
    {
        ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
        stage->chgScene(3);
        ASSERT_TRUE(harness().untilScene(3)) << harness().getFailure();
        stage->showActor(space, node);
    }

    std::string bubbleText() const { return stage->dialogue()->getText()->getString(); }

    static size_t timesPlayed(const std::string& file)
    {
        const auto& calls = AudioEngine::getCalls();
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const AudioEngine::Call& call) {
            return call.operation == AudioEngine::Operation::PLAY && call.file == file;
        }));
    }
};

// Routes through scene 3 (teleporters listed Hatch48, Door45, Door54,
// Door56, Door65, Door67, Door76, Door57, Door75): each arrival on the way
// in order, landings included, and the space the walk ends in.
TEST_F(PlayStageWalkTest, RoutesOverTeleportersInARowAndOnARingAllEnd)
{
    const struct {
        const char* name;
        int space;
        const char* standAt;
        const char* target;
        Ids arrivals;
    } cases[] = {
        // 4 - 5 - 6: the dead end behind the hatch is backed out of.
        {"in a row", 4, "Start_3_2", "Winch", {"Door45", "Out45", "Door56", "Out56", "Winch"}},
        // The longer way 5 - 6 - 7 is found first, then the ladder straight
        // into 7 is queued after it.
        {"ring, ladder after the long way", 5, "Out45", "Floor7",
         {"Door56", "Out56", "Door67", "Out67", "Door57", "Out57", "Floor7"}},
        // 6 - 5 - 4 is found, and the outer search goes on round the ring.
        {"ring, round after the short way", 6, "Out56", "Floor4",
         {"Door65", "Out65", "Door54", "Out54", "Door67", "Out67", "Door75", "Out75", "Floor4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startStage(PlaySettings());
        standInSceneThree(c.space, c.standAt);
        ASSERT_TRUE(harness().tap(c.target)) << harness().getFailure();
        walkToTheEnd();
        EXPECT_EQ(stage->checkedObjects, c.arrivals);
        EXPECT_EQ(hero()->curSpace, object(c.target)->obj.Space);
        EXPECT_TRUE(stage->pathObjs().empty());
        EXPECT_EQ(hero()->actionName, "ZarboBreathing");
    }
}

// The hatch on the way to the loft is shut: its text shows, the touch it
// blocked comes back on, the hero takes the default pose, and the walk
// stops there with the loft still queued; the hook hears of the hatch.
TEST_F(PlayStageWalkTest, AShutTeleporterOnTheRouteEndsTheWalkThere)
{
    standInSceneThree(4, "Start_3_2");
    ASSERT_TRUE(harness().tap("Loft")) << harness().getFailure();
    walkToTheEnd();
    EXPECT_EQ(stage->checkedObjects, (Ids{"Hatch48"}));
    EXPECT_EQ(bubbleText(), "The hatch is stuck");
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(hero()->actionName, "ZarboBreathing");
    EXPECT_EQ(hero()->curSpace, 4);
    ASSERT_EQ(stage->pathObjs().size(), 1u);
    EXPECT_EQ(stage->pathObjs().at(0)->obj.ID, "Loft");
    ASSERT_TRUE(harness().wait(3)) << harness().getFailure();
    EXPECT_EQ(stage->checkedObjects, (Ids{"Hatch48"}));
}

// The mat lies in the hero's space: he walks straight to it and stands on
// its centre (its stand-centre flag), or without the flag stops beside it
// on the side he came from.
TEST_F(PlayStageWalkTest, AnObjectInTheHerosSpaceIsWalkedToStraightAndStoodOnOrBeside)
{
    const struct {
        const char* name;
        bool standCenter;
        const char* standAt; // null: where the stage put him
        float side;          // -1 left of the mat, 1 right of it, 0 on it
        float facing;        // the hero's horizontal scale: -1 faces right
    } cases[] = {
        {"stand centre", true, nullptr, 0, -1},
        {"from the left", false, nullptr, -1, -1},
        {"from the right", false, "Crate", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startStage(PlaySettings());
        ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
        if (c.standAt != nullptr)
            stage->showActor(1, c.standAt);
        SceneObj* mat = object("Mat");
        mat->obj.isStandCenter = c.standCenter;
        ASSERT_TRUE(harness().tap("Mat")) << harness().getFailure();
        walkToTheEnd();
        EXPECT_EQ(stage->checkedObjects, (Ids{"Mat"}));
        const float beside = mat->obj.node->getBoundingBox().size.width / 2 + hero()->getContentSize().width / 2;
        EXPECT_NEAR(hero()->getPositionX(), mat->obj.node->getPositionX() + c.side * beside, 0.01f);
        EXPECT_FLOAT_EQ(hero()->getScaleX(), c.facing);
    }
}

// A "Space" floor is walked level to the touched x, a "FloatSpace" floor
// straight to the touched point; 0.006 s per unit, 0.02 crawling. The pace
// shows in the hero's horizontal speed along the move.
TEST_F(PlayStageWalkTest, FloorsAreWalkedToTheTouchedPointAtTheirPace)
{
    const struct {
        const char* name;
        const char* floor;
        int space;
        const char* standAt; // null: where the stage put him
        bool level;
        bool crawl;
        float pace;
    } cases[] = {
        {"Space", "Floor1", 1, nullptr, true, false, 0.006f},
        {"Space crawling", "Floor1", 1, nullptr, true, true, 0.02f},
        {"FloatSpace", "Floor2", 2, "Land2", false, false, 0.006f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startStage(PlaySettings());
        ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
        if (c.standAt != nullptr) {
            stage->showActor(c.space, c.standAt);
            // His height settles on the road first.
            ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
        }
        if (c.crawl)
            stage->setSceneObjAniBySpace(c.space, "ZarboCrawl");
        const Vec2 start = hero()->getPosition();
        ASSERT_TRUE(harness().tap(c.floor)) << harness().getFailure();
        const Vec2 target = stage->touchPos();
        const float dx = target.x - start.x;
        const float distance = c.level ? std::fabs(dx) : start.distance(target);

        ASSERT_TRUE(harness().wait(0.1)) << harness().getFailure();
        const float x1 = hero()->getPositionX();
        ASSERT_TRUE(harness().wait(0.25)) << harness().getFailure();
        const float speed = (hero()->getPositionX() - x1) / 0.25f;
        EXPECT_NEAR(speed, dx / (distance * c.pace), 0.005f * std::fabs(speed));
        walkToTheEnd();
        EXPECT_NEAR(hero()->getPositionX(), target.x, 0.01f);
        EXPECT_EQ(stage->checkedObjects, (Ids{c.floor}));
    }
}

// The shelf hands the stick over: its name shows, not the shelf's own text,
// the hook never hears of the shelf, the shelf leaves the scene, and the
// walk on to the mat (its destination) has started before the item came.
TEST_F(PlayStageWalkTest, AHandOverShowsNoIntroTextAndRunsNoHook)
{
    ASSERT_TRUE(harness().tap("Shelf")) << harness().getFailure();
    for (int frame = 0; frame < 60 * 10 && stage->gotProps.empty(); ++frame)
        harness().advanceFrame();
    ASSERT_EQ(stage->gotProps, (Ids{"Stick"}));
    EXPECT_TRUE(object("Mat")->selected);
    EXPECT_TRUE(stage->checkedObjects.empty());
    EXPECT_EQ(bubbleText(), "Stick");
    EXPECT_FALSE(object("Shelf")->touchable);
    EXPECT_FALSE(object("Shelf")->obj.node->isVisible());
    walkToTheEnd();
    EXPECT_EQ(stage->checkedObjects, (Ids{"Mat"}));
    EXPECT_TRUE(stage->probe().hasItem("Stick"));
}

// The lever selected in the bar targets the winch: the winch's text does
// not show, the lever is used up and the stage's use of it finishes the
// stage.
TEST_F(PlayStageWalkTest, ASelectedItemThatTargetsTheObjectIsUsedWithoutItsText)
{
    useGameLayers();
    // Got before: the stage's announcements would lie over its layers.
    for (const char* achievement : {"test_stage_entry", "test_stage_clear"})
        DataMgr::getInstance()->getAchievement(achievement);
    standInSceneThree(4, "Start_3_2");
    stage->getModel().pushBackProp(stage->makeProp("Lever"));
    ASSERT_TRUE(harness().select("Lever")) << harness().getFailure();
    ASSERT_TRUE(harness().tap("Winch")) << harness().getFailure();
    ASSERT_TRUE(harness().untilLayer("LayerGameSuccess", 10)) << harness().getFailure();
    EXPECT_NE(bubbleText(), "A winch without its handle");
    EXPECT_EQ(stage->usedProps, (Ids{"Lever"}));
    EXPECT_EQ(stage->checkedObjects, (Ids{"Door45", "Out45", "Door56", "Out56"}));
    EXPECT_FALSE(stage->probe().hasItem("Lever"));
    EXPECT_EQ(object("Winch")->obj.Intro, "");
    EXPECT_EQ(timesPlayed("use_good.mp3"), 1u);
    EXPECT_TRUE(stage->isLock());
}

// The stick and the wire target each other; only the stick names the
// result. Selected one after the other in the bar they make the lever
// whichever came first into the inventory, and both leave. A result the
// prop table lacks makes nothing: both stay, and the log says why.
TEST_F(PlayStageWalkTest, TwoItemsSelectedInTheBarCombineIntoTheResultOneOfThemNames)
{
    const struct {
        const char* name;
        Ids order;
        const char* stickResult;
        Ids inventory;
    } cases[] = {
        {"the stick first", {"Stick", "Wire"}, "Lever", {"Lever"}},
        {"the wire first", {"Wire", "Stick"}, "Lever", {"Lever"}},
        {"an unknown result", {"Stick", "Wire"}, "Ladder", {"Stick", "Wire"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startStage(PlaySettings());
        for (const std::string& id : c.order)
            stage->getModel().pushBackProp(stage->makeProp(id));
        stage->getModel().getProp("Stick")->def.Result = c.stickResult;
        ASSERT_TRUE(harness().select(c.order[0])) << harness().getFailure();
        ASSERT_TRUE(harness().select(c.order[1])) << harness().getFailure();
        Ids inventory;
        for (const auto& item : stage->probe().inventory)
            inventory.push_back(item.id);
        EXPECT_EQ(inventory, c.inventory);
        const bool made = c.inventory.size() == 1;
        EXPECT_EQ(stage->gotProps.back(), made ? "Lever" : c.order[1]);
        EXPECT_EQ(timesPlayed("combination.mp3"), made ? 1u : 0u);
        const auto& log = environment().getLogLines();
        const bool logged = std::any_of(log.begin(), log.end(), [](const std::string& line) {
            return line.find("would make 'Ladder', which the prop table does not have") != std::string::npos;
        });
        EXPECT_EQ(logged, !made);
    }
    EXPECT_TRUE(stage->touchedObjects.empty());
}

} // namespace
