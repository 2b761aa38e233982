// The hero with the fixture's small skeleton (tests/stage/assets/scenes/
// animation): "Body" > "Arm", "Scarf", "Hat"; animation files hero_pose
// (30 frames), hero_wave (10 frames), hero_plain (no skeleton, no body
// panel) and the idle variants zarbo_stand_1 to _3 (20 frames, ending in
// "ZarboRestoreStandCallBack").
#include "stage/Actor.h"

#include "foundation/DataMgr.h"
#include "foundation/GameNames.h"

#include "tests/stage/StageTestFixture.h"

#include "engine/actions/MoveActions.h"
#include "engine/base/StringObject.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scenefile/BoneNode.h"
#include "engine/scenefile/SkeletonNode.h"

#include <set>
#include <vector>

namespace {

// Durations below are counted in these frames: 0.5 s is 30 of them and six seconds are 360.
constexpr float kFrame = 1.0f / 60;

// Puts one hero into a running scene and collects what he announces: the names of timeline events
// in the order they arrive, and the number of finished moves.
class ActorTest : public test::StageTest {
protected:
    void SetUp() override
    {
        test::StageTest::SetUp();
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        m_actor = Actor::create();
        m_scene->addChild(m_actor);
        engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
        centre->addObserver(
            &m_observer,
            [this](engine::Ref* object) {
                // The event name travels as a string object. Anything else is noted as "(no
                // name)", so that it spoils a comparison instead of going unnoticed.
                auto* name = dynamic_cast<engine::StringObject*>(object);
                m_events.push_back(name ? name->getString() : "(no name)");
            },
            NOTIFACATION_TIME_LINE_EVENT);
        centre->addObserver(&m_observer, [this](engine::Ref*) { ++m_moveStops; }, NOTIFACATION_ACTOR_MOVE_STOP);
    }

    void TearDown() override
    {
        // The callbacks write into this fixture's members, so they are removed before the rest is
        // taken down.
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_observer);
        test::StageTest::TearDown();
    }

    // Runs engine frames without calling the hero's step, so timelines and actions advance while
    // idle variants and road easing, which need step, do not.
    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine::Director::getInstance()->tick();
    }

    // The stage's per-frame call and the engine's frame.
    void stepFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_actor->step(kFrame);
            engine::Director::getInstance()->tick();
        }
    }

    // Null when the hero has no skeleton or the bound file is not one.
    engine::BoneNode* bone(const std::string& name) const
    {
        auto* skeleton = dynamic_cast<engine::SkeletonNode*>(m_actor->getSkeleton());
        return skeleton ? skeleton->getBoneNode(name) : nullptr;
    }

    // The bone has to exist, as it is used unchecked. Names are joined without a separator, so a
    // bone that shows two skins at once cannot match a single costume name.
    std::string shownSkin(const std::string& boneName) const
    {
        std::string names;
        for (engine::Node* skin : bone(boneName)->getVisibleSkins())
            names += skin->getName();
        return names;
    }

    // Carries no data; its address is the key under which callbacks are added and later removed.
    struct Observer : engine::Ref {};
    Observer m_observer;
    engine::Scene* m_scene = nullptr;
    Actor* m_actor = nullptr;
    std::vector<std::string> m_events;
    int m_moveStops = 0;
};

} // namespace

TEST_F(ActorTest, ANewHeroStandsOnHisFeetInFrontOfEverything)
{
    EXPECT_EQ(m_actor->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(m_actor->getLocalZOrder(), 2147482647);
    EXPECT_EQ(m_actor->curSpace, -1);
    EXPECT_EQ(m_actor->lastSpace, 0);
    EXPECT_EQ(m_actor->getSkinName(), "Zarbo");
    EXPECT_EQ(m_actor->getBindingFile(), "");
    EXPECT_EQ(m_actor->actionName, "");
    EXPECT_FALSE(m_actor->onRoad);
    EXPECT_EQ(m_actor->getSkeleton(), nullptr);
    EXPECT_EQ(m_actor->getTimeline(), nullptr);
    // Wearing a costume before the first file only remembers it.
    m_actor->chgSkin("Sailor");
    EXPECT_EQ(m_actor->getSkinName(), "Sailor");
}

TEST_F(ActorTest, ANewFileIsSizedByItsBodyPanelAndPlaysWithItsFrameEvents)
{
    m_actor->binding("hero_pose", false, false);
    engine::Node* pose = m_actor->getSkeleton();
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->getParent(), m_actor);
    // The size comes from the body panel of hero_pose, 80 by 150. The skeleton is set at half that
    // width, 80 / 2 = 40, and at height 0, which matches the hero's bottom centre anchor.
    EXPECT_EQ(m_actor->getContentSize(), engine::Size(80, 150));
    EXPECT_EQ(pose->getPosition(), engine::Vec2(40, 0));
    EXPECT_EQ(m_actor->getBindingFile(), "hero_pose");
    ASSERT_NE(m_actor->getTimeline(), nullptr);
    EXPECT_FALSE(m_actor->getTimeline()->isPlaying());
    // 40 frames are more than the 30 of hero_pose, so a timeline that was running would have
    // posted its end event by now.
    frames(40);
    EXPECT_TRUE(m_events.empty()); // held at its first frame

    // A new file replaces the skeleton; its events come as notifications.
    m_actor->binding("hero_wave", true, true);
    // The replaced skeleton has left the hero but still exists, because the actor keeps what it
    // built for a later binding. Reading the old pointer here relies on that.
    EXPECT_EQ(pose->getParent(), nullptr);
    // Two rounds of the looping 10-frame wave, hence its event twice.
    frames(20);
    EXPECT_EQ(m_events, (std::vector<std::string>{"WaveCallBack", "WaveCallBack"}));
    EXPECT_TRUE(m_actor->getTimeline()->isLooping());
}

TEST_F(ActorTest, BindingTheFileShownRestartsOrRewindsIt)
{
    m_actor->binding("hero_pose", false, true);
    frames(10);
    engine::Timeline* timeline = m_actor->getTimeline();
    const int frame = timeline->getCurrentFrame();
    EXPECT_GT(frame, 0);

    // Playing already: nothing changes, not even the looping.
    m_actor->binding("hero_pose", true, true);
    EXPECT_EQ(m_actor->getTimeline(), timeline);
    EXPECT_EQ(timeline->getCurrentFrame(), frame);
    // The binding above asked for looping, yet the running timeline keeps the setting it was
    // started with.
    EXPECT_FALSE(timeline->isLooping());
    EXPECT_EQ(m_actor->getIdleTime(), 0);

    // Without play: back to the first frame, held there.
    m_actor->binding("hero_pose", false, false);
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    EXPECT_FALSE(timeline->isPlaying());
    frames(40);
    EXPECT_TRUE(m_events.empty());

    // Played to its end, it plays again from the start.
    m_actor->binding("hero_pose", false, true);
    // 30 frames bring hero_pose to its end and stop it, so the next binding finds it not playing
    // and starts it over. Two complete runs give two end events.
    frames(30);
    m_actor->binding("hero_pose", false, true);
    frames(30);
    EXPECT_EQ(m_events, (std::vector<std::string>{"HeroPoseEndCallBack", "HeroPoseEndCallBack"}));
}

// A skeleton that is kept for reuse carries traces of its last use: bones halfway through a wave,
// the costume shown then and the tint on its sprites. Binding its file again has to clear all of
// these and apply the costume worn now. A second hero who never used the file before serves as the
// reference.
TEST_F(ActorTest, AFileBoundAgainGetsTheSkeletonBuiltForItAsAFreshBuildWouldBe)
{
    DataMgr::getInstance()->setCurHSLSkin(2);
    m_actor->binding("hero_wave", true, true);
    engine::Node* wave = m_actor->getSkeleton();
    frames(5); // mid-wave
    m_actor->chgSkin("Scarf");
    m_actor->binding("hero_pose", false, true);
    m_actor->chgSkin("Sailor");
    m_actor->binding("hero_wave", true, false);
    EXPECT_EQ(m_actor->getSkeleton(), wave) << "built once";
    EXPECT_EQ(m_actor->getTimeline()->getCurrentFrame(), 0);

    // A hero who wears the same costume and binds the file for the first
    // time shows the same on every bone.
    Actor* fresh = Actor::create();
    m_scene->addChild(fresh);
    fresh->chgSkin("Sailor");
    fresh->binding("hero_wave", true, false);
    // Writes what can be seen of a skeleton as text, one line for each bone with its position,
    // rotation, shown skins and tint. One comparison then covers the whole pose, and a failure
    // names the bone that differs.
    const auto look = [](const engine::Node* skeleton) {
        std::string text;
        for (engine::BoneNode* bone : engine::BoneNode::findAllBones(skeleton)) {
            text += bone->getName() + " at " + std::to_string(bone->getPositionX()) + "," +
                    std::to_string(bone->getPositionY()) + " turned " + std::to_string(bone->getRotation()) + ":";
            for (engine::Node* skin : bone->getVisibleSkins()) {
                auto* sprite = dynamic_cast<engine::Sprite*>(skin);
                text += " " + skin->getName() + (sprite && sprite->isHSLMode() ? " tinted" : "");
            }
            text += "\n";
        }
        return text;
    };
    EXPECT_EQ(look(wave), look(fresh->getSkeleton()));
    // Hidden skins do not appear in the text above. The Scarf sprites were tinted while they were
    // worn, and a tint left on them would only be noticed when they are shown again, so the hidden
    // ones are checked here.
    for (engine::BoneNode* bone : engine::BoneNode::findAllBones(wave)) {
        for (engine::Node* skin : bone->getSkins()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(skin);
            if (sprite != nullptr && !skin->isVisible()) {
                EXPECT_FALSE(sprite->isHSLMode()) << bone->getName() << " " << skin->getName();
            }
        }
    }

    // It plays again with its frame events.
    m_events.clear();
    // The reused timeline must still pass its events on: 20 frames of a 10-frame loop make two.
    m_actor->binding("hero_wave", true, true);
    frames(20);
    EXPECT_EQ(m_events, (std::vector<std::string>{"WaveCallBack", "WaveCallBack"}));
}

TEST_F(ActorTest, AFileThatCannotBeLoadedLeavesTheHeroEmptyUntilAnotherBinding)
{
    m_actor->binding("hero_pose", false, false);
    m_actor->binding("no_such_pose", false, true);
    EXPECT_EQ(m_actor->getSkeleton(), nullptr);
    EXPECT_EQ(m_actor->getTimeline(), nullptr);
    // The id is kept although nothing was loaded, and so a repeated binding of it counts as
    // already done.
    EXPECT_EQ(m_actor->getBindingFile(), "no_such_pose");
    EXPECT_EQ(m_actor->getChildrenCount(), 0u);
    // The failed load wrote to the log, so an unchanged number of lines after the next binding
    // shows that the file was not tried again.
    const size_t logLines = engine::Log::lines().size();
    EXPECT_GT(logLines, 0u);
    // The same id again is not retried.
    m_actor->binding("no_such_pose", true, true);
    EXPECT_EQ(engine::Log::lines().size(), logLines);
    // Frames have to run through while the hero has neither skeleton nor timeline.
    frames(5);

    // A file without a body panel keeps the size he had; not being a
    // skeleton, it wears no costume.
    m_actor->binding("hero_plain", false, true);
    ASSERT_NE(m_actor->getSkeleton(), nullptr);
    // The size still comes from hero_pose, bound before the failed file. It also places the new
    // node: 80 / 2 = 40.
    EXPECT_EQ(m_actor->getContentSize(), engine::Size(80, 150));
    EXPECT_EQ(m_actor->getSkeleton()->getPosition(), engine::Vec2(40, 0));
    m_actor->chgSkin("Sailor");
    EXPECT_EQ(m_actor->getSkinName(), "Sailor");
}

TEST_F(ActorTest, TheCostumeIsShownOnEveryBoneThatHasIt)
{
    m_actor->binding("hero_pose", false, false);
    EXPECT_EQ(shownSkin("Body") + shownSkin("Arm") + shownSkin("Scarf") + shownSkin("Hat"), "ZarboZarboZarboZarbo");

    m_actor->chgSkin("Sailor");
    EXPECT_EQ(shownSkin("Body"), "Sailor");
    EXPECT_EQ(shownSkin("Arm"), "Sailor");
    // Bones without the costume keep what they show.
    EXPECT_EQ(shownSkin("Scarf"), "Zarbo");
    EXPECT_EQ(shownSkin("Hat"), "Zarbo");

    m_actor->chgSkin("Scarf");
    for (const char* name : {"Body", "Arm", "Scarf", "Hat"})
        EXPECT_EQ(shownSkin(name), "Scarf") << name;

    // A new file starts in its own look and is dressed again.
    m_actor->binding("hero_wave", false, false);
    // chgSkin was not called after this binding, so the binding itself has to put on the
    // remembered costume.
    for (const char* name : {"Body", "Arm", "Scarf", "Hat"})
        EXPECT_EQ(shownSkin(name), "Scarf") << name;

    // A costume no bone carries changes nothing.
    m_actor->chgSkin("Robot1");
    EXPECT_EQ(m_actor->getSkinName(), "Robot1");
    // The wanted name is stored even if no bone has such a skin, so getSkinName can differ from
    // what is on show.
    EXPECT_EQ(shownSkin("Body"), "Scarf");
}

TEST_F(ActorTest, TheColourSkinTintsEveryShownSpriteButTheScarf)
{
    struct Case {
        int colorSkin;
        float hue; // 0: no tint
    };
    // 0 leaves the sprites plain, and 1, 2 and 3 each have a hue of their own. 7 stands for a
    // value outside that range and gets the same hue as 1.
    const Case cases[] = {{0, 0}, {1, 50}, {2, 290}, {3, 190}, {7, 50}};
    for (const Case& c : cases) {
        for (const char* costume : {"Zarbo", "Scarf"}) {
            SCOPED_TRACE(testing::Message() << "colour skin " << c.colorSkin << ", costume " << costume);
            DataMgr::getInstance()->setCurHSLSkin(c.colorSkin);
            Actor* actor = Actor::create();
            m_scene->addChild(actor);
            // The costume is chosen before the file is bound, so the tint has to go to the skins
            // shown after dressing and not to those the file starts with.
            actor->chgSkin(costume);
            actor->binding("hero_pose", false, false);
            auto* skeleton = dynamic_cast<engine::SkeletonNode*>(actor->getSkeleton());
            ASSERT_NE(skeleton, nullptr);
            for (engine::BoneNode* bone : skeleton->getAllSubBones()) {
                // The Scarf bone is left out unless the costume itself is Scarf. With colour skin
                // 2 its sprite stays plain on Zarbo and gets hue 290 on Scarf, while the other
                // bones are tinted in both cases.
                const bool tinted = c.hue != 0 && (bone->getName() != "Scarf" || costume == std::string("Scarf"));
                for (engine::Node* skin : bone->getSkins()) {
                    SCOPED_TRACE(bone->getName() + "/" + skin->getName());
                    auto* sprite = dynamic_cast<engine::Sprite*>(skin);
                    if (!sprite)
                        continue; // the arm's plain node
                    // Only the skins on show are tinted.
                    const bool shown = skin->isVisible();
                    ASSERT_EQ(sprite->isHSLMode(), tinted && shown);
                    if (!sprite->isHSLMode())
                        continue;
                    const engine::ShaderProgram* program = sprite->getShaderProgram();
                    EXPECT_EQ(program->getFragmentFile(), "colorHSL.fsh");
                    EXPECT_FLOAT_EQ(program->getUniformFloat("u_dH"), c.hue);
                    // Only the hue depends on the colour skin; the other two uniforms have the
                    // same values for every tint.
                    EXPECT_FLOAT_EQ(program->getUniformFloat("u_dS"), 100);
                    EXPECT_FLOAT_EQ(program->getUniformFloat("u_dL"), 0.1f);
                }
            }
            actor->removeFromParent();
        }
    }
}

TEST_F(ActorTest, AShownSkinThatIsNoSpriteIsLeftUntinted)
{
    DataMgr::getInstance()->setCurHSLSkin(2);
    m_actor->binding("hero_pose", false, false);
    // The costume changes after binding here, so chgSkin must renew the tint too. The arm's node
    // cannot take one and has to be passed over, while the body still gets its own.
    m_actor->chgSkin("Sailor"); // the arm's Sailor skin is a plain node
    EXPECT_EQ(shownSkin("Arm"), "Sailor");
    auto* body = dynamic_cast<engine::Sprite*>(bone("Body")->getVisibleSkins().at(0));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isHSLMode());
}

TEST_F(ActorTest, IdleVariantsFollowEverySixSecondsInTheDefaultPoseOnly)
{
    m_actor->actionName = "ZarboWalk";
    m_actor->binding("hero_wave", true, true);
    // 20 seconds are more than three idle periods, yet the file stays, because the action name is
    // not the default pose.
    stepFrames(20 * 60);
    EXPECT_EQ(m_actor->getBindingFile(), "hero_wave");

    m_actor->actionName = DEFAULT_HERO_POSE;
    m_actor->binding("hero_pose", true, true);
    // 359 frames fall one short of six seconds. Three more go past the limit even if the summed
    // float frame times are off by a little.
    stepFrames(359);
    EXPECT_EQ(m_actor->getBindingFile(), "hero_pose");
    stepFrames(3);
    std::set<std::string> variants = {m_actor->getBindingFile()};
    // The idle time starts again from zero at the change, so at most the few frames since then can
    // be in it.
    EXPECT_LT(m_actor->getIdleTime(), 3 * kFrame);
    EXPECT_TRUE(m_actor->getTimeline()->isPlaying());
    EXPECT_TRUE(m_actor->getTimeline()->isLooping());
    // The action name stays the default pose while a variant is shown, and this is what lets the
    // next variant follow.
    EXPECT_EQ(m_actor->actionName, DEFAULT_HERO_POSE);
    for (int period = 0; period < 12; ++period) {
        // One frame more than a period leaves room for a change in each round. Nothing here
        // answers the restore event, so a variant stays bound until the next one replaces it. The
        // 13 files noted have to include all three.
        stepFrames(361);
        variants.insert(m_actor->getBindingFile());
    }
    EXPECT_EQ(variants, (std::set<std::string>{"zarbo_stand_1", "zarbo_stand_2", "zarbo_stand_3"}));
}

TEST_F(ActorTest, TheRestoreEventOfAnIdleVariantCanBindTheDefaultPoseAgain)
{
    // What the stage does with the event: the default pose, bound from
    // inside the variant's own frame event.
    Observer stage;
    engine::NotificationCenter::getInstance()->addObserver(
        &stage,
        [this](engine::Ref* object) {
            auto* name = dynamic_cast<engine::StringObject*>(object);
            // This binding replaces the very timeline whose event is being delivered. The actor
            // must therefore keep the variant alive until the callback has returned, or the
            // timeline would continue on a destroyed object.
            if (name && name->getString() == "ZarboRestoreStandCallBack")
                m_actor->binding("hero_pose", true, true);
        },
        NOTIFACATION_TIME_LINE_EVENT);
    m_actor->actionName = DEFAULT_HERO_POSE;
    m_actor->binding("hero_pose", true, true);
    stepFrames(362);
    const std::string variant = m_actor->getBindingFile();
    EXPECT_NE(variant, "hero_pose");
    // The variant is 20 frames long with the restore event at its end, so this many frames are
    // enough to reach it.
    stepFrames(20);
    EXPECT_EQ(m_actor->getBindingFile(), "hero_pose");
    EXPECT_EQ(m_events.back(), "ZarboRestoreStandCallBack");
    EXPECT_TRUE(m_actor->getTimeline()->isPlaying());
    // The local observer is about to go out of scope, so its callback is taken out of the centre
    // first.
    engine::NotificationCenter::getInstance()->removeAllObservers(&stage);
}

TEST_F(ActorTest, OnARoadTheHeroEasesTowardItsHeight)
{
    struct Case {
        float start; // height above the road
        bool onRoad;
        std::vector<float> after; // height above the road after each frame
    };
    // While the hero is more than 1.5 away, each step moves him 1.5 toward the road. From 4 he
    // goes to 2.5 and then to 1, where he stays; from 1.6 he moves once, to 0.1. Exactly 1.5 is
    // already close enough, so he need not end on the road's height, and he never crosses it.
    const Case cases[] = {
        {4, true, {2.5f, 1, 1}},
        {-4, true, {-2.5f, -1, -1}},
        {1.5f, true, {1.5f}}, // inside the band
        {1.6f, true, {0.1f, 0.1f}},
        {4, false, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.onRoad ? " on" : " off") << " the road");
        m_actor->roadY = 100;
        m_actor->onRoad = c.onRoad;
        m_actor->setPosition(50, 100 + c.start);
        for (float expected : c.after) {
            // The engine's frame is not run here, so the change in height comes from step alone.
            m_actor->step(kFrame);
            EXPECT_NEAR(m_actor->getPositionY() - 100, expected, 1e-4);
        }
        EXPECT_EQ(m_actor->getPositionX(), 50);
    }
}

TEST_F(ActorTest, EveryMoveEndsWithOneNotification)
{
    m_actor->binding("hero_wave", true, true);
    m_actor->setPosition(0, 0);
    m_actor->move(engine::MoveBy::create(0.5f, engine::Vec2(60, 0)));
    // The move lasts 0.5 s, which is 30 frames: unfinished after 29 and reported with the next.
    frames(29);
    EXPECT_EQ(m_moveStops, 0);
    frames(1);
    EXPECT_EQ(m_moveStops, 1);
    EXPECT_NEAR(m_actor->getPositionX(), 60, 1e-3);
    frames(60);
    EXPECT_EQ(m_moveStops, 1);

    // A move that replaces an unfinished one: only the second reports.
    m_actor->move(engine::MoveBy::create(0.5f, engine::Vec2(60, 0)));
    frames(10);
    // The earlier move has run 10 of its 30 frames. The 60 frames that follow would be enough for
    // both to end, so a total of 2, counting the very first move, shows that the replaced one
    // never reports. A third notification would mean it had kept running.
    m_actor->move(engine::MoveBy::create(0.25f, engine::Vec2(0, 30)));
    frames(60);
    EXPECT_EQ(m_moveStops, 2);
    EXPECT_NEAR(m_actor->getPositionY(), 30, 1e-3);
    // The animation runs on the skeleton and goes on meanwhile.
    EXPECT_TRUE(m_actor->getTimeline()->isPlaying());
}

TEST_F(ActorTest, TheHeroFacesLeftOnlyForAPositiveScale)
{
    // The sign decides and the size does not matter; 0 has no direction and counts as not facing
    // left.
    const std::pair<float, bool> cases[] = {{1, true}, {0.5f, true}, {-1, false}, {0, false}};
    for (const auto& [scale, left] : cases) {
        m_actor->setScaleX(scale);
        EXPECT_EQ(m_actor->isFaceLeft(), left) << scale;
    }
}
