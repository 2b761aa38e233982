/*
 * Checks a single Prop in a running scene: its layout, the selected panel, the sound and
 * notification of a selection, the bobbing picture, its use and its touch area. The fixture opens
 * a view, runs a scene and registers an observer before each test, and the observer collects the
 * posted objects in m_posted. Tests make items with addItem, change them through setSelected or
 * beenUsed, advance the director with run where an animation matters, then read nodes, log lines
 * and recorded audio calls. The expected numbers follow from the 80 x 60 small background and the
 * item's centre at (300, 200).
 */
#include "stage/Prop.h"

#include "foundation/GameNames.h"

#include "tests/stage/StageTestFixture.h"

#include "engine/base/GLView.h"
#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace {

using engine::Vec2;

class PropTest : public test::StageTest {
protected:
    void SetUp() override
    {
        test::StageTest::SetUp();
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("test");
        // Frame and design size are equal, so one design point is one frame pixel and the
        // coordinates in the tests need no scaling.
        view->setFrameSize(1136, 640);
        view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
        director->setOpenGLView(view);
        m_scene = engine::Scene::create();
        director->runWithScene(m_scene);
        // The callback captures this, so the registration must not outlive the fixture; TearDown
        // removes it by the same &m_observer key.
        engine::NotificationCenter::getInstance()->addObserver(
            &m_observer, [this](engine::Ref* object) { m_posted.push_back(object); }, NOTIFACATION_PROP_STATE_CHG);
    }

    void TearDown() override
    {
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_observer);
        test::StageTest::TearDown();
    }

    // An item of the fixture's look: picture "key.png", the given texts,
    // centred at (300, 200) in the running scene.
    Prop* addItem(const std::string& name = "Key", const std::string& intro = "Opens a door",
                  const std::string& resource = "key.png")
    {
        PropDef def;
        def.ID = name;
        def.Name = name;
        def.Intro = intro;
        def.Resource = resource;
        Prop* item = Prop::create(def);
        // A failed create goes back as nullptr for the caller's ASSERT_NE; only a finished item is
        // placed and added.
        if (item != nullptr) {
            item->setPosition(300, 200);
            m_scene->addChild(item);
        }
        return item;
    }

    // Counts the PLAY calls for one file and skips every other operation. The count is cumulative,
    // so a silent step shows as an unchanged number, not as 0.
    static int soundPlays(const std::string& file)
    {
        const auto& calls = engine::AudioEngine::getCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
            return call.operation == engine::AudioEngine::Operation::PLAY && call.file == file;
        }));
    }

    static void run(double seconds) { engine::Director::getInstance()->runFor(seconds); }

    // Carries no data; its address serves as the key for adding and removing the observer.
    struct Observer : engine::Ref {};
    Observer m_observer;
    // One entry per post, in order. The pointers are not retained and serve for counting and
    // comparing only.
    std::vector<engine::Ref*> m_posted;
    engine::Scene* m_scene = nullptr;
};

} // namespace

TEST_F(PropTest, AnItemIsTheSizeOfItsSmallBackgroundWithThePanelHidden)
{
    Prop* item = addItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize().width, 80);
    EXPECT_EQ(item->getContentSize().height, 60);
    EXPECT_EQ(item->getAnchorPoint().x, 0.5f);
    EXPECT_EQ(item->getAnchorPoint().y, 0.5f);
    EXPECT_FALSE(item->selected);
    EXPECT_TRUE(item->getNormalBg()->isVisible());
    EXPECT_FALSE(item->getSelectedBg()->isVisible());
    EXPECT_FALSE(item->getNameLabel()->isVisible());
    EXPECT_FALSE(item->getIntroLabel()->isVisible());
    ASSERT_NE(item->getIcon(), nullptr);
    EXPECT_EQ(item->getIcon()->getPosition().x, 40);
    EXPECT_EQ(item->getIcon()->getPosition().y, 30);
    // Both texts belong to the panel: the name starts at the small background's right edge, x 80,
    // at 68% of the height (40.8), the description at 32% (19.2).
    EXPECT_EQ(item->getNameLabel()->getPosition().x, 80);
    EXPECT_FLOAT_EQ(item->getNameLabel()->getPosition().y, 60 * 0.68f);
    EXPECT_FLOAT_EQ(item->getIntroLabel()->getPosition().y, 60 * 0.32f);
    EXPECT_EQ(item->getNameLabel()->getString(), "Key");
    EXPECT_EQ(item->getIntroLabel()->getSystemFontSize(), 20);
    EXPECT_EQ(item->getSize().width, 80);
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(PropTest, ThePanelHoldsThePictureAndTheLongerText)
{
    struct Case {
        const char* name;
        const char* intro;
    };
    // Each text is the longer one in turn, so a panel sized from only the name or only the
    // description fails one of the cases.
    const Case cases[] = {{"A rather long name", "Short"}, {"Key", "A description longer than the name"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prop* item = addItem(c.name, c.intro);
        ASSERT_NE(item, nullptr);
        const float longer =
            std::max(item->getNameLabel()->getContentSize().width, item->getIntroLabel()->getContentSize().width);
        // If both texts measured 0, the panel would be 80 * 1.3 = 104 wide whichever text was
        // used, and the next check would prove nothing.
        EXPECT_GT(longer, 0);
        EXPECT_FLOAT_EQ(item->getSelectedBg()->getPreferredSize().width, 80 * 1.3f + longer);
        EXPECT_EQ(item->getSelectedBg()->getPreferredSize().height, 60);
        // getSize follows the selection: 80 wide while unselected, the panel's width from here on.
        item->setSelected(true);
        EXPECT_FLOAT_EQ(item->getSize().width, 80 * 1.3f + longer);
    }
}

TEST_F(PropTest, SelectingShowsThePanelPlaysTheSoundAndAlwaysPosts)
{
    Prop* item = addItem();
    ASSERT_NE(item, nullptr);

    item->setSelected(false); // already unselected: no sound, still posted
    EXPECT_EQ(soundPlays(Prop::SELECT_SOUND), 0);
    // An ASSERT, because the next line indexes m_posted and must not run on an empty vector.
    ASSERT_EQ(m_posted.size(), 1u);
    EXPECT_EQ(m_posted[0], item);

    item->setSelected(true);
    EXPECT_TRUE(item->selected);
    EXPECT_EQ(soundPlays(Prop::SELECT_SOUND), 1);
    EXPECT_EQ(m_posted.size(), 2u);
    EXPECT_FALSE(item->getNormalBg()->isVisible());
    EXPECT_TRUE(item->getSelectedBg()->isVisible());
    EXPECT_TRUE(item->getNameLabel()->isVisible());
    EXPECT_TRUE(item->getIntroLabel()->isVisible());

    item->setSelected(false);
    // Still 1 from the selection before: deselecting is silent, though it posts for the third
    // time.
    EXPECT_EQ(soundPlays(Prop::SELECT_SOUND), 1);
    EXPECT_EQ(m_posted.size(), 3u);
    EXPECT_TRUE(item->getNormalBg()->isVisible());
    EXPECT_FALSE(item->getSelectedBg()->isVisible());
}

TEST_F(PropTest, ASelectedPictureBobsAndComesBackToTheCentre)
{
    Prop* item = addItem();
    ASSERT_NE(item, nullptr);
    engine::Sprite* icon = item->getIcon();
    item->setSelected(true);
    // Up 10 in 0.25 s, down in 0.25 s, twice, then a 0.3 s pause: 1.3 s a round.
    struct Sample {
        double at;
        float y;
    };
    // The rest height is 30, half of 60. At 1.25 s the picture is in the pause that lasts from 1.0
    // to 1.3 s; 1.55 s is 0.25 s into the second round, so it is at the top again.
    const Sample samples[] = {{0.25, 40}, {0.5, 30}, {0.75, 40}, {1.0, 30}, {1.25, 30}, {1.55, 40}};
    double now = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // The samples hold absolute times while run takes a duration, so only the difference is
        // played.
        run(s.at - now);
        now = s.at;
        EXPECT_NEAR(icon->getPosition().y, s.y, 0.5);
        EXPECT_EQ(icon->getPosition().x, 40);
    }
    item->setSelected(false);
    // The last sample left the picture at 40 and no frame has run since, so setSelected itself
    // must have put it back.
    EXPECT_EQ(icon->getPosition().y, 30);
    // Bobbing that went on from 0.25 s into its round would now be at 0.75 s, a peak at 40.
    run(0.5);
    EXPECT_EQ(icon->getPosition().y, 30); // the bobbing stopped
}

TEST_F(PropTest, AUsedItemGrowsFadesAndLeaves)
{
    Prop* item = addItem();
    ASSERT_NE(item, nullptr);
    // Selected first, so that the panel and both texts are on show and beenUsed has something to
    // hide.
    item->setSelected(true);
    // The target is a scene point, but the picture's position is relative to the item: 500 - 260 =
    // 240 and 400 - 170 = 230.
    item->beenUsed(Vec2(500, 400));
    engine::Sprite* icon = item->getIcon();
    EXPECT_FALSE(item->getNormalBg()->isVisible());
    EXPECT_FALSE(item->getSelectedBg()->isVisible());
    EXPECT_FALSE(item->getNameLabel()->isVisible());
    EXPECT_FALSE(item->getIntroLabel()->isVisible());
    // The item's bottom-left corner is at (260, 170) in the scene.
    EXPECT_EQ(icon->getPosition().x, 240);
    EXPECT_EQ(icon->getPosition().y, 230);
    run(0.3);
    EXPECT_NEAR(icon->getScale(), 1.2, 0.01);
    EXPECT_EQ(item->getParent(), m_scene);
    item->retain(); // the test's own reference, to look at the item once it has left
    // 0.65 s after the use in total: the growth seen at 0.3 s is over and the item has taken
    // itself out of the scene.
    run(0.35);
    EXPECT_EQ(item->getParent(), nullptr);
    // Only the test's reference is left, so neither the scene nor a finished action still holds
    // the item.
    EXPECT_EQ(item->getReferenceCount(), 1u);
    item->release();
}

TEST_F(PropTest, WithoutItsPictureAnItemStillWorksAndLeavesAtOnceWhenUsed)
{
    Prop* item = addItem("Grapple", "Climbs", "no_such_frame.png");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getIcon(), nullptr);
    EXPECT_TRUE(engine::Log::contains("prop Grapple: no picture frame no_such_frame.png"));
    item->setSelected(true);
    EXPECT_TRUE(item->getSelectedBg()->isVisible());
    item->setSelected(false);
    EXPECT_TRUE(item->getNormalBg()->isVisible());
    // With no picture to animate there is nothing to wait for: the item leaves within the call,
    // before any frame runs.
    item->beenUsed(Vec2(0, 0));
    EXPECT_EQ(item->getParent(), nullptr);
}

TEST_F(PropTest, ATouchCountsOnTheBackgroundOnShow)
{
    // The panel must reach x 380, 120 points from the item's left edge at 260. Its fixed part is
    // only 104 wide, so the long description has to supply the rest.
    Prop* item = addItem("Key", "A description longer than the small background");
    ASSERT_NE(item, nullptr);
    // The item spans x 260..340, y 170..230; the panel reaches further right.
    struct Case {
        Vec2 point;
        bool unselected;
        bool selected;
    };
    // The corners (260, 170) and (340, 230) count as inside. (380, 200) lies on the panel alone,
    // (300, 240) is above both backgrounds and (250, 200) is left of both.
    const Case cases[] = {
        {Vec2(300, 200), true, true},  {Vec2(260, 170), true, true},  {Vec2(340, 230), true, true},
        {Vec2(380, 200), false, true}, {Vec2(300, 240), false, false}, {Vec2(250, 200), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        engine::Touch* touch = engine::Touch::create(0, c.point);
        // Set explicitly, because the item is shared and the case before left it selected.
        item->setSelected(false);
        EXPECT_EQ(item->isTouched(touch), c.unselected);
        item->setSelected(true);
        EXPECT_EQ(item->isTouched(touch), c.selected);
    }
}
