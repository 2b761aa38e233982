/*
 * Checks the holiday gift dialog on the main menu: the dates on which it appears, what taking it
 * grants, and how it blocks the menu beneath. Tests set the wall clock first and then open the
 * menu, since the date is judged when the menu opens. The taken mark, hints and hearts live in
 * DataMgr, so a gift taken in one visit affects the next. Notifications are collected in m_posted
 * in the order they arrive.
 */
#include "menus/EndUI.h"
#include "menus/HolidayGiftUI.h"

#include "foundation/GameNames.h"

#include "engine/events/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "tests/menus/MainMenuTestFixture.h"

namespace {

class HolidayGiftUITest : public test::MainMenuTest {
protected:
    // Ten days after the start, well clear of both ends of the window.
    static constexpr int64_t IN_WINDOW = HOLIDAY_START + 10 * 86400;

    HolidayGiftUI* giftOf(ManinMenu* menu) const { return childOfType<HolidayGiftUI>(menu); }

    // Appends the name to m_posted on each post. The handler captures the pointer and not the
    // text, so the name must outlive the registration; the notification constants do.
    void observe(const char* notification)
    {
        engine::NotificationCenter::getInstance()->addObserver(
            &m_observer, [this, notification](engine::Ref*) { m_posted.push_back(notification); }, notification);
    }

    struct Observer : engine::Ref {};
    // Serves only as the key under which the handlers are registered, so one removeAllObservers
    // call drops them together. They capture the fixture and must be gone before it is.
    Observer m_observer;
    std::vector<std::string> m_posted;
};

// Both ends of the window are left out.
TEST_F(HolidayGiftUITest, GiftShowsOnlyStrictlyInsideTheHolidayWindow)
{
    const std::pair<int64_t, bool> cases[] = {
        {HOLIDAY_START - 1, false}, {HOLIDAY_START, false}, {HOLIDAY_START + 1, true},
        {HOLIDAY_END - 1, true},    {HOLIDAY_END, false},   {HOLIDAY_END + 86400 * 365, false},
    };
    // One second decides at either end: the start itself shows nothing, the start plus 1 shows the
    // gift, and the end shows nothing again.
    for (const auto& [now, shown] : cases) {
        SCOPED_TRACE(now);
        engine::Clock::setWallSeconds(now);
        ManinMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(giftOf(menu) != nullptr, shown);
    }
}

TEST_F(HolidayGiftUITest, ShowingAnswersFalseWhetherOrNotItShows)
{
    engine::Clock::setWallSeconds(IN_WINDOW);
    engine::Node* parent = engine::Node::create();
    EXPECT_FALSE(HolidayGiftUI::showHolidayGiftUI(parent, 7));
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren().at(0)->getLocalZOrder(), 7);

    // Marks the gift as taken without going through the dialog. The second call must then add
    // nothing, so the count stays at the one child from the first call.
    DataMgr::getInstance()->getHolidayGift(HolidayGiftUI::GIFT_KEY);
    EXPECT_FALSE(HolidayGiftUI::showHolidayGiftUI(parent, 7));
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(HolidayGiftUITest, EveryVisitShowsTheGiftUntilItIsTaken)
{
    engine::Clock::setWallSeconds(IN_WINDOW);
    engine::AudioEngine::clearCalls();
    ManinMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    HolidayGiftUI* gift = giftOf(menu);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(countOf(playedFiles(), "new_level_show.mp3"), 1u);
    // Guards the comparison below, which would also pass if the text were missing and both sides
    // were empty.
    ASSERT_FALSE(TextMgr::VALUE("TID_HOLIDAYGIFT_MSG_TEXT").empty());
    EXPECT_EQ(nodeIn<engine::ui::Text>(gift, "MsgText")->getString(), TextMgr::VALUE("TID_HOLIDAYGIFT_MSG_TEXT"));
    EXPECT_EQ(nodeIn<engine::ui::Button>(gift, "GetGiftBT")->getTitleText(),
              TextMgr::VALUE("TID_HOLIDAYGIFT_GETGIFT_BT"));

    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(giftOf(menu), nullptr);
}

TEST_F(HolidayGiftUITest, TakingTheGiftAddsThreeHintsAndHeartsOnce)
{
    engine::Clock::setWallSeconds(IN_WINDOW);
    DataMgr::getInstance()->setHint(4);
    ManinMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    HolidayGiftUI* gift = giftOf(menu);
    ASSERT_NE(gift, nullptr);
    director()->runFor(0.5);
    // Registered after the menu has opened and run for a while, so that m_posted holds just what
    // taking the gift posts.
    observe(NOTIFACATION_HINT_CHGED);
    observe(NOTIFACATION_HEART_CHGED);
    engine::AudioEngine::clearCalls();

    tapWidget(nodeIn(gift, "GetGiftBT"));
    EXPECT_EQ(giftOf(menu), nullptr);
    // The 4 hints set above plus the gift's 3. Hearts are filled to the maximum and not raised by
    // a fixed number.
    EXPECT_EQ(DataMgr::getInstance()->getHint(), 7);
    EXPECT_EQ(DataMgr::getInstance()->getHeart(), DataMgr::MAX_HEART);
    EXPECT_TRUE(DataMgr::getInstance()->isGetHolidayGift(HolidayGiftUI::GIFT_KEY));
    EXPECT_EQ(countOf(playedFiles(), "buy_hint_success_remind.mp3"), 1u);
    // The tip shows on the menu.
    auto* tip = nodeIn<engine::ui::Text>(menu, "NoWeixinText");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getString(), TextMgr::VALUE("TID_UI_HOLIDAY_GIFT_TIPS"));
    director()->runFor(0.4);
    // Compares the whole list, so a repeated post or the heart change arriving before the hint
    // change fails too.
    EXPECT_EQ(m_posted, (std::vector<std::string>{NOTIFACATION_HINT_CHGED, NOTIFACATION_HEART_CHGED}));
    engine::NotificationCenter::getInstance()->removeAllObservers(&m_observer);

    // Taken for good: not in this window, not after a restart.
    EXPECT_EQ(giftOf(openMenu()), nullptr);
    // Dropping the DataMgr instance stands for a restart: the taken mark and the 7 hints must come
    // back from what was saved.
    DataMgr::reset();
    EXPECT_EQ(giftOf(openMenu()), nullptr);
    EXPECT_EQ(DataMgr::getInstance()->getHint(), 7);
}

TEST_F(HolidayGiftUITest, BackKeyDoesNothingWhileTheGiftIsOpen)
{
    engine::Clock::setWallSeconds(IN_WINDOW);
    ManinMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(giftOf(menu), nullptr);
    // The key must neither close the gift nor open the exit dialog behind it, and the menu's
    // buttons must stay enabled.
    pressBack();
    director()->tick();
    EXPECT_NE(giftOf(menu), nullptr);
    EXPECT_EQ(childOfType<EndUI>(menu), nullptr);
    EXPECT_TRUE(menu->isButtonsEnabled());
    // Nor does a tap beside the dialog reach the menu.
    tapPoint(engine::Vec2(40, 40));
    EXPECT_EQ(director()->getRunningScene()->getChildren().at(0), menu);
}

} // namespace
