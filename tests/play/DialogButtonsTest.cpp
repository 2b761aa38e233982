// Every dialog over a stage opened as a player opens it, on the eight frames
// of the walkthroughs in English and in Chinese (a dialog may have a file of
// its own for a language; the sanitizer build plays four of the sixteen
// pairs, test::isPlayedInThisBuild): each of its buttons on show must lie on
// the screen and take a touch at its centre before anything else (the
// heads-up buttons, a shield) does. A stage's dialogs join the table below
// once they are built; the rule they follow is in docs/walkthroughs.md.

#include "DialogButtonCheck.h"
#include "GameStageFixture.h"
#include "PlayFrames.h"

#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/WalkthroughScript.h"

#include "foundation/DataMgr.h"
#include "foundation/Format.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/ui/Button.h"

#include <ostream>

namespace {

struct DialogCase {
    int stage;
    // The node on show while the dialog is open, usually its root.
    const char* dialog;
    // How a player opens it: the stage's walkthrough played up to and with
    // its first command that begins with these words ("": none of it),
    // then these lines.
    const char* through;
    const char* then;
    // Run once the stage is entered, before the opening (null: nothing).
    void (*prepare)() = nullptr;
};

// Stage 25's way to its pointer dials on the upper floor of scene 1, while
// its walkthrough lives with the tests: the platforms brought across, the
// lift up.
#define STAGE25_UPPER_FLOOR                                                                                            \
    "wait 2\ntap Control\nuntil layer LayerContorlUI timeout 10\n"                                                    \
    "tapWidget BTA\nwait 1\ntapWidget BTB\nwait 1\ntapWidget BTC\nwait 1\ntapWidget BTC\n"                            \
    "until step COMPLETE_CONCOLE timeout 5\ntap TP10To11\nwait 4\ntap Ground11 right\nwait 2\n"                      \
    "tap Ground12 right\nwait 3\ntap ElevatorIn1\nuntil event LiftIn1UpOverCallBack timeout 10\n"                    \
    "tap Ground13 left\nwait 3\ntap Ground14 left\nwait 3\n"

// With no hint left the hint button opens the hint dialog.
void spendAllHints() { DataMgr::getInstance()->setHint(0); }

const DialogCase kDialogs[] = {
    // The dialogs of every stage: the first visit's achievement, the pause
    // layer, the step's picture, the hint dialog, the success layer.
    {1, "LayerShowAchievement", "until layer LayerShowAchievement", ""},
    {2, "LayerStop", "", "wait 2\ntapWidget stop_button\nuntil layer LayerStop"},
    {2, "LayerTips", "", "wait 2\ntapWidget hint_button\nuntil layer LayerTips"},
    {2, "LayerTipsBuy", "", "wait 2\ntapWidget hint_button\nuntil layer LayerTipsBuy", spendAllHints},
    {2, "LayerGameSuccess", "until layer LayerGameSuccess", ""},
    // Stage 4: the chest's light panel and its paper.
    {4, "chestUiNode", "until event ChestUiComingEndCallBack", ""},
    {4, "pPaperToBigNode", "until event PaperToBigEndCallBack", ""},
    // Stage 5: the organ's picture, the number panel, the coin dialog once
    // its explanation is closed.
    {5, "PuzzleLayer", "until layer PuzzleLayer", ""},
    {5, "pCalculatorNode", "until layer pCalculatorNode", ""},
    {5, "LayerCoin", "tapWidget ExplainPanel", ""},
    // Stage 7: the statue's quiz, each of its three questions, and the
    // painting, as its walkthrough opens them.
    {7, "LayerQuestion", "until layer questionPanel_1", ""},
    {7, "questionPanel_2", "until layer questionPanel_2", ""},
    {7, "questionPanel_3", "until layer questionPanel_3", ""},
    {7, "LayerPaintingPuzzle", "until layer LayerPaintingPuzzle", ""},
    // Stage 9: the clock, the box's tile board, the orrery's panel and the
    // orrery stop.
    {9, "LayerClockUI", "until layer LayerClockUI", ""},
    {9, "LayerJigsawUI", "until layer LayerJigsawUI", ""},
    {9, "LayerPlanetUI", "until layer LayerPlanetUI", ""},
    {9, "LayerMoonUI", "until layer LayerMoonUI", ""},
    // Stage 10: every puzzle dialog, as its walkthrough opens it.
    {10, "LayerPuzzle25", "until layer LayerPuzzle25", ""},
    {10, "LayerWaterDistribution", "until layer LayerWaterDistribution", ""},
    {10, "LayerWallPainting", "until layer LayerWallPainting", ""},
    {10, "LayerStatueQuestion1", "until layer LayerStatueQuestion1", ""},
    {10, "LayerStatueQuestion2", "until layer LayerStatueQuestion1",
     "tapWidget ErrorBT\nuntil layer LayerStatueQuestion2 timeout 5"},
    {10, "LayerStatueQuestion3", "until layer LayerStatueQuestion1",
     "tapWidget ErrorBT\nuntil layer LayerStatueQuestion2 timeout 5\ntapWidget ErrorBT\n"
     "until layer LayerStatueQuestion3 timeout 5"},
    {10, "LayerSunCircle", "until layer LayerSunCircle", ""},
    {10, "LayerLeftRight", "until layer LayerLeftRight", ""},
    {10, "LayerCode", "until layer LayerCode", ""},
    {10, "LayerPassWord", "until layer LayerPassWord", ""},
    {10, "LayerWoodpecker", "until layer LayerWoodpecker", ""},
    // The crow the gear wound the other way brings in its place.
    {10, "LayerCrow", "until layer LayerWoodpecker", "turn Gear 150 0 -1100\nuntil layer LayerCrow timeout 10"},
    {10, "LayerGoblet", "until layer LayerGoblet", ""},
    // Stage 11: the wiring board.
    {11, "CircuitUI", "until layer CircuitUI", ""},
    // Stage 13: the safe's dial and the flip book.
    {13, "LayerSafeBox", "until layer LayerSafeBox", ""},
    {13, "LayerBook", "until layer LayerBook", ""},
    // Stage 14: the keyboard lock, its fingerprints on show.
    {14, "PasswordLockUI", "until layer PasswordLockUI", ""},
    // Stage 15: the puzzles and the views, where the walkthrough opens them.
    {15, "LayerMirrorReflection", "until layer LayerMirrorReflection", ""},
    {15, "LayerKingPainting", "until layer LayerKingPainting", ""},
    {15, "LayerStoneDesk", "until step PICK_SCEPTRE", "tap StoneDesk\nuntil layer LayerStoneDesk"},
    {15, "LayerDoor3Switch", "until layer LayerDoor3Switch", ""},
    {15, "LayerKeyHole", "until layer LayerKeyHole", ""},
    {15, "LayerElectricBox", "until layer LayerElectricBox", ""},
    {15, "LayerGearBox", "until layer LayerGearBox", ""},
    {15, "LayerMicroscope", "until step INVESTIGATE_LADYBUG", ""},
    {15, "LayerCodeMachine", "until layer LayerCodeMachine", ""},
    {15, "LayerMould", "until layer LayerMould", ""},
    {15, "LayerCodePanel15", "until layer LayerCodePanel15", ""},
    {15, "LayerStarLocation", "until layer LayerStarLocation", ""},
    {15, "LayerTelescope", "until layer LayerTelescope", ""},
    {15, "LayerUniverse", "tapWidget Eyepiece", ""},
    {15, "LayerWireMachine", "until layer LayerWireMachine", ""},
    {15, "LayerNumbersRound", "until layer LayerNumbersRound", ""},
    {15, "LayerMoseComputer", "until layer LayerMoseComputer", ""},
    {15, "LayerThreeArrow", "until layer LayerThreeArrow", ""},
    // Stage 16: the crane's panel.
    {16, "LayerHookUI", "until layer LayerHookUI", ""},
    // Stage 17: the door lock, the lift's circuit, the paper, the password.
    {17, "LayerOpenDoorUI", "until layer LayerOpenDoorUI", ""},
    {17, "LayerLiftUI", "until layer LayerLiftUI", ""},
    {17, "LayerEndDoorPaper", "until layer LayerEndDoorPaper", ""},
    {17, "LayerEndDoorUI", "until layer LayerEndDoorUI", ""},
    // Stage 19: its locks, boards, panels and viewers.
    {19, "LayerOctagonal", "until layer LayerOctagonal", ""},
    {19, "LayerPcb19", "until layer LayerPcb19", ""},
    {19, "LayerHammerMachanism", "until layer LayerHammerMachanism", ""},
    {19, "LayerAlienFormula", "until layer LayerAlienFormula", ""},
    {19, "LayerFormulaBoard", "until layer LayerFormulaBoard", ""},
    {19, "LayerAlienTelescope", "until layer LayerAlienTelescope", ""},
    {19, "LayerScence4TransiferOrgan", "until layer LayerScence4TransiferOrgan", ""},
    {19, "LayerStarComputer", "until layer LayerStarComputer", ""},
    // Stage 20: the ship's computer, the chalkboard, the tuning machine, the clock, the
    // keyboard, the maze, the three one-stroke boards, the element viewer,
    // the printer, the piano, the valve board and the star chart with its
    // map.
    {20, "LayerSpaceshipDownComputer", "until layer LayerSpaceshipDownComputer", ""},
    {20, "LayerBlackboard", "tap TP21To22", "wait 9\ntap Blackboard\nuntil layer LayerBlackboard timeout 15"},
    {20, "LayerTuningMachine", "until layer LayerTuningMachine", ""},
    {20, "LayerAlienClock", "until layer LayerAlienClock", ""},
    {20, "LayerAlienKeyboard", "until layer LayerAlienKeyboard", ""},
    {20, "LayerMaze", "until layer LayerMaze", ""},
    {20, "LayerThreeOrgan1", "until layer LayerThreeOrgan1", ""},
    {20, "LayerThreeOrgan2", "until layer LayerThreeOrgan2", ""},
    {20, "LayerThreeOrgan3", "until layer LayerThreeOrgan3", ""},
    {20, "LayerElement", "until step PRESS_DOOR_BT", "tap Element\nuntil layer LayerElement timeout 10"},
    {20, "LayerPrinterOperate", "until layer LayerPrinterOperate", ""},
    {20, "LayerPiano", "until layer LayerPiano", ""},
    {20, "LayerSteamPipe", "until layer LayerSteamPipe", ""},
    {20, "LayerNavigation", "until layer LayerNavigation", ""},
    {20, "LayerSolarSystem", "until layer LayerSolarSystem", ""},
    // Stage 18: the door lock, the circuit, the monitor's lock and frame, the
    // number panel and the end door.
    {18, "LayerUnlock0403", "until layer LayerUnlock0403", ""},
    {18, "LayerCircuit0403", "until layer LayerCircuit0403", ""},
    {18, "LayerMonitorUnlock", "until layer LayerMonitorUnlock", ""},
    {18, "LayerMonitorFrame", "until scene 4", "tap TouchScreen\nuntil layer LayerMonitorFrame timeout 10"},
    {18, "LayerNumerical0403", "until layer LayerNumerical0403", ""},
    {18, "LayerEndDoor0403", "until layer LayerEndDoor0403", ""},
    // Stage 21: the tablet and the lift keypad.
    {21, "LayerTabletUI", "until layer LayerTabletUI", ""},
    {21, "LayerElevatorPasswordUI", "until layer LayerElevatorPasswordUI", ""},
    // Stage 22: the rescue game and the crane's controller.
    {22, "LayerGameIn1UI", "until layer LayerGameIn1UI", ""},
    {22, "LayerControlUI", "until layer LayerControlUI", ""},
    // Stage 23: the code lock of doors 3 and 4.
    {23, "LayerPasswordUI", "until layer LayerPasswordUI", ""},
    // Stage 24: the disc tower, the falling-symbol game, the clue pictures
    // and the code lock.
    {24, "TowerPanel", "tap Test", "until layer TowerPanel timeout 10"},
    {24, "GamePanel", "tap Floor1LeftBox", "until layer GamePanel timeout 10"},
    {24, "Layer050404PaperUI", "until layer Layer050404PaperUI", ""},
    {24, "Layer050404PasswordUI", "until layer Layer050404PasswordUI", ""},
    {24, "Layer050404InputPasswordUI", "until layer Layer050404InputPasswordUI", ""},
    // Stage 25: the platforms' console at the start, the two pointer dials.
    {25, "LayerContorlUI", "", "wait 2\ntap Control\nuntil layer LayerContorlUI timeout 10"},
    {25, "LayerLeftPointerUI", "", STAGE25_UPPER_FLOOR "tap RadioLeft\nuntil layer LayerLeftPointerUI timeout 15"},
    {25, "LayerRightPointerUI", "", STAGE25_UPPER_FLOOR "tap RadioRight\nuntil layer LayerRightPointerUI timeout 15"},
    // Stage 25's snake game at the circuit (the root renamed by the game).
    {25, "pCsbNode", "until layer pCsbNode", ""},
    // Stage 25's picture puzzle at its counter in the red room.
    {25, "LayerPuzzleUI", "until layer LayerPuzzleUI", ""},
};

struct DialogRun {
    DialogCase dialog;
    test::PlayFrame frame;
    test::PlayLanguage language;
};

void PrintTo(const DialogRun& run, std::ostream* out)
{
    *out << "stage " << run.dialog.stage << "'s " << run.dialog.dialog << " on " << run.frame.width << " x "
         << run.frame.height << " in " << run.language.name;
}

std::vector<DialogRun> everyRun()
{
    std::vector<DialogRun> runs;
    for (const DialogCase& dialog : kDialogs)
        for (const test::PlayFrame& frame : test::PLAY_FRAMES)
            for (const test::PlayLanguage& language : test::PLAY_LANGUAGES)
                if (test::isPlayedInThisBuild(frame, language))
                    runs.push_back(DialogRun{dialog, frame, language});
    return runs;
}

std::string runName(const testing::TestParamInfo<DialogRun>& info)
{
    const DialogRun& run = info.param;
    return format("stage%d_%s_", run.dialog.stage, run.dialog.dialog) + test::playFrameName(run.frame, run.language);
}

std::string lines(const std::vector<std::string>& texts)
{
    std::string text;
    for (const std::string& line : texts)
        text += "\n  " + line;
    return text;
}

class DialogButtonsTest : public test::PlayTest, public testing::WithParamInterface<DialogRun> {
protected:
    void SetUp() override {}

    // The walkthrough's commands up to and with the first that begins with
    // `through`, then the script lines `then`.
    bool open(const Stage& stage, const std::string& through, const std::string& then)
    {
        if (!through.empty()) {
            const StageCfg cfg = stage.getCFG();
            const std::string path =
                test::sourcePath(format("assets/walkthroughs/stage_%02d_%02d.play", cfg.Chapter, cfg.Stage));
            const WalkthroughScript walkthrough = WalkthroughScript::load(path);
            bool reached = false;
            for (const PlayCommand& command : walkthrough.getCommands()) {
                if (!harness().run(command))
                    return false;
                if ((reached = command.toString().rfind(through, 0) == 0))
                    break;
            }
            if (!reached) {
                ADD_FAILURE() << path << " has no command '" << through << "'";
                return false;
            }
        }
        return harness().run(WalkthroughScript::parse(then + "\nwait 1", "open.play"));
    }
};

TEST_P(DialogButtonsTest, EveryButtonIsOnScreenAndFirstInLineForATouchAtItsCentre)
{
    const DialogRun& run = GetParam();
    PlaySettings settings = test::gameStageSettings(engine::Size(run.frame.width, run.frame.height));
    settings.language = run.language.type;
    startEnvironment(settings);
    Stage* stage = test::enterGameStage(run.dialog.stage);
    ASSERT_NE(stage, nullptr);
    if (run.dialog.prepare != nullptr)
        run.dialog.prepare();
    // The opening and a moment for the dialog's own opening animation.
    ASSERT_TRUE(open(*stage, run.dialog.through, run.dialog.then)) << harness().getFailure();
    const std::vector<engine::Node*> found =
        NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), run.dialog.dialog);
    ASSERT_FALSE(found.empty()) << run.dialog.dialog << " is not on show\n" << harness().describeState();

    const DialogButtonCheck::Result result = DialogButtonCheck::check(found.front());
    EXPECT_FALSE(result.buttons.empty()) << "no button of " << run.dialog.dialog << " is on show";
    EXPECT_TRUE(result.faults.empty()) << lines(result.faults);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogButtonsTest, testing::ValuesIn(everyRun()), runName);

// The check itself, on a dialog made for it over a 4:3 frame, which shows
// 853 of the design's 1136 points.
class DialogButtonCheckTest : public test::PlayTest {
protected:
    void SetUp() override
    {
        PlaySettings settings;
        settings.frameSize = engine::Size(1024, 768);
        start(settings);
    }

    engine::ui::Button* addButton(engine::Node* parent, const std::string& name, const engine::Vec2& at)
    {
        engine::ui::Button* button = engine::ui::Button::create();
        button->setName(name);
        button->setContentSize(engine::Size(60, 60));
        button->setPosition(at);
        button->setTouchEnabled(true);
        parent->addChild(button);
        return button;
    }
};

TEST_F(DialogButtonCheckTest, FindsButtonsPastTheScreensEdgeUnderAHeadsUpButtonOrUnderAnotherListener)
{
    engine::Node* dialog = openDialog(screen, "FixtureDialog", true);
    addButton(dialog, "CentreBT", engine::Vec2(400, 300));
    addButton(dialog, "PastTheEdgeBT", engine::Vec2(900, 300));
    addButton(dialog, "HalfOutBT", engine::Vec2(840, 300));
    addButton(dialog, "UnderTheHudBT", engine::Vec2(700, 580));
    addButton(dialog, "PartlyUnderTheHudBT", engine::Vec2(630, 520));
    addButton(dialog, "UnderALayerBT", engine::Vec2(200, 100));
    addButton(dialog, "DisabledBT", engine::Vec2(400, 150))->setEnabled(false);
    addButton(dialog, "HiddenBT", engine::Vec2(1000, 150))->setVisible(false);
    // A heads-up button above the dialog, and a layer that takes every
    // touch in its corner without being a widget.
    makeWidget(screen, "hint_button", engine::Rect(650, 540, 90, 90), 2147482648);
    engine::Layer* corner = engine::Layer::create();
    corner->setName("Corner");
    corner->setContentSize(engine::Size(300, 200));
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [corner](engine::Touch* touch, engine::Event*) {
        return engine::Rect(engine::Vec2::ZERO, corner->getContentSize())
            .containsPoint(corner->convertToNodeSpace(touch->getLocation()));
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, corner);
    screen->addChild(corner, 2147482648);

    const DialogButtonCheck::Result result = DialogButtonCheck::check(dialog);
    EXPECT_EQ(result.buttons.size(), 7u);
    ASSERT_EQ(result.faults.size(), 5u) << lines(result.faults);
    EXPECT_EQ(result.faults[0], "Screen/FixtureDialog/PastTheEdgeBT (Button) reaches (870.0, 270.0), off the 853 x "
                                "640 screen");
    EXPECT_EQ(result.faults[1], "Screen/FixtureDialog/HalfOutBT (Button) reaches (870.0, 330.0), off the 853 x "
                                "640 screen");
    EXPECT_EQ(result.faults[2], "Screen/FixtureDialog/UnderTheHudBT (Button) lies under Screen/hint_button (Widget) "
                                "at (700.0, 580.0)");
    // Its top right corner only.
    EXPECT_EQ(result.faults[3], "Screen/FixtureDialog/PartlyUnderTheHudBT (Button) lies under Screen/hint_button "
                                "(Widget) at (659.0, 549.0)");
    EXPECT_EQ(result.faults[4], "Screen/FixtureDialog/UnderALayerBT (Button) a touch at its centre (200.0, 100.0) "
                                "is taken by Screen/Corner (Layer)");
    // Each touch was cancelled again.
    EXPECT_FALSE(engine::InputInjector::isTouchDown());
}

} // namespace
