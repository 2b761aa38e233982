// The hero's files the game ships (assets/scenes/animation, made by
// tools/hero-files), played through the hero from the packed resources.
#include "stage/Actor.h"
#include "stage/StageMgr.h"
#include "stage/TimelineMgr.h"

#include "foundation/DataMgr.h"
#include "foundation/GameNames.h"
#include "foundation/TexturesMgr.h"

#include "tests/stage/StageTestFixture.h"

#include "engine/base/StringObject.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scenefile/BoneNode.h"
#include "engine/scenefile/SkeletonNode.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Plays the shipped hero files on a running scene. SetUp loads the hero's atlas and the common
// timeline rows and subscribes to timeline events; each event's name is appended to m_events,
// which playOnce() clears before a round and returns after it.
class HeroFilesTest : public test::StageTest {
protected:
    void SetUp() override
    {
        test::StageTest::SetUp();
        useResources(test::gameResourceDir());
        StageMgr::getInstance()->reset();
        TexturesMgr::reset();
        // The skins take their frames from this atlas, so it has to be cached before any actor is
        // bound.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zarbo_hero.plist"));
        m_timelines.init("Timeline_00_00"); // the common rows alone
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        // The callback captures the fixture itself, so TearDown has to remove it before the
        // fixture is destroyed.
        engine::NotificationCenter::getInstance()->addObserver(
            &m_observer,
            [this](engine::Ref* object) {
                auto* name = dynamic_cast<engine::StringObject*>(object);
                // An event posted without a string is recorded under a marker, so it fails the
                // comparison with the expected names instead of going unnoticed.
                m_events.push_back(name ? name->getString() : "(no name)");
            },
            NOTIFACATION_TIME_LINE_EVENT);
        // Cleared as the last step, so a test that expects an empty log judges only its own work
        // and not the setup.
        engine::Log::clear();
    }

    void TearDown() override
    {
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_observer);
        TexturesMgr::reset();
        test::StageTest::TearDown();
    }

    // The events of one round of the row's animation, played by a new hero.
    std::vector<std::string> playOnce(const TimelineCfg& row)
    {
        // Drops what earlier rounds left, so the returned list belongs to this row alone.
        m_events.clear();
        Actor* actor = Actor::create();
        m_scene->addChild(actor);
        // The second argument is the loop flag, for which the skeleton test passes row.Loop. Here
        // it is false for every row, so looping rows also run through just once.
        actor->binding(row.File, false, true);
        // The marker equals no expected event list, so a file that does not load fails the
        // caller's check rather than passing as an animation without events.
        if (!actor->getTimeline())
            return {"(not loaded)"};
        // Both ends of the range count: a duration of 10 gives 12 ticks, for frames 0 to 11. The
        // extra ticks let an event on the last frame arrive before the list is returned.
        for (int frame = 0; frame <= actor->getTimeline()->getDuration() + 1; ++frame)
            engine::Director::getInstance()->tick();
        // A hero left in the scene would go on animating and could post into the next row's list.
        actor->removeFromParent();
        return m_events;
    }

    // Serves only as the identity under which the callback is added and later removed.
    struct Observer : engine::Ref {};
    Observer m_observer;
    TimelineMgr m_timelines;
    engine::Scene* m_scene = nullptr;
    std::vector<std::string> m_events;
};

} // namespace

TEST_F(HeroFilesTest, EveryAnimationIsTheSkeletonWithEveryCostumeOnEveryBone)
{
    // Without this an empty table would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_EQ(m_timelines.getCfgs().size(), HERO_ANIMATION_IDS.size());
    for (const TimelineCfg& row : m_timelines.getCfgs()) {
        SCOPED_TRACE(row.ID);
        Actor* actor = Actor::create();
        m_scene->addChild(actor);
        actor->binding(row.File, row.Loop, false);
        auto* skeleton = dynamic_cast<engine::SkeletonNode*>(actor->getSkeleton());
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(actor->getContentSize(), engine::Size(100, 190)); // from "PanelBody"
        EXPECT_NE(skeleton->getBoneNode("Scarf"), nullptr);
        const std::vector<engine::BoneNode*> bones = skeleton->getAllSubBones();
        // A skeleton with no bones would make the loops below pass without a single check.
        EXPECT_GE(bones.size(), 2u);
        for (engine::BoneNode* bone : bones) {
            SCOPED_TRACE(bone->getName());
            // The sizes must match before the skins are read by index; the comparison then
            // requires the costumes in the order of HERO_SKINS on every bone.
            ASSERT_EQ(bone->getSkins().size(), HERO_SKINS.size());
            for (size_t i = 0; i < HERO_SKINS.size(); ++i) {
                EXPECT_EQ(bone->getSkins().at(i)->getName(), HERO_SKINS[i]);
                auto* sprite = dynamic_cast<engine::Sprite*>(bone->getSkins().at(i));
                ASSERT_NE(sprite, nullptr);
                EXPECT_EQ(sprite->getMissingName(), ""); // its frame is in the hero's atlas
            }
        }
        // Every costume can be worn on every bone.
        for (const char* costume : HERO_SKINS) {
            // One actor wears all the costumes in turn, so each change also has to hide the one
            // before.
            actor->chgSkin(costume);
            for (engine::BoneNode* bone : bones) {
                // Exactly one visible skin: two would mean that the old costume stayed on, none
                // that this bone lacks the new one.
                ASSERT_EQ(bone->getVisibleSkins().size(), 1u);
                EXPECT_EQ(bone->getVisibleSkins()[0]->getName(), costume);
            }
        }
        actor->removeFromParent();
    }
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(HeroFilesTest, AnimationsFireTheEventsTheStagesWaitFor)
{
    // Shared by the many animations that end by asking for the standing pose again.
    const std::string restore = "ZarboRestoreStandCallBack";
    // One round of each; the ones the chapter's stages react to, exactly.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"ZarboBreathing", {}},
        {"ZarboWalk", {}},
        {"ZarboStand_1", {restore}},
        {"ZarboStand_2", {restore}},
        {"ZarboStand_3", {restore}},
        {"ZarboTouch", {restore}},
        {"ZarboKick", {restore}},
        {"ZarboKnock", {"ZarboKnockSoundCallBack", restore}},
        {"ZarboFight", {"FightCallBack"}},
        // These hold their last frame until the stage moves on.
        {"ZarboSurprised", {}},
        {"ZarboHide", {}},
        {"ZarboFlyKick", {"ZarboFlyKickCallBack", "ZarboFlyTickEndCallBack"}},
        {"ZarboStick", {"ZarboStickStartCallBack", restore}},
        {"ZarboShoot", {"BIrdShootOverCallBack", restore}},
        {"ZarboDeadDown", {"ZarboDeadOverCallBack"}},
        {"ZarboBeshot", {"ZarboBeshotEndCallBack"}},
        {"ZarboIdea", {"ZarboSpeakCallBack"}},
        {"ZarboFadeOut", {"ZarboFadeOverCallBack"}},
        {"ZarboWalkSide", {"ZarboWalkSideEndCallBack"}},
    };
    for (const auto& [id, events] : expected) {
        SCOPED_TRACE(id);
        const TimelineCfg row = m_timelines.getCfg(id);
        // An id that is not in the table is caught here, before its row is played.
        ASSERT_FALSE(row.empty);
        // Comparing the whole lists checks names, order and number together, so an event fired
        // twice in a round fails as well.
        EXPECT_EQ(playOnce(row), events);
    }
    // Every row's own event comes; a loop fires nothing.
    for (const TimelineCfg& row : m_timelines.getCfgs()) {
        SCOPED_TRACE(row.ID);
        const std::vector<std::string> events = playOnce(row);
        // Rows that name no event are skipped here; for the others the named event may come
        // anywhere in the round, among others.
        if (!row.Event.empty()) {
            EXPECT_NE(std::find(events.begin(), events.end(), row.Event), events.end());
        }
        // An event inside a loop would be posted again on every round. Together with the check
        // above, this also means that a looping row cannot name an event.
        if (row.Loop) {
            EXPECT_TRUE(events.empty());
        }
    }
}

TEST_F(HeroFilesTest, TheRecolouringProgramIsAResource)
{
    // The recolouring is chosen before the actor is created and bound, so it is already in force
    // when the skins are set up.
    DataMgr::getInstance()->setCurHSLSkin(3);
    Actor* actor = Actor::create();
    m_scene->addChild(actor);
    actor->binding("zarbo_breathing", true, false);
    auto* skeleton = dynamic_cast<engine::SkeletonNode*>(actor->getSkeleton());
    ASSERT_NE(skeleton, nullptr);
    auto* body = dynamic_cast<engine::Sprite*>(skeleton->getBoneNode("Body")->getVisibleSkins().at(0));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isHSLMode());
    // The flag alone would not show that a program was found. Looking for the uniform's
    // declaration in the fragment source proves that the recolouring shader's text was really
    // loaded.
    EXPECT_NE(body->getShaderProgram()->getFragmentSource().find("uniform float u_dH;"), std::string::npos);
}

TEST_F(HeroFilesTest, EveryStageLoadsTheHerosAtlas)
{
    StageMgr* stages = StageMgr::getInstance();
    for (int id = 1; id <= StageMgr::LAST_STAGE_ID; ++id) {
        const std::vector<std::string> list = StageMgr::textureList(stages->getCFG(id));
        // The list holds names without an extension; the check after the loop makes sure that this
        // name is defined as a plist, the kind of file SetUp loads for the hero.
        EXPECT_NE(std::find(list.begin(), list.end(), "zarbo_hero"), list.end()) << id;
    }
    EXPECT_EQ(TexturesMgr::getInstance()->getDef("zarbo_hero").Type, "plist");
}
