// Stage 7's house played through the harness on the game's packed data: the
// walkthrough of scene 1 on four frames, the mask taken off by every touch,
// the objects that need it, its message, the shut doors, the tilt hint and
// the tilts, the statue's quiz, the goods and their pedestals, and the
// accelerometer that only this stage uses.

#include "tests/play/MissingDataLines.h"
#include "Stage7PlayFixture.h"

#include "tools/zarbo-play/GamePlayer.h"

#include "engine/platform/Device.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using test::Stage7PlayTest;

// A folder of its own for one script, removed with it.
class ScriptFolder {
public:
    // mkdtemp() writes the folder's real name over the six X's, so it needs a buffer of its own
    // that can be changed.
    ScriptFolder(const std::string& script, const std::string& name)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarbo-stage7-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
        // The stream is a temporary and closes at the end of this statement, so the whole script
        // is on the disk before a player opens it.
        std::ofstream(m_path + "/" + name) << script;
    }
    ~ScriptFolder()
    {
        // The overload with an error code doesn't throw, which a destructor must not do. A folder
        // that can't be removed is left behind without failing the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Plays through GamePlayer itself instead of the fixture and judges the report it hands over.
TEST(Stage7SceneOneWalkthroughTest, ReachesTheHallOfTheBalanceCleanlyOnEveryFrameWithItsStepsInTableOrder)
{
    // The walkthrough as far as the door into the hall of the balance.
    const ScriptFolder scripts(test::walkthroughUpTo("stage_02_02", "until step GOTO_SCENE_2"), "stage_02_02.play");
    // From narrow to wide: 4:3, 16:10, 16:9 and 19.5:9. The script names its targets, not points,
    // so it has to hold wherever a frame puts them.
    for (const auto& frame : {std::make_pair(1920, 1080), std::make_pair(2340, 1080), std::make_pair(1280, 800),
                              std::make_pair(1024, 768)}) {
        SCOPED_TRACE(std::to_string(frame.first) + " x " + std::to_string(frame.second));
        PlayerOptions options;
        options.resourceDir = test::gameResourceDir();
        options.walkthroughDir = scripts.path();
        options.frameWidth = frame.first;
        options.frameHeight = frame.second;
        options.stage = 7;
        std::vector<GamePlayer::StageReport> reports;
        GamePlayer player(options);
        // Set before run(), during which the reports arrive. Each is copied, so it can still be
        // read after the call that brought it.
        player.setStageReporter([&](const GamePlayer::StageReport& report) { reports.push_back(report); });
        player.run();
        ASSERT_EQ(reports.size(), 1u);
        const GamePlayer::StageReport& report = reports[0];
        // The script passes; the run fails only for the success layer not
        // reached yet.
        EXPECT_TRUE(report.passed) << report.failure;
        EXPECT_FALSE(report.successShown);
        // An empty kind means that the line tells of no missing data; the line itself is printed
        // when it does.
        for (const std::string& line : report.log)
            EXPECT_EQ(test::missingKind(line), "") << line;
        // The steps expected are those that stand before PUZZLE in the stage's own table: of A, B,
        // PUZZLE, C it takes A and B. The comparison is of whole lists, so a step out of order,
        // left out or done too many fails.
        std::vector<std::string> expected(report.stepTable.begin(),
                                          std::find(report.stepTable.begin(), report.stepTable.end(), "PUZZLE"));
        EXPECT_EQ(report.stepsDone, expected);
    }
}

// The touch on the wall takes the mask off at once, but the hero reaches the wall only later. What
// counts there is that he wore it when the player touched.
TEST_F(Stage7PlayTest, ATouchTakesTheMaskOffAndTheArrivalStillCountsAsMasked)
{
    ASSERT_TRUE(play(walkthroughTo("select Nubies"))) << harness().getFailure();
    EXPECT_TRUE(isSelected("Nubies"));
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboBreathingMask");
    // The selection and the hero's animation change with the line itself; what the mask shows is
    // read a few frames later.
    ASSERT_TRUE(play("wait 0.05")) << harness().getFailure();
    EXPECT_TRUE(onShow("MaskLayer_1"));
    EXPECT_TRUE(onShow("Room3Wall"));

    ASSERT_TRUE(play("tap Room3Wall\nwait 0.05")) << harness().getFailure();
    EXPECT_FALSE(isSelected("Nubies"));
    EXPECT_NE(stage->probe().heroAnimation, "ZarboBreathingMask");
    EXPECT_FALSE(onShow("MaskLayer_1"));
    EXPECT_FALSE(onShow("Room3Wall"));
    // The wall opens although the mask has been off for the whole walk.
    ASSERT_TRUE(play("until event GoodSickleWallEndCallBack timeout 10")) << harness().getFailure();
    EXPECT_TRUE(object("GoodsSickle")->touchable);
}

TEST_F(Stage7PlayTest, WithoutTheMaskTheWallAndTheLidStayAndTheWallOpensOnce)
{
    // The wall is hidden without the mask: the player touches where it lies.
    ASSERT_TRUE(play(walkthroughTo("until step FLIP_PHONE") + "wait 1")) << harness().getFailure();
    // The script's tap is for what the player can see, so the touch goes to the wall's place on
    // the screen.
    touchSpotOf(node("Room3Wall"));
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), Stage7::SPACE_MASK_ROOM);
    // Shows that the hero did walk up to the wall. Without it, the wall could have stayed shut
    // just because he never arrived.
    EXPECT_GT(stage->probe().heroPosition.x, 950);  // beside the wall
    EXPECT_EQ(timesFired("GoodSickleWallEndCallBack"), 0);
    EXPECT_EQ(timesPlayed("stone_move.mp3"), 0);
    EXPECT_FALSE(object("GoodsSickle")->touchable);

    // Opened, it shows no more, also with the mask.
    ASSERT_TRUE(play("select Nubies\ntap Room3Wall\nuntil event GoodSickleWallEndCallBack timeout 10\n"
                     "select Nubies\nwait 0.05"))
        << harness().getFailure();
    EXPECT_FALSE(onShow("Room3Wall"));
    // The place of the opened wall is touched once more; the event and the sound must both stay at
    // one.
    touchSpotOf(node("Room3Wall"));
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    EXPECT_EQ(timesFired("GoodSickleWallEndCallBack"), 1);
    EXPECT_EQ(timesPlayed("stone_move.mp3"), 1);

    enterStage();
    // The same for the coffin: the hero is in its room without the mask. The outside has to stay
    // touchable, so the player can come back with the mask, and the inside must not take touches
    // yet.
    ASSERT_TRUE(play(walkthroughTo("tap Door_2_3") + "until event ZarboWalkSideEndCallBack timeout 10\ntap CoffinOut\nwait 3"))
        << harness().getFailure();
    EXPECT_EQ(timesFired("CoffinOpenEndCallBack"), 0);
    EXPECT_TRUE(object("CoffinOut")->touchable);
    EXPECT_FALSE(object("CoffinIn")->touchable);
    EXPECT_FALSE(onShow("CoffinOpenNode"));
}

TEST_F(Stage7PlayTest, TheMaskSpeaksAtItsFirstSelectionOnly)
{
    ASSERT_TRUE(play(walkthroughTo("until step FLIP_PHONE") + "wait 2\nselect Nubies\nwait 0.05")) << harness().getFailure();
    EXPECT_EQ(bubble(), text("TID_S_02_02_MASK_MSG"));
    // A touch on the floor takes it off; the bubble fades meanwhile.
    ASSERT_TRUE(play("tap Ground15\nwait 2.5\nselect Nubies\nwait 0.05")) << harness().getFailure();
    EXPECT_TRUE(isSelected("Nubies"));
    EXPECT_EQ(bubble(), "");
    // The second selection sounds like the first; only the message is left out.
    EXPECT_EQ(timesPlayed("mask_open.mp3"), 2);
}

TEST_F(Stage7PlayTest, TheCoffinRoomsDoorIsShutFromTheHeadUntilTheSkullAndTheDoorToTheHallUntilTheDial)
{
    // In the third case the walkthrough's own tap on the door is named as a line to leave out, so
    // that the touch under test is the first one after the skull.
    const struct {
        const char* what;
        std::string before;  // up to the touch on the door
        const char* door;
        // True if the touch leads the hero through. Each row also names his space, since a shut
        // door leaves him in the room he was in.
        bool leads;
        int space;  // the hero's space afterwards
    } cases[] = {
        {"before the head", walkthroughTo("tap Door_2_3") + "until event ZarboWalkSideEndCallBack timeout 10\n", "Door_3_2",
         true, Stage7::SPACE_HALL},
        {"after the head", walkthroughTo("until step HEAD_ON"), "Door_3_2", false, Stage7::SPACE_COFFIN_ROOM},
        {"after the skull", walkthroughTo("tap Door_3_2", {"tap Door_3_2"}), "Door_3_2", true, Stage7::SPACE_HALL},
        {"before the dial", "wait 2\n", "DoorToSecond", false, Stage7::SPACE_HALL},
    };
    for (const auto& c : cases) {
        enterStage();
        ASSERT_TRUE(play(c.before)) << c.what << ": " << harness().getFailure();
        // The way to the door may already have led through others, so the event is counted from
        // here: one more for an open door, none for a shut one.
        const int sideWalks = timesFired("ZarboWalkSideEndCallBack");
        ASSERT_TRUE(play(std::string("tap ") + c.door + "\nwait 4")) << c.what << ": " << harness().getFailure();
        EXPECT_EQ(timesFired("ZarboWalkSideEndCallBack"), sideWalks + (c.leads ? 1 : 0)) << c.what;
        EXPECT_EQ(heroSpace(), c.space) << c.what;
        // Also for the door to the hall of the balance: before the dial it must not change the
        // scene.
        EXPECT_EQ(stage->probe().curScene, 1) << c.what;
        EXPECT_TRUE(stage->isTouchEnable()) << c.what;
    }
}

TEST_F(Stage7PlayTest, RoomFifteenHintsAtTheTiltAMomentAfterTheHeroIsInUntilTheMaskIsFound)
{
    // The hint has to come between 0.25 s and 0.35 s after the hero is in: not yet at the first
    // look, there at the second.
    ASSERT_TRUE(play(walkthroughTo("tap Door_2_4") + "until event ZarboWalkSideEndCallBack timeout 10\nwait 0.25"))
        << harness().getFailure();
    EXPECT_EQ(bubble(), "");
    ASSERT_TRUE(play("wait 0.1")) << harness().getFailure();
    EXPECT_EQ(bubble(), text("TID_S_02_02_MARSK_MSG"));

    // In again once the mask is found.
    ASSERT_TRUE(play("tilt 0 0.9 0\nuntil event MaskDropEndCallBack timeout 5\ntap Nubies\n"
                     "until step FLIP_PHONE timeout 10\nwait 2\ntap Door_3_3\n"
                     "until event ZarboWalkSideEndCallBack timeout 10\ntap Door_2_4\n"
                     "until event ZarboWalkSideEndCallBack timeout 10\nwait 0.5"))
        << harness().getFailure();
    EXPECT_EQ(heroSpace(), Stage7::SPACE_MASK_ROOM);
    // Read 0.5 s after he is in, later than the 0.35 s at which the hint was up on his first
    // visit.
    EXPECT_EQ(bubble(), "");
}

// Covers the limit itself, the room and the repetition. The drop is judged by its event and by
// whether the mask can be picked up.
TEST_F(Stage7PlayTest, OnlyAFirstTiltBeyondPointEightInRoomFifteenDropsTheMask)
{
    const std::string inRoom15 = walkthroughTo("tap Door_2_4") + "until event ZarboWalkSideEndCallBack timeout 10\n";
    // The first two values differ only as doubles: as floats, 0.8 and 0.80000002 both become about
    // 0.800000012. The tilt therefore has to stay a double all the way to the comparison, or one
    // of the two cases fails.
    const struct {
        const char* what;
        std::string script;
        int drops;
    } cases[] = {
        {"0.8 exactly", inRoom15 + "tilt 0 0.8 0\n", 0},
        {"just beyond 0.8", inRoom15 + "tilt 0 0.80000002 0\n", 1},
        {"in the hall", "wait 2\ntilt 0 0.9 0\n", 0},
        {"twice", inRoom15 + "tilt 0 0.9 0\nuntil event MaskDropEndCallBack timeout 5\ntilt 0 0.9 0\n", 1},
    };
    for (const auto& c : cases) {
        enterStage();
        ASSERT_TRUE(play(c.script + "wait 1.5")) << c.what << ": " << harness().getFailure();
        // In the last case the first tilt has already given the one drop, and the second must not
        // add another.
        EXPECT_EQ(timesFired("MaskDropEndCallBack"), c.drops) << c.what;
        EXPECT_EQ(object("Nubies")->touchable, c.drops > 0) << c.what;
    }
}

// The statue's quiz, opened as its walkthrough opens it.
class Stage7QuizTest : public test::Stage7DialogTest {
protected:
    // Stops the walkthrough at the first question's panel, before any answer is given, so that
    // each test gives its own.
    Stage7QuizTest() : StageDialogTest("LayerQuestion", test::WalkthroughTo{"until layer questionPanel_1"}) {}
};

TEST_F(Stage7QuizTest, TheQuizIsSolvedByOneSixElevenAndEndsAtAnyWrongAnswerStartingAgainWhenOpenedAgain)
{
    const struct {
        const char* what;
        // The numbers of the answer buttons, which differ from panel to panel: 1, 6 and 11 are the
        // right ones of the three questions. A wrong answer stands last, as it ends the quiz.
        std::vector<int> answers;
        bool solved;
    } cases[] = {
        {"right", {1, 6, 11}, true},
        {"wrong at the first", {2}, false},
        {"wrong at the second", {1, 7}, false},
        {"wrong at the third", {1, 6, 12}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reenter();
        std::string answers;
        // Waits for the next panel before every answer but the first, whose panel is already open.
        // {1, 6} becomes a tap on answerBT_1, a wait for questionPanel_2 and a tap on answerBT_6.
        for (size_t i = 0; i < c.answers.size(); ++i)
            answers += (i > 0 ? "until layer questionPanel_" + std::to_string(i + 1) + " timeout 5\n" : "") +
                       "tapWidget answerBT_" + std::to_string(c.answers[i]) + "\n";
        ASSERT_TRUE(play(answers)) << c.what << ": " << harness().getFailure();
        // Told before the last line: the step and the line in one frame.
        EXPECT_EQ(stepDone("ANSWER_PUZZLE"), c.solved) << c.what;
        EXPECT_EQ(statueSays(), text(c.solved ? "TID_S_02_02_STATUE4_MSG" : "TID_S_02_02_STATUE5_MSG")) << c.what;
        EXPECT_FALSE(onShow("LayerQuestion")) << c.what;
        EXPECT_EQ(timesPlayed("tap_icon.mp3"), static_cast<int>(c.answers.size())) << c.what;
        // One more than the answers given: three right answers make four, one wrong answer makes
        // two.
        EXPECT_EQ(timesPlayed("mysterious_questions.mp3"), static_cast<int>(c.answers.size()) + 1) << c.what;
        ASSERT_TRUE(play("wait 3")) << c.what << ": " << harness().getFailure();
        EXPECT_EQ(statueSays(), "") << c.what;
        // The quiz is hidden at its end, not removed. The same count after the reopening shows
        // that no second one is put beside it.
        EXPECT_EQ(nodesNamed("pQusetionUI"), 1) << c.what;
        if (c.solved) {
            // Only the solved quiz moves the statue, and with that the helmet can be taken.
            ASSERT_TRUE(play("until event StatueUpEndCallBack timeout 5")) << harness().getFailure();
            EXPECT_TRUE(object("GoodsHelmet")->touchable);
            EXPECT_EQ(object("StatueHead")->obj.Intro, text("TID_S_02_02_STATUE_INTRO"));
            continue;
        }
        // Opened again, the quiz has to show its first panel alone, also when it ended at the
        // second or third question.
        ASSERT_TRUE(play("tap StatueHead\nuntil layer questionPanel_1 timeout 5")) << c.what << ": "
                                                                                 << harness().getFailure();
        EXPECT_EQ(nodesNamed("pQusetionUI"), 1) << c.what;
        EXPECT_FALSE(onShow("questionPanel_2")) << c.what;
        EXPECT_FALSE(onShow("questionPanel_3")) << c.what;
    }
}

TEST_F(Stage7PlayTest, TheQuizIsReadFromTheFileOfTheDevicesLanguage)
{
    const struct {
        engine::LanguageType language;
        const char* question;
    } cases[] = {
        {engine::LanguageType::CHINESE, "我有头有尾，却没有身体。我是什么？"},
        {engine::LanguageType::OTHER, "I have a head and a tail, but no body. What am I?"},
    };
    for (const auto& c : cases) {
        enterStage();
        // Set after the stage is entered and before the statue is touched, so the quiz has to ask
        // for the language after the stage's start, not keep one from before.
        engine::Device::setCurrentLanguage(c.language);
        ASSERT_TRUE(play(walkthroughTo("tap StatueHead") + "until layer questionPanel_1 timeout 10")) << harness().getFailure();
        // The cast gives null for a node that isn't there as well as for one that isn't a text, so
        // the one assertion covers both.
        auto* question = dynamic_cast<engine::ui::Text*>(dialogNode("Question1"));
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->getString(), c.question);
    }
}

// One step stands for two finds, so it may not be done after the first of them, whichever that is.
TEST_F(Stage7PlayTest, TheCrownAndTheSecondHeadCountAtTheSecondFirstPickUpInEitherOrder)
{
    const struct {
        const char* first;
        const char* second;
    } orders[] = {{"GoodsHead2", "GoodsCrown"}, {"GoodsCrown", "GoodsHead2"}};
    for (const auto& order : orders) {
        enterStage();
        // The walkthrough's own pick-up of the head is left out, so both goods still lie there and
        // the order is the test's.
        ASSERT_TRUE(play(walkthroughTo("tap GoodsHead2", {"tap GoodsHead2"}) + "tap " + order.first +
                         "\nuntil event ZarboRestoreStandCallBack timeout 5"))
            << order.first << ": " << harness().getFailure();
        EXPECT_TRUE(hasProp(order.first));
        EXPECT_FALSE(stepDone("GET_PRO_CROWN")) << order.first;
        ASSERT_TRUE(play(std::string("tap ") + order.second + "\nuntil step GET_PRO_CROWN timeout 10"))
            << order.first << ": " << harness().getFailure();
    }
}

TEST_F(Stage7PlayTest, AGoodOnAWrongPedestalHoldsTheDialBackUntilItIsHandedBackAndAFullPedestalTakesNoOther)
{
    // Leads to all four pedestals being full with two goods crossed, the sickle on the first and
    // the helmet on the second. On the way the sickle is offered to the full second pedestal,
    // which gives the helmet back and keeps neither.
    ASSERT_TRUE(play(walkthroughTo("select GoodsHelmet", {"select GoodsHelmet"}) +
                     "select GoodsHelmet\ntap Prop2\nwait 2\n"
                     "select GoodsSickle\ntap Prop2\nwait 2\n"  // full: the helmet comes back
                     "select GoodsSickle\ntap Prop1\nwait 2\n"
                     "select GoodsHelmet\ntap Prop2\nwait 2\n"
                     "select GoodsCrown\ntap Prop3\nwait 2\n"
                     "select GoodsHead2\ntap Prop4\nwait 2"))
        << harness().getFailure();
    EXPECT_EQ(nodesNamed("GoodSickleTarge"), 1);
    EXPECT_EQ(nodesNamed("GoodsHelmetTarge"), 1);
    // All four goods have left the inventory, so it is their places, not a missing good, that hold
    // the step back.
    EXPECT_EQ(stage->probe().inventory.size(), 1u);  // the mask
    EXPECT_FALSE(stepDone("DISPLAY_PROPS"));

    // The two handed back from the wrong pedestals and put on the right ones.
    ASSERT_TRUE(play("tap Prop1\nwait 2\ntap Prop2\nwait 2"))
        << harness().getFailure();
    EXPECT_TRUE(hasProp("GoodsSickle"));
    EXPECT_TRUE(hasProp("GoodsHelmet"));
    EXPECT_EQ(nodesNamed("GoodSickleTarge"), 0);
    // Emptied, the pedestal has to take touches again, or the right good could never be put on it.
    EXPECT_TRUE(object("Prop1")->touchable);
    EXPECT_TRUE(node("Prop1")->isVisible());
    ASSERT_TRUE(play("select GoodsHelmet\ntap Prop1\nwait 2\nselect GoodsSickle\ntap Prop2\n"
                     "until step DISPLAY_PROPS timeout 5"))
        << harness().getFailure();
    // Handed back or not, the goods were found once: one message, one display.
    EXPECT_EQ(timesFired("PropDisplayEndCallBack"), 1);
    // With the goods in place the pedestal is finished: it still shows but takes no more touches,
    // so nothing can be taken back from it.
    EXPECT_FALSE(object("Prop1")->touchable);
    EXPECT_TRUE(node("Prop1")->isVisible());
}

// Leaves the stage in two ways, by restarting and by the menu, and reads the device's switch each
// time.
TEST_F(Stage7PlayTest, TheAccelerometerIsOnInTheStageOffOnceItIsLeftAndOnAgainWithTheStageReloaded)
{
    EXPECT_TRUE(engine::Device::isAccelerometerEnabled());
    // Stops at the loading layer, between the old stage and the new one. Once the new stage is up,
    // it would have switched the sensor on again and hidden a missing switch-off.
    ASSERT_TRUE(play("wait 2\ntapWidget stop_button\nuntil layer LayerStop\ntapWidget ButtonRestart\n"
                     "until layer LayerLoading timeout 5"))
        << harness().getFailure();
    EXPECT_FALSE(engine::Device::isAccelerometerEnabled());
    ASSERT_TRUE(play("until layer Scene_02_02_01 timeout 20")) << harness().getFailure();
    EXPECT_TRUE(engine::Device::isAccelerometerEnabled());

    // The way to the menu loads no stage afterwards, so here the sensor has to stay off.
    ASSERT_TRUE(play("wait 2\ntapWidget stop_button\nuntil layer LayerStop\ntapWidget ButtonMenu\n"
                     "until layer SceneChapter timeout 20"))
        << harness().getFailure();
    EXPECT_FALSE(engine::Device::isAccelerometerEnabled());
}

} // namespace
