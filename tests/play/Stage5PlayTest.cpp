// Stage 5 through the harness: the number panel's rules, the catches, the
// bees' reach and the way back into the cave. (The whole stage is played by
// the walkthroughs test.)

#include "Stage5PlayFixture.h"

#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/GameModel.h"
#include "stage/GameScene.h"
#include "stage/SceneObj.h"

#include "engine/ui/Text.h"

#include <functional>

namespace {

using test::OpenStage5;
using test::Stage5PlayTest;

// The number panel, opened as the stage opens it.
class Stage5PanelTest : public test::StageDialogTest<Stage5PlayTest> {
protected:
    // The name given here is the one the test later passes to dialogNode() to see whether the
    // panel is still open.
    Stage5PanelTest() : StageDialogTest("pCalculatorNode", &OpenStage5::showCalculator) {}
};

// The number panel, opened on a fresh stage for each case.
TEST_F(Stage5PanelTest, ThePanelTakesSevenDigitsAtMostAndOnlyTheWallsNumber)
{
    // Buttons are tapped in order, and shown is the stage's value afterwards. Delete drops the
    // last digit: 1234567 becomes 123456, then 9 makes it 1234569. Octal 0614 is 6 * 64 + 1 * 8 +
    // 4 = 396, hence the buttons 3, 9, 6. Confirming sets the value back to 0 whether the number
    // was right or wrong.
    const struct {
        const char* what;
        std::vector<const char*> buttons;
        int shown;
        bool solved;
        bool open;
    } cases[] = {
        {"seven digits, the eighth ignored", {"Button_1", "Button_2", "Button_3", "Button_4", "Button_5", "Button_6",
                                              "Button_7", "Button_8"}, 1234567, false, true},
        {"delete frees a place", {"Button_1", "Button_2", "Button_3", "Button_4", "Button_5", "Button_6", "Button_7",
                                  "DeleteBT", "Button_9"}, 1234569, false, true},
        {"delete on 0 keeps 0", {"DeleteBT"}, 0, false, true},
        {"leading zeros", {"Button_0", "Button_0", "Button_7"}, 7, false, true},
        {"a wrong number keeps the panel open",
         {"Button_2", "Button_5", "Button_2", "Button_7", "ButtonSure"}, 0, false, true},
        {"0614 read as octal is wrong", {"Button_3", "Button_9", "Button_6", "ButtonSure"}, 0, false, true},
        {"0614", {"Button_0", "Button_6", "Button_1", "Button_4", "ButtonSure"}, 0, true, false},
        {"614", {"Button_6", "Button_1", "Button_4", "ButtonSure"}, 0, true, false},
        {"close drops the number", {"Button_1", "Button_2", "CloseBT"}, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Steps solved in one case would otherwise still count as done in the next.
        reenter();
        for (const char* button : c.buttons)
            ASSERT_TRUE(harness().tapWidget(button)) << harness().getFailure();
        ASSERT_TRUE(harness().wait(0.1));
        // Read from the stage and not from the panel, so it can be checked after the panel has
        // closed too.
        EXPECT_EQ(stage->getCalcValue(), c.shown);
        engine::Node* panel = dialogNode("pCalculatorNode");
        EXPECT_EQ(panel != nullptr, c.open);
        if (panel != nullptr) {
            // While the panel is open, its text must agree with the stage's value, without leading
            // zeros.
            auto* text = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(panel, "TextNumber"));
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->getString(), std::to_string(c.shown));
        }
        // The answer stands for the cube's steps even when they were skipped.
        for (const char* step : {"TYPE_ANSWER", "GET_CUBE", "INSERT_CUBE"})
            EXPECT_EQ(stepDone(step), c.solved) << step;
        // The mirror can be touched only after the right number; typing or closing alone must not
        // free it.
        EXPECT_EQ(object("Mirror")->touchable, c.solved);
    }
}

TEST_F(Stage5PlayTest, OnThePatrolPathTheScarfPirateCatchesTheHeroAndTheStageIsLostOnce)
{
    ASSERT_TRUE(harness().tap("TP10To14")) << harness().getFailure();
    // The lock comes when he is caught, before the fight, so he cannot be steered away in between.
    ASSERT_TRUE(harness().untilLocked(10)) << harness().getFailure();
    EXPECT_TRUE(stage->isOnPatrolPath());
    ASSERT_TRUE(harness().untilEvent("FightCallBack", 10)) << harness().getFailure();
    // The layer opens after the fight's event, not with it: none yet, then one within 1.1 s.
    EXPECT_EQ(failLayers(), 0);
    ASSERT_TRUE(harness().wait(1.1));
    EXPECT_EQ(failLayers(), 1);
    // The first failure's achievement opens over it; a second layer never.
    ASSERT_TRUE(harness().untilLayer("LayerShowAchievement", 2)) << harness().getFailure();
    // Leaves time for a late second failure to show itself before the layers are counted again.
    ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
    EXPECT_EQ(failLayers(), 1);
}

TEST_F(Stage5PlayTest, InTheCampWithoutTheCostumeAllFourPiratesCatchTheHeroLeftOfTheirMark)
{
    ASSERT_TRUE(harness().wait(2));
    // The scene is changed directly, with no costume step marked, which is the condition for being
    // caught.
    stage->chgScene(3);
    ASSERT_TRUE(harness().wait(2));
    // Right of the mark he is safe.
    EXPECT_FALSE(stage->isLock());
    // This tap takes the hero left past the mark, and only then does the stage lock.
    ASSERT_TRUE(harness().tap("Ground30")) << harness().getFailure();
    ASSERT_TRUE(harness().untilLocked(10)) << harness().getFailure();
    for (const char* pirate : {"CaptainQuarrelNode", "CyclopiaQuarrelNode", "PipeQuarrelNode", "ScarfQuarrelNode"})
        EXPECT_NE(UIHelper::getChild(stage->getScene(3), pirate), nullptr) << pirate << " runs in its old place";
    // Long enough for all four runs to end, so that each arrival has had its chance to open a
    // layer.
    ASSERT_TRUE(harness().wait(6));
    // Each pirate's arrival starts a fight; one failure layer opens.
    EXPECT_EQ(failLayers(), 1);
}

TEST_F(Stage5PlayTest, TheBeesReachStrictlyWithinATenthOfTheHivesWidth)
{
    engine::Node* hive = UIHelper::getChild(stage->getScene(1), "HiveSprite");
    ASSERT_NE(hive, nullptr);
    // For a hive 200 wide the reach would be 20 to either side: 19.99 is caught, 20 is not.
    const float reach = 0.1f * hive->getContentSize().width;
    engine::Node* probe = engine::Node::create();
    // Under the hive's own parent, so that both positions are in the same coordinates and can be
    // compared.
    hive->getParent()->addChild(probe);

    // At distance 0 the answer is still no, which leaves DROP_HIVE as the deciding condition.
    probe->setPosition(hive->getPosition());
    EXPECT_FALSE(stage->isBeeCanRunPeople(probe)) << "the hive still hangs";
    stage->doneStep("DROP_HIVE");
    const struct {
        float offset;
        bool reached;
    } cases[] = {{0, true}, {reach - 0.01f, true}, {-(reach - 0.01f), true}, {reach, false}, {-reach, false},
                 {3 * reach, false}};
    for (const auto& c : cases) {
        // Each probe also sits 40 higher than the hive, and the case with offset 0 must still be
        // reached: the horizontal distance decides.
        probe->setPosition(hive->getPosition() + engine::Vec2(c.offset, 40));
        EXPECT_EQ(stage->isBeeCanRunPeople(probe), c.reached) << "offset " << c.offset;
    }
    // A null node is a valid argument and counts as out of reach.
    EXPECT_FALSE(stage->isBeeCanRunPeople(nullptr));
}

TEST_F(Stage5PlayTest, ASecondEntryIntoTheCaveKeepsItsOneDarknessAndPutsTheHeroBackInTheLight)
{
    ASSERT_TRUE(harness().wait(2));
    SceneObj* door = object("Door_1");
    ASSERT_NE(door, nullptr);
    // Calls the arrival at the door directly, without the walk. The first entry sets up the light
    // and puts the hero under it.
    stage->checkSceneObj(door);
    engine::Node* light = stage->getLightHolder();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(hero()->getParent(), light);

    stage->chgScene(1);
    ASSERT_TRUE(harness().wait(1));
    // Leaving takes the hero out of the light's node, so the second entry has to put him back.
    EXPECT_NE(hero()->getParent(), light);
    stage->checkSceneObj(door);
    // The same pointer as before: the light is reused, not built again.
    EXPECT_EQ(stage->getLightHolder(), light);
    EXPECT_EQ(hero()->getParent(), light);
    EXPECT_EQ(hero()->curSpace, 20);
    int darkness = 0;
    // Looks two levels below the scene's root, where the darkness hangs by name. A second one
    // built on re-entry would make the count 2.
    for (engine::Node* child : stage->getScene(2)->getCsbRoot()->getChildren())
        for (engine::Node* node : child->getChildren())
            darkness += node->getName() == "pClipperNoder" ? 1 : 0;
    EXPECT_EQ(darkness, 1);
}

TEST_F(Stage5PlayTest, ArrivalsThatWaitForTheirMomentDoNothingBeforeIt)
{
    ASSERT_TRUE(harness().wait(2));
    Actor* actor = hero();
    const auto noPanel = [this](const char* name) { return dialogNode(name) == nullptr; };
    // Each check runs after the arrival and tells whether the stage is still as it was. The cases
    // share one stage, so an arrival that did act could also upset the cases after it.
    const struct {
        const char* object;
        int heroSpace;
        std::function<bool()> unchanged;
    } cases[] = {
        {"botany", 10,
         [&] { return !stepDone("IGNITE_BOTANY") && object("botany")->touchable; }},
        {"TP10To11", 10, [&] { return actor->curSpace == 10; }},
        {"Arrow2", 12, [&] { return stage->isTouchEnable(); }},
        {"CubeOrgan", 22, [&] { return noPanel("PuzzleLayer"); }},
        {"LightTent", 15, [&] { return !stepDone("CHANGE_CLOTHES") && actor->isVisible(); }},
        {"Scene1ToScene3", 15, [&] { return stage->getCurScene() == stage->getScene(1); }},
    };
    for (const auto& c : cases) {
        // Only the space number is set and the hero is not moved; the arrival is then called as if
        // he had walked there.
        actor->curSpace = c.heroSpace;
        stage->checkSceneObj(object(c.object));
        // An effect that starts with a delay would show within this time, so checking at once
        // could miss it.
        ASSERT_TRUE(harness().wait(1.5));
        EXPECT_TRUE(c.unchanged()) << c.object;
    }
}

} // namespace
