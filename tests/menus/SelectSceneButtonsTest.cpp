// The stage map's buttons besides the stage buttons: the back button, the
// continue button, the dialogs they open, and the rate or share offer.
#include "menus/CollectAchievementUI.h"
#include "menus/LoadingUI.h"
#include "menus/SelectScene.h"
#include "menus/SkinBuyUI.h"

#include "services/ContinueUI.h"
#include "services/RateUI.h"
#include "services/ShareUI.h"

#include "LinkSettings.h"

#include "engine/nodes/LayerColor.h"

#include "tests/menus/SelectSceneTestFixture.h"

#include <string>
#include <vector>

namespace {

enum class Offer { NONE, RATE, SHARE };

// Gives the checks a word to print, since a failed comparison of two enum class values would not
// name them.
const char* nameOf(Offer offer)
{
    return offer == Offer::RATE ? "rate" : offer == Offer::SHARE ? "share" : "none";
}

// Prepares the saved state that decides which offer is due and finds the dialogs on a map. That
// state lives in UserDefault and outlasts a map, so a test sets it before each openMap.
class SelectSceneButtonsTest : public test::SelectSceneTest {
protected:
    // The rate offer is armed for this version and its day has passed, or
    // it meets a new version, which only arms it.
    void setRateDue(bool due)
    {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setStringForKey(RateUI::KEY_VERSION, due ? hostAnswers().answers.versionName : "");
        store->setBoolForKey(RateUI::KEY_ENABLE, true);
        // One second more than a day of 86400 s, so the waiting time is over in both cases; the
        // stored version alone makes the difference between due and not due.
        store->setDoubleForKey(RateUI::KEY_LAST_TIME, static_cast<double>(engine::Clock::nowSeconds()) - 86401);
    }

    // A new version lets the share offer show at once.
    static void setShareDue() { engine::UserDefault::getInstance()->setStringForKey(ShareUI::KEY_VERSION, ""); }

    // Looks at direct children only, in child order, and matches by dynamic_cast, so a subclass of
    // T counts as well. A dialog nested deeper is not found; an empty result means none is open.
    template <typename T>
    static std::vector<T*> dialogsOn(SelectScene* map)
    {
        std::vector<T*> found;
        for (engine::Node* child : map->getChildren())
            if (auto* dialog = dynamic_cast<T*>(child))
                found.push_back(dialog);
        return found;
    }

    static Offer offerOn(SelectScene* map)
    {
        const size_t rates = dialogsOn<RateUI>(map).size();
        const size_t shares = dialogsOn<ShareUI>(map).size();
        // Non-fatal because ASSERT macros need a function returning void. With two offers up the
        // test fails here and the rate offer is reported.
        EXPECT_LE(rates + shares, 1u) << "more than one offer";
        return rates > 0 ? Offer::RATE : shares > 0 ? Offer::SHARE : Offer::NONE;
    }

    void setThirdGameOffered(bool offered)
    {
        hostAnswers().answers.onlineParams[UIHelper::GAME3_CONFIG_KEY] =
            offered ? R"({"gp_url": "https://store.example/game3"})" : "";
        // Dropped so that the next use builds a manager that sees the parameter just set; call
        // this before openMap, since the sprite is checked right after opening.
        UmengConfigMgr::destroyInstance();
    }
};

TEST_F(SelectSceneButtonsTest, OnOpeningTheRateOfferComesAfterARowThatAsksForItElseTheShareOffer)
{
    struct Case {
        const char* what;
        int lastStageId;  // row 1 asks for no rating, row 2 does
        bool stage1Completed;
        bool rateDue;
        Offer offer;
    };
    // Progress is saved: the cases go from nothing finished on.
    const Case cases[] = {
        {"from the main menu, nothing finished", 0, false, true, Offer::NONE},
        {"rate offer declined, nothing finished", 2, false, false, Offer::NONE},
        {"from the main menu", 0, true, true, Offer::SHARE},
        {"after a row without rating", 1, true, true, Offer::SHARE},
        {"after a row with rating", 2, true, true, Offer::RATE},
        {"after a row with rating that the rate offer declines", 2, true, false, Offer::SHARE},
    };
    // The cases lean on rows 1 and 2 of the game's own table; if that data changes, the test stops
    // here rather than fail with a puzzling offer.
    ASSERT_EQ(StageMgr::getInstance()->getCFG(1).NeedRate, 0);
    ASSERT_NE(StageMgr::getInstance()->getCFG(2).NeedRate, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setProgress(3, 2);
        if (c.stage1Completed)
            StageData::getInstance()->stageCompleted(1);
        // Set again for each case, as they are saved and an offer shown in the case before may
        // have changed them.
        setRateDue(c.rateDue);
        setShareDue();
        SelectScene* map = openMap(c.lastStageId);
        ASSERT_NE(map, nullptr);
        EXPECT_STREQ(nameOf(offerOn(map)), nameOf(c.offer));
        if (c.offer == Offer::RATE) {
            // Over a dark backdrop as wide as the screen.
            RateUI* rate = dialogsOn<RateUI>(map).at(0);
            EXPECT_EQ(rate->getLocalZOrder(), UIHelper::TOP_Z_ORDER);
            const engine::LayerColor* backdrop = nullptr;
            // Each failed cast sets backdrop to null again, so after the loop it is either the
            // first LayerColor or null.
            for (engine::Node* child : rate->getChildren())
                if ((backdrop = dynamic_cast<engine::LayerColor*>(child)) != nullptr)
                    break;
            ASSERT_NE(backdrop, nullptr);
            EXPECT_EQ(backdrop->getOpacity(), 200);
            EXPECT_EQ(backdrop->getContentSize().width, director()->getVisibleSize().width);
        }
    }
}

TEST_F(SelectSceneButtonsTest, ARevealOffersThreeDotsBeforeTheEndOfItsPathAndAShortPathOffersNothing)
{
    struct Case {
        const char* what;
        int revealed;    // progress is saved, so each case opens a stage further
        float distance;  // of the new button from the old one; 0 keeps the scene file's
        Offer offer;
    };
    // A 95 unit path has 95 / 30 = 3 dots and so no dot three before its end. Both offers are made
    // due and stage 1 is completed in each case, so the length alone holds the offer back.
    const Case cases[] = {
        {"a path of three dots", 3, 95, Offer::NONE},
        {"a long path", 4, 0, Offer::SHARE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setProgress(c.revealed - 1, c.revealed - 1);
        StageData::getInstance()->stageCompleted(1);
        StageData::getInstance()->unlockStage(c.revealed);
        setRateDue(true);
        setShareDue();
        SelectScene* map = openMap(c.revealed - 1);
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->isRevealPending());
        EXPECT_EQ(offerOn(map), Offer::NONE);
        engine::ui::Button* from = map->getStageButton(c.revealed - 1);
        engine::ui::Button* to = map->getStageButton(c.revealed);
        // Must come before the figure's frame event, when the path is laid out from the places the
        // buttons have then.
        if (c.distance > 0)
            to->setPosition(from->getPosition() + engine::Vec2(c.distance, 0));
        const int dots = static_cast<int>(inContainer(map, from).distance(inContainer(map, to))) / 30;
        // More than four dots keep the wait below positive: at five it is 0.3 - 0.15 = 0.15 s.
        ASSERT_TRUE(c.offer == Offer::NONE ? dots == 3 : dots > 4) << dots;

        tick(31);  // the figure's "In" to its frame event: dot 1 is drawn
        if (c.offer != Offer::NONE) {
            // Dot j comes (j - 1) * 0.3 s after the first.
            director()->runFor((dots - 4) * 0.3 - 0.15);
            // Checks 0.15 s before and after the expected moment, (dots - 4) * 0.3 s after dot 1,
            // which is when dot number dots - 3 comes. With 8 dots that is dot 5 at 1.2 s, checked
            // at 1.05 and 1.35 s.
            EXPECT_EQ(offerOn(map), Offer::NONE);
            director()->runFor(0.3);
            EXPECT_STREQ(nameOf(offerOn(map)), nameOf(c.offer));
        }
        director()->runFor(3);
        EXPECT_FALSE(map->isRevealPending());
        EXPECT_STREQ(nameOf(offerOn(map)), nameOf(c.offer));
    }
}

TEST_F(SelectSceneButtonsTest, TheContinueButtonShowsAndOpensTheThirdGameOrTheEndOfMapPanel)
{
    struct Case {
        engine::LanguageType language;
        bool offered;
        const char* frame;
        const char* link;  // null: the end-of-map panel opens
    };
    const Case cases[] = {
        {engine::LanguageType::CHINESE, true, "cn_IntoPelu3.png", MAKER_GAMES_PAGE_URL},
        {engine::LanguageType::CHINESE, false, "cn_upcoming.png", nullptr},
        {engine::LanguageType::OTHER, true, "en_IntoPelu3.png", MAKER_DEVELOPER_PAGE_URL},
        {engine::LanguageType::OTHER, false, "en_upcoming.png", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        engine::Device::setCurrentLanguage(c.language);
        setThirdGameOffered(c.offered);
        // Calls from earlier cases stay recorded, so each case compares against the count at its
        // start.
        const size_t linksBefore = callsTo("com/framework/common/Common", "openUrl").size();
        SelectScene* map = openMap(0);
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(showsFrame(nodeIn<engine::Sprite>(map, "ContinueSprite"), c.frame));

        director()->runFor(0.5);
        tapNode(nodeIn(map, "ContinueBT"));
        tick(1);
        const auto links = callsTo("com/framework/common/Common", "openUrl");
        const std::vector<ContinueUI*> panels = dialogsOn<ContinueUI>(map);
        if (c.link != nullptr) {
            ASSERT_EQ(links.size(), linksBefore + 1);
            EXPECT_EQ(links.back().args.at(0).asString(), c.link);
            EXPECT_TRUE(panels.empty());
        } else {
            EXPECT_EQ(links.size(), linksBefore);
            ASSERT_EQ(panels.size(), 1u);
            EXPECT_EQ(panels[0]->getLocalZOrder(), UIHelper::TOP_Z_ORDER);
        }
        // Leaving for a link rests the map just as opening a panel does.
        EXPECT_FALSE(map->isTouchOn());
    }
}

TEST_F(SelectSceneButtonsTest, TheAchievementAndSkinButtonsOpenTheirDialogsAndTheMapRestsForASecondAndAHalf)
{
    struct Case {
        const char* button;
        // A type cannot be a table entry, so each row carries a cast check instead; a lambda
        // without captures converts to this plain function pointer.
        bool (*isDialog)(const engine::Node*);
        int zOrder;
    };
    const Case cases[] = {
        {"AchievementBT", [](const engine::Node* n) { return dynamic_cast<const CollectAchievementUI*>(n) != nullptr; },
         0},
        {"SkinBT", [](const engine::Node* n) { return dynamic_cast<const SkinBuyUI*>(n) != nullptr; },
         UIHelper::TOP_Z_ORDER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SelectScene* map = openMap(0);
        ASSERT_NE(map, nullptr);
        // Searches anew at each call, because the dialog is taken off the map halfway through.
        const auto dialogs = [map, &c] {
            std::vector<engine::Node*> found;
            for (engine::Node* child : map->getChildren())
                if (c.isDialog(child))
                    found.push_back(child);
            return found;
        };
        director()->runFor(0.5);
        engine::Node* button = nodeIn(map, c.button);
        tapNode(button);
        tick(1);
        ASSERT_EQ(dialogs().size(), 1u);
        EXPECT_EQ(dialogs()[0]->getLocalZOrder(), c.zOrder);
        EXPECT_FALSE(map->isTouchOn());

        // With the dialog gone, the same button still opens nothing while
        // the map rests.
        dialogs()[0]->removeFromParent();
        tick(1);
        tapNode(button);
        tick(1);
        EXPECT_TRUE(dialogs().empty());
        // The rest runs on its own clock: taking the dialog away did not end it, only the time
        // does.
        director()->runFor(1.5);
        EXPECT_TRUE(map->isTouchOn());
    }
}

TEST_F(SelectSceneButtonsTest, TheBackButtonDoesNothingWhileARevealsPathIsDrawnThenLeadsToTheMainMenu)
{
    // Stage 4 newly unlocked on top of a progress of 3 is what makes openMap(3) start a reveal.
    setProgress(3, 3);
    StageData::getInstance()->unlockStage(4);
    SelectScene* map = openMap(3);
    ASSERT_NE(map, nullptr);
    tick(31);  // the figure's "In" to its frame event: the path starts
    ASSERT_FALSE(map->isTouchOn());
    engine::Node* back = nodeIn(map, "BackBT");
    tapNode(back);
    tick(1);
    EXPECT_EQ(runningLayer<SelectScene>(), map);
    EXPECT_EQ(countOf(playedFiles(), "tap_icon.mp3"), 0u);

    // Long enough for the path from stage 3 to 4 to finish and the map to take touches again.
    director()->runFor(4);
    ASSERT_TRUE(map->isTouchOn());
    tapNode(back);
    // Read before the tick, which replaces the scene and with it the map.
    EXPECT_FALSE(map->isTouchOn());
    tick(1);  // the map is gone
    auto* loading = runningLayer<LoadingUI>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingUI::TARGET_MAIN_MENU);
    EXPECT_EQ(countOf(playedFiles(), "tap_icon.mp3"), 1u);
}

} // namespace
