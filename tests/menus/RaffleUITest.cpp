/*
 * Plays the raffle dialog as a player would, with simulated taps, the back key and stepped
 * director time, and checks the cards, buttons, sounds and dialogs that result. What the deal
 * depends on, the prize table and whether a video is ready, has to be set before open(), since the
 * cards are dealt at opening. From there the flow is shuffle, tap on a card, reveal, prize dialog,
 * OK and cool-down. Timing checks add up successive runFor calls, so one more call shifts the
 * checks after it.
 */
#include "menus/RaffleUI.h"

#include "foundation/Format.h"
#include "menus/RaffleGetUI.h"
#include "menus/RaffleUIMgr.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/InputInjector.h"
#include "engine/ui/Text.h"

#include "tests/menus/RaffleTestFixture.h"

#include <cmath>
#include <map>
#include <set>

namespace {

using Card = RaffleUI::RewardObj;

// Holds no state of its own: the helpers are static and read the dialog handed to them. They rely
// on getCards() keeping its order, so that an index names the same card before and after a shuffle
// or a pick while its homePosition changes.
class RaffleUITest : public test::RaffleTest {
protected:
    static std::vector<engine::Vec2> homes(RaffleUI* raffle)
    {
        std::vector<engine::Vec2> result;
        for (const Card& card : raffle->getCards())
            result.push_back(card.homePosition);
        return result;
    }

    static std::set<std::pair<float, float>> asSet(const std::vector<engine::Vec2>& points)
    {
        // Drops the order and merges equal points, compared exactly as floats. Five cards that
        // match a set of five places therefore stand on five different places; two cards on one
        // place would leave only four entries.
        std::set<std::pair<float, float>> result;
        for (const engine::Vec2& p : points)
            result.insert({p.x, p.y});
        return result;
    }

    // Share of `tries` picks from the touched card at `index` that turn up
    // each id.
    static std::map<std::string, double> pickShares(RaffleUI* raffle, size_t index, int tries)
    {
        std::map<std::string, int> counts;
        for (int i = 0; i < tries; ++i) {
            // Looked up anew for each try, with its home noted before the call, because a pick may
            // give that spot to another card. The index stays the same, so the same card is
            // touched wherever it lies by then.
            Card* touched = &raffle->getCards()[index];
            const engine::Vec2 touchedHome = touched->homePosition;
            Card* shown = raffle->doRewardChances(touched);
            ++counts[shown->row->id];
            // The card shown lies where the player touched.
            EXPECT_EQ(shown->homePosition, touchedHome);
            EXPECT_EQ(shown->cardNode->getPosition(), touchedHome);
        }
        std::map<std::string, double> shares;
        // Only ids that came up get an entry, so the size of the map tells how many different
        // prizes were shown. With 4000 tries, 1200 hits make a share of 0.3.
        for (const auto& [id, count] : counts)
            shares[id] = static_cast<double>(count) / tries;
        return shares;
    }

    static size_t firstOrdinaryCard(RaffleUI* raffle)
    {
        for (size_t i = 0; i < raffle->getCards().size(); ++i) {
            const std::string& id = raffle->getCards()[i].row->id;
            if (id != "interstitial" && id != "video")
                return i;
        }
        ADD_FAILURE() << "no ordinary card dealt";
        return 0;
    }
};

} // namespace

TEST_F(RaffleUITest, OpeningShowsTheDealFaceUpWithEachPrize)
{
    setVideoReady(true);
    RaffleUI* raffle = open();
    EXPECT_EQ(countOf(playedFiles(), "ui_open.mp3"), 1u);
    ASSERT_EQ(raffle->getCards().size(), 5u);
    EXPECT_EQ(raffle->getCards()[0].row->id, "interstitial");
    EXPECT_EQ(raffle->getCards()[1].row->id, "video");
    for (size_t i = 0; i < raffle->getCards().size(); ++i) {
        const Card& card = raffle->getCards()[i];
        EXPECT_EQ(card.cardNode->getName(), format("RewardBG%zu", i));
        EXPECT_EQ(card.flipAngle, 180);
        EXPECT_TRUE(card.cardNode->isVisible());
        EXPECT_TRUE(showsFrame(nodeIn<engine::Sprite>(raffle, format("RoleSprite%zu", i)), card.row->spriteRes));
        EXPECT_EQ(nodeIn<engine::ui::Text>(raffle, format("UpText%zu", i))->getString(),
                  TextMgr::VALUE(card.row->upText));
        EXPECT_EQ(nodeIn<engine::ui::Text>(raffle, format("DownText%zu", i))->getString(),
                  TextMgr::VALUE(card.row->downText));
    }
    // Shuffled at opening: the cards sit on the five places of the file.
    const std::set<std::pair<float, float>> places = {{100, 150}, {300, 150}, {500, 150}, {700, 150}, {900, 150}};
    EXPECT_EQ(asSet(homes(raffle)), places);
    const std::string& back = raffle->getBackPicture();
    // The prefix fills 13 characters, so index 13 is the digit that varies, from 0 to 5. The
    // length of 18 leaves four more characters, which are not compared.
    EXPECT_TRUE(back.size() == 18 && back.rfind("raffle_back_0", 0) == 0 && back[13] >= '0' && back[13] <= '5')
        << back;
    EXPECT_FALSE(raffle->getCardTouchListener()->isEnabled());
    EXPECT_TRUE(nodeIn<engine::ui::Layout>(raffle, "ParentPanel")->isTouchEnabled());
    EXPECT_TRUE(button(raffle, "CloseBT")->isVisible());
    EXPECT_TRUE(button(raffle, "RaffleBT")->isVisible());
}

TEST_F(RaffleUITest, AShortDealHidesTheCardsItCannotFillAndStillRuns)
{
    putRaffleTable({"interstitial", "video", "goldenSkin", "oneHint"});
    setVideoReady(true);
    RaffleUI* raffle = open();
    ASSERT_EQ(raffle->getCards().size(), 3u);
    for (const char* name : {"RewardBG0", "RewardBG1", "RewardBG2"})
        EXPECT_TRUE(nodeIn(raffle, name)->isVisible()) << name;
    for (const char* name : {"RewardBG3", "RewardBG4"})
        EXPECT_FALSE(nodeIn(raffle, name)->isVisible()) << name;
    shuffle(raffle);
    // A shuffle has to come first, since the card listener is off at opening. The full second that
    // follows outlasts the reveal, whose dialog appears between 0.7 and 0.8 s.
    tapNode(raffle->getCards()[2].cardNode);
    director()->runFor(1.0);
    EXPECT_NE(prizeDialog(), nullptr);
}

TEST_F(RaffleUITest, TheRaffleButtonCountsDownTheCoolDown)
{
    struct Case {
        double secondsAgo;
        const char* title; // null: the button's text
    };
    // The cool-down lasts 600 s. A prize 350 s ago leaves 250 s, shown as 4 min 10 s; 1 s ago
    // leaves 599 s; a prize 3000 s in the future leaves 3600 s, a full hour, as the rest is not
    // capped at 600.
    const Case cases[] = {
        {350, "00 : 04 : 10"},
        {1, "00 : 09 : 59"},
        {-3000, "01 : 00 : 00"}, // the clock set back
        {600, nullptr},          // 0 s left already acts
    };
    for (const Case& c : cases) {
        RaffleUI* raffle = open();
        // The dialog is already open when the prize time changes, so the title has to follow
        // through the periodic refresh. The clock goes onto a whole second first because the
        // titles are compared to the second.
        setWholeSecond();
        setLastPrize(c.secondsAgo);
        director()->runFor(RaffleUI::REFRESH_INTERVAL);
        engine::ui::Button* raffleButton = button(raffle, "RaffleBT");
        EXPECT_EQ(raffleButton->getTitleText(), c.title ? c.title : TextMgr::VALUE("TID_RAFFLE_BT")) << c.secondsAgo;
        EXPECT_EQ(raffleButton->isTouchEnabled(), c.title == nullptr) << c.secondsAgo;
        raffle->removeFromParent();
    }
    // 590 s ago leaves 10 s, set before opening this time, so the button is dead from the start;
    // the 10 s run below brings the rest to 0 and the button comes alive without reopening.
    setLastPrize(590);
    RaffleUI* raffle = open();
    tapNode(button(raffle, "RaffleBT"));
    EXPECT_TRUE(raffle->areButtonsArmed()) << "a button that takes no touches does nothing";
    director()->runFor(10.0);
    EXPECT_EQ(button(raffle, "RaffleBT")->getTitleText(), TextMgr::VALUE("TID_RAFFLE_BT"));
    EXPECT_TRUE(button(raffle, "RaffleBT")->isTouchEnabled());
}

TEST_F(RaffleUITest, TheShuffleTurnsGathersSpreadsAndLetsThePlayerChooseAt2_5s)
{
    setVideoReady(true);
    RaffleUI* raffle = open();
    const std::vector<engine::Vec2> before = homes(raffle);
    engine::AudioEngine::clearCalls();
    tapNode(button(raffle, "RaffleBT"));
    EXPECT_FALSE(raffle->areButtonsArmed());
    EXPECT_EQ(countOf(playedFiles(), "gang_tie_xia_fly.mp3"), 1u);
    EXPECT_GE(countOf(playedFiles(), "zarboki_fly.mp3"), 1u);
    auto eachCard = [raffle](const std::function<void(const Card&)>& check) {
        for (const Card& card : raffle->getCards())
            check(card);
    };
    // flipAngle takes its final value, 0 for face down, at the tap and ahead of the drawn turn:
    // the picture changes between 0.2 and 0.3 s, and the node is fully turned by 0.55 s.
    eachCard([](const Card& card) { EXPECT_EQ(card.flipAngle, 0); });

    director()->runFor(0.2);
    eachCard([](const Card& card) { EXPECT_TRUE(card.cardNode->getChildren().front()->isVisible()); });
    director()->runFor(0.1); // 0.3 s
    eachCard([raffle](const Card& card) {
        EXPECT_TRUE(showsFrame(card.cardNode, raffle->getBackPicture()));
        for (engine::Node* child : card.cardNode->getChildren())
            EXPECT_FALSE(child->isVisible());
    });
    director()->runFor(0.25); // 0.55 s: turned face down
    eachCard([](const Card& card) { EXPECT_NEAR(card.cardNode->getScaleX(), -1.0f, 1e-3); });
    director()->runFor(0.75); // 1.3 s: gathered in the middle of the card area
    eachCard([](const Card& card) { EXPECT_NEAR(card.cardNode->getPositionX(), 500.0f, 1e-3); });
    EXPECT_GE(countOf(playedFiles(), "pop_up_off_move.mp3"), 1u);
    director()->runFor(0.4); // 1.7 s: still there
    eachCard([](const Card& card) { EXPECT_NEAR(card.cardNode->getPositionX(), 500.0f, 1e-3); });
    director()->runFor(0.6); // 2.3 s: home again
    eachCard([](const Card& card) { EXPECT_EQ(card.cardNode->getPosition(), card.homePosition); });
    // The cards spread to their old homes first; the swap of homes comes only afterwards, between
    // 2.3 and 2.55 s, together with the hand-over to the player.
    EXPECT_EQ(homes(raffle), before);
    EXPECT_FALSE(raffle->getCardTouchListener()->isEnabled());
    EXPECT_TRUE(button(raffle, "CloseBT")->isVisible());

    director()->runFor(0.25); // 2.55 s: shuffled, the player chooses
    EXPECT_TRUE(raffle->getCardTouchListener()->isEnabled());
    EXPECT_FALSE(button(raffle, "CloseBT")->isVisible());
    EXPECT_FALSE(button(raffle, "RaffleBT")->isVisible());
    EXPECT_FALSE(nodeIn<engine::ui::Layout>(raffle, "ParentPanel")->isTouchEnabled());
    // Same places as a set but a different list: the cards have traded places among themselves,
    // with none lost or doubled.
    EXPECT_EQ(asSet(homes(raffle)), asSet(before));
    EXPECT_NE(homes(raffle), before) << "50 swaps leave some card elsewhere";
    eachCard([](const Card& card) { EXPECT_EQ(card.cardNode->getPosition(), card.homePosition); });
}

TEST_F(RaffleUITest, ThePickRuleShowsTheAdCardsAsTheyAreAndReplacesPrizesWithThemAt60Percent)
{
    struct Case {
        const char* what;
        std::vector<std::string> table; // empty: the game's (so it comes first)
        bool videoReadyAtDeal;
        bool videoReadyAtPick;
        std::map<std::string, double> shares; // by id; "own" for the touched card's
    };
    // The ad cards take 0.6 of the picks. With both in the deal each gets 0.3; without a video the
    // interstitial takes all 0.6. When a video is ready but its card was not dealt, its 0.3 falls
    // back to the touched card: 0.4 + 0.3 = 0.7.
    const Case cases[] = {
        {"a video ready", {}, true, true, {{"own", 0.4}, {"interstitial", 0.3}, {"video", 0.3}}},
        {"no video", {"interstitial", "oneHp", "twoHp", "infiniteHp", "oneHint"}, false, false,
         {{"own", 0.4}, {"interstitial", 0.6}}},
        // The video card is not in the deal: the touched card shows its own.
        {"a video ready since the deal", {"interstitial", "oneHp", "twoHp", "infiniteHp", "oneHint"}, false, true,
         {{"own", 0.7}, {"interstitial", 0.3}}},
    };
    for (const Case& c : cases) {
        RaffleUIMgr::destroyInstance();
        if (!c.table.empty())
            putRaffleTable(c.table);
        // The deal looks at readiness during open(), the pick at the moment of the touch; the
        // third case tells the two apart.
        setVideoReady(c.videoReadyAtDeal);
        RaffleUI* raffle = open();
        setVideoReady(c.videoReadyAtPick);
        const size_t index = firstOrdinaryCard(raffle);
        const std::string ownId = raffle->getCards()[index].row->id;
        std::map<std::string, double> shares = pickShares(raffle, index, 4000);
        // Files the touched card's share under "own", as its id depends on the deal. The old key
        // is then erased, so the size check also proves that no other ordinary card turned up.
        shares["own"] = shares[ownId];
        shares.erase(ownId);
        ASSERT_EQ(shares.size(), c.shares.size()) << c.what;
        // At 4000 tries a share of 0.6 scatters with a standard deviation of about 0.008, so 0.03
        // is nearly four deviations wide.
        for (const auto& [id, share] : c.shares)
            EXPECT_NEAR(shares[id], share, 0.03) << c.what << ": " << id;

        for (size_t i = 0; i < raffle->getCards().size(); ++i) {
            Card* touched = &raffle->getCards()[i];
            if (touched->row->id != "interstitial" && touched->row->id != "video")
                continue;
            for (int tries = 0; tries < 20; ++tries)
                EXPECT_EQ(raffle->doRewardChances(touched), touched) << c.what;
        }
        raffle->removeFromParent();
    }
}

TEST_F(RaffleUITest, ATapBetweenCardsChangesNothingAndTheEarlierOfTwoOverlappingCardsIsTaken)
{
    setVideoReady(true);
    RaffleUI* raffle = open();
    shuffle(raffle);
    engine::Node* panel = nodeIn(raffle, "ParentPanel");
    // The places are 200 apart, so x = 200 lies midway between those at 100 and 300; the
    // conversion is needed as taps use world coordinates.
    tapAt(panel->convertToWorldSpace(engine::Vec2(200, 150))); // between two places
    EXPECT_TRUE(raffle->getCardTouchListener()->isEnabled());
    for (const Card& card : raffle->getCards())
        EXPECT_EQ(card.flipAngle, 0);

    // The ad card (first dealt, always shown as it is) under a later card.
    Card& adCard = raffle->getCards()[0];
    Card& later = raffle->getCards()[4];
    // Moves the node alone and leaves homePosition as it was, so both cards are under the same tap
    // while index 0 has to win over index 4.
    later.cardNode->setPosition(adCard.cardNode->getPosition());
    tapNode(adCard.cardNode);
    EXPECT_FALSE(raffle->getCardTouchListener()->isEnabled());
    EXPECT_EQ(adCard.flipAngle, 180);
    EXPECT_EQ(later.flipAngle, 0);
}

TEST_F(RaffleUITest, ATappedCardTurnsUpItsPrizeAndThePrizeDialogFollows)
{
    setVideoReady(true);
    RaffleUI* raffle = open();
    shuffle(raffle);
    engine::AudioEngine::clearCalls();
    Card& card = raffle->getCards()[1]; // the video card shows itself
    tapNode(card.cardNode);
    EXPECT_EQ(card.flipAngle, 180);
    EXPECT_EQ(countOf(playedFiles(), "zarboki_fly.mp3"), 1u);
    EXPECT_TRUE(button(raffle, "CloseBT")->isVisible());

    director()->runFor(0.2);
    EXPECT_TRUE(showsFrame(card.cardNode, raffle->getBackPicture()));
    director()->runFor(0.1); // 0.3 s
    EXPECT_TRUE(showsFrame(card.cardNode, RaffleUI::FACE_FRAME));
    for (engine::Node* child : card.cardNode->getChildren())
        EXPECT_TRUE(child->isVisible());

    // Revealing: the close button does nothing.
    tapNode(button(raffle, "CloseBT"));
    EXPECT_EQ(raffle->getParent(), opener());
    director()->runFor(0.4); // 0.3 + 0.4 s
    EXPECT_EQ(prizeDialog(), nullptr);
    director()->runFor(0.1);
    RaffleGetUI* prize = prizeDialog();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getLocalZOrder(), UIHelper::TOP_Z_ORDER);
    EXPECT_NEAR(card.cardNode->getScaleX(), 1.0f, 1e-3);
}

TEST_F(RaffleUITest, ThePrizesOkGrantsItAndTheRaffleWaitsForTheNextCoolDown)
{
    setVideoReady(false);
    putRaffleTable({"interstitial", "oneHint"});
    RaffleUI* raffle = open();
    shuffle(raffle);
    Card& ad = raffle->getCards()[0];
    Card& hint = raffle->getCards()[1];
    tapNode(ad.cardNode);
    director()->runFor(1.0);
    ASSERT_NE(prizeDialog(), nullptr);

    // The back key reaches neither dialog.
    engine::InputInjector::pressBack();
    director()->tick();
    ASSERT_NE(prizeDialog(), nullptr);
    EXPECT_EQ(raffle->getParent(), opener());

    // Set just before the OK, which starts the cool-down, so that the title read one refresh later
    // still shows the full 600 s.
    setWholeSecond();
    tapNode(button(prizeDialog(), "OkBT"));
    director()->runFor(RaffleUI::REFRESH_INTERVAL);
    EXPECT_EQ(prizeDialog(), nullptr);
    EXPECT_TRUE(raffle->areButtonsArmed());
    EXPECT_FALSE(RaffleUIMgr::getInstance()->isCanRaffle()) << "even the ad card starts the cool-down";
    EXPECT_EQ(button(raffle, "RaffleBT")->getTitleText(), "00 : 10 : 00");
    EXPECT_FALSE(button(raffle, "RaffleBT")->isTouchEnabled());
    EXPECT_TRUE(button(raffle, "CloseBT")->isVisible());
    EXPECT_EQ(ad.flipAngle, 180);
    EXPECT_EQ(hint.flipAngle, 0);

    engine::InputInjector::pressBack();
    EXPECT_EQ(raffle->getParent(), nullptr);
}

TEST_F(RaffleUITest, TheCloseButtonAndTheBackKeyCloseTheRaffleAndTheKeyGoesNoFurther)
{
    int reachedBelow = 0;
    auto* below = engine::EventListenerKeyboard::create();
    below->onKeyReleased = [&reachedBelow](engine::KeyCode, engine::Event*) { ++reachedBelow; };
    // Sits on the opener, beneath the dialog, and counts the keys the raffle lets through; the
    // count must stay at 0 even though the raffle closes on that key.
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, opener());

    RaffleUI* byButton = open();
    engine::AudioEngine::clearCalls();
    tapNode(button(byButton, "CloseBT"));
    EXPECT_EQ(byButton->getParent(), nullptr);
    EXPECT_EQ(countOf(playedFiles(), "ui_close.mp3"), 1u);

    RaffleUI* byKey = open();
    engine::InputInjector::pressBack();
    EXPECT_EQ(byKey->getParent(), nullptr);
    EXPECT_EQ(reachedBelow, 0);
}
