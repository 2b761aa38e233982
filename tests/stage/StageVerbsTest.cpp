// The verbs the stage classes write their logic in: props handed over,
// delayed calls, the hero and a speaker facing each other, positions between
// node spaces, the hero's z-order below a node, objects' intro texts and
// spaces, and the two-phase creation every stage class's create goes through.

#include "tests/stage/TestStageFixture.h"

#include "engine/base/Log.h"

namespace test {
namespace {

using Ids = std::vector<std::string>;

class StageVerbsTest : public TestStageTest {};

// A stage whose init refuses, as one whose engine layer cannot be set up.
class RefusingStage : public TestStage {
public:
    static RefusingStage* create(const StageCfg& cfg) { return createStage(new RefusingStage(), cfg); }
    bool init(const StageCfg& /*cfg*/) override { return false; }
};

TEST_F(StageVerbsTest, AStageWhoseInitFailsIsNotCreated)
{
    EXPECT_EQ(RefusingStage::create(TestStage::cfg()), nullptr);
    TestStage* created = TestStage::create(TestStage::cfg());
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created->getScene(TestStage::SCENE_COUNT), nullptr);
}

// The key lies in the crate: handed over, it leaves the crate as a pick-up
// does. An id the prop table lacks makes no blank item.
TEST_F(StageVerbsTest, AGivenPropArrivesAsIfPickedUpAndAnUnknownOneNotAtAll)
{
    TestStage* entered = enterStageWithTouch();
    entered->giveProp("Key");
    EXPECT_EQ(entered->gotProps, (Ids{"Key"}));
    EXPECT_TRUE(entered->probe().hasItem("Key"));
    EXPECT_FALSE(object("Crate")->touchable);
    EXPECT_FALSE(object("Crate")->obj.node->isVisible());

    entered->giveProp("Compass");
    EXPECT_EQ(entered->gotProps, (Ids{"Key"}));
    EXPECT_EQ(entered->getModel().getProps().size(), 1u);
    EXPECT_TRUE(engine::Log::contains("Compass"));
}

// A delayed call is an action of the stage layer: it waits while a dialog
// has the stage paused, and its tag stops it.
TEST_F(StageVerbsTest, ADelayedCallWaitsItsTimeAndThePauseAndStopsByItsTag)
{
    TestStage* entered = enterStageWithTouch();
    Ids calls;
    entered->runDelayed(0.5f, [&calls] { calls.push_back("plain"); });
    entered->runDelayed(0.5f, [&calls] { calls.push_back("tagged"); }, 7);
    director()->runFor(0.25);
    entered->stopActionByTag(7);
    entered->pauseCurScene();
    director()->runFor(1.0);
    EXPECT_TRUE(calls.empty());
    entered->resumeCurScene();
    director()->runFor(0.2);
    EXPECT_TRUE(calls.empty());
    director()->runFor(0.1);
    EXPECT_EQ(calls, (Ids{"plain"}));
}

// The hero starts at x 200 of scene 1; the lamp stands at 150, the crate at
// 400. The art faces left at a horizontal scale of 1.
TEST_F(StageVerbsTest, TheHeroAndTheSpeakerTurnTowardEachOther)
{
    struct Case {
        const char* speaker;
        float heroScaleX;
        float speakerScaleX;
    };
    const Case cases[] = {
        {"Lamp", Stage::FACE_LEFT, Stage::FACE_RIGHT},
        {"Crate", Stage::FACE_RIGHT, Stage::FACE_LEFT},
    };
    TestStage* entered = enterStageWithTouch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speaker);
        entered->setSpeakDirection(c.speaker);
        EXPECT_EQ(hero()->getScaleX(), c.heroScaleX);
        EXPECT_EQ(entered->getModel().getCsbNode(c.speaker)->getScaleX(), c.speakerScaleX);
    }
    const float facing = hero()->getScaleX();
    entered->setSpeakDirection("NoSuchSpeaker");
    EXPECT_EQ(hero()->getScaleX(), facing);
}

TEST_F(StageVerbsTest, APositionIsCarriedThroughTheWorldIntoAnotherNodesSpace)
{
    engine::Node* parent = engine::Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    engine::Node* node = engine::Node::create();
    node->setPosition(10, 10);
    parent->addChild(node);
    engine::Node* space = engine::Node::create();
    space->setPosition(20, 30);
    engine::Node* loose = engine::Node::create();
    loose->setPosition(5, 6);

    struct Case {
        const char* name;
        const engine::Node* node;
        const engine::Node* space;
        engine::Vec2 expected;
    };
    const Case cases[] = {
        {"into the world", node, nullptr, engine::Vec2(120, 70)},
        {"into another space", node, space, engine::Vec2(100, 40)},
        {"a parentless node stands in the world", loose, space, engine::Vec2(-15, -24)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vec2 p = Stage::positionIn(c.node, c.space);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
}

// Door12 leads from space 1, where the hero starts, to space 2.
TEST_F(StageVerbsTest, AHeroPassingATeleporterIsInItsFarSpaceAfterwards)
{
    TestStage* entered = enterStageWithTouch();
    ASSERT_TRUE(entered->isHeroInSpace(1));
    entered->passTeleporter(object("Door12"));
    EXPECT_TRUE(entered->isHeroInSpace(2));
    EXPECT_EQ(hero()->lastSpace, 1);
    entered->passTeleporter(nullptr);
    EXPECT_TRUE(entered->isHeroInSpace(2));
}

// Scene 1's root panel gives its children the z-orders 10, 20, 30 ...: the
// crate, its fifth child, has 50.
TEST_F(StageVerbsTest, TheHeroGoesOneStepBelowANamedNodeAndStaysForAMissingOne)
{
    TestStage* entered = enterStageWithTouch();
    entered->putHeroBelow("Crate");
    EXPECT_EQ(hero()->getLocalZOrder(), 49);
    entered->putHeroBelow("NoSuchNode");
    entered->putHeroBelow(static_cast<const engine::Node*>(nullptr));
    EXPECT_EQ(hero()->getLocalZOrder(), 49);
}

TEST_F(StageVerbsTest, AnObjectsIntroAndSpaceChangeByItsIdAndAnUnknownIdChangesNothing)
{
    TestStage* entered = enterStageWithTouch();
    entered->setObjIntro("Chest", "TID_DOOR_INTRO");
    EXPECT_EQ(object("Chest")->obj.Intro, "The door is locked");
    entered->setObjIntro("Chest", "");
    EXPECT_EQ(object("Chest")->obj.Intro, "");

    EXPECT_EQ(object("Hatch48")->obj.Intro, "The hatch is stuck");
    entered->clearIntro("Hatch48");
    EXPECT_EQ(object("Hatch48")->obj.Intro, "");
    entered->clearIntro("NoSuchObject");

    entered->setObjSpace("Chest", 1);
    EXPECT_EQ(object("Chest")->obj.Space, 1);
    entered->setObjSpace("NoSuchObject", 1);
}

} // namespace
} // namespace test
