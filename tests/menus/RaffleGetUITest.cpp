/*
 * Checks how a prize is handed out, first through doReward() alone and then through the dialog
 * that grants it when closed. Rows are taken by id from the raffle manager's table, and the
 * effects are read back from the player data, the heart notification, the calls to the host and
 * the cool-down. The cool-down is checked at once, the prize itself only after 0.4 s of simulated
 * time.
 */
#include "menus/RaffleGetUI.h"

#include "foundation/GameNames.h"
#include "menus/RaffleUIMgr.h"

#include "engine/events/InputInjector.h"
#include "engine/ui/Text.h"

#include "tests/menus/RaffleTestFixture.h"

namespace {

class RaffleGetUITest : public test::RaffleTest {
protected:
    // Returns a reference into the manager's own rows, so it must not be used after
    // destroyInstance(). An unknown id throws and so fails the test at the lookup.
    static const RaffleObj& row(const std::string& id)
    {
        for (const RaffleObj& obj : RaffleUIMgr::getInstance()->getRows())
            if (obj.id == id)
                return obj;
        throw std::runtime_error("no raffle row " + id);
    }
};

} // namespace

TEST_F(RaffleGetUITest, EachPrizeIsGrantedAndStartsTheCoolDown)
{
    // Each case states every measured effect, so a prize that also grants something of another one
    // fails.
    struct Case {
        const char* id;
        int hints;
        bool infiniteHp;
        int heartNotices;
        size_t videoShows;
    };
    const Case cases[] = {
        {"oneHint", DataMgr::DEFAULT_HINT + 1, false, 0, 0},
        // Hearts never run out: the count stays at its maximum, the notice still comes.
        {"oneHp", DataMgr::DEFAULT_HINT, false, 1, 0},
        {"twoHp", DataMgr::DEFAULT_HINT, false, 1, 0},
        {"infiniteHp", DataMgr::DEFAULT_HINT, true, 1, 0},
        // No interstitial is ever shown; a video plays, and the raffle adds nothing for it.
        {"interstitial", DataMgr::DEFAULT_HINT, false, 0, 0},
        {"video", DataMgr::DEFAULT_HINT, false, 0, 1},
        {"goldenSkin", DataMgr::DEFAULT_HINT, false, 0, 0},
    };
    setVideoReady(true);
    for (const Case& c : cases) {
        DataMgr::reset();
        std::filesystem::remove(writableDir() + "user_data.dt");
        // Without this the previous prize's cool-down would still run, and the isCanRaffle() check
        // would pass even if doReward() stored nothing.
        engine::UserDefault::getInstance()->reset();
        registry().clearCalls();
        // Lives for one round of the loop; its destructor removes the observer, so counts do not
        // mix between cases.
        test::NotificationCounter heartNotices(NOTIFACATION_HEART_CHGED);

        RaffleGetUI::doReward(row(c.id));
        EXPECT_FALSE(RaffleUIMgr::getInstance()->isCanRaffle()) << c.id;
        director()->runFor(0.4);
        EXPECT_EQ(DataMgr::getInstance()->getHint(), c.hints) << c.id;
        EXPECT_EQ(DataMgr::getInstance()->getHeart(), DataMgr::MAX_HEART) << c.id;
        EXPECT_EQ(DataMgr::getInstance()->isInfiniteHp(), c.infiniteHp) << c.id;
        EXPECT_EQ(heartNotices.count, c.heartNotices) << c.id;
        EXPECT_EQ(callsTo("com/tavol/ads/AdsMgr", "showVideo").size(), c.videoShows) << c.id;
        // Whole seconds are counted: 0.4 s after the prize 600 are left, or 599 if the clock has
        // passed into the next second.
        EXPECT_GE(RaffleUIMgr::getInstance()->getLeftTime(), 599) << c.id;
    }
}

TEST_F(RaffleGetUITest, TheDialogShowsThePrizeAndKeepsTheBackKey)
{
    RaffleUI* raffle = open();
    RaffleGetUI* prize = RaffleGetUI::create(raffle, &row("oneHint"));
    ASSERT_NE(prize, nullptr);
    // Added after the raffle with the same parent and z-order, so the prize dialog lies above it.
    opener()->addChild(prize, UIHelper::TOP_Z_ORDER);
    director()->runFor(0.3);
    EXPECT_EQ(nodeIn<engine::ui::Text>(prize, "TitleText")->getString(), TextMgr::VALUE("TID_RAFFLE_TITLE_PRIZE"));
    EXPECT_EQ(nodeIn<engine::ui::Text>(prize, "MsgText")->getString(), TextMgr::VALUE("TID_RAFFLE_MSG_ONE_HINT"));
    EXPECT_TRUE(showsFrame(nodeIn<engine::Sprite>(prize, "RaffleSprite"), "raffle_hint.png"));
    EXPECT_EQ(button(prize, "OkBT")->getTitleText(), TextMgr::VALUE("TID_RAFFLE_OK_BT"));

    engine::InputInjector::pressBack();
    // The dialog takes the key without closing, so the prize can still be collected with OkBT.
    EXPECT_EQ(prize->getParent(), opener());
    EXPECT_EQ(raffle->getParent(), opener()) << "the raffle beneath never hears the key";

    engine::AudioEngine::clearCalls();
    tapNode(button(prize, "OkBT"));
    EXPECT_EQ(prize->getParent(), nullptr);
    EXPECT_EQ(countOf(playedFiles(), "ui_close.mp3"), 1u);
    director()->runFor(0.4);
    // Nothing called doReward() directly here, so the extra hint comes from closing the dialog.
    EXPECT_EQ(DataMgr::getInstance()->getHint(), DataMgr::DEFAULT_HINT + 1);
}
