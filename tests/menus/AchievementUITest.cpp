/*
 * Drives the two achievement dialogs, the announcement of a single row and the paged grid of the
 * whole table, by taps and the back key. The fixture counts close notices and the back keys that
 * slip past a dialog to the scene, while recorded sounds and host calls show the remaining
 * effects. Time passes in frames of a sixtieth of a second, so tick counts stand for animation,
 * capture and lock times. Tests that reuse the counters or recordings for several cases either
 * reset them or expect running totals.
 */
#include "menus/CollectAchievementUI.h"
#include "menus/ShowAchievementUI.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include "tests/menus/AchievementTestFixture.h"

#include <filesystem>
#include <functional>

namespace {

class AchievementUITest : public test::AchievementTest {
protected:
    void SetUp() override
    {
        AchievementTest::SetUp();
        m_observer = engine::Node::create();
        // The node is not put in any scene, so this reference is what keeps it alive until the
        // teardown releases it.
        m_observer->retain();
        engine::NotificationCenter::getInstance()->addObserver(
            m_observer, [this](engine::Ref*) { ++m_closes; }, NOTIFACATION_ACHIEVEMENT_UI_CLOSE);
        // A key listener below the dialogs, on the scene.
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::KeyCode, engine::Event*) { ++m_keysBelow; };
        // Tied to the scene, the listener ranks below anything drawn over it, so it hears a key
        // only when no dialog has stopped it.
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene());
    }

    void TearDown() override
    {
        // The callback holds this fixture, so it is removed before the observer is released and
        // before the base class tears down.
        engine::NotificationCenter::getInstance()->removeAllObservers(m_observer);
        m_observer->release();
        AchievementTest::TearDown();
    }

    // The game's first achievement, announced over the scene and opened.
    ShowAchievementUI* announceFirst()
    {
        const AchievementDef def = AchievementMgr::getInstance()->getAchievementDefs().at(0);
        EXPECT_TRUE(AchievementMgr::getInstance()->showAchievevment(scene(), &def));
        tick(20);  // past the opening animation
        const auto dialogs = dialogsOver<ShowAchievementUI>(scene());
        // The newest dialog is the last child found. Null tells the test that none was opened.
        return dialogs.empty() ? nullptr : dialogs.back();
    }

    std::vector<host::HostRegistry::Call> shares() const
    {
        return callsTo("com/framework/common/Share", "shareToWXWithWebpage");
    }

    // Close notices heard since the test began or last reset the count.
    int m_closes = 0;
    // Key releases that reached the scene, which stays at zero while a dialog keeps the keys.
    int m_keysBelow = 0;

private:
    engine::Node* m_observer = nullptr;
};

// Twelve rows of which the ones listed are earned.
std::vector<std::string> gridRows(int count)
{
    std::vector<std::string> rows;
    for (int i = 1; i <= count; ++i) {
        char row[128];
        // Ids and stages run on with the row number, while pictures and texts start again after
        // twelve: row 13 is "g13" on stage 13 with picture and texts 01.
        std::snprintf(row, sizeof row, "g%02d,%d,success,,0,0,achievement_%02d,TID_CJ_TITLE_%02d,TID_CJ_MSG_%02d", i, i,
                      (i - 1) % 12 + 1, (i - 1) % 12 + 1, (i - 1) % 12 + 1);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST_F(AchievementUITest, TheAnnouncementShowsTheRowsTextsAndPicture)
{
    ShowAchievementUI* dialog = announceFirst();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(countOf(playedFiles(), "new_level_show.mp3"), 1u);
    auto* title = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(dialog, "TitleText"));
    auto* message = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(dialog, "MsgText"));
    auto* picture = dynamic_cast<engine::Sprite*>(UIHelper::getChild(dialog, "AchievementSprite"));
    auto* share = dynamic_cast<engine::ui::Button*>(UIHelper::getChild(dialog, "ShareBT"));
    // One check covers four casts, and a child that is missing or of another type ends the test
    // before it is used.
    ASSERT_TRUE(title && message && picture && share);
    EXPECT_EQ(title->getString(), "First Steps");
    EXPECT_EQ(message->getString(), "Entered the first stage.");
    EXPECT_EQ(share->getTitleText(), "Share");
    // The picture has to come from the shared atlas, which the base fixture loads before any
    // dialog is made.
    ASSERT_NE(picture->getSpriteFrame(), nullptr);
    EXPECT_EQ(picture->getContentSize(), engine::Size(200, 200));
    EXPECT_TRUE(picture->getMissingName().empty());
    // The authored file and its frames load without a fault.
    for (const std::string& line : engine::Log::lines())
        EXPECT_EQ(line.find("layer_show_achievement"), std::string::npos) << line;
}

TEST_F(AchievementUITest, ClosingByButtonOrBackKeyAnnouncesTheCloseOnce)
{
    struct Case {
        const char* name;
        // Takes the dialog because the button has to be found inside it; the back key needs no
        // target.
        std::function<void(ShowAchievementUI*)> close;
    };
    const Case cases[] = {
        {"button", [](ShowAchievementUI* d) { tapNode(UIHelper::getChild(d, "CloseBT")); }},
        {"back key", [](ShowAchievementUI*) { engine::InputInjector::pressBack(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_closes = 0;
        m_keysBelow = 0;
        engine::AudioEngine::clearCalls();
        // The saved flag goes with the object in memory, so the same achievement is new again in
        // the second case.
        std::filesystem::remove(writableDir() + "user_data.dt");
        DataMgr::reset();
        ShowAchievementUI* dialog = announceFirst();
        ASSERT_NE(dialog, nullptr);
        c.close(dialog);
        tick(1);
        EXPECT_EQ(m_closes, 1);
        EXPECT_TRUE(dialogsOver<ShowAchievementUI>(scene()).empty());
        EXPECT_EQ(countOf(playedFiles(), "ui_close.mp3"), 1u);
        // The key that closes the dialog must stop there, or one press would also act on what lies
        // below.
        EXPECT_EQ(m_keysBelow, 0);
    }
    // With the dialog gone the key reaches the scene again.
    engine::InputInjector::pressBack();
    EXPECT_EQ(m_keysBelow, 1);
}

TEST_F(AchievementUITest, SharingLocksTheButtonsAndSharesThePictureWithTheStoreLink)
{
    // Set before the tap, as the store link that is shared carries this name after "?id=".
    hostAnswers().answers.packageName = "com.zarbo.escape";
    ShowAchievementUI* dialog = announceFirst();
    ASSERT_NE(dialog, nullptr);
    tapNode(UIHelper::getChild(dialog, "ShareBT"));
    EXPECT_FALSE(dialog->isButtonsEnabled());

    // Locked: neither the close button nor the back key acts, and the key
    // still stops at the dialog.
    tapNode(UIHelper::getChild(dialog, "CloseBT"));
    engine::InputInjector::pressBack();
    EXPECT_EQ(m_closes, 0);
    EXPECT_EQ(m_keysBelow, 0);

    // At sixty frames a second 0.8 s is 48 frames, so 50 cover the capture and the share that
    // follows it.
    tick(50);  // the capture after 0.8 s, the share the frame after
    const auto calls = shares();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(0).asString(), "First Steps");
    EXPECT_EQ(calls[0].args.at(1).asString(), "Entered the first stage.");
    EXPECT_EQ(calls[0].args.at(2).asString(), UIHelper::storePageLink());
    EXPECT_NE(calls[0].args.at(2).asString().find("?id=com.zarbo.escape"), std::string::npos);
    EXPECT_EQ(calls[0].args.at(3).asString(), "screenshoot.png");
    engine::Image shot;
    ASSERT_TRUE(shot.loadPNG(writableDir() + "screenshoot.png"));
    // As wide as the achievement's sprite, so the capture holds the picture and not the whole
    // screen.
    EXPECT_EQ(shot.width(), 200);

    // With the 50 frames above and one for each of the two taps this makes 92, just past the 90
    // frames of the lock.
    tick(40);  // 1.5 s after the tap
    EXPECT_TRUE(dialog->isButtonsEnabled());
    engine::InputInjector::pressBack();
    EXPECT_EQ(m_closes, 1);
}

TEST_F(AchievementUITest, AShareWhoseSceneIsReplacedDuringTheCaptureSharesNothing)
{
    ShowAchievementUI* dialog = announceFirst();
    ASSERT_NE(dialog, nullptr);
    tapNode(UIHelper::getChild(dialog, "ShareBT"));
    // The scene goes before the capture is due, taking the dialog with it.
    director()->replaceScene(engine::Scene::create());
    // A full second, well past the 48 frames after which the capture would have run.
    tick(60);
    EXPECT_TRUE(shares().empty());
    EXPECT_FALSE(std::filesystem::exists(writableDir() + "screenshoot.png"));
}

TEST_F(AchievementUITest, TheGridPutsSixAPageWithDotsForThePages)
{
    // Fourteen rows fill two pages of six and leave two items on a third.
    putAchievements(gridRows(14));
    // Marks the sixth row as earned without opening an announcement. It comes before the grid is
    // made, and that item is the bright one among those checked below.
    DataMgr::getInstance()->getAchievement("g06");
    engine::AudioEngine::clearCalls();
    CollectAchievementUI* grid = CollectAchievementUI::create();
    ASSERT_NE(grid, nullptr);
    scene()->addChild(grid);
    EXPECT_EQ(countOf(playedFiles(), "ui_open.mp3"), 1u);

    auto* view = dynamic_cast<engine::ui::PageView*>(UIHelper::getChild(grid, "CollectPageView"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getPageCount(), 3u);
    EXPECT_FLOAT_EQ(view->getCustomScrollThreshold(), 0.3f);
    const engine::Size page = view->getContentSize();
    EXPECT_EQ(view->getPage(0)->getContentSize(), page);

    // Places are fractions of the page: columns at 0.2, 0.5 and 0.8 of its width, rows at 0.76 and
    // 0.35 of its height, with the upper row filled first.
    struct Item {
        int index;  // from 1
        size_t page;
        float fx, fy;
        bool earned;
    };
    const Item items[] = {
        {1, 0, 0.2f, 0.76f, false}, {2, 0, 0.5f, 0.76f, false}, {3, 0, 0.8f, 0.76f, false},
        {4, 0, 0.2f, 0.35f, false}, {6, 0, 0.8f, 0.35f, true},  {7, 1, 0.2f, 0.76f, false},
        {12, 1, 0.8f, 0.35f, false}, {13, 2, 0.2f, 0.76f, false}, {14, 2, 0.5f, 0.76f, false},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.index);
        // Slots start again on each page: item 7 is slot 0 of page 1, item 12 its slot 5, and item
        // 14 slot 1 of page 2.
        const size_t slot = static_cast<size_t>((item.index - 1) % 6);
        engine::Node* node = view->getPage(item.page)->getChildren().at(slot);
        EXPECT_FLOAT_EQ(node->getPositionX(), item.fx * page.width);
        EXPECT_FLOAT_EQ(node->getPositionY(), item.fy * page.height);
        EXPECT_EQ(node->getOpacity(), item.earned ? 255 : 100);
        // An item not yet earned hands its lower opacity down, so picture and plate dim with it.
        // An earned one is at full opacity and has no need to.
        EXPECT_EQ(node->isCascadeOpacityEnabled(), !item.earned);

        ASSERT_EQ(node->getChildrenCount(), 2u);
        engine::Node* picture = node->getChildren().at(0);
        EXPECT_FLOAT_EQ(picture->getScale(), 0.7f);
        EXPECT_EQ(picture->getPosition(), engine::Vec2(0, 0));
        auto* plate = dynamic_cast<engine::ui::Button*>(node->getChildren().at(1));
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->getPosition(), engine::Vec2(0, -113));
        EXPECT_FLOAT_EQ(plate->getScale(), 0.71f);
        // The plate is a button used as a label, so it is disabled and takes no taps.
        EXPECT_FALSE(plate->isEnabled());
        EXPECT_FLOAT_EQ(plate->getTitleFontSize(), 24);
        // The texts repeat as the rows do, so item 13 carries the message of item 1.
        EXPECT_EQ(plate->getTitleText(), TextMgr::VALUE(format("TID_CJ_MSG_%02d", (item.index - 1) % 12 + 1)));
        ASSERT_EQ(plate->getChildrenCount(), 1u);
        EXPECT_EQ(plate->getChildren().at(0)->getLocalZOrder(), -1);
    }

    // Three dots 7 % of the parent's width apart, centred; the page on show bright.
    engine::Node* parent = view->getParent();
    const float width = parent->getContentSize().width;
    // Dot i stands at 0.5 + (i - 1) * 0.07 of the width. The height is a share of the width too: a
    // parent 1000 wide has its dots at 430, 500 and 570, all 40 up.
    const float expectedX[] = {0.43f, 0.5f, 0.57f};
    for (int i = 0; i < 3; ++i) {
        engine::Node* point = parent->getChildByName(format("Point%d", i));
        ASSERT_NE(point, nullptr) << i;
        EXPECT_NEAR(point->getPositionX(), expectedX[i] * width, 1e-3);
        EXPECT_NEAR(point->getPositionY(), 0.04f * width, 1e-3);
    }
    // The dots are read after a few frames, not at once, both here and after the page change.
    tick(7);
    EXPECT_EQ(parent->getChildByName("Point0")->getOpacity(), 255);
    EXPECT_EQ(parent->getChildByName("Point1")->getOpacity(), 120);
    view->setCurrentPageIndex(2);
    tick(7);
    EXPECT_EQ(parent->getChildByName("Point0")->getOpacity(), 120);
    EXPECT_EQ(parent->getChildByName("Point2")->getOpacity(), 255);
    for (const std::string& line : engine::Log::lines())
        EXPECT_EQ(line.find("layer_collect_achievement"), std::string::npos) << line;
}

TEST_F(AchievementUITest, TheGridClosesByButtonOrBackKeyAndKeepsTheKey)
{
    // A table with just its header still opens a grid, with no pages and no dots.
    putAchievements({});
    CollectAchievementUI* grid = CollectAchievementUI::create();
    ASSERT_NE(grid, nullptr);
    scene()->addChild(grid);
    auto* view = dynamic_cast<engine::ui::PageView*>(UIHelper::getChild(grid, "CollectPageView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPageCount(), 0u);
    EXPECT_EQ(view->getParent()->getChildByName("Point0"), nullptr);

    engine::InputInjector::pressBack();
    EXPECT_EQ(m_keysBelow, 0);
    EXPECT_TRUE(dialogsOver<CollectAchievementUI>(scene()).empty());
    EXPECT_EQ(countOf(playedFiles(), "ui_close.mp3"), 1u);

    tick(15);  // past the close sound's minimum interval
    grid = CollectAchievementUI::create();
    scene()->addChild(grid);
    tick(1);
    tapNode(UIHelper::getChild(grid, "CloseBT"));
    EXPECT_TRUE(dialogsOver<CollectAchievementUI>(scene()).empty());
    // The recording was not cleared in between, so this is the total of both closings.
    EXPECT_EQ(countOf(playedFiles(), "ui_close.mp3"), 2u);
    EXPECT_EQ(m_closes, 0);  // the grid announces nothing
}
