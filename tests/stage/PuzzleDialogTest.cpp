// The puzzle-dialog toolkit: a dialog made in two phases and opened anew at
// its z-order, its scene file or the one log line when it cannot be had,
// lookups by name, buttons acting on release, closing with the dialog's own
// sound, touches only when the dialog takes them, and a report later; a
// kept dialog that stops taking touches and replays its page.

#include "foundation/UIHelper.h"
#include "stage/DialogOpener.h"
#include "stage/PuzzleDialog.h"

#include "engine/actions/DelayTime.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/Text.h"

#include "tests/stage/StageUiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The two pages have differently named root nodes, which is how a test tells the page on show.
constexpr const char* kPage = "test_dialog_page.csb";
constexpr const char* kSecondPage = "test_dialog_page_2.csb";

// A dialog whose tests reach its toolkit calls.
class TestDialog : public PuzzleDialog {
public:
    // Receives the arguments that openDialog is given after the z-order. The page is loaded first,
    // and a failure returns before takeTouches, so a dialog without a page never listens for
    // touches.
    bool init(const std::string& file, bool touches, bool still = false)
    {
        if (!(still ? initStillDialog(file) : initDialog(file)))
            return false;
        if (touches)
            takeTouches();
        return true;
    }

    using PuzzleDialog::closeOn;
    using PuzzleDialog::copyToSlot;
    using PuzzleDialog::findNode;
    using PuzzleDialog::findText;
    using PuzzleDialog::findWidget;
    using PuzzleDialog::hideWith;
    using PuzzleDialog::onNumberedRelease;
    using PuzzleDialog::onRelease;
    using PuzzleDialog::onTouchEvents;
    using PuzzleDialog::pageTimeline;
    using PuzzleDialog::playAnimation;
    using PuzzleDialog::replayPage;
    using PuzzleDialog::reportLater;
    using PuzzleDialog::showPage;
    using PuzzleDialog::stopTakingTouches;
    using PuzzleDialog::takeTouches;
    using PuzzleDialog::thenTap;
    using PuzzleDialog::touchIn;
    using PuzzleDialog::withPressEffect;
    using PuzzleDialog::m_rootNode;

    // Touches offered to this dialog since it was made; it stays 0 while the dialog takes none.
    int touchesBegun = 0;

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override
    {
        // Counted before the base class decides about the touch, so the number does not depend on
        // its answer.
        ++touchesBegun;
        return PuzzleDialog::onTouchBegan(touch, event);
    }
};

class PuzzleDialogTest : public test::StageUiTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before a scene can run on it.
        StageUiTest::SetUp();
        m_scene = runScene();
    }

    // Each call makes another dialog in the same scene and leaves the earlier ones there. The
    // result is nullptr when the page cannot be loaded.
    TestDialog* open(bool touches = false, int z = DIALOG_Z_DEFAULT)
    {
        return openDialog<TestDialog>(m_scene, z, kPage, touches);
    }
    // A finger on the node, lifted after the next frame.
    void tapOn(engine::Node* node)
    {
        // An ASSERT in a helper ends only the helper: the test is marked failed but goes on after
        // the call.
        ASSERT_NE(node, nullptr);
        // A node's position is in its parent's space, so the parent converts it to the world point
        // to tap.
        tap(node->getParent()->convertToWorldSpace(node->getPosition()));
        // Two frames, since the finger is lifted only after the first and buttons act on the
        // release. Tests that only count begun touches get by with one tick.
        director()->tick();
        director()->tick();
    }
    // Counts the starts of one file since the calls were last cleared.
    static size_t timesPlayed(const std::string& file)
    {
        const auto& calls = engine::AudioEngine::getCalls();
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
            return call.operation == engine::AudioEngine::Operation::PLAY && call.file == file;
        }));
    }
    // Counts the starts of any file, which also catches a wrong sound played in place of the
    // expected one.
    static size_t soundsPlayed()
    {
        const auto& calls = engine::AudioEngine::getCalls();
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [](const auto& call) {
            return call.operation == engine::AudioEngine::Operation::PLAY;
        }));
    }
    // Gives a number instead of a yes or no, so that a message logged twice fails a test expecting
    // it once.
    static size_t linesContaining(const std::string& fragment)
    {
        const std::vector<std::string>& lines = engine::Log::lines();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }

    engine::Scene* m_scene = nullptr;
};

TEST_F(PuzzleDialogTest, EachOpeningAddsANewDialogAtItsZOrder)
{
    TestDialog* first = open(false, DIALOG_Z_DEFAULT);
    // The same page again: the first dialog is neither reused nor replaced, and each keeps the
    // z-order it was opened with.
    TestDialog* second = open(false, UIHelper::TOP_Z_ORDER);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getParent(), m_scene);
    EXPECT_EQ(first->getLocalZOrder(), DIALOG_Z_DEFAULT);
    EXPECT_EQ(second->getLocalZOrder(), UIHelper::TOP_Z_ORDER);
    EXPECT_EQ(first->m_rootNode->getName(), "TestDialogPage");
}

TEST_F(PuzzleDialogTest, AFileThatCannotBeLoadedFailsTheDialogWithOneLogLine)
{
    // Taken before the attempt, to show that the failed dialog was not left in the scene as an
    // empty child.
    const size_t children = m_scene->getChildrenCount();
    EXPECT_EQ(openDialog<TestDialog>(m_scene, DIALOG_Z_DEFAULT, "no_such_dialog.csb", true), nullptr);
    EXPECT_EQ(m_scene->getChildrenCount(), children);
    EXPECT_EQ(linesContaining("no_such_dialog.csb cannot be loaded; the dialog is not shown"), 1u);
}

TEST_F(PuzzleDialogTest, NamesAreFoundAnywhereUnderTheDialogAndAMissingOneIsLogged)
{
    TestDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->findWidget("Key2"), nullptr);
    EXPECT_NE(dialog->findNode("Dial"), nullptr);
    ASSERT_NE(dialog->findText("Display"), nullptr);
    EXPECT_EQ(dialog->findText("Display")->getString(), "0");
    // "Dial" was found as a plain node above but is no widget. The lookup then gives nullptr with
    // its own message, distinct from the one for a name that does not exist.
    EXPECT_EQ(dialog->findWidget("Dial"), nullptr);
    EXPECT_TRUE(engine::Log::contains("test_dialog_page.csb: wrong kind of node 'Dial'"));
    EXPECT_EQ(dialog->findNode("Lid"), nullptr);
    EXPECT_TRUE(engine::Log::contains("test_dialog_page.csb: no node 'Lid'; that part of the dialog is left out"));
}

TEST_F(PuzzleDialogTest, AButtonActsWhenATouchEndsOnIt)
{
    TestDialog* dialog = open();
    std::vector<int> pressed;
    // The pattern is filled with 1 to 3, giving Key1, Key2 and Key3. The page has no Key3; that is
    // logged and the other two are still connected. The action receives the pressed widget, whose
    // tag is its number.
    dialog->onNumberedRelease("Key%d", 1, 3, [&](engine::ui::Widget* key) { pressed.push_back(key->getTag()); });
    EXPECT_TRUE(engine::Log::contains("no node 'Key3'"));
    engine::ui::Widget* key = dialog->findWidget("Key2");
    const engine::Vec2 at = key->getParent()->convertToWorldSpace(key->getPosition());
    // Press and release are a frame apart, so the check between them can show that a press alone
    // does nothing.
    touchDown(at);
    director()->tick();
    EXPECT_TRUE(pressed.empty());
    touchUp(at);
    director()->tick();
    EXPECT_EQ(pressed, std::vector<int>{2});
    tapOn(dialog->findWidget("Key1"));
    EXPECT_EQ(pressed, (std::vector<int>{2, 1}));
}

TEST_F(PuzzleDialogTest, AButtonWithAGateActsOnlyWhileTheGateHoldsAndATappingOneTapsAfterItsAction)
{
    TestDialog* dialog = open();
    // The gate reads this through a reference at the time of the touch, so the same connected
    // button first refuses and then acts without being connected again.
    bool inputOn = false;
    int presses = 0;
    EXPECT_NE(dialog->onRelease("Key1", [&] { return inputOn; }, [&](engine::ui::Widget*) { ++presses; }), nullptr);
    tapOn(dialog->findWidget("Key1"));
    EXPECT_EQ(presses, 0);
    inputOn = true;
    tapOn(dialog->findWidget("Key1"));
    EXPECT_EQ(presses, 1);
    // onRelease returns the widget it connected, or nullptr when the page has no node of that
    // name.
    EXPECT_EQ(dialog->onRelease("Lid", [] { return true; }, [](engine::ui::Widget*) {}), nullptr);

    engine::AudioEngine::clearCalls();
    // Starts at a number the action would not store, so an action that never ran fails the check
    // for 0.
    size_t soundsBeforeAction = 99;
    // The action notes how many sounds have started by the time it runs. 0 there and one tap sound
    // afterwards fix the order: action first, then sound.
    dialog->onRelease("Key2", TestDialog::thenTap([&] { soundsBeforeAction = soundsPlayed(); }));
    tapOn(dialog->findWidget("Key2"));
    EXPECT_EQ(soundsBeforeAction, 0u);
    EXPECT_EQ(timesPlayed(PuzzleDialog::TAP_SOUND), 1u) << "the tap follows the action";
}

TEST_F(PuzzleDialogTest, TheCloseButtonPlaysTheDialogsOwnSoundWhileItMayClose)
{
    // The last row is the refusal: a gate that says no must stop both the sound and the closing.
    const struct {
        const char* sound;
        bool mayClose;
        size_t sounds;
        bool closed;
    } rows[] = {
        {PuzzleDialog::CLOSE_SOUND, true, 1, true},
        {"password_error.mp3", true, 1, true},
        {"", true, 0, true},
        {PuzzleDialog::CLOSE_SOUND, false, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sound);
        engine::AudioEngine::clearCalls();
        TestDialog* dialog = open();
        // Closing drops the scene's reference, yet getParent is read afterwards. This reference
        // keeps the dialog alive until the release at the end of the row.
        dialog->retain();
        const bool mayClose = row.mayClose;
        dialog->closeOn("BackBT", row.sound, [mayClose] { return mayClose; });
        tapOn(dialog->findWidget("BackBT"));
        // The total is compared as well as the named sound, so an extra sound of another name
        // would fail the row.
        EXPECT_EQ(soundsPlayed(), row.sounds);
        if (*row.sound != '\0') {
            EXPECT_EQ(timesPlayed(row.sound), row.sounds);
        }
        EXPECT_EQ(dialog->getParent() == nullptr, row.closed);
        // Takes out the dialog that refused to close; one that has closed has no parent left to
        // leave.
        dialog->removeFromParentAndCleanup(true);
        dialog->release();
    }
}

TEST_F(PuzzleDialogTest, TouchesReachTheDialogOnlyWhenItTakesThem)
{
    // A pointer to a running count, so each check reads the value of the moment: it rises when a
    // touch gets past the dialogs.
    const int* beneath = countTouchesBeneath();
    TestDialog* passing = open(false);
    tap(engine::Vec2(900, 100));
    director()->tick();
    EXPECT_EQ(passing->touchesBegun, 0);
    EXPECT_EQ(*beneath, 1);

    // Opened over the first dialog, which stays in the scene and lets touches through.
    TestDialog* taking = open(true);
    tap(engine::Vec2(900, 100));
    director()->tick();
    EXPECT_EQ(taking->touchesBegun, 1);
    // Still 1 from the first tap: the dialog that takes touches also keeps them from what lies
    // beneath.
    EXPECT_EQ(*beneath, 1);
}

TEST_F(PuzzleDialogTest, AReportComesAfterItsDelayAndTheDialogThenCloses)
{
    TestDialog* dialog = open();
    int reports = 0;
    dialog->reportLater(1.5f, [&] {
        ++reports;
        // The report runs while the dialog is still in the scene; closing comes after it, so a
        // report may still use the dialog.
        EXPECT_NE(dialog->getParent(), nullptr);
    });
    // 1.4 s is just short of the 1.5 s delay, and the further 0.2 s brings the total to 1.6 s,
    // just past it.
    director()->runFor(1.4);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(dialog->getParent(), m_scene);
    director()->runFor(0.2);
    EXPECT_EQ(reports, 1);
    // Asked of the scene and not of the dialog, which the test does not retain and which may be
    // gone by now.
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

TEST_F(PuzzleDialogTest, ANewPageTakesTheOldOnesPlaceAndAMissingOneKeepsIt)
{
    TestDialog* dialog = open();
    ASSERT_TRUE(dialog->showPage(kSecondPage));
    EXPECT_EQ(dialog->m_rootNode->getName(), "TestDialogPage2");
    // One child means the old page was removed, not merely covered by the new one.
    EXPECT_EQ(dialog->getChildrenCount(), 1u);
    EXPECT_NE(dialog->findWidget("NextBT"), nullptr);
    EXPECT_EQ(dialog->findNode("Key1"), nullptr);
    // The message names the page now on show, so lookups and their log lines have both moved on to
    // the new file.
    EXPECT_TRUE(engine::Log::contains("test_dialog_page_2.csb: no node 'Key1'"));

    // The old page may go only once the new one has loaded; otherwise a missing file would leave
    // the dialog with no page at all.
    EXPECT_FALSE(dialog->showPage("no_such_page.csb"));
    EXPECT_EQ(dialog->m_rootNode->getName(), "TestDialogPage2");
    EXPECT_TRUE(engine::Log::contains("no_such_page.csb cannot be loaded; the dialog is not shown"));
}

TEST_F(PuzzleDialogTest, AStillPageRunsNoTimelineUntilTheDialogPlaysOne)
{
    TestDialog* playing = open();
    EXPECT_NE(playing->pageTimeline(), nullptr);
    // The one running action is the page's timeline, started when the page was loaded.
    EXPECT_EQ(playing->m_rootNode->getNumberOfRunningActions(), 1u);

    // The last argument selects initStillDialog, which shows the same page without starting its
    // timeline.
    TestDialog* still = openDialog<TestDialog>(m_scene, DIALOG_Z_DEFAULT, kPage, false, true);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->pageTimeline(), nullptr);
    EXPECT_EQ(still->m_rootNode->getNumberOfRunningActions(), 0u);
    // A still page can be animated later: the count of running actions goes from 0 to 1.
    EXPECT_NE(still->playAnimation("", true), nullptr);
    EXPECT_EQ(still->m_rootNode->getNumberOfRunningActions(), 1u);
}

TEST_F(PuzzleDialogTest, AKeyCopiedToASlotLiesThereDisabled)
{
    TestDialog* dialog = open();
    engine::ui::Widget* key = dialog->findWidget("Key1");
    // The slot node marks a place only. The copy becomes its sibling at the same position, not its
    // child.
    engine::ui::Widget* copy = dialog->copyToSlot("Dial", key);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, key);
    EXPECT_FALSE(copy->isEnabled());
    // Only the copy is disabled; the original key can be pressed again.
    EXPECT_TRUE(key->isEnabled());
    EXPECT_EQ(copy->getPosition(), dialog->findNode("Dial")->getPosition());
    EXPECT_EQ(copy->getParent(), dialog->findNode("Dial")->getParent());
    // A slot that the page lacks and a missing source both give nullptr, so a caller has to check
    // the result before using the copy.
    EXPECT_EQ(dialog->copyToSlot("Slot9", key), nullptr);
    EXPECT_EQ(dialog->copyToSlot("Dial", nullptr), nullptr);
}

TEST_F(PuzzleDialogTest, AKeptDialogStopsTakingTouchesHidesAndShownAgainReplaysItsPage)
{
    const int* beneath = countTouchesBeneath();
    TestDialog* dialog = open(true);
    int presses = 0;
    dialog->onRelease("Key1", [&](engine::ui::Widget*) { ++presses; });
    dialog->stopTakingTouches();
    tap(engine::Vec2(900, 100));
    director()->tick();
    EXPECT_EQ(dialog->touchesBegun, 0);
    EXPECT_EQ(*beneath, 1);
    // Buttons do their own listening, so giving up the dialog's touches does not switch them off.
    tapOn(dialog->findWidget("Key1"));
    EXPECT_EQ(presses, 1) << "its buttons still act";

    // Taking touches can be resumed: the dialog's count goes to 1 while the count beneath stays at
    // 1.
    dialog->takeTouches();
    tap(engine::Vec2(900, 100));
    director()->tick();
    EXPECT_EQ(dialog->touchesBegun, 1);
    EXPECT_EQ(*beneath, 1);

    engine::AudioEngine::clearCalls();
    dialog->hideWith(PuzzleDialog::CLOSE_SOUND);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getParent(), m_scene) << "a kept dialog stays";
    EXPECT_EQ(timesPlayed(PuzzleDialog::CLOSE_SOUND), 1u);
    // The dialog was taking touches when it was hidden, yet this tap passes through: its count
    // stays at 1 and the one beneath goes to 2.
    tap(engine::Vec2(900, 100));
    director()->tick();
    EXPECT_EQ(dialog->touchesBegun, 1);
    EXPECT_EQ(*beneath, 2);

    // A second, long action beside the page's timeline. A replay that replaced only the timeline
    // would leave 2 running; the final count of 1 shows that everything on the root was stopped
    // first.
    dialog->m_rootNode->runAction(engine::DelayTime::create(10));
    EXPECT_EQ(dialog->m_rootNode->getNumberOfRunningActions(), 2u);
    dialog->replayPage();
    ASSERT_NE(dialog->pageTimeline(), nullptr);
    // The timeline must be bound to the root on show, since that is the node it animates.
    EXPECT_EQ(dialog->pageTimeline()->getTarget(), dialog->m_rootNode);
    EXPECT_EQ(dialog->m_rootNode->getNumberOfRunningActions(), 1u) << "only the new timeline runs";
}

TEST_F(PuzzleDialogTest, APressEffectButtonDimsWhilePressedAndActsOnlyOnARelease)
{
    TestDialog* dialog = open();
    int presses = 0;
    bool mayPress = true;
    // withPressEffect wraps the action and its gate into one handler for all phases of a touch,
    // which is why it is connected through onTouchEvents and not onRelease.
    dialog->onTouchEvents("Key1", dialog->withPressEffect([&](engine::ui::Widget*) { ++presses; },
                                                          [&] { return mayPress; }));
    engine::ui::Widget* key = dialog->findWidget("Key1");
    const engine::Vec2 at = key->getParent()->convertToWorldSpace(key->getPosition());

    engine::AudioEngine::clearCalls();
    touchDown(at);
    director()->tick();
    // Only the look has changed so far; the action waits for the release.
    EXPECT_EQ(key->getOpacity(), BaseUI::PRESSED_OPACITY);
    EXPECT_EQ(presses, 0);
    touchUp(at);
    director()->tick();
    EXPECT_EQ(key->getOpacity(), 255);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(timesPlayed("click.mp3"), 1u);

    // Dragged off and let go elsewhere: full again, nothing done.
    touchDown(at);
    director()->tick();
    // This goes straight to the injector, which works in frame coordinates, so the point is
    // converted with framePoint first.
    engine::InputInjector::touchMove(framePoint(engine::Vec2(-500, -500)));
    touchUp(engine::Vec2(-500, -500));
    director()->tick();
    EXPECT_EQ(key->getOpacity(), 255);
    EXPECT_EQ(presses, 1);
    // Unchanged from the first press: a release off the button neither clicks nor acts.
    EXPECT_EQ(timesPlayed("click.mp3"), 1u);

    // While it may not be pressed, not even the effect runs.
    mayPress = false;
    touchDown(at);
    director()->tick();
    // Checked with the finger still down. Full opacity here shows that the gate is asked at the
    // press already, not just before the action.
    EXPECT_EQ(key->getOpacity(), 255);
    touchUp(at);
    director()->tick();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(timesPlayed("click.mp3"), 1u);
}

} // namespace
