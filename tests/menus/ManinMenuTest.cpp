/*
 * Drives the main menu as a player would and checks what is then seen and heard, from progress and
 * language to locking, the exit dialog and the offers. Apart from the band and missing-file tests,
 * a menu comes from openMenu(), nodes are found by name, and taps or back presses are followed by
 * simulated time. The managers behind the menu are singletons, so a test that opens several menus
 * resets the ones it varies before each opening. Click sounds are read from the audio engine's
 * recorded calls, cleared just before the action being measured.
 */
#include "menus/EndUI.h"
#include "menus/HolidayGiftUI.h"
#include "menus/LoadingUI.h"
#include "menus/SetUI.h"
#include "services/DownOfficialVersionUI.h"

#include "engine/base/GLView.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "tests/menus/MainMenuTestFixture.h"

namespace {

using test::MainMenuTest;

// The menu's music and progress figures by the highest open stage; the
// stage table has 26 rows, the last one the final comic.
TEST_F(MainMenuTest, MusicAndRunFiguresFollowTheHighestOpenStage)
{
    ASSERT_EQ(StageMgr::getInstance()->getRowCount(), 26);
    struct Case {
        int unlocked;
        const char* music;
        int figures;
    };
    // The pairs are the two ends of each five-stage band, such as 6 and 10; stage 26 stays in the
    // band of 21 to 25. The last two bands both show 10 figures, so only the music tells 20 from
    // 21.
    const Case cases[] = {
        {1, "bgm_level_03.mp3", 4},    {5, "bgm_level_03.mp3", 4},     {6, "bgm_level_02.mp3", 6},
        {10, "bgm_level_02.mp3", 6},   {11, "bgm_orrery.mp3", 8},      {15, "bgm_orrery.mp3", 8},
        {16, "bgm_concertina.mp3", 10}, {20, "bgm_concertina.mp3", 10}, {21, "bgm_mysterious.mp3", 10},
        {25, "bgm_mysterious.mp3", 10}, {26, "bgm_mysterious.mp3", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("highest open stage " + std::to_string(c.unlocked));
        // Stage data is shared by all cases, so each one builds its progress up from a fresh
        // start.
        StageData::reset();
        unlockUpTo(c.unlocked);
        ManinMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getBgMusicFile(), c.music);
        // The id comes from the sound manager but is looked up in the engine, so this proves what
        // really plays and not just which file the menu names.
        const int music = SoundMgr::getInstance()->getMusicId();
        EXPECT_EQ(engine::AudioEngine::getFile(music), c.music);
        EXPECT_TRUE(engine::AudioEngine::isLoop(music));
        EXPECT_FLOAT_EQ(engine::AudioEngine::getVolume(music), 1.0f);
        // Only the menu's music plays: the one before it was stopped.
        EXPECT_EQ(engine::AudioEngine::getActiveIds(), std::vector<int>{music});
        // Hidden figures must exist too: with 4 expected, Run1 to Run4 are visible and the rest
        // are present but invisible.
        for (int i = 1; i <= ManinMenu::RUN_FIGURE_COUNT; ++i) {
            engine::Node* figure = nodeIn(menu, "Run" + std::to_string(i));
            ASSERT_NE(figure, nullptr) << i;
            EXPECT_EQ(figure->isVisible(), i <= c.figures) << "Run" << i;
        }
    }
}

TEST_F(MainMenuTest, BandsStayInTheTablesForProgressOutsideTheStageTable)
{
    // 0 lies below the first stage and 40 beyond the last of 26; both are held to the end bands, 0
    // and 4.
    EXPECT_EQ(ManinMenu::progressBand(0, 26), 0);
    EXPECT_EQ(ManinMenu::progressBand(40, 26), 4);
    // Without a stage table the first stage still counts as chapter 1.
    EXPECT_EQ(ManinMenu::progressBand(1, 0), 0);
}

TEST_F(MainMenuTest, MusicSwitchedOffLeavesTheMenuSilent)
{
    // The switch is thrown before the menu opens, so this checks that opening starts nothing, not
    // that running music stops.
    SoundMgr::getInstance()->musicSwitch("");
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(SoundMgr::getInstance()->getMusicId(), SoundMgr::INVALID_AUDIO_ID);
    EXPECT_TRUE(engine::AudioEngine::getActiveIds().empty());
}

TEST_F(MainMenuTest, ScreenShowsTheStartTextAndTheTitleOfTheLanguage)
{
    for (engine::LanguageType language : {engine::LanguageType::OTHER, engine::LanguageType::CHINESE}) {
        engine::Device::setCurrentLanguage(language);
        // Reset after the language is set, so that the menu's texts come from a manager started
        // afresh under that language.
        TextMgr::reset();
        ManinMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        auto* title = nodeIn<engine::Sprite>(menu, "StartTitle");
        ASSERT_NE(title, nullptr);
        const bool chinese = language == engine::LanguageType::CHINESE;
        // A title that ignored the language would show the same frame in both rounds and fail one
        // of them.
        EXPECT_TRUE(showsFrame(title, chinese ? "title.png" : "screen_title.png"));
        EXPECT_FALSE(showsFrame(title, chinese ? "screen_title.png" : "title.png"));
        // Scale times content width is the width shown: 1136 * 0.795 = 903.12 for either title,
        // whatever the size of its picture.
        EXPECT_NEAR(title->getScale() * title->getContentSize().width, 1136 * 0.795, 0.01);
        auto* start = nodeIn<engine::ui::Text>(menu, "StartText");
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->getString(), TextMgr::VALUE("TID_UI_START"));
        // Two empty strings would pass the comparison above, so an empty text is ruled out
        // separately.
        EXPECT_FALSE(start->getString().empty());
    }
}

TEST_F(MainMenuTest, StartTextFadesOutWaitsAndFadesBackInForEver)
{
    ManinMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    auto* start = nodeIn<engine::ui::Text>(menu, "StartText");
    ASSERT_NE(start, nullptr);
    // The waits add up: the text is gone at 1.0 s and still at 1.3 s, full again at 4.3 s and
    // fading once more by 4.8 s.
    director()->runFor(1.0);
    EXPECT_EQ(start->getOpacity(), 0);
    director()->runFor(0.3);
    EXPECT_EQ(start->getOpacity(), 0);
    director()->runFor(3.0);
    EXPECT_EQ(start->getOpacity(), 255);
    // The next round starts at once.
    director()->runFor(0.5);
    EXPECT_LT(start->getOpacity(), 255);
}

TEST_F(MainMenuTest, WideScreensAnchorTheMainPanelAtTheBottomCentreAndScaleIt)
{
    engine::GLView* view = director()->getOpenGLView();
    // With the height fixed at 640, a 2760 x 1280 frame shows 2760 * 640 / 1280 = 1380 units
    // across. The view is set before the menu opens, because the panel is checked as it stands
    // after opening.
    view->setFrameSize(2760, 1280);
    view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
    ASSERT_FLOAT_EQ(director()->getVisibleSize().width, 1380);
    ManinMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    engine::Node* panel = nodeIn(menu, "Panel_1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getAnchorPoint(), engine::Vec2(0.5f, 0));
    // 690 is half of 1380. The scale of about 1.215 stretches the 1136 wide panel over the whole
    // width, and the bottom anchor makes it grow upwards only.
    EXPECT_EQ(panel->getPosition(), engine::Vec2(690, 0));
    EXPECT_FLOAT_EQ(panel->getScale(), 1380.0f / 1136.0f);
}

TEST_F(MainMenuTest, ScreensOfTheDesignWidthKeepTheFilesPanel)
{
    ManinMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    engine::Node* panel = nodeIn(menu, "Panel_1");
    ASSERT_NE(panel, nullptr);
    // Here the lower left corner stays the anchor; the centre anchor belongs to the wide layout
    // alone.
    EXPECT_EQ(panel->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(panel->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
}

TEST_F(MainMenuTest, TapAnywhereLeavesForTheStageMapThroughTheLoadingScene)
{
    ManinMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Kept past the change of scene, to be asked about its lock.
    menu->retain();
    engine::AudioEngine::clearCalls();
    tapPoint(engine::Vec2(300, 300));
    EXPECT_FALSE(menu->isButtonsEnabled());
    // Balances the retain() above; the menu's scene has been replaced, so the pointer must not be
    // used after this.
    menu->release();
    EXPECT_EQ(countOf(playedFiles(), "click.mp3"), 1u);
    auto* loading = dynamic_cast<LoadingUI*>(director()->getRunningScene()->getChildren().at(0));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingUI::TARGET_STAGE_MAP);
    EXPECT_EQ(loading->getStageCfg().SID, 0);
}

TEST_F(MainMenuTest, SettingsButtonOpensTheSettingsAndLocksTheMenuForOneAndAHalfSeconds)
{
    ManinMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    engine::Node* setButton = nodeIn(menu, "SetBT");
    tapWidget(setButton);
    EXPECT_NE(childOfType<SetUI>(menu), nullptr);
    // The menu's own press effect leaves the button at 165.
    EXPECT_EQ(setButton->getOpacity(), 165);
    // The lock is on straight after the tap and must be gone once another 1.5 s have run.
    EXPECT_FALSE(menu->isButtonsEnabled());
    director()->runFor(1.5);
    EXPECT_TRUE(menu->isButtonsEnabled());
}

TEST_F(MainMenuTest, MenuPressEffectKeepsFullOpacityWhilePressed)
{
    ManinMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    engine::Node* button = nodeIn(menu, "SetBT");
    using Type = engine::ui::Widget::TouchEventType;
    // 40 is a value the effect never leaves behind, so 255 after BEGAN shows that the effect set
    // it.
    button->setOpacity(40);
    menu->doBTSpecialEffects(button, Type::BEGAN);
    EXPECT_EQ(button->getOpacity(), 255);
    menu->doBTSpecialEffects(button, Type::MOVED);
    EXPECT_EQ(button->getOpacity(), 255);
    // Not cleared again before ENDED, so the single click expected at the end also shows that
    // CANCELED played nothing.
    engine::AudioEngine::clearCalls();
    menu->doBTSpecialEffects(button, Type::CANCELED);
    EXPECT_EQ(button->getOpacity(), 165);
    EXPECT_TRUE(playedFiles().empty());
    menu->doBTSpecialEffects(button, Type::ENDED);
    EXPECT_EQ(button->getOpacity(), 165);
    EXPECT_EQ(playedFiles(), std::vector<std::string>{"click.mp3"});
}

// Back opens the exit dialog; the dialog's back closes it, and that press
// never reaches the menu to open it again.
TEST_F(MainMenuTest, ExitDialogOpensOnBackAndClosesOnTheNextBack)
{
    ManinMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    pressBack();
    EndUI* exitDialog = childOfType<EndUI>(menu);
    ASSERT_NE(exitDialog, nullptr);
    EXPECT_FALSE(menu->isButtonsEnabled());
    auto* question = nodeIn<engine::ui::Text>(exitDialog, "ExitText");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getString(), TextMgr::VALUE("TID_UI_Exit_TEXT"));
    EXPECT_EQ(nodeIn<engine::ui::Button>(exitDialog, "ExitBT")->getTitleText(), TextMgr::VALUE("TID_UI_Exit_EXIT"));
    EXPECT_EQ(nodeIn<engine::ui::Button>(exitDialog, "ContinueBT")->getTitleText(),
              TextMgr::VALUE("TID_UI_Exit_CONTINUE"));

    // The lock from the first press has to run out first. A locked menu ignores the key, so the
    // checks below could not tell whether the press had reached it.
    director()->runFor(2.0);
    ASSERT_TRUE(menu->isButtonsEnabled());
    pressBack();
    director()->tick();
    EXPECT_EQ(childOfType<EndUI>(menu), nullptr);
    // The menu did not see the press: no dialog again, no lock.
    EXPECT_TRUE(menu->isButtonsEnabled());

    // With the dialog gone the menu hears the key again, so closing the dialog did not cut it off.
    pressBack();
    EXPECT_NE(childOfType<EndUI>(menu), nullptr);
}

TEST_F(MainMenuTest, BackWhileTheMenuIsLockedDoesNothing)
{
    ManinMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // The press opens the dialog and starts the lock; ContinueBT then closes the dialog but does
    // not lift the lock. That leaves the menu uncovered yet still locked.
    pressBack();
    tapWidget(nodeIn(childOfType<EndUI>(menu), "ContinueBT"));
    director()->tick();
    ASSERT_EQ(childOfType<EndUI>(menu), nullptr);
    // Still within 1.5 s of the first press.
    engine::AudioEngine::clearCalls();
    pressBack();
    // No dialog is in the way now, so the lock alone stops the press, and not even the click
    // sounds.
    EXPECT_EQ(childOfType<EndUI>(menu), nullptr);
    EXPECT_TRUE(playedFiles().empty());
    // Nor does a tap on the start area start the game.
    tapPoint(engine::Vec2(300, 300));
    // The same menu is still the first layer of the running scene, so no change of scene took
    // place.
    EXPECT_EQ(dynamic_cast<ManinMenu*>(director()->getRunningScene()->getChildren().at(0)), menu);
}

TEST_F(MainMenuTest, ExitButtonEndsTheGame)
{
    ManinMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    pressBack();
    // Shorter than the menu's lock of 1.5 s, so the dialog's button must answer while the menu
    // beneath is still locked.
    director()->runFor(0.5);
    engine::AudioEngine::clearCalls();
    tapWidget(nodeIn(childOfType<EndUI>(menu), "ExitBT"));
    EXPECT_TRUE(director()->hasEnded());
    // The shared press effect ran first.
    EXPECT_EQ(playedFiles(), std::vector<std::string>{"click.mp3"});
}

// One row of the offer test: updateDue, now and giftTaken are set up before the menu opens, the
// two expectations are checked after it, and name marks the case in a failure message.
struct OfferCase {
    const char* name;
    bool updateDue;
    int64_t now;
    bool giftTaken;
    bool expectPrompt;
    bool expectGift;
};

// At most one offer: the update prompt when it is due, else the holiday gift
// inside its window until it is taken.
TEST_F(MainMenuTest, MenuOffersTheUpdatePromptElseTheHolidayGift)
{
    const int64_t inWindow = HOLIDAY_START + 86400;
    // The first row has both offers open, and the update wins. The last row stands exactly on
    // HOLIDAY_END, which already counts as outside the window.
    const OfferCase cases[] = {
        {"update due, in the window", true, inWindow, false, true, false},
        {"update due, outside", true, HOLIDAY_END + 86400, false, true, false},
        {"no update, in the window", false, inWindow, false, false, true},
        {"no update, gift taken", false, inWindow, true, false, false},
        {"no update, outside", false, HOLIDAY_END, false, false, false},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropping the manager and emptying the host's parameters keeps an update offered in one
        // case from being due in the next.
        UmengConfigMgr::destroyInstance();
        hostAnswers().answers.onlineParams.clear();
        if (c.updateDue)
            offerUpdate();
        // Memory and file are both cleared before the gift is marked as taken, so the gift taken
        // in the fourth case cannot carry over into the fifth.
        DataMgr::reset();
        std::filesystem::remove(writableDir() + "user_data.dt");
        if (c.giftTaken)
            DataMgr::getInstance()->getHolidayGift(HolidayGiftUI::GIFT_KEY);
        engine::Clock::setWallSeconds(c.now);
        ManinMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(childOfType<DownOfficialVersionUI>(menu) != nullptr, c.expectPrompt);
        HolidayGiftUI* gift = childOfType<HolidayGiftUI>(menu);
        EXPECT_EQ(gift != nullptr, c.expectGift);
        if (gift != nullptr) {
            EXPECT_EQ(gift->getLocalZOrder(), UIHelper::TOP_Z_ORDER);
        }
        // The holiday decoration follows the window alone.
        EXPECT_EQ(nodeIn(menu, "ChristmasPanel")->isVisible(), c.now == inWindow);
    }
}

TEST_F(MainMenuTest, MenuWithoutItsSceneFileIsAnEmptySceneAndLogs)
{
    // Only the test's own writable folder is searched, so the packed scene file cannot be found.
    // The caller still gets a scene it can run, just without children, and the log names the
    // missing file.
    engine::FileUtils::getInstance()->setSearchPaths({writableDir()});
    engine::Scene* scene = ManinMenu::createScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(engine::Log::contains("layer_start.csb"));
}

} // namespace
