// The data check's reading of the names a call is handed: at each call's
// own places, through constants, loops, lists, tables, formats and a
// stage's own functions, each file with the constants it can see.
#include "tests/foundation/FoundationTestFixture.h"
#include "tests/stages/NamedArguments.h"
#include "tests/stages/StageSourceScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

// The stage headers' text that every test here hands to the scan, since constants such as
// `CLOSE_SOUND` and the default look have their values in it.
const std::string& toolkitHeaders()
{
    // A function's static is initialised at the first call only, so the headers are read from disk
    // once for the whole run, and the reference handed out stays valid until the program ends.
    static const std::string headers = readToolkitHeaders(test::sourceDir() + "/stage");
    return headers;
}

// A kind with no entry counts as an empty set, so a row that expects no names passes whether the
// scan leaves the kind out or stores nothing under it. `find` is used because the map is const and
// `operator[]` would insert.
std::set<std::string> namesOf(const StageNames& names, NameKind kind)
{
    const auto found = names.find(kind);
    return found == names.end() ? std::set<std::string>() : found->second;
}

// Each row is scanned as a source of its own, and the whole set of its kind is compared, so a name
// too many fails like a name too few. Names of other kinds in the same snippet are not looked at:
// the gated close, for instance, is checked for its node and not for its sound.
TEST(NamedArgumentsTest, EachCallIsReadAtItsOwnPlacesWhateverTheNameIsWrittenAs)
{
    // The expected names follow from the numbers in the snippet. With `kButtons = 3` the range
    // runs from 0 to 3 - 1 = 2 and gives three buttons; rows 0 and 1 with columns 1 to 3, column 2
    // left out, give four cells; k from 1 to 4 with `k <= 2` taken by the first branch leaves 3
    // and 4 to the else.
    const struct {
        const char* what;
        const char* source;
        NameKind kind;
        std::set<std::string> names;
    } cases[] = {
        {"a touch space by a constant", R"(constexpr const char* kSpace = "DialSpace"; touchIn(kSpace, touch);)",
         NameKind::NODE, {"DialSpace"}},
        {"a gated close", R"(closeOn("WireCloseBT", CLOSE_SOUND, [this] { return m_isTouchEnabled; });)",
         NameKind::NODE, {"WireCloseBT"}},
        {"numbered keys over their range",
         R"(constexpr int kButtons = 3; onNumberedRelease("Button_%d", 0, kButtons - 1, handler);)", NameKind::NODE,
         {"Button_0", "Button_1", "Button_2"}},
        {"a lock's slots, 1 to the count", R"(m_slots = SymbolSlots(page(), "Slot%d", 2, "symbol_%d.png");)",
         NameKind::NODE, {"Slot1", "Slot2"}},
        {"a lock's slots made as a variable", R"(const SymbolSlots slots{page(), "Mark%d", 2, "symbol_%d.png"};)",
         NameKind::NODE, {"Mark1", "Mark2"}},
        {"a slot whose number is known at run time only", R"(copyToSlot(format("PT%d", m_entry.size()), key);)",
         NameKind::NODE, {"PT%d"}},
        {"a format over its loop",
         R"(static constexpr int BUTTONS = 3;
            for (int k = 1; k <= BUTTONS; ++k)
                onRelease(format("Button_%d", k), [this, k](engine::ui::Widget*) { press(k); });)",
         NameKind::NODE, {"Button_1", "Button_2", "Button_3"}},
        {"a format over two loops, an if leaving some out",
         R"(for (int row = 0; row < 2; ++row) {
                for (int col = 1; col <= 3; ++col)
                    if (col != 2)
                        findNode(format("Cell%d_%d", row, col));
            })",
         NameKind::NODE, {"Cell0_1", "Cell0_3", "Cell1_1", "Cell1_3"}},
        {"a format in an if's else",
         R"(for (int k = 1; k <= 4; ++k) if (k <= 2) play(TAP_SOUND); else findWidget(format("R%d", k));)",
         NameKind::NODE, {"R3", "R4"}},
        {"a loop over a braced list", R"(for (const char* name : {"OKBT", "DeleteBT"}) onRelease(name, handler);)",
         NameKind::NODE, {"OKBT", "DeleteBT"}},
        {"a loop over a list constant",
         R"(constexpr const char* kButtons[] = {"0", "BackBT"}; for (const char* name : kButtons) onRelease(name, h);)",
         NameKind::NODE, {"0", "BackBT"}},
        {"a member of a table's rows",
         R"(const struct { std::function<void()> action; const char* name; } kRows[] = {{[] {}, "Fill"}, {nullptr, "Drop"}};
            for (const auto& row : kRows) findWidget(row.name);)",
         NameKind::NODE, {"Fill", "Drop"}},
        {"either of two", R"(findNode(isLeft ? "LeftHand" : "RightHand");)", NameKind::NODE, {"LeftHand", "RightHand"}},
        {"the close sound the toolkit gives", R"(closeOn("BackBT");)", NameKind::SOUND, {"ui_close.mp3"}},
        {"a sound the toolkit names", R"(closeWith(CLOSE_SOUND); DialogPage::play(DialogPage::TAP_SOUND);)",
         NameKind::SOUND, {"ui_close.mp3", "tap_icon.mp3"}},
        {"an animation played is no sound", R"(m_timeline->play("Turn", true);)", NameKind::SOUND, {}},
        {"a page of a numbered file", R"(initDialog(format("layer_question_%d.csb", 1));)", NameKind::SCENE_FILE,
         {"layer_question_1.csb"}},
        {"a viewer's look given member by member",
         R"(PictureViewer::Look look; look.closeButton = "CloseBT"; return initViewer("layer_tips.csb", look);)",
         NameKind::NODE, {"CloseBT"}},
        {"a viewer's look in member order", R"(return initViewer("layer_tips.csb", {"TipsCloseBT", ""});)",
         NameKind::NODE, {"TipsCloseBT"}},
        {"a viewer's default look", R"(return initViewer("layer_telescope.csb", PictureViewer::Look());)",
         NameKind::NODE, {"BackBT"}},
        {"a dialog's own function handing its name on",
         R"(void S15CalculatorUI::onPress(const std::string& name, std::function<void()> action)
            {
                onRelease(name, [action](engine::ui::Widget*) { action(); });
            }
            void S15CalculatorUI::wire() { onPress("SureBT", [this] { check(); }); })",
         NameKind::NODE, {"SureBT"}},
        {"a node the code names itself",
         R"(constexpr const char* kPage = "pExplainUI"; page->setName(kPage); UIHelper::getChild(this, kPage);)",
         NameKind::NODE, {}},
    };
    // An EXPECT lets the remaining rows run after a failure, and `what` tells which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(namesOf(scanStageSource(c.source, toolkitHeaders()), c.kind), c.names) << c.what;
}

// Two files give `kBackground` different values, and both must come out. If the constants of all
// files went into one map, the later definition would replace the earlier and one of "DialBg" and
// "GateBg" would be lost.
TEST(NamedArgumentsTest, EachFileIsReadWithItsOwnConstantsAndThoseOfWhatItIncludes)
{
    // `SPACE` and `KEYS` stand only in the header, so the dial's source gets them through its
    // include, which is written with a leading "stages/" that the paths given here do not have.
    // `KEYS = 2` as the last number of "Key%d" from 1 gives Key1 and Key2.
    const std::vector<SourceFile> files = {
        {"chapter9/S9DialUI.h", "class S9DialUI { static constexpr const char* SPACE = \"DialSpace\"; "
                                "static constexpr int KEYS = 2; };"},
        {"chapter9/S9DialUI.cpp", "#include \"stages/chapter9/S9DialUI.h\"\n"
                                  "constexpr const char* kBackground = \"DialBg\";\n"
                                  "void S9DialUI::wire() { touchIn(SPACE, t); onNumberedRelease(\"Key%d\", 1, KEYS, h); "
                                  "findNode(kBackground); }"},
        {"chapter9/S9GateUI.cpp", "constexpr const char* kBackground = \"GateBg\";\n"
                                  "void S9GateUI::wire() { findNode(kBackground); touchIn(SPACE, t); }"},
    };
    EXPECT_EQ(namesOf(scanStageSources(files, toolkitHeaders()), NameKind::NODE),
              (std::set<std::string>{"DialBg", "DialSpace", "GateBg", "Key1", "Key2"}));
}

// Every parameter of the toolkit's public calls that takes a node's name, a
// name format, a sound or a scene file is read at its place: a toolkit call
// added or changed without the reading fails here.
TEST(NamedArgumentsTest, EveryNameParameterOfTheToolkitIsRead)
{
    // Comments go first, so that prose with brackets in it is not taken for a declaration by
    // `findCalls`.
    std::string headers = source::withoutComments(toolkitHeaders());
    // Only what a dialog may call.
    headers = std::regex_replace(headers, std::regex(R"re(private:[\s\S]*?\n\};)re"), "};");
    // The kind is told by the parameter's own name, so a toolkit parameter that takes a name is
    // checked here only when it is called one of these.
    const std::map<std::string, NameKind> roles = {{"name", NameKind::NODE},    {"slot", NameKind::NODE},
                                                   {"nameFormat", NameKind::NODE}, {"sound", NameKind::SOUND},
                                                   {"file", NameKind::SCENE_FILE}};
    // The last word of a parameter, and the default after it if there is one: `const std::string&
    // sound = CLOSE_SOUND` gives "sound" and "CLOSE_SOUND".
    static const std::regex parameter(R"re((\w+)\s*(?:=\s*(\w+))?$)re");
    int checked = 0;
    // `findCalls` looks for a name followed by brackets, which fits a declaration as well as a
    // call; the parameters then come back as its arguments, in the order that `place` counts.
    for (const source::Call& declaration : source::findCalls(headers))
        for (size_t place = 0; place < declaration.arguments.size(); ++place) {
            // A parameter has a blank between its type and its name. A bare `name` handed on
            // inside an inline body has none and is passed over, as it declares nothing.
            const std::string written = source::slice(headers, declaration.arguments[place]);
            std::smatch match;
            if (written.find(' ') == std::string::npos || !std::regex_search(written, match, parameter) ||
                roles.count(match[1].str()) == 0)
                continue;
            const auto& all = namedArguments();
            const auto read = std::find_if(all.begin(), all.end(), [&](const NamedArgument& argument) {
                return argument.function == declaration.name && argument.place == static_cast<int>(place) &&
                       argument.kind == roles.at(match[1].str());
            });
            // This has to be an ASSERT: the checks below dereference `read`, which must not happen
            // when it is the end iterator.
            ASSERT_TRUE(read != all.end()) << declaration.name << ": " << written;
            // A format needs its numbers as well as its place, so the entry must say where the
            // last number or the count is written.
            if (match[1] == "nameFormat") {
                EXPECT_TRUE(read->lastPlace != NamedArgument::NONE || read->countPlace != NamedArgument::NONE)
                    << declaration.name;
            }
            // The default in the header and the fallback in the table are the same constant's
            // name, so changing one without the other fails.
            if (match[2].matched) {
                EXPECT_EQ(read->fallback, match[2].str()) << declaration.name;
            }
            ++checked;
        }
    // Without a lower limit the test would pass when the headers come back empty or the patterns
    // match no parameter.
    EXPECT_GE(checked, 15);
}

} // namespace
