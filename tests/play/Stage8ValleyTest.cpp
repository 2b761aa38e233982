// Stage 8's valley played through the harness on the game's packed data: the
// stone that only cracks, cracks and bursts, the spring jump that catches the
// wing only from the ledge below it, and the tape and the balloon that wait
// for the plane to be ready.

#include "Stage8PlayFixture.h"

#include "foundation/GameNames.h"

#include "engine/base/Director.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <iterator>

namespace {

using test::Stage8PlayTest;

class Stage8ValleyTest : public Stage8PlayTest {
protected:
    // Plays the walkthrough's lines after its first line that begins with
    // `from`, up to and including the first that begins with `last`.
    bool playWalkthroughOn(const std::string& from, const std::string& last)
    {
        return play(walkthroughTo(last).substr(walkthroughTo(from).size()));
    }
    // Whether the inventory holds that item selected.
    bool selected(const std::string& prop) const
    {
        const auto& items = stage->probe().inventory;
        return std::any_of(items.begin(), items.end(),
                           [&](const StageProbe::Item& item) { return item.id == prop && item.selected; });
    }
    // Whether the sprite node shows that frame of the loaded atlases.
    static bool shows(engine::Node* node, const std::string& frameName)
    {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        const engine::SpriteFrame* picture = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        const engine::SpriteFrame* showing = sprite != nullptr ? sprite->getSpriteFrame() : nullptr;
        return showing != nullptr && picture != nullptr && showing->getTexture() == picture->getTexture() &&
               showing->getRect() == picture->getRect();
    }
    // A finger down and up at the middle of the node's box, drawn or not.
    void tapWhereShown(engine::Node* node)
    {
        const engine::Vec2 point = frameCentre(node);
        engine::InputInjector::touchDown(point);
        harness().advanceFrame();
        engine::InputInjector::touchUp(point);
        harness().advanceFrame();
    }
    float heroWidth() const { return hero()->getContentSize().width; }
    // The hero standing where the point one hero width ahead of him is at
    // `pointX`, facing that way.
    void standWithPointAt(float pointX, bool faceLeft)
    {
        hero()->setScaleX(faceLeft ? Stage8::FACE_LEFT : Stage8::FACE_RIGHT);
        hero()->setPositionX(pointX + (faceLeft ? heroWidth() : -heroWidth()));
        harness().advanceFrame();
    }
    // A jump with the spring, played to its end.
    bool jump() { return play("select Spring\nuntil event ZarboSpringJumpOverCallBack timeout 3\nwait 0.1"); }
};

TEST_F(Stage8ValleyTest, TheStoneCracksTwiceBurstsAtTheThirdKnockAndLaterKnocksOnlyKnock)
{
    ASSERT_TRUE(playWalkthroughTo("until step USE_VINE")) << harness().getFailure();
    const struct {
        const char* picture; // the stone's frame after the knock, "" once it is gone
        bool burst;          // CLICK_STONE
        int sounds;          // "stone_break.mp3" so far
    } knocks[] = {
        {"stage_02_03_02_stone_01.png", false, 1},
        {"stage_02_03_02_stone_02.png", false, 2},
        {"", true, 2},
        {"", true, 2},
        {"", true, 2},
    };
    engine::Vec2 droppedBackpack;
    for (size_t i = 0; i < std::size(knocks); ++i) {
        SCOPED_TRACE("knock " + std::to_string(i + 1));
        const auto& knock = knocks[i];
        if (i < 3) {
            ASSERT_TRUE(harness().tap("StoneIn3")) << harness().getFailure();
        } else {
            // Gone from sight, the stone is still there for a finger.
            tapWhereShown(node("StoneIn3"));
        }
        // From the knock to the stone's answer, which gives the touch back.
        int frames = 0;
        while (stage->probe().heroAnimation != ANIM_ZARBO_KNOCK && frames++ < 5 * 60)
            harness().advanceFrame();
        ASSERT_FALSE(stage->isTouchEnable());
        frames = 0;
        while (!stage->isTouchEnable() && frames < 60) {
            harness().advanceFrame();
            ++frames;
        }
        EXPECT_NEAR(frames, 36, 1);
        ASSERT_TRUE(harness().wait(1)) << harness().getFailure();
        EXPECT_EQ(node("StoneIn3")->isVisible(), !knock.burst);
        if (!knock.burst) {
            EXPECT_TRUE(shows(node("StoneIn3"), knock.picture));
        }
        EXPECT_EQ(stepDone("CLICK_STONE"), knock.burst);
        EXPECT_EQ(timesPlayed("stone_break.mp3"), knock.sounds);
        // The startled monkey drops the backpack once.
        EXPECT_EQ(node("Backpack")->isVisible(), knock.burst);
        if (i == 2)
            droppedBackpack = node("Backpack")->getPosition();
        if (i > 2) {
            EXPECT_EQ(node("Backpack")->getPosition(), droppedBackpack);
        }
    }
    EXPECT_FALSE(stage->isLock());
}

// The wing hangs over the ledge between its two markers: the jump catches
// it when the point one hero width ahead of him lies strictly between
// them, whichever way he faces, and only on the ledge.
TEST_F(Stage8ValleyTest, TheSpringJumpCatchesTheWingOnlyWithThePointAheadBetweenItsMarkersOnTheLedge)
{
    for (const bool faceLeft : {true, false}) {
        SCOPED_TRACE(faceLeft ? "facing left" : "facing right");
        enterStage();
        // On the valley floor, under the wing's markers.
        ASSERT_TRUE(playWalkthroughTo("until step PICK_PACK_BACKPACK")) << harness().getFailure();
        ASSERT_EQ(hero()->curSpace, Stage8::VALLEY_SPACE);
        const float from = node("PT_3_7")->getPositionX();
        const float to = node("PT_3_8")->getPositionX();
        const float middle = (from + to) / 2;
        standWithPointAt(middle, faceLeft);
        ASSERT_TRUE(jump()) << harness().getFailure();
        EXPECT_FALSE(hasProp("Wing")) << "caught from the floor";

        ASSERT_TRUE(playWalkthroughOn("until step PICK_PACK_BACKPACK", "until step PICK_WHEEL_ON_FLOOR"))
            << harness().getFailure();
        ASSERT_EQ(hero()->curSpace, Stage8::LEDGE_SPACE);
        const struct {
            const char* what;
            float pointX;
            bool faceAway; // the hero himself between the markers, facing away
        } misses[] = {
            {"the point at the first marker", from, false},
            {"the point at the second marker", to, false},
            {"the point short of the first marker", from - 1, false},
            {"the point past the second marker", to + 1, false},
            {"the hero between them, facing away", middle, true},
        };
        for (const auto& miss : misses) {
            SCOPED_TRACE(miss.what);
            if (miss.faceAway) {
                standWithPointAt(middle, faceLeft);
                hero()->setScaleX(-hero()->getScaleX());
                hero()->setPositionX(middle);
                harness().advanceFrame();
            } else {
                standWithPointAt(miss.pointX, faceLeft);
            }
            const float x = hero()->getPositionX();
            ASSERT_TRUE(jump()) << harness().getFailure();
            EXPECT_FLOAT_EQ(hero()->getPositionX(), x) << "the jump is made where he stands";
            EXPECT_FALSE(hasProp("Wing"));
            EXPECT_TRUE(hasProp("Spring"));
            EXPECT_FALSE(selected("Spring")) << "the spring is put back after the jump";
        }

        standWithPointAt(from + 1, faceLeft);
        ASSERT_TRUE(play("select Spring\nuntil event ZarboSpringJumpCatchCallBack timeout 3")) << harness().getFailure();
        EXPECT_TRUE(hasProp("Wing")) << "caught at the height of the jump";
        EXPECT_TRUE(stepDone("PICK_WING"));
        EXPECT_FALSE(node("Wing1")->isVisible());
        EXPECT_FALSE(object("Wing1")->touchable);
        EXPECT_TRUE(hasProp("Spring")) << "used only once the jump is over";
        ASSERT_TRUE(play("until event ZarboSpringJumpOverCallBack timeout 2\nwait 0.1")) << harness().getFailure();
        EXPECT_FALSE(hasProp("Spring"));
        EXPECT_EQ(stage->probe().heroAnimation, ANIM_ZARBO_BREATHING);
    }
}

TEST_F(Stage8ValleyTest, ASelectedSpringStopsTheWalkAndJumpsWhereTheHeroStands)
{
    ASSERT_TRUE(playWalkthroughTo("until step PICK_PACK_BACKPACK")) << harness().getFailure();
    ASSERT_TRUE(play("tap Ground30 right\nwait 0.5")) << harness().getFailure();
    ASSERT_TRUE(play("select Spring")) << harness().getFailure();
    const float x = hero()->getPositionX();
    EXPECT_EQ(stage->probe().heroAnimation, ANIM_ZARBO_SPRING_JUMP);
    ASSERT_TRUE(play("until event ZarboSpringJumpOverCallBack timeout 3\nwait 1")) << harness().getFailure();
    EXPECT_FLOAT_EQ(hero()->getPositionX(), x);
    EXPECT_FALSE(selected("Spring"));
    // Put back by the jump's end, the spring's deselection starts none.
    ASSERT_TRUE(play("select Spring\nselect Spring\nwait 0.1")) << harness().getFailure();
    EXPECT_EQ(test::timesFired(harness(), "ZarboSpringJumpOverCallBack"), 1);
}

// Each row goes on from where the row before left the plane; the parts are
// packed through the walkthrough's own lines.
TEST_F(Stage8ValleyTest, TheTapeAndTheBalloonWaitForThePlaneAndItsIntroSaysWhatItLacks)
{
    const struct {
        const char* what;
        const char* through; // the walkthrough up to this line first
        const char* prop;    // selected and brought to the plane
        const char* intro;   // the plane's words then
        const char* step;    // done by it, "" for none
    } rows[] = {
        {"the tape with no part on", "until step PICK_PACK_BACKPACK", "Tape", "TID_S_02_03_TAPENOTREADY_INTRO", ""},
        {"the balloon before the tape", "until step PICK_PACK_BACKPACK", "Balloon", "TID_S_02_03_TAPENOTREADY_INTRO",
         ""},
        {"the tape with three parts on", "until step PACKAGE_TAIL", "Tape", "TID_S_02_03_TAPENOTREADY_INTRO", ""},
        {"the balloon with all four on", "until step PACKAGE_WING", "Balloon", "TID_S_02_03_BALLOONNOTREADY_INTRO",
         ""},
        {"the tape with all four on", "until step PACKAGE_WING", "Tape", "", "USE_TAPE"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        enterStage();
        ASSERT_TRUE(playWalkthroughTo(row.through)) << harness().getFailure();
        ASSERT_TRUE(play(std::string("select ") + row.prop + "\ntap PlaneBody")) << harness().getFailure();
        const std::string words = *row.intro != '\0' ? nextWords() : "";
        ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
        EXPECT_TRUE(hasProp(row.prop) != (*row.step != '\0'));
        for (const char* step : {"USE_TAPE", "USE_BALLON"})
            EXPECT_EQ(stepDone(step), std::string(step) == row.step) << step;
        if (*row.intro != '\0') {
            EXPECT_EQ(words, text(row.intro));
            EXPECT_EQ(object("PlaneBody")->obj.Intro, text(row.intro));
        } else {
            EXPECT_EQ(bubble(), "") << "the use hides the plane's words";
            EXPECT_EQ(object("PlaneBody")->obj.Intro, text("TID_S_02_03_BROKENPLANEEND_INTRO"));
            EXPECT_TRUE(node("TailTape")->isVisible());
            EXPECT_TRUE(node("WineTape")->isVisible());
        }
        EXPECT_FALSE(stage->isLock());
    }
}

} // namespace
