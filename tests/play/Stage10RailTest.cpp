// Stage 10's rail platform played on the game's packed data: the routes by
// station and target, a ride there and back, the switches, the stick that
// waits to be fitted, and the mended rides (none without a route, the way
// back from D, E and G, one pulley loop at a time).

#include "Stage10PlayFixture.h"

#include "foundation/GameNames.h"

#include <cmath>
#include <map>

namespace {

using test::OpenStage10;

constexpr const char* kPulley = "pulley_loop.mp3";

// Where the platform's deck stands at each station of the rail room.
const std::map<char, engine::Vec2> kDecks = {
    {'A', {280, 300}}, {'B', {650, 250}}, {'C', {930, 380}}, {'D', {950, 130}},
    {'E', {1080, 250}}, {'F', {470, 100}}, {'G', {620, 400}}, {'H', {420, 360}},
};

// The rotation a rail switch takes for each of its four places.
constexpr float kSwitchPlaces[] = {-40, -15, 15, 40};

class Stage10RailTest : public test::Stage10PlayTest {
protected:
    // The hero in the rail room at station F, the platform brought down.
    void toStationF()
    {
        stage->chgScene(3);
        stage->arrowCompleted();
        ASSERT_TRUE(harness().untilEvent("MobileStartCallBack", 5)) << harness().getFailure();
    }

    // The stick pushed: the ride from where the platform stands, to its end.
    void ride()
    {
        stage->activePlatform();
        ASSERT_TRUE(harness().untilEvent("MobileEndCallBack", 10)) << harness().getFailure();
    }

    float switchRotation(const std::string& name)
    {
        frames(2);
        return node(name)->getRotation();
    }

    engine::Vec2 platform() const { return node("MobilePlatform")->getPosition(); }
};

TEST(Stage10RouteTest, EachStationAndTargetHasItsRouteOrNone)
{
    // The rails from each station, by target; from D, E and G they lead back
    // to B whatever the target.
    const std::map<char, std::map<char, std::string>> routes = {
        {'A', {{'H', "AtoH"}, {'F', "AtoF"}, {'C', "AtoC"}}},
        {'B', {{'C', "BtoC"}, {'D', "BtoD"}, {'E', "BtoE"}, {'F', "BtoF"}, {'G', "BtoG"}, {'H', "BtoH"}}},
        {'C', {{'B', "CtoB"}, {'A', "CtoA"}}},
        {'F', {{'B', "FtoB"}, {'A', "FtoA"}}},
        {'H', {{'B', "HtoB"}, {'A', "HtoA"}}},
    };
    const std::map<char, std::string> toB = {{'D', "DtoB"}, {'E', "EtoB"}, {'G', "GtoB"}};
    for (char at = 'A'; at <= 'H'; ++at) {
        for (char target = 'A'; target <= 'H'; ++target) {
            SCOPED_TRACE(std::string("at ") + at + ", target " + target);
            const Stage10::Route* route = Stage10::routeFor(at, target);
            std::string expected;
            char arrival = target;
            if (toB.count(at) != 0) {
                expected = toB.at(at);
                arrival = 'B';
            } else if (routes.count(at) != 0 && routes.at(at).count(target) != 0) {
                expected = routes.at(at).at(target);
            }
            if (expected.empty()) {
                EXPECT_EQ(route, nullptr);
                continue;
            }
            ASSERT_NE(route, nullptr);
            EXPECT_EQ(route->timeline, expected);
            EXPECT_EQ(route->arrival, arrival);
        }
    }
}

TEST_F(Stage10RailTest, FromTheStartTheRideGoesToBAndTheNextOneBackToF)
{
    toStationF();
    EXPECT_EQ(platform(), kDecks.at('F'));
    stage->activePlatform();
    EXPECT_EQ(hero()->getParent()->getName(), "MobileNode");
    EXPECT_EQ(playing(kPulley), 1);
    ASSERT_TRUE(harness().untilEvent("MobileEndCallBack", 10)) << harness().getFailure();
    EXPECT_EQ(stage->platformAt(), 'B');
    EXPECT_EQ(stage->platformTarget(), 'F');
    EXPECT_EQ(heroSpace(), 31);
    EXPECT_EQ(hero()->getParent()->getName(), "RootPanel");
    EXPECT_EQ(platform(), kDecks.at('B'));
    EXPECT_EQ(playing(kPulley), 0);
    // He stepped off where he stood on the deck.
    EXPECT_NEAR(worldOf(hero()).y, kDecks.at('B').y, 1);

    ride();
    EXPECT_EQ(stage->platformAt(), 'F');
    EXPECT_EQ(stage->platformTarget(), 'B');
    EXPECT_EQ(heroSpace(), 30);
    EXPECT_EQ(platform(), kDecks.at('F'));
}

TEST_F(Stage10RailTest, TheSwitchOfStationCLeadsToGOrHThenDOrEThenCThenFInTurn)
{
    const struct {
        bool toE;
        bool toH;
        const char* targets;
    } cases[] = {{false, false, "GDCFG"}, {false, true, "HDCFH"}, {true, false, "GECFG"}, {true, true, "HECFH"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targets);
        enterStage();
        stage->setRails(c.toE, c.toH);
        for (int press = 0; press < 5; ++press) {
            stage->touchBLeftBT();
            EXPECT_EQ(stage->platformTarget(), c.targets[press]) << "press " << press + 1;
            EXPECT_FLOAT_EQ(switchRotation("RailSwitchC"), kSwitchPlaces[press % 4]) << "press " << press + 1;
        }
    }
}

TEST_F(Stage10RailTest, TheOtherSwitchesTradeAAndBGAndHAndLeaveTheTargetToTheDEOne)
{
    // The statue's arm is in the rail room, which plays only while on show.
    stage->chgScene(3);
    const struct {
        const char* what;
        void (*press)(OpenStage10& stage);
        char from;
        // The target after each of two presses, and the switch's places.
        const char* targets;
        const char* railSwitch;
        int places[2];
        bool armSwings;
    } cases[] = {
        {"G/H from G", [](OpenStage10& s) { s.touchBRightBT(); }, 'G', "HG", "RailSwitchGH", {1, 2}, true},
        {"G/H from F", [](OpenStage10& s) { s.touchBRightBT(); }, 'F', "FF", "RailSwitchGH", {1, 2}, true},
        {"D/E from D", [](OpenStage10& s) { s.touchABT(); }, 'D', "DD", "RailSwitchDE", {1, 2}, false},
        {"A/B from B", [](OpenStage10& s) { s.touchCBT(); }, 'B', "AB", "RailSwitchAB", {2, 1}, false},
        {"A/B from F", [](OpenStage10& s) { s.touchCBT(); }, 'F', "BA", "RailSwitchAB", {1, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stage->setRails(false, false);
        stage->putPlatform('B', c.from);
        for (int press = 0; press < 2; ++press) {
            c.press(*stage);
            EXPECT_EQ(stage->platformTarget(), c.targets[press]) << "press " << press + 1;
            EXPECT_FLOAT_EQ(switchRotation(c.railSwitch), kSwitchPlaces[c.places[press]]) << "press " << press + 1;
            frames(18);
            EXPECT_EQ(node("StatueArm")->getRotation() < -20, c.armSwings) << "press " << press + 1;
            frames(30);
        }
    }
}

TEST_F(Stage10RailTest, TheStickShowsAtEachStopOnlyOnceFitted)
{
    toStationF();
    ride();
    for (const char* id : {"PlatformStick", "Mobile"})
        EXPECT_EQ(object(id)->obj.Space, 31) << id;
    EXPECT_FALSE(object("PlatformStick")->touchable);
    EXPECT_FALSE(object("PlatformStick")->obj.node->isVisible());

    stage->doneStep("INSTALL_STICK");
    ride();
    EXPECT_EQ(object("PlatformStick")->obj.Space, 30);
    EXPECT_TRUE(object("PlatformStick")->touchable);
    EXPECT_TRUE(object("PlatformStick")->obj.node->isVisible());
}

TEST_F(Stage10RailTest, ARideWithoutARouteLeavesTheHeroWhereHeStandsAndPlaysNoPulley)
{
    // F with the target F: what the switch of station C gives at its fourth
    // press.
    toStationF();
    stage->putPlatform('F', 'F');
    stage->actorBinding(ANIM_ZARBO_TOUCH, true);
    engine::Node* parent = hero()->getParent();
    const int before = timesPlayed(kPulley);
    stage->activePlatform();
    EXPECT_EQ(hero()->getParent(), parent);
    EXPECT_EQ(heroSpace(), 30);
    EXPECT_EQ(stage->probe().heroAnimation, ANIM_ZARBO_BREATHING);
    EXPECT_EQ(timesPlayed(kPulley), before);
    EXPECT_FALSE(harness().untilEvent("MobileEndCallBack", 3));
    EXPECT_EQ(stage->platformAt(), 'F');
    EXPECT_EQ(stage->platformTarget(), 'F');
}

TEST_F(Stage10RailTest, FromDEAndGTheRideEndsAtBWithTheStationLeftAsTheTarget)
{
    for (char from : {'D', 'E', 'G'}) {
        SCOPED_TRACE(std::string("from ") + from);
        enterStage();
        toStationF();
        stage->putPlatform(from, 'C');
        ride();
        EXPECT_EQ(stage->platformAt(), 'B');
        EXPECT_EQ(stage->platformTarget(), from);
        EXPECT_EQ(heroSpace(), 31);
        EXPECT_EQ(platform(), kDecks.at('B'));
    }
}

TEST_F(Stage10RailTest, AtMostOnePulleyLoopPlaysWhateverStartsIt)
{
    stage->chgScene(3);
    stage->arrowCompleted();
    EXPECT_EQ(playing(kPulley), 1);
    // The stick pushed while the platform still comes down, and again
    // during the ride.
    stage->activePlatform();
    EXPECT_EQ(playing(kPulley), 1);
    frames(10);
    stage->activePlatform();
    EXPECT_EQ(playing(kPulley), 1);
    ASSERT_TRUE(harness().untilEvent("MobileEndCallBack", 10)) << harness().getFailure();
    EXPECT_EQ(playing(kPulley), 0);
}

} // namespace
