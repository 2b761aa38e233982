// Stage 25 played through the harness: the cut crystals set into the laser
// platform of scene 2, the door to scene 3 they open, the light's colour and
// the coloured doors of scene 3 it opens, the cut-away that closes a colour
// room left open, and the end prop used at a door. The hero starts on the
// upper floor of scene 2 with the cut crystals put into his bag through the
// model, as the cutting desk would hand them over.

#include "Stage25PlayFixture.h"
#include "MissingDataLines.h"

#include "foundation/GameNames.h"
#include "stage/Actor.h"
#include "stage/GameScene.h"
#include "stage/Prop.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The crystals by letter: blue, violet, red, green.
const std::map<char, std::string> kCrystals = {
    {'B', "BlueCrystalCutOver"},
    {'V', "VioletCrystalCutOver"},
    {'R', "RedCrystalCutOver"},
    {'G', "GreenCrystalCutOver"},
};
// The laser tint of each colour.
const std::map<char, engine::Color3B> kTints = {
    {'B', engine::Color3B(42, 117, 255)},
    {'V', engine::Color3B(226, 27, 172)},
    {'R', engine::Color3B(255, 42, 58)},
    {'G', engine::Color3B(0, 255, 6)},
};
// The colour rooms: the colour that names their door and timelines, the
// crystal letter of their light, their space.
struct Room {
    const char* colour;
    char crystal;
    int space;
};
const Room kRooms[] = {
    {"Blue", 'B', 31},
    {"Green", 'G', 32},
    {"Red", 'R', 33},
    {"Violet", 'V', 34},
};
const char* const kRoomNodes[] = {"BlueSceneNode", "GreenSceneNode", "RedSceneNode", "VioletSceneNode"};

constexpr const char* kDoorOrder = "VRBG";

class Stage25ColoursTest : public test::Stage25PlayTest {
protected:
    void SetUp() override
    {
        Stage25PlayTest::SetUp();
        putHeroInScene2();
    }
    // Scene 2 on show with the hero on its upper floor, once the stage's
    // touch is on.
    void putHeroInScene2()
    {
        ASSERT_TRUE(settle()) << harness().getFailure();
        ASSERT_NO_FATAL_FAILURE(enterScene(2, 21, "TP23To21PT"));
    }

    // The crystal of `letter` selected and used on the laser platform: the
    // hero walks there and sets it, and it stays in the bag, deselected.
    void putCrystal(char letter)
    {
        const std::string& id = kCrystals.at(letter);
        if (!hasProp(id)) {
            ASSERT_NO_FATAL_FAILURE(giveProp(id));
        }
        const int set = timesPlayed("light_change.mp3");
        ASSERT_TRUE(play("select " + id + "\ntap LaserPlatform")) << harness().getFailure();
        for (int frame = 0; frame < 900 && timesPlayed("light_change.mp3") == set; ++frame)
            harness().advanceFrame();
        ASSERT_EQ(timesPlayed("light_change.mp3"), set + 1) << letter;
        EXPECT_TRUE(hasProp(id));
        EXPECT_FALSE(stage->getModel().getProp(id)->selected);
    }
    // Each crystal of `letters` put in turn, and its laser's tint run to
    // its end.
    void setCrystals(const std::string& letters)
    {
        for (char letter : letters) {
            ASSERT_NO_FATAL_FAILURE(putCrystal(letter));
            ASSERT_TRUE(play("wait 1.1")) << harness().getFailure();
        }
    }
    // The colours the four lasers show, by letter; "-" for one still white.
    std::string lasers() const
    {
        std::string shown;
        for (int slot = 1; slot <= 4; ++slot) {
            const engine::Color3B color = node("Laser" + std::to_string(slot))->getColor();
            char letter = color == engine::Color3B::WHITE ? '-' : '?';
            for (const auto& tint : kTints)
                if (tint.second == color)
                    letter = tint.first;
            shown += letter;
        }
        return shown;
    }
    // The door to scene 3 opened by the crystals in their order, the suit
    // put on, and the hero through the door.
    void enterScene3(const std::string& moreCrystals = "")
    {
        ASSERT_NO_FATAL_FAILURE(setCrystals(kDoorOrder + moreCrystals));
        stage->doneStep("WEAR_SPACESUIT");
        ASSERT_TRUE(play("tap DoorIn2To3\nuntil scene 3 timeout 15")) << harness().getFailure();
    }
    bool enterRoom(const Room& room)
    {
        return play(std::string("tap ") + room.colour + "Door\nuntil event To" + room.colour +
                    "EndCallBack timeout 10");
    }
    bool backToScene2() { return play("tap DoorIn3To2\nuntil scene 2 timeout 15"); }
    // The room whose node stands at its place, the others parked away; 30
    // when all four are parked, -1 for anything else.
    int openRoom() const
    {
        int open = 30;
        for (size_t n = 0; n < 4; ++n) {
            const engine::Vec2 at = node(kRoomNodes[n])->getPosition();
            if (at == engine::Vec2(0, 0))
                open = open == 30 ? kRooms[n].space : -1;
            else if (at != engine::Vec2(10000, 10000))
                return -1;
        }
        return open;
    }
    // The scene layer the player sees.
    int sceneOnShow() const
    {
        for (int n = 1; n <= 3; ++n)
            if (stage->getScene(n)->isVisible() && stage->getScene(n)->getPosition() == engine::Vec2(0, 0))
                return n;
        return 0;
    }
};

// Crystals set one after another: the first three only light their lasers;
// from the fourth on the slots wrap, each crystal replacing its slot's, and
// the door opens whenever the four read violet, red, blue, green; open, it
// stays open.
TEST_F(Stage25ColoursTest, CrystalsLightTheirSlotsAndTheRightOrderOpensTheDoor)
{
    const struct {
        const char* crystals;
        const char* lasers;
        bool doorOpen;
    } cases[] = {
        {"VRB", "VRB-", false},
        {"VRBG", "VRBG", true},
        {"GRBG", "GRBG", false},
        // The fifth replaces slot 1 and completes the order.
        {"GRBGV", "VRBG", true},
        // Once open, a fifth crystal breaking the order leaves it open.
        {"VRBGR", "RRBG", true},
        // Set again in the order, the open door does not open once more.
        {"VRBGV", "VRBG", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crystals);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(setCrystals(c.crystals));
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
        EXPECT_EQ(lasers(), c.lasers);
        EXPECT_EQ(node("LaserCrystal1")->getColor(), kTints.at(c.lasers[0]));
        EXPECT_EQ(stepDone("OPEN_SCENE3_DOOR"), c.doorOpen);
        EXPECT_EQ(timesFired("DoorIn2To3OpenOverCallBack"), c.doorOpen ? 1 : 0);
        EXPECT_EQ(node("Scene3DoorLeaf")->isVisible(), !c.doorOpen);
        for (const auto& crystal : kCrystals)
            EXPECT_EQ(hasProp(crystal.second), std::string(c.crystals).find(crystal.first) != std::string::npos);
    }
}

// A laser takes its colour over a second; the crystal in its slot at once.
TEST_F(Stage25ColoursTest, ALaserTakesItsTintOverOneSecond)
{
    ASSERT_NO_FATAL_FAILURE(putCrystal('R'));
    EXPECT_EQ(node("LaserCrystal1")->getColor(), kTints.at('R'));
    ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
    const engine::Color3B halfway = node("Laser1")->getColor();
    EXPECT_NE(halfway, engine::Color3B::WHITE);
    EXPECT_NE(halfway, kTints.at('R'));
    ASSERT_TRUE(play("wait 0.6")) << harness().getFailure();
    EXPECT_EQ(node("Laser1")->getColor(), kTints.at('R'));
}

// A scene file without a slot's laser and crystal: the log names both, and
// the crystal still counts towards the door.
TEST_F(Stage25ColoursTest, ASlotMissingFromTheSceneIsLoggedAndItsCrystalStillCounts)
{
    for (const char* name : {"Laser2", "LaserCrystal2"})
        node(name)->removeFromParent();
    ASSERT_NO_FATAL_FAILURE(setCrystals(kDoorOrder));
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    EXPECT_TRUE(stepDone("OPEN_SCENE3_DOOR"));
    for (const char* name : {"Laser2", "LaserCrystal2"}) {
        const std::string line = std::string("not found csb node == ") + name;
        const std::vector<std::string>& log = environment().getLogLines();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                                [&](const std::string& logged) { return logged.find(line) != std::string::npos; }))
            << line;
    }
}

// The laser platform and the door to scene 3 answer by what has been done.
TEST_F(Stage25ColoursTest, ThePlatformAndTheDoorToScene3SayWhatTheyWaitFor)
{
    ASSERT_TRUE(play("tap LaserPlatform")) << harness().getFailure();
    EXPECT_EQ(wordsAfterWalk(), text("TID_S_05_05_LIGHTLOCK_MSG"));
    ASSERT_TRUE(play("tap DoorIn2To3")) << harness().getFailure();
    EXPECT_EQ(wordsAfterWalk(), text("TID_S_05_05_AIRDOOR_MSG2"));
    ASSERT_NO_FATAL_FAILURE(setCrystals(kDoorOrder));
    ASSERT_TRUE(play("tap LaserPlatform")) << harness().getFailure();
    EXPECT_EQ(wordsAfterWalk(), text("TID_S_05_05_LIGHTCLOUR_MSG"));
    ASSERT_TRUE(play("tap DoorIn2To3")) << harness().getFailure();
    EXPECT_EQ(wordsAfterWalk(), text("TID_S_05_05_AIRDOOR_MSG1"));
    EXPECT_EQ(stage->probe().curScene, 2);
    stage->doneStep("WEAR_SPACESUIT");
    ASSERT_TRUE(play("tap DoorIn2To3\nuntil scene 3 timeout 15")) << harness().getFailure();
    EXPECT_EQ(sceneOnShow(), 3);
    EXPECT_EQ(heroSpace(), 30);
    EXPECT_EQ(openRoom(), 30);
    ASSERT_TRUE(backToScene2()) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 23);
    EXPECT_EQ(sceneOnShow(), 2);
}

// The light mixed by the door's order opens no coloured door; four crystals
// of one colour open that colour's door and no other, which answer with the
// first message, or the second once the green room's door was touched with
// the end prop made.
TEST_F(Stage25ColoursTest, FourCrystalsOfAColourOpenItsDoorOnly)
{
    const struct {
        const char* crystals;
        const char* opens;
        bool greenDoorTouched;
    } cases[] = {
        {"", nullptr, false},
        {"", nullptr, true},
        {"BBBB", "Blue", false},
        {"GGGG", "Green", false},
        {"RRRR", "Red", false},
        {"VVVV", "Violet", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.crystals) + (c.greenDoorTouched ? " after the green door" : ""));
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterScene3(c.crystals));
        if (c.greenDoorTouched)
            stage->doneStep("TOUCH_GREENSCENE_DOOR");
        const std::string refusal = text(c.greenDoorTouched ? "TID_S_05_05_DOOR_MSG2" : "TID_S_05_05_DOOR_MSG1");
        const Room* opening = nullptr;
        for (const Room& room : kRooms) {
            if (c.opens != nullptr && room.colour == std::string(c.opens)) {
                opening = &room;
                continue;
            }
            ASSERT_TRUE(play(std::string("tap ") + room.colour + "Door")) << harness().getFailure();
            EXPECT_EQ(wordsAfterWalk(), refusal) << room.colour;
            EXPECT_EQ(heroSpace(), 30);
            ASSERT_TRUE(play("wait 2")) << harness().getFailure();
        }
        EXPECT_EQ(openRoom(), 30);
        if (opening == nullptr)
            continue;
        ASSERT_TRUE(enterRoom(*opening)) << harness().getFailure();
        EXPECT_EQ(heroSpace(), opening->space);
        EXPECT_EQ(openRoom(), opening->space);
        EXPECT_EQ(object(std::string(opening->colour) + "Door")->obj.Space, opening->space);
        EXPECT_EQ(object("DoorIn3To2")->obj.Space, opening->space);
        EXPECT_TRUE(stage->isTouchEnable());
        // The main room's objects cannot be touched from inside.
        EXPECT_FALSE(object("Ground30")->touchable);
    }
}

// The first entry of each room marks its step; its second step needs what
// the room is entered for the second time with.
TEST_F(Stage25ColoursTest, EntriesMarkTheirRoomsSteps)
{
    const struct {
        Room room;
        std::vector<std::string> before;
        const char* first;
        const char* second;
    } cases[] = {
        {kRooms[0], {}, "COMEIN_BLUE_SCENE_1", nullptr},
        {kRooms[1], {"GET_CONTROLLER_PROP"}, "COMEIN_GREEN_SCENE_1", nullptr},
        {kRooms[1], {"GET_CONTROLLER_PROP", "GET_FIRE_PROP"}, "COMEIN_GREEN_SCENE_1", "COMEIN_GREEN_SCENE_2"},
        {kRooms[2], {}, "COMEIN_RED_SCENE_1", nullptr},
        {kRooms[2], {"GET_ENERGYBAR_PROP"}, "COMEIN_RED_SCENE_1", "COMEIN_RED_SCENE_2"},
        {kRooms[3], {"GET_NOENERGYBAR_PROP"}, "COMEIN_VIOLET_SCENE", nullptr},
        {kRooms[3], {"GET_NOENERGYBAR_PROP", "USE_BLUE_WRENCH_PROP"}, "COMEIN_VIOLET_SCENE", "COMEIN_VIOLET_SCENE_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.room.colour) + " after " + std::to_string(c.before.size()) + " steps");
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterScene3(std::string(4, c.room.crystal)));
        for (const std::string& step : c.before)
            stage->doneStep(step);
        ASSERT_TRUE(enterRoom(c.room)) << harness().getFailure();
        EXPECT_TRUE(stepDone(c.first));
        for (const char* second : {"COMEIN_GREEN_SCENE_2", "COMEIN_RED_SCENE_2", "COMEIN_VIOLET_SCENE_2"}) {
            const bool expected = c.second != nullptr && second == std::string(c.second);
            EXPECT_EQ(stepDone(second), expected) << second;
        }
    }
}

// Inside a room its door takes the hero out to the main room, where the
// main room's objects can be touched again; the blue door with the gravity
// control selected uses it up and keeps him inside.
TEST_F(Stage25ColoursTest, ARoomsDoorTakesTheHeroOutButTheGravityControlKeepsHimInTheBlueRoom)
{
    for (const Room& room : kRooms) {
        SCOPED_TRACE(room.colour);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterScene3(std::string(4, room.crystal)));
        ASSERT_TRUE(enterRoom(room)) << harness().getFailure();
        const std::string door = std::string(room.colour) + "Door";
        ASSERT_TRUE(play("tap " + door + "\nuntil event BackFrom" + room.colour + "CallBack timeout 10"))
            << harness().getFailure();
        EXPECT_EQ(heroSpace(), 30);
        EXPECT_EQ(openRoom(), 30);
        EXPECT_EQ(object(door)->obj.Space, 30);
        EXPECT_EQ(object("DoorIn3To2")->obj.Space, 30);
        EXPECT_EQ(sceneOnShow(), 3);
        EXPECT_TRUE(stage->isTouchEnable());
        EXPECT_TRUE(object("Ground30")->touchable);
        EXPECT_FALSE(object("BossPanel")->touchable);
    }
    ASSERT_NO_FATAL_FAILURE(SetUp());
    ASSERT_NO_FATAL_FAILURE(enterScene3("BBBB"));
    ASSERT_TRUE(enterRoom(kRooms[0])) << harness().getFailure();
    EXPECT_EQ(wordsAfterWalk(), text("TID_S_05_05_INTOBLUEDOOR_MSG"));
    ASSERT_NO_FATAL_FAILURE(giveProp("GravityControl"));
    ASSERT_TRUE(play("select GravityControl\ntap BlueDoor\nwait 3")) << harness().getFailure();
    EXPECT_TRUE(stepDone("USE_GRAVITYCONTROL_PROP"));
    EXPECT_FALSE(hasProp("GravityControl"));
    EXPECT_EQ(timesFired("GravityChangeOverCallBack"), 1);
    EXPECT_EQ(timesFired("BackFromBlueCallBack"), 0);
    EXPECT_EQ(heroSpace(), 31);
    EXPECT_EQ(openRoom(), 31);
    // Out and in again: no word of the strange gravity any more.
    ASSERT_TRUE(play("tap BlueDoor\nuntil event BackFromBlueCallBack timeout 10")) << harness().getFailure();
    ASSERT_TRUE(enterRoom(kRooms[0])) << harness().getFailure();
    EXPECT_EQ(test::nextWords(harness(), *stage, 60), "");
}

// A room left open when the hero goes back to scene 2 closes when a crystal
// changes the light: a second later the view cuts to scene 3, the room
// closes, and the view comes back; the next entry starts in the main room.
TEST_F(Stage25ColoursTest, ALightChangedWithARoomLeftOpenCutsToScene3AndBack)
{
    for (const Room& room : kRooms) {
        SCOPED_TRACE(room.colour);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterScene3(std::string(4, room.crystal)));
        ASSERT_TRUE(enterRoom(room)) << harness().getFailure();
        ASSERT_TRUE(backToScene2()) << harness().getFailure();
        // A crystal of another colour in slot 1 mixes the light.
        ASSERT_NO_FATAL_FAILURE(putCrystal(room.crystal == 'B' ? 'G' : 'B'));
        EXPECT_FALSE(stage->isTouchEnable());
        ASSERT_TRUE(play("wait 0.9")) << harness().getFailure();
        EXPECT_EQ(sceneOnShow(), 2);
        ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
        EXPECT_EQ(sceneOnShow(), 3);
        EXPECT_EQ(openRoom(), 30);
        EXPECT_EQ(stage->probe().curScene, 2);
        ASSERT_TRUE(play(std::string("until event BackFrom") + room.colour + "CallBack timeout 5"))
            << harness().getFailure();
        EXPECT_EQ(sceneOnShow(), 2);
        EXPECT_TRUE(stage->isTouchEnable());
        EXPECT_EQ(heroSpace(), 23);
        EXPECT_EQ(object(std::string(room.colour) + "Door")->obj.Space, 30);
        ASSERT_TRUE(play("tap DoorIn2To3\nuntil scene 3 timeout 15")) << harness().getFailure();
        EXPECT_EQ(heroSpace(), 30);
        EXPECT_EQ(openRoom(), 30);
        EXPECT_EQ(object("DoorIn3To2")->obj.Space, 30);
    }
}

// No cut-away when the light keeps its colour, or when the main room was
// left open; a room left open is entered again on the way back.
TEST_F(Stage25ColoursTest, NoCutAwayWhenTheLightStaysOrTheMainRoomIsOpen)
{
    const struct {
        bool leaveRoomOpen;
        const char* crystal;
    } cases[] = {
        {true, "B"},
        {false, "G"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crystal);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterScene3("BBBB"));
        if (c.leaveRoomOpen) {
            ASSERT_TRUE(enterRoom(kRooms[0])) << harness().getFailure();
        }
        ASSERT_TRUE(backToScene2()) << harness().getFailure();
        ASSERT_NO_FATAL_FAILURE(setCrystals(c.crystal));
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
        EXPECT_EQ(sceneOnShow(), 2);
        EXPECT_EQ(timesFired("BackFromBlueCallBack"), 0);
        EXPECT_TRUE(stage->isTouchEnable());
        ASSERT_TRUE(play("tap DoorIn2To3\nuntil scene 3 timeout 15")) << harness().getFailure();
        const int room = c.leaveRoomOpen ? 31 : 30;
        EXPECT_EQ(heroSpace(), room);
        EXPECT_EQ(openRoom(), room);
        EXPECT_EQ(object("DoorIn3To2")->obj.Space, room);
    }
}

// The end prop selected at a coloured door of the main room brings the boss
// out once the green room's door was touched with it made; before, the door
// answers as usual and the prop stays.
TEST_F(Stage25ColoursTest, TheEndPropAtADoorBringsTheBossOutAfterTheGreenDoor)
{
    for (const Room& room : {kRooms[0], kRooms[3]}) {
        SCOPED_TRACE(room.colour);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterScene3("GGGG"));
        ASSERT_NO_FATAL_FAILURE(giveProp("EndProp"));
        const std::string door = std::string(room.colour) + "Door";
        ASSERT_TRUE(play("select EndProp\ntap " + door)) << harness().getFailure();
        EXPECT_EQ(wordsAfterWalk(), text("TID_S_05_05_DOOR_MSG1"));
        EXPECT_TRUE(hasProp("EndProp"));
        EXPECT_FALSE(node("BossEndNode")->isVisible());
        stage->doneStep("TOUCH_GREENSCENE_DOOR");
        ASSERT_TRUE(play("wait 2\nselect EndProp\ntap " + door +
                         "\nuntil event DoorCombinationOverCallBack timeout 10"))
            << harness().getFailure();
        EXPECT_TRUE(stepDone("USE_ENDPROP"));
        EXPECT_FALSE(hasProp("EndProp"));
        EXPECT_TRUE(node("BossEndNode")->isVisible());
        EXPECT_TRUE(object("BossPanel")->touchable);
        EXPECT_TRUE(object("BossPanel")->obj.node->isVisible());
        for (const Room& each : kRooms) {
            const std::string id = std::string(each.colour) + "Door";
            EXPECT_FALSE(object(id)->touchable) << id;
            EXPECT_TRUE(object(id)->obj.node->isVisible()) << id;
        }
        EXPECT_EQ(heroSpace(), 30);
        EXPECT_EQ(openRoom(), 30);
    }
}

// The green room closing with the end prop made counts as its door touched,
// whether the hero leaves by the door or the cut-away closes it.
TEST_F(Stage25ColoursTest, LeavingTheGreenRoomWithTheEndPropMadeMarksItsDoorTouched)
{
    for (bool byCutAway : {false, true}) {
        SCOPED_TRACE(byCutAway ? "by the cut-away" : "by the door");
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterScene3("GGGG"));
        ASSERT_TRUE(enterRoom(kRooms[1])) << harness().getFailure();
        ASSERT_TRUE(play("tap GreenDoor\nuntil event BackFromGreenCallBack timeout 10")) << harness().getFailure();
        EXPECT_FALSE(stepDone("TOUCH_GREENSCENE_DOOR"));
        ASSERT_TRUE(enterRoom(kRooms[1])) << harness().getFailure();
        stage->doneStep("GET_ENDPROP");
        if (byCutAway) {
            ASSERT_TRUE(backToScene2()) << harness().getFailure();
            ASSERT_NO_FATAL_FAILURE(setCrystals("B"));
            ASSERT_TRUE(play("until event BackFromGreenCallBack timeout 5")) << harness().getFailure();
        } else {
            ASSERT_TRUE(play("tap GreenDoor\nuntil event BackFromGreenCallBack timeout 10"))
                << harness().getFailure();
        }
        EXPECT_TRUE(stepDone("TOUCH_GREENSCENE_DOOR"));
    }
}

// The lines a walkthrough sets the crystals and enters each room with, on
// every frame it is played on: the door's order, the blue room, the violet
// light cutting to scene 3 to close the blue room, and so on to the green
// room; the violet room is entered and left without crossing its electric
// field. The hero starts on the upper floor of scene 2 in the suit with the
// four cut crystals in his bag.
TEST_F(Stage25ColoursTest, TheCrystalAndRoomLinesPlayOnEveryFrame)
{
    // Four crystals of one colour; with a room left open the first one
    // changes the light, and the room closes in a cut-away.
    auto setFour = [](const std::string& id, const std::string& closed = "") {
        std::string lines;
        for (int n = 0; n < 4; ++n) {
            lines += "select " + id + "\ntap LaserPlatform\n";
            lines += n == 0 && !closed.empty() ? "until event " + closed + " timeout 10\n" : "wait 2\n";
        }
        return lines;
    };
    const std::string toScene3 = "tap DoorIn2To3\nuntil scene 3 timeout 15\n";
    const std::string toScene2 = "tap DoorIn3To2\nuntil scene 2 timeout 15\n";
    const std::string script =
        "select VioletCrystalCutOver\ntap LaserPlatform\nwait 3\n"
        "select RedCrystalCutOver\ntap LaserPlatform\nwait 2\n"
        "select BlueCrystalCutOver\ntap LaserPlatform\nwait 2\n"
        "select GreenCrystalCutOver\ntap LaserPlatform\n"
        "until event DoorIn2To3OpenOverCallBack timeout 5\n" +
        setFour("BlueCrystalCutOver") + toScene3 + "tap BlueDoor\nuntil event ToBlueEndCallBack timeout 10\n" +
        toScene2 + setFour("VioletCrystalCutOver", "BackFromBlueCallBack") + toScene3 +
        "tap VioletDoor\nuntil event ToVioletEndCallBack timeout 10\ntap Ground34 left\nwait 3\n" +
        toScene2 + setFour("RedCrystalCutOver", "BackFromVioletCallBack") + toScene3 +
        "tap RedDoor\nuntil event ToRedEndCallBack timeout 10\n" + toScene2 +
        setFour("GreenCrystalCutOver", "BackFromRedCallBack") + toScene3 +
        "tap GreenDoor\nuntil event ToGreenEndCallBack timeout 10\n"
        "tap GreenDoor\nuntil event BackFromGreenCallBack timeout 10\n";
    for (const engine::Size& frame : {engine::Size(1920, 1080), engine::Size(2340, 1080), engine::Size(1280, 800),
                                      engine::Size(1024, 768)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(frame.width)) + "x" +
                     std::to_string(static_cast<int>(frame.height)));
        ASSERT_NO_FATAL_FAILURE(enterStage(frame));
        ASSERT_NO_FATAL_FAILURE(putHeroInScene2());
        for (const auto& crystal : kCrystals)
            ASSERT_NO_FATAL_FAILURE(giveProp(crystal.second));
        stage->doneStep("WEAR_SPACESUIT");
        ASSERT_TRUE(play(script)) << harness().getFailure();
        EXPECT_EQ(heroSpace(), 30);
        EXPECT_TRUE(stepDone("COMEIN_GREEN_SCENE_1"));
        for (const std::string& line : environment().getLogLines())
            EXPECT_EQ(test::missingKind(line), "") << line;
    }
}

} // namespace
