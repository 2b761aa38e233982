/*
 * Feeds play scripts to the script parser as plain strings and checks what comes back: the
 * commands, their printed form, or the faults. WalkthroughScript::parse takes the text and a
 * source name, which turns up again in front of each fault and in a command's where(). The tests
 * go from single good lines, through a script of several lines whose values are read field by
 * field, to a script full of bad lines. The last one reads a real file through
 * WalkthroughScript::load. No stage or harness is started, so a failure here lies in reading the
 * script and not in playing it.
 */
#include "tools/playharness/WalkthroughScript.h"

#include "tests/foundation/FoundationTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each row is parsed as a script of its own and its single command printed again with toString().
// Where both columns are equal, the printed text is itself a valid line. The others pin what is
// normalised: runs of spaces shrink to one, the part from # on goes, and 1e-1 comes back as 0.1.
// Numbers must keep their digits: 1.23456789 printed with a stream's default six digits would come
// back as 1.23457 and fail.
TEST(WalkthroughScriptTest, EveryWordReadsBackAsWritten)
{
    // Written form -> the command's own text; spacing and comments go.
    const struct {
        const char* line;
        const char* command;
    } cases[] = {
        {"tap Door01", "tap Door01"},
        {"tap Floor1 right", "tap Floor1 right"},
        {"tap Floor1 left  # toward the hatch", "tap Floor1 left"},
        {"  tapWidget   ContinueBT  # the dialog's button", "tapWidget ContinueBT"},
        {"tapNode Mask", "tapNode Mask"},
        {"select Key", "select Key"},
        {"back", "back"},
        {"tilt 0 -0.5 1e-1", "tilt 0 -0.5 0.1"},
        {"wait 2.5", "wait 2.5"},
        {"wait 0", "wait 0"},
        // Every digit a number needs to read back the same.
        {"wait 1.23456789", "wait 1.23456789"},
        {"tilt 0.1234567 0 0", "tilt 0.1234567 0 0"},
        {"until event DoorOpenCallBack", "until event DoorOpenCallBack"},
        {"until layer LayerGameSuccess timeout 12", "until layer LayerGameSuccess timeout 12"},
        {"until step GetKey", "until step GetKey"},
        {"until locked timeout 0.5", "until locked timeout 0.5"},
        {"until scene 3", "until scene 3"},
        {"never step OPEN_PLATE for 3", "never step OPEN_PLATE for 3"},
        {"never event WrongCallBack for 0.5  # no wrong code", "never event WrongCallBack for 0.5"},
        {"never layer LayerGameFail for 10", "never layer LayerGameFail for 10"},
        {"never locked for 2", "never locked for 2"},
        {"never scene 2 for 1.5", "never scene 2 for 1.5"},
        // Only a trailing pair is the time.
        {"never layer for for 1", "never layer for for 1"},
        // A name may be a condition word; only a trailing pair is a timeout.
        {"until layer timeout", "until layer timeout"},
        {"hold PushBT 0.5", "hold PushBT 0.5"},
        {"drag Slider -40 2.5", "drag Slider -40 2.5"},
        {"turn Dial 60 90 180", "turn Dial 60 90 180"},
        {"turn Dial 60 -45 90 -180 0 720", "turn Dial 60 -45 90 -180 0 720"},
        {"seed 0", "seed 0"},
        {"seed 4294967295", "seed 4294967295"},
    };
    for (const auto& c : cases) {
        const WalkthroughScript script = WalkthroughScript::parse(c.line, "t.play");
        // An invalid script may in principle carry no error text, so the message looks before it
        // takes the first one.
        ASSERT_TRUE(script.isValid()) << c.line << ": " << (script.getErrors().empty() ? "" : script.getErrors()[0]);
        // Must stay an ASSERT: the next line indexes the first command, which is undefined on an
        // empty list.
        ASSERT_EQ(script.getCommands().size(), 1u) << c.line;
        EXPECT_EQ(script.getCommands()[0].toString(), c.command);
    }
}

// Checks the parsed fields themselves, which toString() could hide: a value stored in the wrong
// field might still print correctly.
TEST(WalkthroughScriptTest, CommandsKeepTheirLinesAndValues)
{
    const WalkthroughScript script = WalkthroughScript::parse("# Stage entry\n"
                                                              "\n"
                                                              "wait 1.5\r\n"
                                                              "   # only a comment\n"
                                                              "tilt 1 2 3\n"
                                                              "until scene 2 timeout 4\n"
                                                              "drag Lever 10 -20\n"
                                                              "turn Wheel 40 -90 90 -180\n"
                                                              "seed 7\n"
                                                              "never scene 3 for 2.5\n",
                                                              "stage.play");
    ASSERT_TRUE(script.isValid());
    const std::vector<PlayCommand>& commands = script.getCommands();
    // Ten lines less two comments and one blank leave seven commands. The checks below index up to
    // 6, so the test stops here if any is absent.
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_DOUBLE_EQ(commands[0].seconds, 1.5);
    EXPECT_EQ(commands[1].line, 5);
    EXPECT_DOUBLE_EQ(commands[1].y, 2);
    EXPECT_EQ(commands[2].condition, PlayCommand::Condition::SCENE);
    EXPECT_EQ(commands[2].scene, 2);
    EXPECT_DOUBLE_EQ(commands[2].timeout, 4);
    // The same "source:line: " form that the parse faults begin with, so messages from playing and
    // from reading point to a line alike.
    EXPECT_EQ(commands[2].where(), "stage.play:6: ");
    EXPECT_EQ(commands[3].name, "Lever");
    EXPECT_DOUBLE_EQ(commands[3].x, 10);
    EXPECT_DOUBLE_EQ(commands[3].y, -20);
    EXPECT_DOUBLE_EQ(commands[4].radius, 40);
    // The first number after the radius is the starting angle; those after it are the turns, kept
    // in order with their signs. For "turn Wheel 40 -90 90 -180" that is radius 40, start -90,
    // turns 90 and -180.
    EXPECT_DOUBLE_EQ(commands[4].angle, -90);
    EXPECT_EQ(commands[4].degrees, (std::vector<double>{90, -180}));
    EXPECT_EQ(commands[5].seed, 7u);
    EXPECT_EQ(commands[6].word, PlayCommand::Word::NEVER);
    EXPECT_EQ(commands[6].condition, PlayCommand::Condition::SCENE);
    EXPECT_EQ(commands[6].scene, 3);
    // The time after "for" goes into seconds, the field wait uses too, and timeout stays 0. An
    // until command fills timeout instead, as the third command shows.
    EXPECT_DOUBLE_EQ(commands[6].seconds, 2.5);
    EXPECT_DOUBLE_EQ(commands[6].timeout, 0);
}

// All bad lines go into one script, which shows that reading goes on after a fault and reports
// them in script order. Some rows are the near side of a limit accepted in the first test: seed
// 4294967295 is good, while 4294967296 must be refused and not wrap round to 0; "wait 0" is good,
// "hold B 0" is not. In "until timeout 3" the trailing pair counts as the timeout, which leaves no
// condition.
TEST(WalkthroughScriptTest, EveryFaultIsReportedWithItsLine)
{
    const struct {
        // One script line without its line break. A blank or comment-only row would give no fault
        // and shift the later ones against their rows.
        const char* line;
        // The message without its "bad.play:<line>: " start, which the loop at the end puts in
        // front.
        const char* fault;
    } cases[] = {
        {"tapp Door", "unknown word 'tapp' (expected tap, tapWidget, tapNode, select, back, tilt, wait, "
                      "until, never, hold, drag, turn or seed)"},
        {"tapwidget OkBT", "unknown word 'tapwidget' (did you mean 'tapWidget'?)"},
        {"tap", "'tap' takes one object id and maybe a side (left or right)"},
        {"tap Door Window", "'Window' is not a side of the object (left or right)"},
        {"tap Door left now", "'tap' takes one object id and maybe a side (left or right)"},
        {"select", "'select' takes one prop id"},
        {"tapWidget", "'tapWidget' takes one widget name"},
        {"tapnode Mask", "unknown word 'tapnode' (did you mean 'tapNode'?)"},
        {"tapNode Mask Light", "'tapNode' takes one node name"},
        {"back now", "'back' takes nothing"},
        {"tilt 1 2", "'tilt' takes three numbers: x y z"},
        {"tilt 1 two 3", "'two' is not a number"},
        {"wait", "'wait' takes a number of seconds"},
        {"wait -1", "'-1' is not a number of seconds (0 to 100000)"},
        {"wait 2s", "'2s' is not a number of seconds (0 to 100000)"},
        {"wait nan", "'nan' is not a number of seconds (0 to 100000)"},
        {"wait 1e300", "'1e300' is not a number of seconds (0 to 100000)"},
        {"wait 40000000", "'40000000' is not a number of seconds (0 to 100000)"},
        {"until", "'until' needs a condition: event, layer, step, locked or scene"},
        {"until timeout 3", "'until' needs a condition: event, layer, step, locked or scene"},
        {"until weather sunny", "unknown condition 'weather' (expected event, layer, step, locked or scene)"},
        {"until event", "'until event' takes one event name"},
        {"until step A B", "'until step' takes one step id"},
        {"until locked now", "'until locked' takes nothing but a timeout"},
        {"until scene 0", "'0' is not a scene number (1 or more)"},
        {"until scene two", "'two' is not a scene number (1 or more)"},
        {"until scene 99999999999", "'99999999999' is not a scene number (1 or more)"},
        {"until layer L timeout 0", "timeout '0' is not a number of seconds above 0 and up to 100000"},
        {"until layer L timeout soon", "timeout 'soon' is not a number of seconds above 0 and up to 100000"},
        {"until layer L timeout 40000000", "timeout '40000000' is not a number of seconds above 0 and up to 100000"},
        {"never step OPEN_PLATE", "'never' takes a condition and 'for <seconds>': how long it must not come"},
        {"never step OPEN_PLATE timeout 3", "'never step' takes one step id"},
        {"never for 3", "'never' needs a condition: event, layer, step, locked or scene"},
        {"never weather sunny for 3", "unknown condition 'weather' (expected event, layer, step, locked or scene)"},
        {"never locked now for 3", "'never locked' takes nothing but its time"},
        {"never scene 0 for 3", "'0' is not a scene number (1 or more)"},
        {"never event E for 0", "for '0' is not a number of seconds above 0 and up to 100000"},
        {"never event E for ever", "for 'ever' is not a number of seconds above 0 and up to 100000"},
        {"Never event E for 1", "unknown word 'Never' (did you mean 'never'?)"},
        {"hold B", "'hold' takes a widget name and a number of seconds"},
        {"hold B 0", "'0' is not a number of seconds above 0 and up to 100000"},
        {"hold B long", "'long' is not a number of seconds above 0 and up to 100000"},
        {"hold B 1e300", "'1e300' is not a number of seconds above 0 and up to 100000"},
        {"Hold B 1", "unknown word 'Hold' (did you mean 'hold'?)"},
        {"drag Slider 40", "'drag' takes a node name and two numbers: dx dy"},
        {"drag Slider 40 up", "'up' is not a number"},
        {"turn X 40 a 90", "'a' is not a number"},
        {"turn X 40 0", "'turn' takes a node name, a radius, an angle and one or more angles to turn by"},
        {"turn X 0 0 90", "'0' is not a radius above 0"},
        {"turn X 40 0 90 back", "'back' is not a number"},
        {"seed", "'seed' takes one number"},
        {"seed -1", "'-1' is not a seed (a whole number from 0 to 4294967295)"},
        {"seed 4294967296", "'4294967296' is not a seed (a whole number from 0 to 4294967295)"},
        {"seed 7.5", "'7.5' is not a seed (a whole number from 0 to 4294967295)"},
    };
    // A good first line, to show that a sound command is kept even when the script as a whole is
    // invalid.
    std::string text = "wait 1\n";
    for (const auto& c : cases)
        text += std::string(c.line) + "\n";
    const WalkthroughScript script = WalkthroughScript::parse(text, "bad.play");
    EXPECT_FALSE(script.isValid());
    EXPECT_EQ(script.getCommands().size(), 1u);
    // One fault per row, no more and no fewer; this also keeps the indexing below within the list.
    ASSERT_EQ(script.getErrors().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(script.getErrors()[i], "bad.play:" + std::to_string(i + 2) + ": " + cases[i].fault);
}

TEST(WalkthroughScriptTest, AFileIsReadAndAMissingOneIsAFault)
{
    const std::string dir = (std::filesystem::temp_directory_path() / "zarbo-script-test").string();
    const std::string path = dir + "/one.play";
    test::writeFile(path, "wait 1\nback\n");
    const WalkthroughScript script = WalkthroughScript::load(path);
    EXPECT_TRUE(script.isValid());
    EXPECT_EQ(script.getSource(), path);
    EXPECT_EQ(script.getCommands().size(), 2u);
    // Removed only after the first load, so that the same path now names a file that is not there.
    std::filesystem::remove_all(dir);

    const WalkthroughScript missing = WalkthroughScript::load(path);
    EXPECT_FALSE(missing.isValid());
    ASSERT_EQ(missing.getErrors().size(), 1u);
    // A file that cannot be read has no line to name, so the fault is the path alone with the
    // reason. It comes back as an error in the script, as parse faults do, and callers check
    // isValid() for both.
    EXPECT_EQ(missing.getErrors()[0], path + ": cannot be read");
}

} // namespace
