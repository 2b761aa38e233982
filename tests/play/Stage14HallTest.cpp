// Stage 14's hall played through the harness: the carrier's catch and when
// it cannot happen, the machine's scroll boxes and conveyer belt, the
// keyboard lock, and the room below that locks the carrier out.

#include "Stage14PlayFixture.h"

#include "stage/Actor.h"
#include "stage/GameScene.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"

#include <array>

namespace {

using test::Stage14PlayTest;

const char* const kLanding = "until event ZarboFallFrom2OverCallBack";
const char* const kOnTheGallery = "tap SoapProp";

TEST_F(Stage14PlayTest, TheCarrierCatchesTheHeroOnTheFloorOnlyOnHisWayBackAndFailsTheStageOnce)
{
    // On his way in he walks past the hero, and off the floor he is away.
    ASSERT_TRUE(play(walkthroughTo(kLanding) + "until event ECarryInOverCallBack timeout 20\nwait 3")) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());
    EXPECT_EQ(heroSpace(), 30);

    ASSERT_TRUE(play("until event ECarryBackAppearCallBack timeout 20\nwait 0.1")) << harness().getFailure();
    EXPECT_TRUE(stage->isLock());
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboSurprised");
    EXPECT_EQ(stage->getActor()->getScaleX(), -1);
    EXPECT_EQ(failLayers(), 0);
    // He runs at the hero, and the fight's frame event ends the stage.
    ASSERT_TRUE(play(TO_THE_FAILURE_LAYER)) << harness().getFailure();
    EXPECT_EQ(nodesNamed("ECarry"), 0);
    EXPECT_EQ(failLayers(), 1);
    // The layer goes on to reload the stage; no second one comes meanwhile.
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("LayerGameFail"), 1);
    EXPECT_EQ(timesFired("FightCallBack"), 1);
}

TEST_F(Stage14PlayTest, NoCatchOffTheFloorWithoutTheCarriersNodesOrOnceHeIsLockedOut)
{
    const struct Case {
        const char* what;
        const char* through;  // the walkthrough up to this line
        const char* rename;   // a node renamed after his way in, "" for none
        int space;            // the hero's space while the carrier comes back
    } cases[] = {
        {"the hero on the gallery", kOnTheGallery, "", 31},
        {"no ECarryNode", kLanding, "ECarryNode", 30},
        {"no ECarry", kLanding, "ECarry", 30},
        {"the carrier locked out", "until scene 8", "", 30},
    };
    for (const Case& c : cases) {
        enterStage();
        const bool lockedOut = std::string(c.through) == "until scene 8";
        ASSERT_TRUE(play(walkthroughTo(c.through) + (lockedOut ? "tap DoorIn8To3\nuntil scene 3 timeout 5\n" : "") + "wait 1"))
            << c.what << ": " << harness().getFailure();
        if (lockedOut) {
            EXPECT_EQ(nodesNamed("ECarryNode"), 0) << c.what;
            ASSERT_TRUE(play("wait 40")) << c.what << ": " << harness().getFailure();
        } else {
            ASSERT_TRUE(play("until event ECarryInOverCallBack timeout 20")) << c.what << ": " << harness().getFailure();
            if (*c.rename != '\0')
                node(c.rename)->setName("Renamed");
            // Back on the floor he walks from its right edge to the soap spot.
            ASSERT_TRUE(play("until event ECarryBackAppearCallBack timeout 20\n"
                             "until event AncientCarryBackFirstOverCallBack timeout 20"))
                << c.what << ": " << harness().getFailure();
        }
        EXPECT_EQ(heroSpace(), c.space) << c.what;
        EXPECT_FALSE(stage->isLock()) << c.what;
        EXPECT_EQ(timesFired("FightCallBack"), 0) << c.what;
    }
}

TEST_F(Stage14PlayTest, TheSoapTripsTheCarrierOnHisWayInAndIsKickedAsideOnHisWayBack)
{
    ASSERT_TRUE(play(walkthroughTo("until step USE_SOAP"))) << harness().getFailure();
    EXPECT_FALSE(node("Soap")->isVisible());
    ASSERT_TRUE(play("until event CarryFallOverCallBack timeout 5")) << harness().getFailure();
    EXPECT_TRUE(object("CardToRoom1")->touchable);
    EXPECT_TRUE(objectShown("CardToRoom1"));
    // The soap still lies there as far as he knows: he kicks it away.
    ASSERT_TRUE(play("tap S3Stairs\nuntil event SoapBeKickOverCallBack timeout 30")) << harness().getFailure();
    EXPECT_TRUE(object("SoapAfterKick")->touchable);
    EXPECT_TRUE(objectShown("SoapAfterKick"));
    EXPECT_EQ(heroSpace(), 31);
}

// What each scroll box shows: its item's picture, or nothing.
class Stage14BeltTest : public Stage14PlayTest {
protected:
    std::array<std::string, 3> boxes() const
    {
        std::array<std::string, 3> shown;
        for (int box = 0; box < 3; ++box) {
            auto* window = dynamic_cast<engine::Sprite*>(node("ScrollBox" + std::to_string(box + 1) + "Item"));
            if (window == nullptr || !window->isVisible())
                continue;
            const engine::SpriteFrame* showing = window->getSpriteFrame();
            for (const char* item : {"belt", "wire", "buckle", "frame", "charger", "eyeglass"}) {
                const engine::SpriteFrame* picture = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                    std::string("stage_03_04_02_item_") + item + ".png");
                if (showing != nullptr && picture != nullptr && showing->getTexture() == picture->getTexture() &&
                    showing->getRect() == picture->getRect())
                    shown[box] = item;
            }
        }
        return shown;
    }

    // The hero on the gallery, before the machine.
    void atTheMachine() { ASSERT_TRUE(play(walkthroughTo(kOnTheGallery))) << harness().getFailure(); }

    bool press(const std::string& buttons)
    {
        for (char box : buttons)
            if (!play(std::string("tap DeliveryButton") + box + "\nuntil event ZarboRestoreStandCallBack timeout 8"))
                return false;
        return true;
    }

    std::string made() const
    {
        for (const char* product : {"GlassesProp", "ChargerProp", "BeltProp"})
            if (object(product)->touchable && objectShown(product))
                return product;
        return "";
    }
};

TEST_F(Stage14BeltTest, TheDropsMakeWhatTheirTwoItemsMatch)
{
    const struct Case {
        const char* presses;  // delivery buttons pressed in turn
        std::array<std::string, 3> before;
        const char* product;  // "" for nothing made
        std::array<std::string, 3> after;
    } cases[] = {
        {"2233", {"", "frame", "eyeglass"}, "GlassesProp", {"", "", ""}},
        {"113", {"wire", "", "charger"}, "ChargerProp", {"", "", "eyeglass"}},
        {"12", {"belt", "buckle", ""}, "BeltProp", {"wire", "frame", ""}},
        {"122", {"belt", "frame", ""}, "", {"wire", "", ""}},
        // Three presses bring a box round to nothing.
        {"111222333", {"", "", ""}, "", {"", "", ""}},
    };
    for (const Case& c : cases) {
        enterStage();
        atTheMachine();
        ASSERT_TRUE(press(c.presses)) << c.presses << ": " << harness().getFailure();
        EXPECT_EQ(boxes(), c.before) << c.presses;
        const bool anyItem = c.before != std::array<std::string, 3>{"", "", ""};
        ASSERT_TRUE(play("tap SwichIn3\nwait 4")) << c.presses << ": " << harness().getFailure();
        EXPECT_EQ(boxes(), c.after) << c.presses;
        // An empty drop only pulls the switch: the belt does not run.
        EXPECT_EQ(timesFired("TransportMoveOverCallBack"), anyItem ? 1 : 0) << c.presses;
        EXPECT_EQ(made(), c.product) << c.presses;
        for (const char* moving : {"anim_03_04_move_belt", "anim_03_04_move_wire", "anim_03_04_move_charger"})
            EXPECT_EQ(nodesNamed(moving), 0) << c.presses << ": " << moving;
    }
}

TEST_F(Stage14BeltTest, ASecondDropBeforeTheBeltStopsIsWhatItsEndJudges)
{
    atTheMachine();
    ASSERT_TRUE(press("2233")) << harness().getFailure();
    // The boxes are empty after the first drop: the second only pulls the
    // switch, and the running belt's end finds nothing to make.
    ASSERT_TRUE(play("tap SwichIn3\nwait 0.5\ntap SwichIn3\nwait 4")) << harness().getFailure();
    EXPECT_EQ(timesFired("TransportMoveOverCallBack"), 1);
    EXPECT_EQ(made(), "");
}

TEST_F(Stage14BeltTest, TheChargerIsHeldOnceAndItsControllerRetiresTheMachine)
{
    ASSERT_TRUE(play(walkthroughTo("until step PACKAGE_CHARGER"))) << harness().getFailure();
    // Made and taken again: the place empties, the inventory keeps one.
    ASSERT_TRUE(press("1133")) << harness().getFailure();
    ASSERT_TRUE(play("tap SwichIn3\nuntil event TransportMoveOverCallBack timeout 5\ntap ChargerProp\nwait 2"))
        << harness().getFailure();
    const auto& props = stage->getModel().getProps();
    EXPECT_EQ(std::count_if(props.begin(), props.end(), [](Prop* prop) { return prop->def.ID == "Charger"; }), 1);
    EXPECT_FALSE(object("ChargerProp")->touchable);
    EXPECT_FALSE(objectShown("ChargerProp"));

    ASSERT_TRUE(play("select ControllerNoPower\nselect Charger\nuntil step PACKAGE_CHARGER_CONTROL timeout 5"))
        << harness().getFailure();
    EXPECT_FALSE(object("SwichIn3")->touchable);
    EXPECT_TRUE(objectShown("SwichIn3"));
}

// The keyboard lock, opened at the landing before the fluorescer is found.
class Stage14KeyboardTest : public test::StageDialogTest<Stage14PlayTest> {
protected:
    Stage14KeyboardTest()
        : StageDialogTest("PasswordLockUI", [this](Stage14*) {
              ASSERT_TRUE(play(walkthroughTo(kLanding) + "tap Keyboard")) << harness().getFailure();
          })
    {
    }
};

TEST_F(Stage14KeyboardTest, TheKeyboardOpensTheLowerDoorOnlyForItsCode)
{
    const struct Case {
        const char* keys;  // in turn: digits, X (delete), O (confirm), B (back)
        const char* typed;  // what the text shows before the last key
        bool right;
        const char* sound;  // played by the last key, besides "tap_icon.mp3"
    } cases[] = {
        {"3609O", "3609", true, "electric_box_open.mp3"},
        {"O", "", false, "password_error.mp3"},
        {"36091O", "36091", false, "password_error.mp3"},
        // The tenth digit is not taken; delete takes one back.
        {"1234567890XO", "12345678", false, "password_error.mp3"},
        {"XXO", "", false, "password_error.mp3"},
        {"36B", "36", false, "ui_close.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        reenter();
        EXPECT_TRUE(stage->getScene(3)->isPaused()) << c.keys;
        EXPECT_FALSE(dialogNode("Fingerprint")->isVisible()) << c.keys;
        const std::string keys = c.keys;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i + 1 == keys.size()) {
                auto* text = dynamic_cast<engine::ui::Text*>(dialogNode("KeyboardText"));
                ASSERT_NE(text, nullptr);
                EXPECT_EQ(text->getString(), c.typed) << c.keys;
            }
            const char key = keys[i];
            const std::string name = key == 'X'   ? "KeyboardX"
                                     : key == 'O' ? "KeyboardOk"
                                     : key == 'B' ? "BackBT"
                                                  : std::string("Keyboard") + key;
            const int taps = timesPlayed("tap_icon.mp3");
            // Apart by more than the key sound's shortest interval.
            ASSERT_TRUE(harness().tapWidget(name) && harness().wait(0.2)) << c.keys << ": " << harness().getFailure();
            EXPECT_EQ(timesPlayed("tap_icon.mp3"), taps + 1) << c.keys << " at " << i;
        }
        EXPECT_EQ(timesPlayed(c.sound), 1) << c.keys;
        ASSERT_TRUE(play("wait 1")) << c.keys << ": " << harness().getFailure();
        EXPECT_EQ(nodesNamed("PasswordLockUI"), 0) << c.keys;
        EXPECT_FALSE(stage->getScene(3)->isPaused()) << c.keys;
        EXPECT_EQ(stepDone("CRACK_PW_LOCK"), c.right) << c.keys;
        EXPECT_EQ(object("Keyboard")->touchable, !c.right) << c.keys;
        EXPECT_EQ(object("DoorDown2")->obj.Intro.empty(), c.right) << c.keys;
    }
    // The right code stands for the steps on the way to it, in their order.
    const std::vector<std::string> expected = {"PICK_SOAP",       "USE_SOAP",       "PICK_ROOM_CARD", "USE_ROOM_CARD",
                                               "PICK_FLUORESCER", "USE_FLUORESCER", "CRACK_PW_LOCK"};
    reenter();
    ASSERT_TRUE(play("tapWidget Keyboard3\ntapWidget Keyboard6\ntapWidget Keyboard0\n"
                     "tapWidget Keyboard9\ntapWidget KeyboardOk\nwait 1"))
        << harness().getFailure();
    std::vector<std::string> done = harness().getStepsDone();
    done.erase(done.begin(), std::find(done.begin(), done.end(), "PICK_SOAP"));
    EXPECT_EQ(done, expected);
}

TEST_F(Stage14PlayTest, TheFingerprintsShowOnceTheFluorescerWasUsed)
{
    ASSERT_TRUE(play(walkthroughTo("until layer PasswordLockUI"))) << harness().getFailure();
    EXPECT_TRUE(dialogNode("Fingerprint")->isVisible());
}

TEST_F(Stage14PlayTest, TheSecondVisitBelowOnlyChangesTheScene)
{
    ASSERT_TRUE(play(walkthroughTo("until step USE_CONTROL") + "wait 1")) << harness().getFailure();
    EXPECT_EQ(node("Door1In3Leaf")->getOpacity(), 0);
    ASSERT_TRUE(play("tap DoorDown2\nuntil scene 8 timeout 10\ntap DoorIn8To3\nuntil scene 3 timeout 5\nwait 1"))
        << harness().getFailure();
    // The doors the first visit closed stay open.
    EXPECT_EQ(node("Door1In3Leaf")->getOpacity(), 0);
    EXPECT_EQ(node("Door2In3Leaf")->getOpacity(), 0);
}

} // namespace
