// Stage 13's safe and flip book played through the harness on the game's
// packed data: the dial's snapping turn by turn, touches that enter nothing,
// the right code and the wrong one, and the book's pages across openings.

#include "Stage13PlayFixture.h"

#include "engine/ui/Text.h"

#include <cmath>

namespace {

using test::Stage13PlayTest;

constexpr const char* kPageSound = "book_pages.mp3";

// A turn of the dial from its top round to the rotation `degrees` (the
// finger's angle is 90 - degrees; the dial's top points at it).
std::string turnTo(double degrees)
{
    return "turn Switch 100 90 " + std::to_string(-degrees) + "\n";
}

// Enters a digit by the dial's position k at k x 36 degrees.
std::string enter(int digit)
{
    return turnTo(digit * 36.0);
}

// The safe's dial, opened as the walkthrough opens it, the book left
// unread.
class Stage13SafeTest : public test::StageDialogTest<Stage13PlayTest> {
protected:
    Stage13SafeTest()
        : StageDialogTest("LayerSafeBox", [this](Stage13*) {
              ASSERT_TRUE(playWalkthroughTo("until layer LayerSafeBox", {"tap Book", "until layer LayerBook", "tapNode",
                                                                         "wait 0.8", "until step FLIP_BOOK", "tapWidget"}))
                  << harness().getFailure();
          })
    {
    }

    float dialRotation() const { return dialogNode("Switch")->getRotation(); }
    // What the slot "Text_<n>" shows; "" while it is hidden.
    std::string slot(int n) const
    {
        auto* text = dynamic_cast<engine::ui::Text*>(dialogNode("Text_" + std::to_string(n)));
        return text != nullptr && text->isVisible() ? text->getString() : "";
    }
    bool slotsEmpty() const { return slot(1).empty() && slot(2).empty() && slot(3).empty() && slot(4).empty(); }
    void advanceTo(double seconds)
    {
        while (now() < seconds)
            harness().advanceFrame();
    }
};

// The flip book, opened as the walkthrough opens it.
class Stage13BookTest : public test::StageDialogTest<Stage13PlayTest> {
protected:
    Stage13BookTest() : StageDialogTest("LayerBook") {}

    float tipsScale() const { return dialogNode("Tips")->getScale(); }
};

TEST_F(Stage13SafeTest, TheDialSnapsToTheNearestPositionAndEntersItsNumber)
{
    const struct {
        double rotation;
        int digit;
    } turns[] = {
        {53.5, 1},   // 17 degrees past position 1 stays on it
        {54.5, 2},   // 18 past moves on to 2
        {-18.5, 0},  // 342: from 342 to 359 the dial snaps back to 0
        {-19.5, 9},  // 341: still 9
        {-0.5, 0},   // 359
        {17.5, 0},
        {18.5, 1},
        {269.5, 7},  // as far as the finger turns it clockwise: 17 past 7
    };
    int entry = 0;
    for (const auto& t : turns) {
        ASSERT_TRUE(play(turnTo(t.rotation))) << t.rotation << ": " << harness().getFailure();
        ++entry;
        EXPECT_EQ(slot(entry), std::to_string(t.digit)) << t.rotation;
        EXPECT_FLOAT_EQ(dialRotation(), t.digit * 36.0f) << t.rotation;
        if (entry == 4) {
            // A wrong code: the slots clear once the red lamp has blinked.
            ASSERT_TRUE(play("wait 2.1")) << t.rotation << ": " << harness().getFailure();
            EXPECT_TRUE(slotsEmpty()) << t.rotation;
            EXPECT_FLOAT_EQ(dialRotation(), 0) << t.rotation;
            entry = 0;
        }
    }
    EXPECT_GT(timesPlayed("turn_ clock.mp3"), 0);
}

TEST_F(Stage13SafeTest, ATapOrADragBegunOffTheDialEntersNothing)
{
    // The drag starts at the red lamp and crosses the dial to its far side.
    ASSERT_TRUE(play("tapNode Switch\nwait 0.2\ndrag RedLight -420 40\nwait 0.2")) << harness().getFailure();
    const engine::Node* dial = dialogNode("Switch");
    const engine::Node* lamp = dialogNode("RedLight");
    ASSERT_LT(lamp->getPositionX() - 420, dial->getPositionX());
    EXPECT_TRUE(slotsEmpty());
    EXPECT_FLOAT_EQ(dialRotation(), 0);
    EXPECT_EQ(timesPlayed("turn_ clock.mp3"), 0);
    // A turn on the dial still counts.
    ASSERT_TRUE(play(enter(3))) << harness().getFailure();
    EXPECT_EQ(slot(1), "3");
}

TEST_F(Stage13SafeTest, TheRightCodeOpensTheSafeTwoSecondsLaterWithTheCloseButtonDead)
{
    ASSERT_TRUE(play(enter(8) + enter(8) + enter(4) + enter(7))) << harness().getFailure();
    const double entered = now();
    EXPECT_EQ(slot(1) + slot(2) + slot(3) + slot(4), "8847");
    EXPECT_TRUE(dialogNode("GreenLight")->isVisible());
    EXPECT_FALSE(dialogNode("RedLight")->isVisible());
    EXPECT_EQ(timesPlayed("password_right.mp3"), 1);
    const int closes = timesPlayed("ui_close.mp3");
    ASSERT_TRUE(play("tapWidget SafetyBoxCloseBT\n" + enter(1))) << harness().getFailure();
    EXPECT_EQ(timesPlayed("ui_close.mp3"), closes);
    EXPECT_FLOAT_EQ(dialRotation(), 7 * 36.0f);

    advanceTo(entered + 1.95);
    EXPECT_EQ(nodesNamed("LayerSafeBox"), 1);
    EXPECT_FALSE(stepDone("OPEN_SAFETYBOX"));
    advanceTo(entered + 2.05);
    EXPECT_EQ(nodesNamed("LayerSafeBox"), 0);
    EXPECT_TRUE(stepDone("OPEN_SAFETYBOX"));
    // The safe's success stands in for the unread book.
    EXPECT_TRUE(stepDone("FLIP_BOOK"));
    EXPECT_FALSE(object("Safetybox")->touchable);
    EXPECT_FALSE(object("Key")->touchable);
    ASSERT_TRUE(play("until event SafetyBoxEndCallBack timeout 5")) << harness().getFailure();
    EXPECT_TRUE(object("Key")->touchable);
}

TEST_F(Stage13SafeTest, AWrongCodeBlinksTheRedLampSixTimesInTwoSecondsAndClears)
{
    ASSERT_TRUE(play(enter(1) + enter(2) + enter(3) + enter(4))) << harness().getFailure();
    EXPECT_EQ(timesPlayed("password_error.mp3"), 1);
    const engine::Node* lamp = dialogNode("RedLight");
    int blinks = 0;
    bool wasLit = lamp->isVisible();
    // The digits stand, and nothing is entered, while the lamp blinks.
    for (int frame = 0; frame < 119; ++frame) {
        harness().advanceFrame();
        blinks += lamp->isVisible() && !wasLit ? 1 : 0;
        wasLit = lamp->isVisible();
        if (frame < 110) {
            EXPECT_EQ(slot(1) + slot(2) + slot(3) + slot(4), "1234") << frame;
        }
    }
    EXPECT_EQ(blinks, 6);
    ASSERT_TRUE(play("wait 0.1")) << harness().getFailure();
    EXPECT_TRUE(slotsEmpty());
    EXPECT_FALSE(lamp->isVisible());
    EXPECT_FLOAT_EQ(dialRotation(), 0);

    // Again: meanwhile the close button and the dial do nothing; afterwards
    // both work.
    ASSERT_TRUE(play(enter(8) + enter(8) + enter(4) + enter(6) + "tapWidget SafetyBoxCloseBT\n" + enter(2)))
        << harness().getFailure();
    const double checked = now();
    EXPECT_EQ(nodesNamed("LayerSafeBox"), 1);
    EXPECT_FLOAT_EQ(dialRotation(), 6 * 36.0f);
    advanceTo(checked + 2);
    EXPECT_TRUE(slotsEmpty());
    ASSERT_TRUE(play(enter(5))) << harness().getFailure();
    EXPECT_EQ(slot(1), "5");
    ASSERT_TRUE(play("tapWidget SafetyBoxCloseBT\nwait 0.2")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("LayerSafeBox"), 0);
    EXPECT_FALSE(stepDone("OPEN_SAFETYBOX"));
    // A new dialog at the next opening: nothing entered survives.
    ASSERT_TRUE(play("tap Safetybox\nuntil layer LayerSafeBox timeout 5")) << harness().getFailure();
    EXPECT_TRUE(slotsEmpty());
}

TEST_F(Stage13BookTest, ABookClosedBeforeItsLastPageOpensAtTheFirstAgain)
{
    EXPECT_EQ(timesPlayed("ui_open.mp3"), 1);
    // A touch while the page turns is taken and ignored.
    ASSERT_TRUE(play("tapNode FlipPanel\ntapNode FlipPanel\nwait 0.8")) << harness().getFailure();
    EXPECT_EQ(timesPlayed(kPageSound), 1);
    ASSERT_TRUE(play("tapNode FlipPanel\nwait 0.8\ntapWidget BookCloseBT\nwait 0.2")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("LayerBook"), 0);

    // Two turns were lost: three more bring the tips, the first two with
    // the same page.
    ASSERT_TRUE(play("tap Book\nuntil layer LayerBook timeout 5")) << harness().getFailure();
    for (int turn = 1; turn <= 3; ++turn) {
        EXPECT_FALSE(dialogNode("Tips")->isVisible()) << turn;
        ASSERT_TRUE(play("tapNode FlipPanel\nwait 0.8")) << turn << ": " << harness().getFailure();
    }
    EXPECT_TRUE(dialogNode("Tips")->isVisible());
    EXPECT_FALSE(stepDone("FLIP_BOOK"));
}

TEST_F(Stage13BookTest, OnTheLastPageOnlyTheTipsCountAndTheyStayOpen)
{
    const std::string reopen = "tapWidget BookCloseBT\nwait 0.2\ntap Book\nuntil layer LayerBook timeout 5\n";
    ASSERT_TRUE(play("tapNode FlipPanel\nwait 0.8\ntapNode FlipPanel\nwait 0.8\n"
                                                      "tapNode FlipPanel\nwait 0.8\n" + reopen))
        << harness().getFailure();
    // It opens on the last page, the small tips on it.
    EXPECT_TRUE(dialogNode("Tips")->isVisible());
    EXPECT_FLOAT_EQ(tipsScale(), 1);
    const int pages = timesPlayed(kPageSound);

    const struct {
        const char* touch;
        int sounds;  // page sounds it plays
        bool tipsOpen;
    } touches[] = {
        {"BookCover", 0, false},  // off the page and the tips: silent
        {"FlipPanel", 1, false},  // the page outside the tips: only the sound
        {"Tips", 1, true},
    };
    int sounds = pages;
    for (const auto& t : touches) {
        ASSERT_TRUE(play(std::string("tapNode ") + t.touch + "\nwait 0.8")) << t.touch << ": " << harness().getFailure();
        sounds += t.sounds;
        EXPECT_EQ(timesPlayed(kPageSound), sounds) << t.touch;
        EXPECT_EQ(stepDone("FLIP_BOOK"), t.tipsOpen) << t.touch;
        EXPECT_EQ(tipsScale() > 1.5f, t.tipsOpen) << t.touch;
    }

    // Read, the book opens with the tips open and turns no more.
    ASSERT_TRUE(play(reopen + "wait 0.5\ntapNode FlipPanel\ntapNode Tips\nwait 0.8")) << harness().getFailure();
    EXPECT_TRUE(dialogNode("Tips")->isVisible());
    EXPECT_GT(tipsScale(), 1.5f);
    EXPECT_EQ(timesPlayed(kPageSound), sounds);
}

} // namespace
