// Stage 15 through the harness: the set-up, the crystal at the entry, the
// ladybug's watch, the keyhole's plate, the scene moves and the dialogs'
// openers.

#include "Stage15PlayFixture.h"

#include "stages/chapter3/S15CalculatorUI.h"
#include "stages/chapter3/S15CodeMachineUI.h"
#include "stages/chapter3/S15ElectircBoxUI.h"
#include "stages/chapter3/S15GearBoxUI.h"
#include "stages/chapter3/S15KeyHoleUI.h"
#include "stages/chapter3/S15KingPaintUI.h"
#include "stages/chapter3/S15MicroscopeUI.h"
#include "stages/chapter3/S15MirrorReflectionUI.h"
#include "stages/chapter3/S15MoseComputerUI.h"
#include "stages/chapter3/S15MouldUI.h"
#include "stages/chapter3/S15NumbersRoundUI.h"
#include "stages/chapter3/S15Scene3DoorUI.h"
#include "stages/chapter3/S15StarLocationUI.h"
#include "stages/chapter3/S15StoneDeskUI.h"
#include "stages/chapter3/S15TelescopeUI.h"
#include "stages/chapter3/S15ThreeArrowUI.h"
#include "stages/chapter3/S15WireMachineUI.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

#include <functional>

namespace {

using test::Stage15PlayTest;

// The rows need a finished opening, so settle() comes first. Each one expects touch to be off
// whatever the visibility, which keeps the two flags apart: Crown is shown and still cannot be
// tapped, while Katana is neither shown nor tappable.
TEST_F(Stage15PlayTest, TheSetUpLeavesTheListedObjectsUntouchableShownOrHidden)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    const struct {
        const char* id;
        bool shown;
    } objects[] = {
        {"TableLeg", true},      {"Crown", true},          {"StoneStairs3", true},  {"WholeLadder", false},
        {"Iron", false},         {"Ladder2", true},        {"StoneStairs1", true},  {"StoneStairs2", true},
        {"Door4Key", true},      {"Hook", true},           {"Kettle", true},        {"WaterKettle", false},
        {"OilBottle", true},     {"EmptyBottle", true},    {"BigVine", true},       {"Turntable15", true},
        {"Sunflower15", false},  {"BigSword", false},      {"NavySword", false},    {"Katana", false},
        {"Mould", true},         {"CrankInstalled", false}, {"Scene6CodePanel", true}, {"FoldingLadders", false},
        {"Telescope", true},     {"Doo7Lock4Switch", true}, {"FinalDoor", true},
    };
    // obj() records a failure for an unknown id but still returns null, and the next line
    // dereferences it, so each id in the table has to exist in the stage. The id is streamed into
    // both messages to tell which row failed.
    for (const auto& o : objects) {
        EXPECT_FALSE(obj(o.id)->touchable) << o.id;
        EXPECT_EQ(objectShown(o.id), o.shown) << o.id;
    }
    // What the set-up leaves alone keeps the table's state.
    EXPECT_TRUE(obj("Glass")->touchable);
    // The three angles are successive multiples of 38: 1 x 38 = 38, 2 x 38 = 76 and 3 x 38 = 114.
    // A change to the starting step therefore has to be carried through all three lines.
    EXPECT_EQ(stage->keyHoleAngles[0], 38);
    EXPECT_EQ(stage->keyHoleAngles[1], 76);
    EXPECT_EQ(stage->keyHoleAngles[2], 114);
    for (int position : stage->mouldPanelPos)
        EXPECT_EQ(position, 1);
    EXPECT_TRUE(stage->isPressureSwitchArmed);
    EXPECT_EQ(stage->lift4State, ElevatorStop3);
    EXPECT_EQ(stage->lift5State, ElevatorStop3);
    EXPECT_EQ(stage->lift7State, ElevatorStop3);
    EXPECT_EQ(stage->loopSoundId, -1);
    EXPECT_EQ(stage->waterDropCount, 0);
    // The flooded room: the hero swims behind its upper wall.
    EXPECT_EQ(stage->getActor()->actionName, "ZarboSwimStand");
    // One z-order below the wall puts the hero directly behind it. The value is taken from the
    // wall's node instead of being written as a number, so the check still holds if the wall's own
    // order changes.
    EXPECT_EQ(stage->getActor()->getLocalZOrder(), node("UpWall")->getLocalZOrder() - 1);
}

// settle() is left out here because it would run past the very moment being measured. The two
// waits bracket it instead: at 1.9 seconds the crystal must not be there yet, and at 1.9 + 0.15 =
// 2.05 seconds it must have come.
TEST_F(Stage15PlayTest, TheCrystalAndTheTouchComeTwoSecondsAfterTheEntry)
{
    ASSERT_TRUE(harness().wait(1.9));
    EXPECT_FALSE(hasProp("Crystal"));
    ASSERT_TRUE(harness().wait(0.15));
    EXPECT_TRUE(hasProp("Crystal"));
    EXPECT_TRUE(stage->isTouchEnable());
}

// The states, as the checks below trace them, are 0 on the leaf, 1 during a flight in either
// direction and 2 while up. A flight ends with its own event, and the state is read after that
// event, since 1 alone does not tell which way the ladybug is going.
TEST_F(Stage15PlayTest, TheLadybugFliesUpLeftOfItsMarkAndComesDownAtOrRightOfIt)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    Actor* hero = stage->getActor();
    // The mark is read from its node so that the distances below stay right if the layout moves
    // it.
    const float mark = node("LadybugFlyPoint")->getPositionX();
    // Outside scene 4 it never moves.
    hero->setPositionX(mark - 100);
    ASSERT_TRUE(harness().wait(0.2));
    EXPECT_EQ(stage->ladybugState, 0);

    // The step above left the hero on the left of the mark, where scene 4 would send the ladybug
    // up. He is put on the right before the move, so that the first frames of the new scene find
    // no reason for a flight.
    hero->setPositionX(mark + 100);
    stage->chgToScene4();
    ASSERT_TRUE(harness().wait(0.2));
    EXPECT_EQ(stage->ladybugState, 0);
    EXPECT_TRUE(obj("LadyBug15")->touchable);

    // One unit left of the mark is already enough to start the flight, while standing exactly on
    // it counts as the right side further down. The comparison is thus a strict less-than, and the
    // two positions pin it from both sides.
    hero->setPositionX(mark - 1);
    ASSERT_TRUE(harness().wait(0.1));
    EXPECT_EQ(stage->ladybugState, 1);
    // A flight takes the touch away but not the visibility, so the ladybug can be seen in the air
    // without being catchable there.
    EXPECT_FALSE(obj("LadyBug15")->touchable);
    EXPECT_TRUE(objectShown("LadyBug15"));
    ASSERT_TRUE(harness().untilEvent("LaddybugUpEndCallBack", 3)) << harness().getFailure();
    EXPECT_EQ(stage->ladybugState, 2);

    // Exactly at the mark it comes down, and back on its leaf it can be caught.
    hero->setPositionX(mark);
    ASSERT_TRUE(harness().wait(0.1));
    EXPECT_EQ(stage->ladybugState, 1);
    ASSERT_TRUE(harness().untilEvent("LaddybugDownEndCallBack", 3)) << harness().getFailure();
    EXPECT_EQ(stage->ladybugState, 0);
    EXPECT_TRUE(obj("LadyBug15")->touchable);

    // Once caught it stays put.
    stage->doneStep("CATCH_LADYBUG");
    // The same position started a flight above once the hero was left of the mark, so an unchanged
    // 0 can be put down to the step just marked. The wait is twice the 0.1 seconds that were
    // enough for the state to change then.
    hero->setPositionX(mark - 100);
    ASSERT_TRUE(harness().wait(0.2));
    EXPECT_EQ(stage->ladybugState, 0);
}

TEST_F(Stage15PlayTest, TheKeyholePlateShowsWhetherTheLocksStandRight)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // The object holds its node as a general type, and the plate's picture can be read only from a
    // sprite. The cast gives null for any other kind of node, which the assertion turns into a
    // plain failure before the lambda uses the pointer.
    auto* plate = dynamic_cast<engine::Sprite*>(obj("Scence4Keyhole")->obj.node.get());
    ASSERT_NE(plate, nullptr);
    // Frames are told apart by the corner where their rectangle starts in the sheet. The door_06
    // and door_08 pictures must therefore not start at the same spot, or each check would pass for
    // both.
    const auto shows = [plate](const char* frame) {
        return plate->getSpriteFrame()->getRect().origin ==
               engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)->getRect().origin;
    };
    EXPECT_TRUE(shows("s_03_05_02_door_06.png"));
    // The plate starts on the wrong-lock picture, so the sequence covers the change to right, the
    // change back and a second change to right. A setter that worked just once would pass the
    // first two rounds and fail the third.
    for (bool right : {true, false, true}) {
        stage->setIsKeyHoleRight(right);
        EXPECT_EQ(stage->isKeyHoleRight, right);
        EXPECT_TRUE(shows(right ? "s_03_05_02_door_08.png" : "s_03_05_02_door_06.png"));
    }
}

TEST_F(Stage15PlayTest, EachSceneMoveLeavesTheHeroJustBehindItsPiece)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // The rows run one after another in the same stage, so each move starts from the scene the
    // previous row left, and the last one brings the hero back to scene 1. Floor2 and floor2
    // differ by case alone and belong to different rows, so they must stay spelt as they are.
    const struct {
        std::function<void()> move;
        int scene;
        const char* piece;
    } moves[] = {
        {[this] { stage->chgToScene2(); }, 2, "Floor2"},     {[this] { stage->chgToScene4(); }, 4, "Scene4floor_2"},
        {[this] { stage->chgToScene6(); }, 6, "floor2"},     {[this] { stage->chgToScene7(); }, 7, "Scence7Ladder"},
        {[this] { stage->chgToScene1(); }, 1, "UpWall"},
    };
    for (const auto& m : moves) {
        m.move();
        EXPECT_EQ(stage->curScene(), m.scene);
        // The hero hangs three levels below the scene's root, so climbing three parents must reach
        // the scene just entered. This shows that the move hands him over to the new scene's tree
        // and does not merely change the scene number.
        EXPECT_EQ(stage->getActor()->getParent()->getParent()->getParent(), stage->getScene(m.scene));
        EXPECT_EQ(stage->getActor()->getLocalZOrder(), node(m.piece)->getLocalZOrder() - 1) << m.piece;
    }
    // The lantern fish eats on every entry once the door has been gone through.
    const auto eats = [this] {
        const auto& events = harness().getFrameEvents();
        return std::count(events.begin(), events.end(), "LaternFishEatEndCallBack");
    };
    // This first entry comes before ENTER_SCENCE7 is marked, so 1.5 seconds must pass without the
    // fish's event.
    stage->chgToScene7();
    ASSERT_TRUE(harness().wait(1.5));
    EXPECT_EQ(eats(), 0);
    // Marking the step is not an entry in itself, and the stage is already in scene 7. It has to
    // leave for scene 2 and return before the fish can react to the mark.
    stage->doneStep("ENTER_SCENCE7");
    stage->chgToScene2();
    stage->chgToScene7();
    ASSERT_TRUE(harness().untilEvent("LaternFishEatEndCallBack", 2)) << harness().getFailure();
}

TEST_F(Stage15PlayTest, ShowingTheHubFromARoomKeepsTheSceneNumbersAndTheHero)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    Actor* hero = stage->getActor();
    // The position is copied here, before the switch, so that the later comparison is with the old
    // place and not with whatever the hero holds by then.
    const engine::Vec2 at = hero->getPosition();
    // This call swaps just what is displayed: the second scene goes to the origin and becomes
    // visible, the first is hidden and parked at (PARKED, PARKED). The chgToScene calls also
    // change the current scene number, whereas here it stays 1 and the last one stays 0.
    stage->S15ChgScene(1, 2);
    EXPECT_TRUE(stage->getScene(2)->isVisible());
    EXPECT_EQ(stage->getScene(2)->getPosition(), engine::Vec2::ZERO);
    EXPECT_FALSE(stage->getScene(1)->isVisible());
    EXPECT_EQ(stage->getScene(1)->getPosition(), engine::Vec2(Stage::PARKED, Stage::PARKED));
    EXPECT_EQ(stage->curScene(), 1);
    EXPECT_EQ(stage->lastScene(), 0);
    EXPECT_EQ(hero->getPosition(), at);
    // Swapping the two arguments undoes the display change, which is how a room comes back after
    // the hub was shown.
    stage->S15ChgScene(2, 1);
    EXPECT_TRUE(stage->getScene(1)->isVisible());
    EXPECT_FALSE(stage->getScene(2)->isVisible());
}

TEST_F(Stage15PlayTest, EachOpenerPlaysItsSoundAndAddsItsDialogOnce)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // The dialogs are counted through a template on their class, so each row wraps its own count
    // in a function. That lets one loop handle all the classes, and a new dialog needs just a row
    // with its opener and its type.
    const struct {
        const char* what;
        std::function<void()> open;
        std::function<int()> count;
    } openers[] = {
        {"mirror", [this] { stage->showReflectionUI(); }, [this] { return dialogs<S15MirrorReflectionUI>(); }},
        {"painting", [this] { stage->showKingPaintUI(); }, [this] { return dialogs<S15KingPaintUI>(); }},
        {"stone desk", [this] { stage->showStoneDeskUI(); }, [this] { return dialogs<S15StoneDeskUI>(); }},
        {"door 3", [this] { stage->showScence3DoorSwitchUI(); }, [this] { return dialogs<S15Scene3DoorUI>(); }},
        {"electric box", [this] { stage->showElectricBoxUI(); }, [this] { return dialogs<S15ElectircBoxUI>(); }},
        {"gear box", [this] { stage->showGearBoxUI(); }, [this] { return dialogs<S15GearBoxUI>(); }},
        {"keyhole", [this] { stage->showKeyHoleUI(); }, [this] { return dialogs<S15KeyHoleUI>(); }},
        {"microscope", [this] { stage->showMicroscopeUI(); }, [this] { return dialogs<S15MicroscopeUI>(); }},
        {"code machine", [this] { stage->showCodeMachineUI(); }, [this] { return dialogs<S15CodeMachineUI>(); }},
        {"mould", [this] { stage->showMouldUI(); }, [this] { return dialogs<S15MouldUI>(); }},
        {"star location", [this] { stage->showStarLocationUI(); }, [this] { return dialogs<S15StarLocationUI>(); }},
        {"telescope", [this] { stage->showTelescopeUI(); }, [this] { return dialogs<S15TelescopeUI>(); }},
        {"number pad", [this] { stage->showCalculatorUI(); }, [this] { return dialogs<S15CalculatorUI>(); }},
        {"wire machine", [this] { stage->showWireMachineUI(); }, [this] { return dialogs<S15WireMachineUI>(); }},
        {"number rings", [this] { stage->showNumbersRoundUI(); }, [this] { return dialogs<S15NumbersRoundUI>(); }},
        {"Morse keyer", [this] { stage->showMoseComputerUI(); }, [this] { return dialogs<S15MoseComputerUI>(); }},
        {"three arrows", [this] { stage->showThreeArrowUI(); }, [this] { return dialogs<S15ThreeArrowUI>(); }},
    };
    for (const auto& o : openers) {
        // Past the sound's shortest interval.
        ASSERT_TRUE(harness().wait(0.25));
        // The sound counter keeps growing over the rows, so the count is taken just before the
        // opener and compared with one more.
        const int sounds = timesPlayed("ui_open.mp3");
        // The children are remembered as pointers because the loop does not know the row's dialog
        // class. Whatever is not in this list afterwards was added by the opener, and the size
        // check further down shows that it added exactly one child.
        const std::vector<engine::Node*> before(stage->getChildren().begin(), stage->getChildren().end());
        o.open();
        EXPECT_EQ(timesPlayed("ui_open.mp3"), sounds + 1) << o.what;
        EXPECT_EQ(o.count(), 1) << o.what;
        EXPECT_EQ(stage->getChildrenCount(), before.size() + 1) << o.what;
        // Removing a child changes the stage's own list, so the loop walks over a copy; iterating
        // the live list would leave its iterators invalid. Taking the dialog away gives the next
        // row a stage without it, so every count of 1 is the row's own.
        for (engine::Node* child : std::vector<engine::Node*>(stage->getChildren().begin(), stage->getChildren().end()))
            if (std::find(before.begin(), before.end(), child) == before.end())
                child->removeFromParentAndCleanup(true);
    }
}

} // namespace
