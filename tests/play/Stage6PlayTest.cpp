// Stage 6 played through the harness on the game's own packed data: the
// ending, the three ways to be caught, the railing and the sentries, the
// box, the climbs asked for from above, the food pan in either order, the
// guards' refusals and the patrol met only once. Most cases play the
// stage's walkthrough up to one of its lines, then their own commands.

#include "GameStagePlayFixture.h"

#include "stages/chapter2/Stage6.h"

#include "engine/nodes/ParticleSystem.h"

#include <cmath>

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr const char* kSuccessLayer = "LayerGameSuccess";

class Stage6PlayTest : public test::GameStagePlayTest<Stage6> {
protected:
    Stage6PlayTest() : GameStagePlayTest(6) {}

    // The railing's opacity in every frame of the next `seconds`.
    std::vector<int> railingOpacityFor(double seconds)
    {
        std::vector<int> opacities;
        for (int i = 0; i < std::lround(seconds / kFrame); ++i) {
            EXPECT_TRUE(harness().wait(kFrame)) << harness().getFailure();
            opacities.push_back(node("Railing")->getOpacity());
        }
        return opacities;
    }

    // The scent emitters by the food pan.
    std::vector<engine::ParticleSystem*> scents() const
    {
        std::vector<engine::ParticleSystem*> found;
        for (engine::Node* child : node("FoodPan")->getParent()->getChildren())
            if (auto* scent = dynamic_cast<engine::ParticleSystem*>(child))
                found.push_back(scent);
        return found;
    }
};

// How often a fade starts in each direction in a run of opacities.
struct Fades {
    int in = 0;
    int out = 0;
};

Fades countFades(const std::vector<int>& opacities)
{
    Fades fades;
    int direction = 0;
    for (size_t i = 1; i < opacities.size(); ++i) {
        const int step = opacities[i] > opacities[i - 1] ? 1 : opacities[i] < opacities[i - 1] ? -1 : 0;
        if (step == 0 || step == direction)
            continue;
        (step > 0 ? fades.in : fades.out) += 1;
        direction = step;
    }
    return fades;
}

// Whether an emitter was made from that particle file.
bool isFrom(const engine::ParticleSystem* scent, const std::string& file)
{
    const engine::ParticleSystem* model = engine::ParticleSystem::create(file);
    return model != nullptr && scent->getTotalParticles() == model->getTotalParticles() &&
           scent->getConfig().startColor.g == model->getConfig().startColor.g &&
           scent->getConfig().startColor.r == model->getConfig().startColor.r;
}

TEST_F(Stage6PlayTest, AtTheDoorTheEndingTextLocksTheStageAndTheHerosFadeOutOpensTheSuccessLayer)
{
    ASSERT_TRUE(playWalkthroughThrough("tap DoorToNext")) << harness().getFailure();
    ASSERT_TRUE(harness().untilLocked(5)) << harness().getFailure();
    const double ended = now();
    ASSERT_TRUE(harness().untilEvent("ZarboFadeOverCallBack", 5)) << harness().getFailure();
    // The completion hook a second after the ending text, then the fade.
    EXPECT_GT(now() - ended, 1.0);
    EXPECT_EQ(stage->probe().heroAnimation, ANIM_ZARBO_FADE_OUT);
    ASSERT_TRUE(harness().untilLayer(kSuccessLayer, 2)) << harness().getFailure();
    EXPECT_EQ(failLayers(), 0);
}

TEST_F(Stage6PlayTest, EachWayToBeCaughtEndsInTheFightAndOneFailureLayer)
{
    const struct {
        const char* what;
        // The walkthrough played through this line first ("" for none).
        const char* through;
        const char* lines;
        // The sentry who runs at the hero and goes, or "" for the patrol.
        const char* sentry;
    } cases[] = {
        {"walking from the tree past the sentry's mark", "", "tap Cage\n", "Sentry"},
        {"back left over the fence after the ride", "until event ZarboCarryOverCallBack", "tap TP11To10\n", "Sentry"},
        {"into the square before the patrol's clothes", "until event ZarboCarryOverCallBack",
         "tap ToSecond\nuntil scene 2 timeout 10\ntap Meat\n", "SentryE"},
        // Two seconds into his 4 s stand: the climb ends while he walks.
        {"up on the pagoda while the patrol walks", "until event ZarboCarryOverCallBack",
         "until event BPatrolOverCallBack timeout 15\nwait 2\ntap Ladder\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage();
        if (*c.through != '\0') {
            ASSERT_TRUE(playWalkthroughThrough(c.through)) << harness().getFailure();
        }
        ASSERT_TRUE(play(c.lines)) << harness().getFailure();
        ASSERT_TRUE(harness().untilLocked(10)) << harness().getFailure();
        if (*c.sentry != '\0') {
            EXPECT_EQ(stage->probe().heroAnimation, ANIM_ZARBO_SURPRISED);
        } else {
            EXPECT_EQ(stage->probe().heroSpace, Stage6::PAGODA_SPACE);
            EXPECT_FALSE(node("BPatrolWalking")->isVisible());
            EXPECT_FALSE(stepDone("PUSH_SENTRY"));
        }
        ASSERT_TRUE(harness().untilEvent("FightCallBack", 10)) << harness().getFailure();
        if (*c.sentry != '\0') {
            EXPECT_EQ(UIHelper::getChild(stage->getCurScene(), c.sentry), nullptr) << "the sentry never reached him";
        }
        // The first failure's achievement opens over the failure layer.
        ASSERT_TRUE(play("until layer LayerShowAchievement timeout 2\nwait 2.5\ntapWidget CloseBT\n"
                         "until layer LayerGameFail timeout 2\nwait 2\n"))
            << harness().getFailure();
        EXPECT_EQ(NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), "LayerGameFail").size(), 1u);
        EXPECT_EQ(failLayers(), 1);
    }
}

TEST_F(Stage6PlayTest, ASentryMissingFromItsSceneCatchesNobodyRatherThanLockingTheStageForGood)
{
    const struct {
        const char* what;
        const char* through;
        int scene;
        const char* sentry;
        const char* lines;
        const char* reached;
    } cases[] = {
        {"scene 1", "", 1, "Sentry", "tap Cage\nwait 6\n", "RELEASE_CHICKEN"},
        {"scene 2", "until event ZarboCarryOverCallBack", 2, "SentryE",
         "tap ToSecond\nuntil scene 2 timeout 10\ntap Meat\nwait 4\n", "PICK_MEAT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage();
        if (*c.through != '\0') {
            ASSERT_TRUE(playWalkthroughThrough(c.through)) << harness().getFailure();
        }
        UIHelper::getChild(stage->getScene(c.scene), c.sentry)->removeFromParentAndCleanup(true);
        ASSERT_TRUE(play(c.lines)) << harness().getFailure();
        EXPECT_FALSE(stage->isLock());
        EXPECT_TRUE(stepDone(c.reached));
    }
}

TEST_F(Stage6PlayTest, TheRailingFadesOnceEachWayAsTheHeroCrossesTheFenceAndHidesHimFromTheSentry)
{
    ASSERT_TRUE(playWalkthroughThrough("until event ZarboCarryOverCallBack")) << harness().getFailure();
    // Set down beyond the fence, right of the sentry's mark, and not seen.
    const std::vector<int> afterTheRide = railingOpacityFor(1.5);
    EXPECT_EQ(afterTheRide.back(), 0);
    EXPECT_GT(hero()->getPositionX(), node("Road_11_14")->getPositionX());
    EXPECT_FALSE(stage->isLock());

    // In the patrol's clothes: left over the fence into the tree, and back.
    ASSERT_TRUE(playWalkthroughThrough("until event ZarboPullBOverCallBack")) << harness().getFailure();
    ASSERT_TRUE(harness().tap("TP11To10")) << harness().getFailure();
    const Fades goingLeft = countFades(railingOpacityFor(10));
    ASSERT_EQ(stage->probe().heroSpace, Stage6::TREE_SPACE);
    EXPECT_EQ(goingLeft.in, 1);
    EXPECT_EQ(goingLeft.out, 0);
    EXPECT_EQ(node("Railing")->getOpacity(), 255);

    ASSERT_TRUE(harness().tap("Cage")) << harness().getFailure();
    const Fades goingRight = countFades(railingOpacityFor(5));
    ASSERT_TRUE(stepDone("RELEASE_CHICKEN"));
    EXPECT_EQ(goingRight.in, 0);
    EXPECT_EQ(goingRight.out, 1);
    EXPECT_EQ(node("Railing")->getOpacity(), 0);

    // Neither sentry acts once the patrol lies in the grass.
    ASSERT_TRUE(play("tap ToSecond\nuntil scene 2 timeout 10\ntap DoorToNext\nwait 8\n")) << harness().getFailure();
    EXPECT_GT(hero()->getPositionX(), node("Road_20_7")->getPositionX());
    EXPECT_FALSE(stage->isLock());
    EXPECT_NE(UIHelper::getChild(stage->getScene(1), "Sentry"), nullptr);
    EXPECT_NE(UIHelper::getChild(stage->getScene(2), "SentryE"), nullptr);
}

TEST_F(Stage6PlayTest, FromTheTreeATouchOnTheBoxAsksForARideFromTheGroundItIsWalkedTo)
{
    const engine::Vec2 inTheTree = hero()->getPosition();
    ASSERT_TRUE(harness().tap("ZarboHideBox")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(0.5)) << harness().getFailure();
    EXPECT_TRUE(stepDone("CLICK_BOX"));
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_EQ(hero()->getPosition(), inTheTree);
    EXPECT_EQ(stage->probe().heroSpace, Stage6::TREE_SPACE);
    ASSERT_TRUE(harness().untilEvent("ZarboCarryOverCallBack", 20)) << harness().getFailure();
    EXPECT_EQ(object("ZarboHideBox"), nullptr) << "the box is no object once the hero rides in it";
    EXPECT_EQ(hero()->getPosition(), node("ZarboInBox")->getPosition());
    EXPECT_EQ(stage->probe().heroSpace, Stage6::GROUND_SPACE);
    EXPECT_TRUE(stage->isTouchEnable());

    enterStage();
    // The floor made to end short of the sentry's mark, so that a tap on it
    // takes the hero down from the tree to where the sentry cannot see him.
    engine::Node* floor = node("Ground11");
    floor->setContentSize(engine::Size(200, floor->getContentSize().height));
    floor->setPositionX(300);
    ASSERT_TRUE(play("tap Ground11\nuntil event ZarboDownFromTreeOverCallBack timeout 5\n"
                     "until event CECarryOverCallBack timeout 15\nwait 2\ntap ZarboHideBox\nwait 0.5\n"))
        << harness().getFailure();
    ASSERT_EQ(stage->probe().heroSpace, Stage6::GROUND_SPACE);
    EXPECT_FALSE(stepDone("CLICK_BOX"));
    EXPECT_LT(hero()->getPositionX(), 300) << "the hero walks towards the box";
    ASSERT_TRUE(harness().untilEvent("ZarboCarryFirstDownPointCallBack", 5)) << harness().getFailure();
    ASSERT_TRUE(harness().wait(1)) << harness().getFailure();
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_FALSE(object("ZarboHideBox")->touchable);
    EXPECT_EQ(timesFired("ZarboJumpTreeOverCallBack"), 0);
}

TEST_F(Stage6PlayTest, ReachedAfterATouchFromAboveTheLadderAndTheStairsLeadNowhere)
{
    ASSERT_TRUE(playWalkthroughThrough("until event ZarboPullBOverCallBack")) << harness().getFailure();
    const float ladderTop = node("LadderPT")->getPositionX();
    // From the pagoda (13), then from the ladder itself (12).
    for (const char* from : {"the pagoda", "the ladder"}) {
        SCOPED_TRACE(from);
        ASSERT_TRUE(play("tap Ladder\nwait 3\n")) << harness().getFailure();
        EXPECT_EQ(stage->probe().heroSpace, Stage6::LADDER_SPACE);
        EXPECT_FLOAT_EQ(hero()->getPositionX(), ladderTop) << "he went on up onto the pagoda";
        EXPECT_TRUE(stage->isTouchEnable());
    }

    // The walkthrough goes on from the ladder: down to the cage, and on.
    ASSERT_TRUE(playWalkthroughThrough("until step CATCH_RABBIT")) << harness().getFailure();
    ASSERT_TRUE(play("tap Stairs\nwait 4\n")) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroSpace, Stage6::STAIRS_FOOT_SPACE);
    EXPECT_LT(hero()->getPositionX(), node("Stairs")->getPositionX());
    EXPECT_TRUE(stage->isTouchEnable());
}

TEST_F(Stage6PlayTest, TheFoodsInEitherOrderFirstGiveTheScentThenThePoisonThatTheGateGuardEats)
{
    const std::string first[] = {"Meat", "Flower"};
    for (const std::string& food : first) {
        SCOPED_TRACE(food + " first");
        enterStage();
        const std::string second = food == "Meat" ? "Flower" : "Meat";
        ASSERT_TRUE(playWalkthroughThrough("until step PICK_FLOWER")) << harness().getFailure();
        const engine::Vec2 guardPost = node("ENode")->getPosition();

        ASSERT_TRUE(play("select " + food + "\ntap FoodPan\nuntil step USE_" + (food == "Meat" ? "MEAT" : "FLOWER") +
                         " timeout 10\nwait 1\n"))
            << harness().getFailure();
        ASSERT_EQ(scents().size(), 1u);
        EXPECT_TRUE(isFrom(scents()[0], "fragrance1.plist"));
        EXPECT_EQ(object("FoodPan")->obj.Intro, TextMgr::VALUE("TID_S_02_01_FOODPAN_MSG"));
        EXPECT_EQ(node("ENode")->getPosition(), guardPost) << "the guard comes for the scent alone";

        ASSERT_TRUE(play("select " + second + "\ntap FoodPan\nuntil step USE_" +
                         (second == "Meat" ? "MEAT" : "FLOWER") + " timeout 10\nwait 5\n"))
            << harness().getFailure();
        ASSERT_EQ(scents().size(), 1u) << "the poison replaces the scent";
        EXPECT_TRUE(isFrom(scents()[0], "fragrance2.plist"));
        EXPECT_EQ(object("FoodPan")->obj.Intro, TextMgr::VALUE("TID_S_02_01_FOODPANAFTER_MSG"));
        EXPECT_NE(node("ENode")->getPosition(), guardPost) << "the guard never came to eat";
        EXPECT_FLOAT_EQ(node("ENode")->getRotation(), 90);
        ASSERT_TRUE(play("tap ToThird\nuntil scene 3 timeout 10\n")) << harness().getFailure();
    }
}

TEST_F(Stage6PlayTest, UntilTheirWayIsFreeTheGuardsSendTheHeroBackAndTheCarrotWaitsForTheRabbit)
{
    ASSERT_TRUE(playWalkthroughThrough("until step PICK_FLOWER")) << harness().getFailure();
    const struct {
        const char* what;
        const char* lines;
        const char* sentTo;
        float facing;
    } refusals[] = {
        {"the gate, no food in the pan", "tap ToThird\nwait 4\n", "Road_20_14", Stage6::FACE_LEFT},
        {"the door, no carrot in the wheel", "tap DoorToNext\nwait 4\n", "Road_20_15", Stage6::FACE_RIGHT},
        {"the gate, only the meat in the pan", "select Meat\ntap FoodPan\nuntil step USE_MEAT timeout 10\n"
                                               "tap ToThird\nwait 4\n",
         "Road_20_14", Stage6::FACE_LEFT},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(play(c.lines)) << harness().getFailure();
        EXPECT_EQ(stage->probe().curScene, 2);
        EXPECT_FALSE(stage->isLock());
        EXPECT_FLOAT_EQ(hero()->getPositionX(), node(c.sentTo)->getPositionX());
        EXPECT_FLOAT_EQ(hero()->getScaleX(), c.facing);
    }

    // The carrot at the wheel before the rabbit is in it stays with him.
    ASSERT_TRUE(play("select Carrot\ntap Wheels\nwait 3\n")) << harness().getFailure();
    EXPECT_TRUE(hasProp("Carrot"));
    EXPECT_FALSE(stepDone("USE_CARROT"));
    EXPECT_TRUE(object("Wheels")->touchable);
}

TEST_F(Stage6PlayTest, BackOnThePagodaTheHeroOnlyWalksOnEvenIfThePatrolWereWalking)
{
    ASSERT_TRUE(playWalkthroughThrough("until event ZarboPullBOverCallBack")) << harness().getFailure();
    ASSERT_TRUE(play("tap Ground11\nwait 6\n")) << harness().getFailure();
    ASSERT_EQ(stage->probe().heroSpace, Stage6::GROUND_SPACE);
    // As the patrol's timeline tells it when he sets off.
    fire("BPatrolStarCallBack");
    ASSERT_TRUE(play("tap Ground13\nwait 5\n")) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());
    EXPECT_EQ(timesFired("FightCallBack"), 0);
    EXPECT_EQ(stage->probe().heroSpace, Stage6::PAGODA_SPACE);
    EXPECT_FLOAT_EQ(hero()->getPositionX(), node("Ground13")->getPositionX());
}

} // namespace
